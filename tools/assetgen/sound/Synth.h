#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Small building blocks for the sound generator: deterministic noise, band-limited
// oscillators, envelopes and filters. Everything works on float samples in [-1, 1] at one
// sample rate chosen by the caller; nothing reads the clock or a global random state, so the
// same call always gives the same samples.
namespace synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;
    explicit Stereo(std::size_t n = 0) : left(n, 0.0f), right(n, 0.0f) {}
    std::size_t size() const { return left.size(); }
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double gainToDb(double g) { return g > 0.0 ? 20.0 * std::log10(g) : -200.0; }

// xorshift32 with a fixed seed: white noise that is the same on every run.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : s_(seed ? seed : 1u) {}
    uint32_t bits() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // Uniform in [-1, 1).
    float white() { return static_cast<float>(static_cast<int32_t>(bits())) * (1.0f / 2147483648.0f); }
    // Uniform in [0, 1).
    float unit() { return static_cast<float>(bits() >> 8) * (1.0f / 16777216.0f); }

private:
    uint32_t s_;
};

// The polyBLEP correction that removes most aliasing from a saw or square edge.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A phase accumulator with the usual waveforms. Call one waveform per sample.
class Osc {
public:
    explicit Osc(double phase = 0.0) : phase_(phase) {}
    void setPhase(double p) { phase_ = p - std::floor(p); }
    double phase() const { return phase_; }

    double sine(double hz, double rate) { return std::sin(kTwoPi * advance(hz, rate)); }
    double saw(double hz, double rate) {
        const double dt = hz / rate;
        const double p = advance(hz, rate);
        return 2.0 * p - 1.0 - polyBlep(p, dt);
    }
    double square(double hz, double rate, double width = 0.5) {
        const double dt = hz / rate;
        const double p = advance(hz, rate);
        double v = p < width ? 1.0 : -1.0;
        v += polyBlep(p, dt);
        double q = p - width;
        if (q < 0.0) q += 1.0;
        v -= polyBlep(q, dt);
        return v - (2.0 * width - 1.0);  // zero mean whatever the width
    }
    double triangle(double hz, double rate) {
        const double p = advance(hz, rate);
        return 1.0 - 4.0 * std::fabs(p - 0.5);
    }

private:
    // Returns the phase of this sample and steps to the next one.
    double advance(double hz, double rate) {
        const double p = phase_;
        phase_ += hz / rate;
        phase_ -= std::floor(phase_);
        return p;
    }
    double phase_;
};

// Envelopes, as functions of the time t in seconds since the note began.
inline double expDecay(double t, double tau) { return t < 0.0 ? 0.0 : std::exp(-t / tau); }
// Linear attack of length a, then exponential decay with time constant tau.
inline double attackDecay(double t, double a, double tau) {
    if (t < 0.0) return 0.0;
    if (t < a) return t / a;
    return std::exp(-(t - a) / tau);
}
// Attack, decay to sustain, hold while the note lasts (len), then an exponential release.
double adsr(double t, double a, double d, double s, double len, double release);
// A smooth 0..1 ramp (raised cosine) of x in [0, 1].
inline double smooth01(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// One-pole low-pass and high-pass filters.
class OnePole {
public:
    void setCutoff(double hz, double rate) { a_ = 1.0 - std::exp(-kTwoPi * hz / rate); }
    double lowpass(double x) { return z_ += a_ * (x - z_); }
    double highpass(double x) { return x - lowpass(x); }

private:
    double a_ = 1.0, z_ = 0.0;
};

// The trapezoidal state-variable filter: low, band and high outputs of one stage, stable
// under fast cutoff sweeps. q is the resonance (0.5 flat, higher rings).
class Svf {
public:
    void set(double hz, double q, double rate);
    // Processes one sample; the three outputs are then read from low, band and high.
    void tick(double x);
    double low = 0.0, band = 0.0, high = 0.0;

private:
    double g_ = 0.1, k_ = 2.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// Karplus-Strong plucked string of a fixed pitch: a noise burst circulating through a damped
// delay line with fractional (all-pass) tuning.
class Pluck {
public:
    Pluck(double hz, double rate, double damping, double brightness, uint32_t seed);
    double tick();

private:
    std::vector<double> line_;
    std::size_t pos_ = 0;
    double damping_, ap_ = 0.0, apIn_ = 0.0, apOut_ = 0.0, last_ = 0.0;
};

// Buffer helpers.
Mono silence(double seconds, int rate);
// A buffer of the given length filled with f(t) for t = i / rate.
template <class F>
Mono render(double seconds, int rate, F f) {
    Mono m = silence(seconds, rate);
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = static_cast<float>(f(static_cast<double>(i) / rate));
    return m;
}
float peakOf(const Mono& m);
float peakOf(const Stereo& s);
void scale(Mono& m, double gain);
void scale(Stereo& s, double gain);
// Adds src into dst starting at frame `at`; samples past dst's end are dropped, or wrap to
// its start when `wrap` is set (for seamless loops).
void mixInto(Mono& dst, const Mono& src, std::ptrdiff_t at, double gain = 1.0, bool wrap = false);
// Short raised-cosine fades at both ends so no file starts or stops with a click.
void fadeEdges(Mono& m, int rate, double fadeIn, double fadeOut);
// Soft saturation that keeps small signals linear.
inline double softClip(double x) { return std::tanh(x); }

}  // namespace synth
