#include "sound/Music.h"

#include <algorithm>
#include <array>

#include "sound/Instruments.h"
#include "sound/Score.h"
#include "sound/Space.h"

namespace music {
namespace {

using namespace synth;
using score::kBeatsPerBar;

constexpr std::size_t kFramesPerBeat = static_cast<std::size_t>(kRate * 60.0 / score::kBpm);
constexpr double kSecondsPerBeat = 60.0 / score::kBpm;

// Collects notes into a dry stereo bus and two mono effect sends. In loop mode every note
// that runs past the end wraps round to the start.
class Mixer {
public:
    Mixer(std::size_t frames, bool loop) : dry_(frames), reverbSend_(frames, 0.0f), echoSend_(frames, 0.0f), loop_(loop) {}

    // pan: -1 left .. 1 right (equal power); reverb and echo: send levels.
    void add(const Mono& note, double beat, double gain, double pan, double reverb, double echo = 0.0) {
        const std::ptrdiff_t at = startOf(beat);
        const double angle = (pan + 1.0) * kPi / 4.0;
        mixInto(dry_.left, note, at, gain * std::cos(angle), loop_);
        mixInto(dry_.right, note, at, gain * std::sin(angle), loop_);
        if (reverb > 0.0) mixInto(reverbSend_, note, at, gain * reverb, loop_);
        if (echo > 0.0) mixInto(echoSend_, note, at, gain * echo, loop_);
    }

    void addStereo(const Stereo& note, double beat, double gain, double reverb) {
        const std::ptrdiff_t at = startOf(beat);
        mixInto(dry_.left, note.left, at, gain, loop_);
        mixInto(dry_.right, note.right, at, gain, loop_);
        if (reverb > 0.0) {
            mixInto(reverbSend_, note.left, at, 0.5 * gain * reverb, loop_);
            mixInto(reverbSend_, note.right, at, 0.5 * gain * reverb, loop_);
        }
    }

    // The dry mix with the room and the echo added.
    Stereo finish(double reverbGain, double echoGain) {
        space::Reverb room(0.82, 0.45);
        const Stereo r = space::wet(room, reverbSend_, loop_);
        space::Echo echo(static_cast<std::size_t>(0.75 * kFramesPerBeat), 0.38, 3200.0, kRate);
        const Stereo e = space::wet(echo, echoSend_, loop_);
        Stereo out = dry_;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out.left[i] += static_cast<float>(reverbGain * r.left[i] + echoGain * e.left[i]);
            out.right[i] += static_cast<float>(reverbGain * r.right[i] + echoGain * e.right[i]);
        }
        return out;
    }

private:
    static std::ptrdiff_t startOf(double beat) {
        return static_cast<std::ptrdiff_t>(std::llround(beat * static_cast<double>(kFramesPerBeat)));
    }
    Stereo dry_;
    Mono reverbSend_, echoSend_;
    bool loop_;
};

double seconds(double beats) { return beats * kSecondsPerBeat; }

int sectionOf(int bar) { return bar / 8; }  // 0 A, 1 B, 2 A'

void addBass(Mixer& mix) {
    // A driving pattern: root, root, octave, fifth, with a push into the next bar.
    struct Hit {
        double beat, beats;
        int interval;
    };
    const std::array<Hit, 6> pattern{{{0.0, 0.9, 0}, {1.0, 0.4, 0}, {1.5, 0.9, 0}, {2.5, 0.4, 12}, {3.0, 0.45, 7}, {3.5, 0.45, 0}}};
    const auto& bars = score::chords();
    for (int bar = 0; bar < score::kBars; ++bar) {
        const int root = bars[static_cast<std::size_t>(bar)].bass;
        for (const Hit& h : pattern) {
            const Mono n = inst::bass(noteHz(root + h.interval), seconds(h.beats) * 0.9, kRate);
            mix.add(n, bar * kBeatsPerBar + h.beat, h.beat == 0.0 ? 0.62 : 0.5, 0.0, 0.0);
        }
    }
}

void addPads(Mixer& mix, int transpose, double gain, uint32_t seed) {
    const auto& bars = score::chords();
    for (int bar = 0; bar < score::kBars; ++bar) {
        for (int tone : bars[static_cast<std::size_t>(bar)].tones) {
            const Stereo p = inst::pad(noteHz(tone + transpose), seconds(kBeatsPerBar) - 0.1, kRate, seed++);
            mix.addStereo(p, bar * kBeatsPerBar, gain, 0.45);
        }
    }
}

void addArpeggios(Mixer& mix) {
    // Eighth notes up and down the chord, two octaves above the pad.
    const std::array<int, 8> shape{0, 1, 2, 3, 2, 1, 2, 1};
    const auto& bars = score::chords();
    Noise feel(4100);
    uint32_t seed = 4200;
    for (int bar = 0; bar < score::kBars; ++bar) {
        const auto& c = bars[static_cast<std::size_t>(bar)];
        const std::array<int, 4> tones{c.tones[0] + 12, c.tones[1] + 12, c.tones[2] + 12, c.tones[0] + 24};
        const double level = sectionOf(bar) == 1 ? 0.5 : 0.4;
        for (std::size_t k = 0; k < shape.size(); ++k) {
            const Mono n = inst::pluck(noteHz(tones[static_cast<std::size_t>(shape[k])]), 0.4, kRate, 0.55, seed++);
            const double accent = (k % 2 == 0 ? 1.0 : 0.8) * (0.9 + 0.2 * feel.unit());
            // Alternate notes lean left and right of the harp's place for a little movement.
            const double pan = k % 2 == 0 ? 0.15 : 0.55;
            mix.add(n, bar * kBeatsPerBar + 0.5 * double(k) + 0.006 * feel.white(), level * accent, pan, 0.3, 0.12);
        }
    }
}

void addLead(Mixer& mix) {
    // The first half of B hands the tune to the harp, so the lead has room to breathe and
    // comes back fresh for the climb to the climax.
    const double harpFrom = 8.0 * kBeatsPerBar, harpTo = 12.0 * kBeatsPerBar;
    uint32_t seed = 4500;
    for (const score::Note& n : score::melody()) {
        if (n.beat >= harpFrom && n.beat < harpTo) {
            const Mono v = inst::pluck(noteHz(n.midi), seconds(n.beats), kRate, 0.75, seed++);
            mix.add(v, n.beat, 0.55, -0.12, 0.35, 0.3);
        } else {
            const Mono v = inst::lead(noteHz(n.midi), seconds(n.beats) * 0.92, kRate);
            mix.add(v, n.beat, 0.4, -0.12, 0.3, 0.22);
        }
    }
}

void addDrums(Mixer& mix) {
    // The kit stays light: it keeps time under the tune rather than driving it.
    constexpr double kKit = 0.55;
    Noise feel(4300);
    uint32_t seed = 4400;
    const Mono kick = inst::kick(kRate);
    for (int bar = 0; bar < score::kBars; ++bar) {
        const double b0 = bar * kBeatsPerBar;
        const int section = sectionOf(bar);
        const bool fill = bar == score::kBars - 1 || bar == 15;
        mix.add(kick, b0, 0.75 * kKit, 0.0, 0.0);
        mix.add(kick, b0 + 2.0, 0.7 * kKit, 0.0, 0.0);
        if (section > 0) mix.add(kick, b0 + 2.5, 0.45 * kKit, 0.0, 0.0);
        // Snare on the back beats once the tune has got going; in A only at phrase ends.
        if (section > 0 || bar % 2 == 1) {
            mix.add(inst::snare(kRate, seed++), b0 + 1.0, 0.32 * kKit, 0.05, 0.25);
            if (!fill) mix.add(inst::snare(kRate, seed++), b0 + 3.0, 0.32 * kKit, 0.05, 0.25);
        }
        for (int e = 0; e < 8; ++e) {
            if (fill && e >= 6) break;
            const bool open = e == 7 && bar % 4 == 3;
            const double vel = (e % 2 == 0 ? 0.3 : 0.2) * (0.85 + 0.3 * feel.unit());
            mix.add(inst::hat(kRate, open, seed++), b0 + 0.5 * e + 0.004 * feel.white(), vel, 0.3, 0.05);
        }
        if (section > 0) {
            for (int s = 0; s < 16; ++s) {
                const double vel = (s % 4 == 2 ? 0.18 : 0.1) * (0.8 + 0.4 * feel.unit());
                mix.add(inst::shaker(kRate, seed++), b0 + 0.25 * s + 0.005 * feel.white(), vel, -0.4, 0.1);
            }
        }
        if (fill) {
            // Toms falling into the next section (and, at the end, into the loop's start).
            const std::array<int, 4> toms{50, 47, 43, 40};
            for (std::size_t k = 0; k < toms.size(); ++k) {
                mix.add(inst::tom(noteHz(toms[k]), kRate, seed++), b0 + 3.0 + 0.25 * double(k), 0.38 * kKit,
                        -0.3 + 0.2 * double(k), 0.3);
            }
        }
        if (bar == 8 || bar == 16) mix.add(inst::cymbal(0.9, kRate, seed++), b0, 0.22, 0.25, 0.3);
    }
}

}  // namespace

std::size_t loopFrames() { return static_cast<std::size_t>(score::kBeats) * kFramesPerBeat; }

Stereo renderLoop() {
    Mixer mix(loopFrames(), true);
    addBass(mix);
    addPads(mix, 0, 0.25, 4000);
    addArpeggios(mix);
    addLead(mix);
    addDrums(mix);
    return mix.finish(2.2, 0.5);
}

Stereo renderLayer() {
    const double passBeats = score::kBeats;
    const std::size_t frames = loopFrames() + static_cast<std::size_t>(4.0 * kRate);
    Mixer mix(frames, false);
    uint32_t seed = 5000;
    for (const score::Note& n : score::counterMelody()) {
        const Mono v = inst::flute(noteHz(n.midi), seconds(n.beats) * 0.95, kRate, seed++);
        mix.add(v, n.beat, 0.32, 0.3, 0.35, 0.15);
    }
    const auto& bars = score::chords();
    for (int bar = 0; bar < score::kBars; ++bar) {
        const auto& c = bars[static_cast<std::size_t>(bar)];
        // High strings an octave above the loop's pad.
        for (int tone : c.tones) {
            const Stereo p = inst::pad(noteHz(tone + 12), seconds(kBeatsPerBar) - 0.1, kRate, seed++);
            mix.addStereo(p, bar * kBeatsPerBar, 0.06, 0.6);
        }
        // From the second section on, bells ring the chord on the first and third beats.
        if (sectionOf(bar) > 0) {
            const double b0 = bar * kBeatsPerBar;
            mix.add(inst::bell(noteHz(c.tones[2] + 24), 0.5, kRate), b0, 0.14, -0.35, 0.4);
            mix.add(inst::bell(noteHz(c.tones[1] + 24), 0.4, kRate), b0 + 2.0, 0.1, -0.35, 0.4);
        }
    }
    // The close: the tonic chord, the flute on D and a last bell, over the loop's first bar.
    for (int tone : {57, 62, 65, 69}) {
        mix.addStereo(inst::pad(noteHz(tone + 12), 2.0, kRate, seed++), passBeats, 0.07, 0.6);
    }
    mix.add(inst::flute(noteHz(86), 2.2, kRate, seed++), passBeats, 0.32, 0.3, 0.4, 0.1);
    mix.add(inst::bell(noteHz(86), 0.7, kRate), passBeats, 0.2, -0.35, 0.5);
    Stereo out = mix.finish(2.2, 0.5);
    fadeEdges(out.left, kRate, 0.0, 1.0);
    fadeEdges(out.right, kRate, 0.0, 1.0);
    return out;
}

}  // namespace music
