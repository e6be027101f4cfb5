// Interface clicks, money, building and the events of a mission (waves, escapes, the end).
// The musical cues are in D, the key of the background tune.
#include <algorithm>
#include <array>
#include <utility>

#include "sound/Effects.h"
#include "sound/Instruments.h"
#include "sound/Space.h"

namespace sfx {
namespace {

using namespace synth;
constexpr int R = kRate;

std::ptrdiff_t at(double seconds) { return static_cast<std::ptrdiff_t>(seconds * R); }

// A short metallic clink: two inharmonic partials.
Mono clink(double hz, double decay) {
    Osc a, b, c;
    return render(decay * 5.0, R, [&](double t) {
        const double env = attackDecay(t, 0.0008, decay);
        return env * (0.5 * a.sine(hz, R) + 0.3 * b.sine(hz * 2.76, R) * expDecay(t, decay * 0.5) +
                      0.2 * c.sine(hz * 5.4, R) * expDecay(t, decay * 0.25));
    });
}

// Places a cue in a hall: `tail` seconds are added for the reverb to ring out, mixed
// `wet` under the dry sound, and faded at the very end.
Mono inHall(Mono dry, double tail, double wet) {
    dry.resize(dry.size() + static_cast<std::size_t>(tail * R), 0.0f);
    space::Reverb hall(0.75, 0.5);
    const Stereo w = space::wet(hall, dry, false);
    for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += static_cast<float>(wet * 0.5 * (w.left[i] + w.right[i]));
    fadeEdges(dry, R, 0.0, std::min(0.5, tail));
    return dry;
}

// Brass chord: every note of `notes` (MIDI) held for len seconds.
Mono brassChord(std::initializer_list<int> notes, double len, double brightness, uint32_t seed) {
    Mono out;
    for (int n : notes) {
        Mono v = inst::brass(noteHz(n), len, R, brightness, seed++);
        if (out.size() < v.size()) out.resize(v.size(), 0.0f);
        mixInto(out, v, 0, 0.6);
    }
    return out;
}

}  // namespace

Mono coinPickup() {
    Mono out = silence(0.5, R);
    mixInto(out, clink(noteHz(83), 0.05), 0, 0.9);           // B5
    mixInto(out, clink(noteHz(88), 0.14), at(0.075), 1.0);   // E6
    fadeEdges(out, R, 0.0, 0.05);
    return out;
}

Mono towerSold() {
    Mono out = silence(0.65, R);
    Noise noise(2201);
    const std::array<double, 6> times{0.0, 0.045, 0.08, 0.125, 0.17, 0.23};
    for (std::size_t k = 0; k < times.size(); ++k) {
        const double hz = 2100.0 + 1700.0 * noise.unit();
        mixInto(out, clink(hz, 0.04 + 0.03 * noise.unit()), at(times[k]), 0.7 - 0.06 * double(k));
    }
    // The till: a falling two-note chime to say the money is back.
    mixInto(out, clink(noteHz(86), 0.08), at(0.02), 0.5);
    mixInto(out, clink(noteHz(81), 0.15), at(0.12), 0.5);
    Svf hp;
    hp.set(3000.0, 0.7, R);
    Noise rattle(2202);
    for (std::size_t i = 0; i < out.size(); ++i) {
        hp.tick(rattle.white());
        const double t = double(i) / R;
        out[i] += static_cast<float>(0.12 * hp.high * attackDecay(t, 0.01, 0.1));
    }
    fadeEdges(out, R, 0.0, 0.06);
    return out;
}

Mono click(int variant) {
    Mono m;
    Noise noise(2300 + static_cast<uint32_t>(variant));
    switch (variant) {
        case 1: {  // a crisp tick
            Osc o;
            m = render(0.05, R, [&](double t) {
                return softClip(2.0 * (0.8 * o.sine(3800.0, R) + 0.4 * noise.white()) * expDecay(t, 0.008));
            });
            break;
        }
        case 2: {  // the button click: a rounded pop
            Osc o;
            Svf lp;
            lp.set(4000.0, 0.7, R);
            m = render(0.08, R, [&](double t) {
                lp.tick(noise.white());
                const double f = 520.0 + 900.0 * std::exp(-t / 0.008);
                return 0.9 * o.sine(f, R) * attackDecay(t, 0.0008, 0.018) + 0.3 * lp.low * expDecay(t, 0.003);
            });
            break;
        }
        case 3: {  // a soft two-tone blip
            Osc o;
            m = render(0.14, R, [&](double t) {
                const double f = t < 0.045 ? noteHz(81) : noteHz(88);
                const double env = t < 0.045 ? attackDecay(t, 0.002, 0.03) : attackDecay(t - 0.045, 0.002, 0.04);
                return 0.6 * o.triangle(f, R) * env;
            });
            break;
        }
        default: {  // a double tick
            Osc o;
            m = render(0.11, R, [&](double t) {
                const double e = expDecay(t, 0.008) + 0.8 * expDecay(t - 0.055, 0.008);
                return softClip(2.0 * (0.7 * o.sine(2600.0, R) + 0.35 * noise.white()) * e);
            });
            break;
        }
    }
    fadeEdges(m, R, 0.0003, 0.01);
    return m;
}

Mono levelWon() {
    // D major: three pick-up hits, then G, A and the final D chord with timpani and a cymbal.
    Mono out = silence(3.6, R);
    const double beat = 0.17;
    for (int k = 0; k < 3; ++k) mixInto(out, brassChord({62, 66, 69}, 0.11, 0.8, 2400 + k), at(k * beat), 0.8);
    mixInto(out, brassChord({67, 71, 74}, 0.3, 0.9, 2410), at(3 * beat), 0.9);
    mixInto(out, brassChord({69, 73, 76}, 0.3, 0.9, 2420), at(5 * beat), 0.9);
    mixInto(out, brassChord({62, 66, 69, 74, 78}, 1.5, 1.0, 2430), at(7 * beat), 1.0);
    mixInto(out, inst::tom(noteHz(38), R, 2440), at(7 * beat), 0.8);
    mixInto(out, inst::tom(noteHz(38), R, 2441), 0, 0.5);
    mixInto(out, inst::cymbal(0.7, R, 2442), at(7 * beat), 0.45);
    // A sparkle of bells on top of the last chord.
    const std::array<int, 4> sparkle{86, 90, 93, 98};
    for (std::size_t k = 0; k < sparkle.size(); ++k) {
        mixInto(out, inst::bell(noteHz(sparkle[k]), 0.35, R), at(7 * beat + 0.08 * double(k)), 0.25);
    }
    fadeEdges(out, R, 0.0, 0.3);
    return inHall(std::move(out), 1.0, 0.5);
}

Mono levelFailed() {
    // A low brass phrase sinking by semitones onto a dark minor chord, with a muffled drum.
    Mono out = silence(3.0, R);
    const std::array<int, 3> fall{57, 56, 55};
    for (std::size_t k = 0; k < fall.size(); ++k) {
        mixInto(out, brassChord({fall[k], fall[k] - 12}, 0.28, 0.4, 2500 + uint32_t(k)), at(0.36 * double(k)), 0.9);
    }
    mixInto(out, brassChord({50, 53, 57, 38}, 1.3, 0.35, 2510), at(1.08), 1.0);
    mixInto(out, inst::tom(noteHz(31), R, 2511), at(1.08), 1.0);
    Mono fallOff = inst::cymbal(0.9, R, 2512);
    Svf lp;
    lp.set(2500.0, 0.6, R);
    for (float& v : fallOff) {
        lp.tick(v);
        v = static_cast<float>(lp.low);
    }
    mixInto(out, fallOff, at(1.08), 0.4);
    fadeEdges(out, R, 0.0, 0.4);
    return inHall(std::move(out), 1.0, 0.5);
}

Mono towerBuilt() {
    // Two hammer clanks on a heavy thud, then a bright chime: the tower stands.
    Mono out = silence(0.75, R);
    Osc thud;
    Mono base = render(0.3, R, [&](double t) {
        return 0.9 * thud.sine(55.0 + 90.0 * std::exp(-t / 0.02), R) * expDecay(t, 0.08);
    });
    mixInto(out, base, 0, 1.0);
    mixInto(out, clink(620.0, 0.05), 0, 0.7);
    mixInto(out, clink(810.0, 0.05), at(0.11), 0.7);
    mixInto(out, base, at(0.11), 0.5);
    mixInto(out, inst::bell(noteHz(81), 0.18, R), at(0.24), 0.5);
    mixInto(out, inst::bell(noteHz(86), 0.22, R), at(0.3), 0.5);
    fadeEdges(out, R, 0.0, 0.08);
    return out;
}

Mono towerUpgraded() {
    // A rising arpeggio of plucks and bells over a sweep that opens upward.
    Mono out = silence(0.95, R);
    const std::array<int, 5> notes{74, 78, 81, 86, 90};
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const double when = 0.055 * double(k);
        mixInto(out, inst::pluck(noteHz(notes[k]), 0.25, R, 0.7, 2600 + uint32_t(k)), at(when), 0.6);
        mixInto(out, inst::bell(noteHz(notes[k]), 0.12 + 0.04 * double(k), R), at(when), 0.35);
    }
    Noise noise(2610);
    Svf bp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / R;
        bp.set(600.0 + 5000.0 * smooth01(t / 0.35), 2.0, R);
        bp.tick(noise.white());
        out[i] += static_cast<float>(0.2 * bp.band * attackDecay(t, 0.2, 0.12));
    }
    fadeEdges(out, R, 0.0, 0.1);
    return out;
}

Mono enemyEscaped() {
    // An alarm: a falling nasal "bwow" twice, on a low thud.
    Osc sq, thud;
    Svf lp;
    Mono out = render(0.6, R, [&](double t) {
        const double u = t < 0.18 ? t : t - 0.18;
        const double f = 620.0 * std::exp(-u / 0.25);
        lp.set(f * 4.0, 2.0, R);
        lp.tick(sq.square(f, R, 0.35));
        const double env = t < 0.18 ? attackDecay(t, 0.005, 0.08) : 0.9 * attackDecay(t - 0.18, 0.005, 0.14);
        return 0.5 * lp.low * env + 0.6 * thud.sine(70.0, R) * attackDecay(t, 0.003, 0.08);
    });
    fadeEdges(out, R, 0.0, 0.08);
    return out;
}

Mono waveHorn() {
    // A short war horn on A (the fifth of D): the low note, its fifth quietly above, rising
    // in. It sounds at every wave: a call, not a fanfare, over in about a second.
    Mono out = silence(0.9, R);
    mixInto(out, inst::brass(noteHz(45), 0.45, R, 1.6, 2700), 0, 1.0);
    mixInto(out, inst::brass(noteHz(52), 0.38, R, 1.2, 2701), at(0.06), 0.45);
    mixInto(out, inst::tom(noteHz(33), R, 2702), 0, 0.6);
    fadeEdges(out, R, 0.0, 0.25);
    return inHall(std::move(out), 0.4, 0.5);
}

Mono bigWaveHorn() {
    // Two horns calling a fifth apart over war drums.
    Mono out = silence(2.2, R);
    mixInto(out, inst::brass(noteHz(38), 1.2, R, 1.8, 2800), 0, 1.0);
    mixInto(out, inst::brass(noteHz(45), 0.9, R, 1.6, 2801), at(0.35), 0.8);
    mixInto(out, inst::brass(noteHz(50), 0.6, R, 1.4, 2802), at(0.7), 0.5);
    const std::array<double, 4> hits{0.0, 0.35, 0.7, 0.875};
    for (std::size_t k = 0; k < hits.size(); ++k) {
        mixInto(out, inst::tom(noteHz(k == 3 ? 36 : 31), R, 2810 + uint32_t(k)), at(hits[k]), 0.7);
    }
    fadeEdges(out, R, 0.0, 0.3);
    return inHall(std::move(out), 0.8, 0.6);
}

Mono logo() {
    // A bell chord unfolding over a warm pad.
    Mono out = silence(2.6, R);
    const std::array<int, 5> bells{62, 69, 74, 78, 81};
    for (std::size_t k = 0; k < bells.size(); ++k) {
        mixInto(out, inst::bell(noteHz(bells[k] + 12), 0.5, R), at(0.09 * double(k)), 0.45);
    }
    const std::array<int, 3> chord{50, 57, 62};
    for (std::size_t k = 0; k < chord.size(); ++k) {
        Stereo p = inst::pad(noteHz(chord[k]), 1.2, R, 2900 + uint32_t(k));
        mixInto(out, p.left, 0, 0.5);
        mixInto(out, p.right, 0, 0.5);
    }
    fadeEdges(out, R, 0.0, 0.4);
    return inHall(std::move(out), 1.0, 0.6);
}

Mono superAction() {
    // Power gathering (a rising tone and hiss), then the blast.
    Noise noise(3000);
    Osc riser, boom;
    Svf bp, lp;
    const double hit = 0.7;
    Mono out = render(2.0, R, [&](double t) {
        const double n = noise.white();
        double v = 0.0;
        if (t < hit) {
            const double u = t / hit;
            bp.set(300.0 + 4000.0 * u * u, 3.0, R);
            bp.tick(n);
            v += (0.35 * riser.saw(120.0 + 700.0 * u * u, R) * 0.5 + 0.6 * bp.band) * u * u;
        }
        lp.set(t < hit ? 8000.0 : 300.0 + 6000.0 * std::exp(-(t - hit) / 0.15), 0.7, R);
        lp.tick(n);
        if (t >= hit) {
            const double u = t - hit;
            v += 1.2 * lp.low * attackDecay(u, 0.003, 0.35);
            v += 1.0 * boom.sine(38.0 + 80.0 * std::exp(-u / 0.06), R) * expDecay(u, 0.4);
        }
        return softClip(1.4 * v);
    });
    fadeEdges(out, R, 0.01, 0.3);
    return inHall(std::move(out), 0.8, 0.4);
}

}  // namespace sfx
