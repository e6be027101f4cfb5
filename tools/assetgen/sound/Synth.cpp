/*
 * These are the out-of-line synth blocks: the ADSR curve, the state-variable filter's setup and
 * step, the Karplus-Strong string, and the buffer helpers. Filters and strings carry state between
 * ticks, so one object serves one stream.
 */
#include "sound/Synth.h"

#include <algorithm>

namespace synth {

// The release multiplies the curve's value at len, so it starts where the held part stopped,
// without a jump.
double adsr(double t, double a, double d, double s, double len, double release) {
    if (t < 0.0) return 0.0;
    auto held = [&](double u) {
        if (u < a) return u / a;
        return s + (1.0 - s) * std::exp(-(u - a) / d);
    };
    if (t < len) return held(t);
    return held(len) * std::exp(-(t - len) / release);
}

void Svf::set(double hz, double q, double rate) {
    // The clamp keeps tan's argument under 0.45·π, away from its pole at π/2. At 44100 Hz the top
    // is 19845 Hz.
    hz = std::clamp(hz, 10.0, rate * 0.45);
    g_ = std::tan(kPi * hz / rate);
    // With q floored at 0.05, k is at most 20. A q of 0.5 gives k = 2.
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

void Svf::tick(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    low = v2;
    band = v1;
    // high is chosen so that low + k·band + high equals the input.
    high = x - k_ * v1 - v2;
}

Pluck::Pluck(double hz, double rate, double damping, double brightness, uint32_t seed)
    : damping_(damping) {
    // At 440 Hz and 44100 Hz the period is 100.227 samples, so n = 99, frac = 0.727 and ap ≈
    // 0.158. The average adds half a sample, and the all-pass adds frac. Flooring period − 0.6
    // keeps frac between 0.1 and 1.1.
    const double period = rate / hz;
    std::size_t n = static_cast<std::size_t>(std::floor(period - 0.6));
    if (n < 2) n = 2;
    const double frac = period - 0.5 - static_cast<double>(n);
    ap_ = (1.0 - frac) / (1.0 + frac);
    line_.assign(n, 0.0);
    // The excitation: white noise softened by a one-pole low-pass (brightness 1 = raw).
    Noise noise(seed);
    double z = 0.0, mean = 0.0;
    for (double& v : line_) {
        z += brightness * (noise.white() - z);
        v = z;
        mean += z;
    }
    mean /= static_cast<double>(n);
    // Subtracting the mean removes any constant offset from the circulating burst.
    for (double& v : line_) v -= mean;
    last_ = 0.0;
}

double Pluck::tick() {
    const double x = line_[pos_];
    // The two-point average loses highs on each trip round the loop. A damping below 1 also
    // shortens the whole decay.
    const double avg = damping_ * 0.5 * (x + last_);
    last_ = x;
    // First-order all-pass for the fractional part of the period.
    const double y = ap_ * (avg - apOut_) + apIn_;
    apIn_ = avg;
    apOut_ = y;
    line_[pos_] = y;
    if (++pos_ == line_.size()) pos_ = 0;
    return x;
}

Mono silence(double seconds, int rate) {
    return Mono(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f);
}

float peakOf(const Mono& m) {
    float p = 0.0f;
    for (float v : m) p = std::max(p, std::fabs(v));
    return p;
}

float peakOf(const Stereo& s) { return std::max(peakOf(s.left), peakOf(s.right)); }

void scale(Mono& m, double gain) {
    for (float& v : m) v = static_cast<float>(v * gain);
}

void scale(Stereo& s, double gain) {
    scale(s.left, gain);
    scale(s.right, gain);
}

void mixInto(Mono& dst, const Mono& src, std::ptrdiff_t at, double gain, bool wrap) {
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(dst.size());
    if (n == 0) return;
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::ptrdiff_t j = at + static_cast<std::ptrdiff_t>(i);
        if (wrap) {
            // % keeps a negative j negative: with at = −3 and n = 10, j = −3 becomes 7.
            j %= n;
            if (j < 0) j += n;
        } else if (j < 0 || j >= n) {
            continue;
        }
        dst[static_cast<std::size_t>(j)] += static_cast<float>(src[i] * gain);
    }
}

void fadeEdges(Mono& m, int rate, double fadeIn, double fadeOut) {
    const std::size_t n = m.size();
    // The lengths truncate and are capped at n, so a short buffer fades over its whole length.
    const std::size_t in = std::min(n, static_cast<std::size_t>(fadeIn * rate));
    const std::size_t out = std::min(n, static_cast<std::size_t>(fadeOut * rate));
    for (std::size_t i = 0; i < in; ++i) m[i] = static_cast<float>(m[i] * smooth01(double(i) / double(in)));
    for (std::size_t i = 0; i < out; ++i) {
        m[n - 1 - i] = static_cast<float>(m[n - 1 - i] * smooth01(double(i) / double(out)));
    }
}

}  // namespace synth
