// The twelve tower shots. They are heard constantly during play, so each is short, starts
// at once and has a clear character of its own: the player should tell the towers apart by
// ear.
#include <algorithm>

#include "sound/Effects.h"

namespace sfx {
namespace {

using namespace synth;
constexpr int R = kRate;

// Takes away everything under 40 Hz (a fourth-order high-pass at cutoff): weight a speaker
// cannot play only eats the headroom of the mix.
class LowCut {
public:
    explicit LowCut(double hz) {
        a_.set(hz, 0.7071, R);
        b_.set(hz, 0.7071, R);
    }
    double operator()(double x) {
        a_.tick(x);
        b_.tick(a_.high);
        return b_.high;
    }

private:
    Svf a_, b_;
};

// Gun: a sharp crack in the 1-4 kHz band over a short punch of body at 100-200 Hz, so it
// carries on small speakers as well as on headphones. It is the most-fired sound: dry and
// short.
Mono gun() {
    Noise noise(101);
    Svf crack, snap, body;
    crack.set(2300.0, 1.0, R);
    snap.set(3800.0, 1.4, R);
    body.set(160.0, 1.6, R);
    Osc punch;
    LowCut cut(60.0);
    return render(0.2, R, [&](double t) {
        const double n = noise.white();
        crack.tick(n);
        snap.tick(n);
        body.tick(n);
        const double p = punch.sine(115.0 + 95.0 * std::exp(-t / 0.014), R) * attackDecay(t, 0.0008, 0.05);
        const double v = 2.0 * crack.band * expDecay(t, 0.016) + 0.8 * snap.band * expDecay(t, 0.004) +
                         1.2 * body.band * expDecay(t, 0.06) + 0.5 * p;
        return cut(softClip(2.4 * v)) * std::min(1.0, t / 0.0003);
    });
}

// Slower: a soft sonar pulse that wobbles down, like a field being thrown.
Mono slower() {
    Osc car, mod;
    Noise noise(202);
    Svf air;
    air.set(1200.0, 1.5, R);
    return render(0.42, R, [&](double t) {
        const double f = 160.0 + 260.0 * std::exp(-t / 0.09);
        const double index = 1.6 * std::exp(-t / 0.12);
        const double m = mod.sine(f * 1.5, R) * index;
        const double c = std::sin(kTwoPi * car.phase() + m);
        car.sine(f, R);
        const double wobble = 0.75 + 0.25 * std::cos(kTwoPi * 16.0 * t);
        air.tick(noise.white());
        return 0.8 * c * wobble * attackDecay(t, 0.008, 0.11) + 0.15 * air.band * attackDecay(t, 0.02, 0.08);
    });
}

// Sparse pops of burning fuel: random impulses ringing through a resonant band-pass.
class Crackle {
public:
    Crackle(uint32_t seed, double density, double hz) : noise_(seed), density_(density) { ring_.set(hz, 3.0, R); }
    double tick() {
        const double kick = noise_.unit() < density_ ? noise_.white() : 0.0;
        ring_.tick(kick);
        return ring_.band;
    }

private:
    Noise noise_;
    double density_;
    Svf ring_;
};

// Fire (first family): a whoosh of flame whose filter opens and closes, with crackles.
Mono fireWhoosh() {
    Noise noise(303);
    Crackle sparks(304, 0.003, 2800.0);
    Svf lp;
    return render(0.48, R, [&](double t) {
        const double sweep = smooth01(t / 0.12) * (1.0 - smooth01((t - 0.12) / 0.3));
        lp.set(500.0 + 3200.0 * sweep, 0.9, R);
        lp.tick(noise.white());
        return 1.1 * lp.low * adsr(t, 0.05, 0.15, 0.5, 0.3, 0.06) + 0.8 * sparks.tick() * expDecay(t, 0.2);
    });
}

// Missile: the ignition thump and a rocket hissing away (filter rising, level falling).
Mono missileLaunch() {
    Noise noise(404);
    Svf bp, rumble;
    Osc thump;
    return render(0.55, R, [&](double t) {
        const double n = noise.white();
        bp.set(500.0 + 2600.0 * smooth01(t / 0.45), 1.3, R);
        bp.tick(n);
        rumble.set(220.0, 0.7, R);
        rumble.tick(n);
        const double ign = thump.sine(42.0 + 70.0 * std::exp(-t / 0.03), R) * expDecay(t, 0.07);
        return 0.9 * ign + 1.1 * bp.band * attackDecay(t, 0.02, 0.22) + 1.2 * rumble.low * expDecay(t, 0.12);
    });
}

// Electric: an arcing buzz that cuts in and out, with sparks.
Mono electricCrackle() {
    Noise gate(505), noise(506);
    Osc buzz, buzz2;
    Svf hiss;
    hiss.set(3200.0, 1.0, R);
    bool on = true;
    int hold = 0;
    return render(0.32, R, [&](double t) {
        if (--hold <= 0) {
            hold = static_cast<int>(R * (0.004 + 0.012 * gate.unit()));
            on = gate.unit() < 0.85 - t * 1.5;
        }
        const double b = buzz.saw(118.0, R) + 0.6 * buzz2.square(237.0, R);
        hiss.tick(noise.white());
        const double env = attackDecay(t, 0.003, 0.12);
        return env * ((on ? 0.55 * b : 0.08 * b) + (on ? 0.9 : 0.2) * hiss.band);
    });
}

// Laser: a bright FM zap diving from high to low.
Mono laserZap() {
    Osc car, mod;
    return render(0.25, R, [&](double t) {
        const double f = 260.0 + 1900.0 * std::exp(-t / 0.05);
        const double m = mod.sine(f * 0.5, R) * 2.5 * std::exp(-t / 0.1);
        const double c = std::sin(kTwoPi * car.phase() + m);
        car.sine(f, R);
        return 0.8 * c * attackDecay(t, 0.002, 0.07);
    });
}

// Gun (second family): a heavier cannon, a boom at 80-180 Hz under a split of air at 1-3 kHz
// and a short rumbling tail, over before the fastest of these towers fires again so one
// voice keeps up with it.
Mono cannon() {
    Noise noise(606);
    Svf crack, rumble, body;
    crack.set(1500.0, 0.8, R);
    rumble.set(600.0, 0.7, R);
    body.set(140.0, 1.2, R);
    Osc boom;
    LowCut cut(55.0);
    return render(0.32, R, [&](double t) {
        const double n = noise.white();
        crack.tick(n);
        rumble.tick(n);
        body.tick(n);
        const double b = boom.sine(105.0 + 80.0 * std::exp(-t / 0.025), R) * attackDecay(t, 0.0015, 0.13);
        const double v = 0.5 * b + 2.4 * crack.band * expDecay(t, 0.06) + 2.0 * rumble.low * expDecay(t, 0.14) +
                         0.9 * body.band * expDecay(t, 0.14);
        return cut(softClip(5.0 * v)) * std::min(1.0, t / 0.0005);
    });
}

// Ice: a shimmer of glassy partials scattering down, over an airy breath.
Mono iceShimmer() {
    Noise noise(707), air(708);
    constexpr int kPartials = 9;
    double hz[kPartials], start[kPartials], amp[kPartials];
    for (int k = 0; k < kPartials; ++k) {
        hz[k] = noteHz(88.0 + 3.0 * k - 7.0 * noise.unit());
        start[k] = 0.012 * k + 0.01 * noise.unit();
        amp[k] = 0.35 + 0.3 * noise.unit();
    }
    Osc osc[kPartials];
    Svf hp;
    hp.set(5000.0, 0.8, R);
    return render(0.5, R, [&](double t) {
        double v = 0.0;
        for (int k = 0; k < kPartials; ++k) {
            const double s = osc[k].sine(hz[k] * (1.0 - 0.03 * t), R);
            v += amp[k] * s * attackDecay(t - start[k], 0.002, 0.07 + 0.01 * k);
        }
        hp.tick(air.white());
        return 0.32 * v + 0.3 * hp.high * attackDecay(t, 0.03, 0.12);
    });
}

// Fire (second family): a darker flamethrower roar that flutters.
Mono flameRoar() {
    Noise noise(808), flutter(809);
    Crackle sparks(810, 0.004, 1900.0);
    Svf lp;
    lp.set(850.0, 1.1, R);
    double f = 0.0;
    return render(0.45, R, [&](double t) {
        lp.tick(noise.white());
        f += 0.002 * (flutter.white() - f);
        const double body = lp.low * (0.8 + 12.0 * f);
        return 1.6 * body * adsr(t, 0.03, 0.1, 0.7, 0.28, 0.06) + 0.7 * sparks.tick() * expDecay(t, 0.15);
    });
}

// Missile (second family): a whistling rocket that climbs, with a launch pop.
Mono rocketWhistle() {
    Noise noise(909);
    Osc whistle, pop;
    Svf bp;
    return render(0.55, R, [&](double t) {
        const double n = noise.white();
        bp.set(1800.0 + 1400.0 * t, 2.5, R);
        bp.tick(n);
        const double w = whistle.sine(700.0 + 900.0 * smooth01(t / 0.5), R);
        const double p = pop.sine(90.0 + 200.0 * std::exp(-t / 0.01), R) * expDecay(t, 0.03);
        return 0.3 * w * attackDecay(t, 0.04, 0.18) + 0.9 * bp.band * attackDecay(t, 0.01, 0.15) + 0.8 * p;
    });
}

// Lightning: a sharp split of air, broken crackle, and a short rumble; the split rolled off
// above 10 kHz, so it cracks rather than hisses.
Mono lightningCrack() {
    Noise noise(1010), gate(1011);
    Svf bright, low, top1, top2;
    top1.set(10000.0, 0.7071, R);
    top2.set(10000.0, 0.7071, R);
    bright.set(4500.0, 0.7, R);
    low.set(160.0, 0.7, R);
    double g = 1.0;
    int hold = 0;
    return render(0.45, R, [&](double t) {
        const double n = noise.white();
        bright.tick(n);
        low.tick(n);
        if (--hold <= 0) {
            hold = static_cast<int>(R * (0.002 + 0.008 * gate.unit()));
            g = gate.unit() < 0.6 ? 1.0 : 0.15;
        }
        const double crack = 1.5 * n * expDecay(t, 0.006);
        // saturated first, then rolled off, so the saturation adds nothing above the roll-off
        top1.tick(softClip(1.6 * (crack + 1.2 * bright.high * g * expDecay(t, 0.07) +
                                  3.0 * low.low * attackDecay(t, 0.01, 0.15))));
        top2.tick(top1.low);
        return top2.low;
    });
}

// Laser (second family): a pulsing beam that rises, hollow and resonant.
Mono pulseBeam() {
    Osc a, b;
    Svf lp;
    return render(0.32, R, [&](double t) {
        const double f = 320.0 + 500.0 * smooth01(t / 0.2);
        lp.set(f * (3.0 + 2.0 * std::sin(kTwoPi * 30.0 * t)), 4.0, R);
        lp.tick(a.square(f, R, 0.3) + b.saw(f * 1.007, R));
        const double pulse = 0.6 + 0.4 * std::cos(kTwoPi * 38.0 * t);
        return 0.45 * lp.low * pulse * attackDecay(t, 0.004, 0.13);
    });
}

}  // namespace

Mono towerShot(int type) {
    Mono m;
    switch (type) {
        case 0: m = gun(); break;
        case 1: m = slower(); break;
        case 2: m = fireWhoosh(); break;
        case 3: m = missileLaunch(); break;
        case 4: m = electricCrackle(); break;
        case 5: m = laserZap(); break;
        case 6: m = cannon(); break;
        case 7: m = iceShimmer(); break;
        case 8: m = flameRoar(); break;
        case 9: m = rocketWhistle(); break;
        case 10: m = lightningCrack(); break;
        default: m = pulseBeam(); break;
    }
    fadeEdges(m, R, 0.0005, 0.03);
    return m;
}

}  // namespace sfx
