/*
 * Synthesises instrument and drum voices as sample buffers at the given rate. Most voices hand
 * render a per-sample lambda that captures oscillators, noise and state-variable filters by
 * reference. Their state therefore carries from one sample to the next, so the lambda relies on
 * being called once per sample in time order. Voices with a note length add a tail after it so the
 * release can finish. Moving filter cutoffs are reset only every kControlEvery samples, and Darken
 * cascades two low-pass stages to take the top off noisy metal.
 */
#include "sound/Instruments.h"

#include <algorithm>
#include <array>

namespace inst {

using namespace synth;

// Filter sweeps are recomputed every few samples: smooth enough, and far cheaper.
constexpr int kControlEvery = 8;

// Three saws are detuned about 0.23 percent either side of the pitch, each starting at a phase
// drawn from the seeded noise.
Mono brass(double hz, double len, int rate, double brightness, uint32_t seed) {
    Noise noise(seed);
    std::array<Osc, 3> osc{Osc(noise.unit()), Osc(noise.unit()), Osc(noise.unit())};
    const std::array<double, 3> detune{0.9977, 1.0, 1.0023};
    Svf lp;
    int step = 0;
    // Rendering half a second past len leaves room for the 0.12 s release of the output envelope.
    return render(len + 0.5, rate, [&](double t) {
        // Lips start slightly flat and settle; a gentle vibrato after the attack.
        const double scoop = 1.0 - 0.012 * std::exp(-t / 0.035);
        const double vib = 1.0 + 0.003 * smooth01((t - 0.2) / 0.3) * std::sin(kTwoPi * 5.2 * t);
        double v = 0.0;
        for (std::size_t k = 0; k < osc.size(); ++k) v += osc[k].saw(hz * detune[k] * scoop * vib, rate);
        // The count starts at 0, so the filter is set on the very first sample before it is
        // ticked, and then on every eighth sample.
        if (step++ % kControlEvery == 0) {
            const double open = attackDecay(t, 0.035, 0.3) * 0.6 + 0.4 * adsr(t, 0.05, 0.3, 0.7, len, 0.1);
            // The cutoff runs from 1.2 times the pitch with the filter shut up to 1.2 + 7 *
            // brightness times it. At 440 Hz, with brightness 1 and open at 1, that gives 3608 Hz.
            lp.set(hz * (1.2 + brightness * 7.0 * open), 0.9, rate);
        }
        // Dividing by three keeps the summed saws at the level of a single saw.
        lp.tick(v / 3.0);
        return 0.75 * lp.low * adsr(t, 0.03, 0.35, 0.75, len, 0.12);
    });
}

Mono bell(double hz, double decay, int rate) {
    Osc car, mod, part;
    // The sidebands reach about hz + (index + 2) * 3.5 hz; a high note gets a smaller index so
    // that none of them passes 0.45 of the rate and folds back as a false, inharmonic tone.
    const double fm = hz * 3.5;
    // At 44100 Hz a 1000 Hz bell gets (19845 - 1000) / 3500 - 2 = 3.38, clamped to 2.2. At 4000 Hz
    // the value is negative and clamps to 0, which leaves a plain sine carrier.
    const double maxIndex = std::clamp((0.45 * rate - hz) / fm - 2.0, 0.0, 2.2);
    return render(decay * 5.0, rate, [&](double t) {
        const double index = maxIndex * std::exp(-t / (decay * 0.35));
        const double m = mod.sine(hz * 3.5, rate) * index;
        // The carrier is read at its current phase with the modulation added, and only then
        // advanced by the sine call, whose own output is discarded.
        const double c = std::sin(kTwoPi * car.phase() + m);
        car.sine(hz, rate);
        const double p = part.sine(hz * 2.756, rate) * 0.3 * std::exp(-t / (decay * 0.4));
        // The last factor ramps the sound in over the first millisecond to avoid a click at the
        // onset.
        return 0.45 * (c * expDecay(t, decay) + p) * std::min(1.0, t / 0.001);
    });
}

Mono pluck(double hz, double len, int rate, double brightness, uint32_t seed) {
    Pluck string(hz, rate, 0.9975, brightness, seed);
    Svf body;
    body.set(hz * 6.0, 0.6, rate);
    return render(len + 0.25, rate, [&](double t) {
        body.tick(string.tick());
        // After len the string is damped over about 60 ms, within the 0.25 s tail that render
        // adds.
        const double release = t < len ? 1.0 : std::exp(-(t - len) / 0.06);
        return 0.9 * body.low * release;
    });
}

Stereo pad(double hz, double len, int rate, uint32_t seed) {
    Noise noise(seed);
    std::array<Osc, 4> osc{Osc(noise.unit()), Osc(noise.unit()), Osc(noise.unit()), Osc(noise.unit())};
    const std::array<double, 4> detune{0.9948, 0.9983, 1.0017, 1.0052};
    Svf lpL, lpR;
    const double lfoPhase = noise.unit();
    // The pad is rendered by hand into a stereo buffer, and its 1.2 s tail covers the envelope's
    // 0.7 s release.
    const std::size_t n = static_cast<std::size_t>((len + 1.2) * rate);
    Stereo out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Cutoffs are reset every 16 samples, and the right channel sits 4 percent higher. At 110
        // Hz the left cut swings between 176 and 308 Hz at 0.23 Hz.
        if (i % (2 * kControlEvery) == 0) {
            const double cut = hz * (2.2 + 0.6 * std::sin(kTwoPi * (0.23 * t + lfoPhase)));
            lpL.set(cut, 0.55, rate);
            lpR.set(cut * 1.04, 0.55, rate);
        }
        const double a = osc[0].saw(hz * detune[0], rate), b = osc[1].saw(hz * detune[1], rate);
        const double c = osc[2].saw(hz * detune[2], rate), d = osc[3].saw(hz * detune[3], rate);
        // Each side mainly takes two of the four saws plus a little of a third, so the two
        // channels differ.
        lpL.tick(0.5 * (a + c) + 0.15 * b);
        lpR.tick(0.5 * (b + d) + 0.15 * c);
        const double env = 0.5 * adsr(t, 0.45, 1.2, 0.8, len, 0.7);
        out.left[i] = static_cast<float>(lpL.low * env);
        out.right[i] = static_cast<float>(lpR.low * env);
    }
    return out;
}

Mono bass(double hz, double len, int rate) {
    Osc saw, sub;
    Svf lp;
    int step = 0;
    return render(len + 0.2, rate, [&](double t) {
        const double v = 0.6 * saw.saw(hz, rate) + 0.7 * sub.sine(hz, rate);
        // The cutoff starts near 1040 Hz plus 1.5 times the pitch and falls toward 140 Hz plus
        // that amount over roughly 90 ms, which gives each note a plucked edge.
        if (step++ % kControlEvery == 0) lp.set(140.0 + 900.0 * std::exp(-t / 0.09) + hz * 1.5, 1.1, rate);
        lp.tick(v);
        return 0.55 * softClip(1.3 * lp.low) * adsr(t, 0.006, 0.25, 0.7, len, 0.05);
    });
}

Mono lead(double hz, double len, int rate) {
    Osc saw, sq;
    Svf lp;
    int step = 0;
    return render(len + 0.4, rate, [&](double t) {
        const double vib = 1.0 + 0.0045 * smooth01((t - 0.18) / 0.25) * std::sin(kTwoPi * 5.6 * t);
        const double f = hz * vib;
        // The square is set a tenth of a percent above the saw so the two beat slowly against each
        // other.
        const double v = 0.6 * saw.saw(f, rate) + 0.4 * sq.square(f * 1.001, rate, 0.4);
        if (step++ % kControlEvery == 0) lp.set(hz * 2.5 + 2200.0 * attackDecay(t, 0.02, 0.25), 0.8, rate);
        lp.tick(v);
        return 0.55 * lp.low * adsr(t, 0.02, 0.3, 0.8, len, 0.15);
    });
}

Mono flute(double hz, double len, int rate, uint32_t seed) {
    Osc fund, second;
    Noise noise(seed);
    Svf breath;
    // Breath noise is band-passed at the second harmonic, and the chiff term adds extra noise in
    // the first tens of milliseconds.
    breath.set(hz * 2.0, 2.0, rate);
    return render(len + 0.35, rate, [&](double t) {
        const double vib = 1.0 + 0.004 * smooth01((t - 0.15) / 0.3) * std::sin(kTwoPi * 5.0 * t);
        const double tone = fund.sine(hz * vib, rate) + 0.18 * second.sine(2.0 * hz * vib, rate);
        breath.tick(noise.white());
        const double env = adsr(t, 0.06, 0.25, 0.85, len, 0.12);
        const double chiff = 0.25 * attackDecay(t, 0.01, 0.06);
        return 0.5 * env * (tone + (0.12 + chiff) * breath.band);
    });
}

Mono kick(int rate) {
    Osc body;
    return render(0.45, rate, [&](double t) {
        // The pitch falls from 158 Hz toward 48 Hz with a 28 ms time constant, under a click that
        // dies within a few milliseconds.
        const double f = 48.0 + 110.0 * std::exp(-t / 0.028);
        const double click = 0.3 * std::exp(-t / 0.002);
        return 0.9 * (body.sine(f, rate) * expDecay(t, 0.16) + click) * std::min(1.0, t / 0.0008);
    });
}

// Metal and rattles stop short of the top octave: noise left white up to the rate's limit
// reads as fizz rather than brightness. Two stages, so the air above falls off steeply.
namespace {
class Darken {
public:
    Darken(double hz, int rate) {
        a_.set(hz, 0.7071, rate);
        b_.set(hz, 0.7071, rate);
    }
    // Each call ticks both stages once, so one Darken must see exactly one sample per sample of
    // its sound and cannot be shared between sounds.
    double operator()(double x) {
        a_.tick(x);
        b_.tick(a_.low);
        return b_.low;
    }

private:
    Svf a_, b_;
};
}  // namespace

Mono snare(int rate, uint32_t seed) {
    Osc tone;
    Noise noise(seed);
    Svf hp;
    hp.set(1800.0, 0.7, rate);
    Darken top(14000.0, rate);
    return render(0.3, rate, [&](double t) {
        hp.tick(noise.white());
        const double body = tone.sine(185.0 + 40.0 * std::exp(-t / 0.01), rate) * expDecay(t, 0.05);
        // The noise is high-passed at 1800 Hz and then darkened above 14 kHz, leaving a band of
        // hiss over the falling tonal body.
        return 0.6 * (0.6 * body + 0.8 * top(hp.high) * expDecay(t, 0.09)) * std::min(1.0, t / 0.0008);
    });
}


Mono hat(int rate, bool open, uint32_t seed) {
    Noise noise(seed);
    Svf hp;
    hp.set(7500.0, 0.8, rate);
    Darken top(12500.0, rate);
    // An open hat decays about six times more slowly and renders 0.6 s instead of 0.12 s.
    const double decay = open ? 0.16 : 0.028;
    return render(open ? 0.6 : 0.12, rate, [&](double t) {
        hp.tick(noise.white());
        return 0.5 * top(hp.high) * expDecay(t, decay) * std::min(1.0, t / 0.0005);
    });
}

Mono shaker(int rate, uint32_t seed) {
    Noise noise(seed);
    Svf bp;
    bp.set(4800.0, 1.2, rate);
    Darken top(11000.0, rate);
    return render(0.12, rate, [&](double t) {
        bp.tick(noise.white());
        return 0.32 * top(bp.band) * attackDecay(t, 0.012, 0.03);
    });
}

Mono tom(double hz, int rate, uint32_t seed) {
    Osc body;
    Noise noise(seed);
    Svf lp;
    lp.set(hz * 6.0, 0.7, rate);
    return render(0.7, rate, [&](double t) {
        lp.tick(noise.white());
        // The pitch starts 45 percent above hz and settles to it within tens of milliseconds.
        const double f = hz * (1.0 + 0.45 * std::exp(-t / 0.04));
        return 0.8 * (body.sine(f, rate) * expDecay(t, 0.22) + 0.3 * lp.low * expDecay(t, 0.05)) *
               std::min(1.0, t / 0.001);
    });
}

Mono cymbal(double decay, int rate, uint32_t seed) {
    Noise noise(seed);
    Svf hp;
    hp.set(5000.0, 0.6, rate);
    Darken top(13500.0, rate);
    std::array<Osc, 4> ring;
    const std::array<double, 4> ratios{1.0, 1.483, 1.932, 2.546};
    return render(decay * 4.0, rate, [&](double t) {
        double metal = 0.0;
        // Four square waves at inharmonic ratios of 540 Hz are mixed into the noise before the
        // high-pass, which gives the wash a ringing, metallic core.
        for (std::size_t k = 0; k < ring.size(); ++k) metal += ring[k].square(540.0 * ratios[k], rate);
        hp.tick(noise.white() + 0.15 * metal);
        return 0.55 * top(hp.high) * attackDecay(t, 0.002, decay);
    });
}

}  // namespace inst
