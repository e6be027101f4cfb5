// The generator's loudness meter against tones whose loudness is known without it: a 997 Hz
// sine of amplitude A, on both sides, is 20 log10(A) LUFS (the K-weighting is made to pass
// 1 kHz at +0.691 dB, which the -0.691 of the loudness formula takes back); on one side only
// it is 3.01 LU less; a burst shorter than the 400 ms window counts for its share of it.
#include <gtest/gtest.h>

#include <cmath>

#include "sound/Loudness.h"

namespace {

constexpr int kRate = 44100;

synth::Mono tone(double hz, double amplitude, double seconds, double phase = 0.0) {
    synth::Mono m(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<float>(amplitude * std::sin(synth::kTwoPi * hz * static_cast<double>(i) / kRate + phase));
    return m;
}

enum class Layout { Mono, Both, LeftOnly };

TEST(Loudness, ReferenceTonesReadTheirKnownLoudness) {
    using enum Layout;
    const struct {
        const char* name;
        double amplitude, seconds;
        Layout layout;
        double momentary;  // LUFS
    } cases[] = {
        {"mono at -20 dBFS", 0.1, 2.0, Mono, -20.0},
        {"stereo at -20 dBFS", 0.1, 2.0, Both, -20.0},
        {"one side at -20 dBFS", 0.1, 2.0, LeftOnly, -23.01},
        {"mono at -6 dBFS", 0.5, 1.0, Mono, -6.02},
        {"a 100 ms burst at -6 dBFS", 0.5, 0.1, Mono, -6.02 - 6.02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const synth::Mono m = tone(997.0, c.amplitude, c.seconds);
        std::vector<double> power;
        if (c.layout == Mono) {
            power = loudness::weightedPower(m, kRate);
        } else {
            synth::Stereo s(m.size());
            s.left = m;
            if (c.layout == Both) s.right = m;
            power = loudness::weightedPower(s, kRate);
        }
        EXPECT_NEAR(loudness::momentaryMax(power, kRate), c.momentary, 0.1);
        if (c.seconds >= 1.0) {
            EXPECT_NEAR(loudness::integrated(power, kRate), c.momentary, 0.1);
        }
    }
}

TEST(Loudness, IntegratedLoudnessGatesOutSilenceAndQuietTails) {
    // 4 s of tone at -20, 4 s of silence, 4 s at -40: the silence is under the absolute gate
    // and the -40 part under the relative one, so only the -20 part counts: its 37 whole
    // 400 ms blocks (every 100 ms) and the three running out of it, 3/4, 1/2 and 1/4 full,
    // which still pass the gates: 38.5 blocks' worth of power over 40 blocks
    synth::Mono m = tone(997.0, 0.1, 4.0);
    m.resize(8 * kRate, 0.0f);
    const synth::Mono quiet = tone(997.0, 0.01, 4.0);
    m.insert(m.end(), quiet.begin(), quiet.end());
    EXPECT_NEAR(loudness::integrated(loudness::weightedPower(m, kRate), kRate), -20.0 + 10.0 * std::log10(38.5 / 40.0),
                0.02);
}

TEST(Loudness, TruePeakFindsThePeakBetweenTheSamples) {
    // a quarter-rate sine sampled 45 degrees off its crests: samples at 0.707 A, peaks at A
    synth::Mono m = tone(kRate / 4.0, 0.5, 0.2, synth::kPi / 4);
    synth::fadeEdges(m, kRate, 0.01, 0.01);
    EXPECT_NEAR(synth::peakOf(m), 0.3536, 0.001);
    EXPECT_NEAR(loudness::truePeak(m), 0.5, 0.01);
}

}  // namespace
