// The stages after the voices are summed: the limiter, the ducking of thick effects under the
// music, and the start of two music layers together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/AudioMixer.h"

using platform::AudioMixer;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;

// Stereo frames (left = right) of a sine of amplitude dbfs (0 = 32768), starting at phase and
// faded in over 5 ms.
std::vector<int16_t> sine(double hz, double dbfs, double seconds, double phase = 0.0) {
    const double a = 32768.0 * std::pow(10.0, dbfs / 20.0);
    std::vector<int16_t> s(static_cast<size_t>(seconds * kRate) * 2);
    for (size_t i = 0; i < s.size() / 2; ++i) {
        const double fade = std::min(1.0, i / (0.005 * kRate));
        const double v = std::round(a * fade * std::sin(2.0 * kPi * hz * i / kRate + phase));
        s[2 * i] = s[2 * i + 1] = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
    }
    return s;
}

// The peak of the left channel between the samples as well, in dBFS: 16 points between each
// two samples from a long windowed sinc (a meter of its own, far finer than the limiter's).
// The frames at the ends, whose taps would run past the buffer, are left out.
double truePeakDb(const std::vector<int16_t>& s) {
    constexpr int kHalf = 48;
    static const std::vector<double> taps = [] {
        std::vector<double> t(15 * 2 * kHalf);
        for (int p = 1; p < 16; ++p)
            for (int k = -kHalf + 1; k <= kHalf; ++k) {
                const double u = p / 16.0 - k;
                t[(p - 1) * 2 * kHalf + k + kHalf - 1] =
                    std::sin(kPi * u) / (kPi * u) * (0.5 + 0.5 * std::cos(kPi * u / kHalf));
            }
        return t;
    }();
    const long n = static_cast<long>(s.size() / 2);
    double peak = 0.0;
    for (long i = kHalf; i + kHalf < n; ++i) {
        peak = std::max(peak, std::fabs(double(s[2 * i])));
        // the taps sum to less than 5 in size: a quiet stretch cannot reach the peak
        double reach = 0.0;
        for (long k = i - kHalf + 1; k <= i + kHalf; ++k) reach = std::max(reach, std::fabs(double(s[2 * k])));
        if (5.0 * reach <= peak) continue;
        for (int p = 0; p < 15; ++p) {
            double v = 0.0;
            for (int k = 0; k < 2 * kHalf; ++k) v += s[2 * (i - kHalf + 1 + k)] * taps[p * 2 * kHalf + k];
            peak = std::max(peak, std::fabs(v));
        }
    }
    return 20.0 * std::log10(peak / 32768.0);
}

// Mixes every frame of a mixer into one buffer, in device-sized blocks.
std::vector<int16_t> mixAll(AudioMixer& mixer, double seconds) {
    std::vector<int16_t> out(static_cast<size_t>(seconds * kRate) * 2);
    for (size_t at = 0; at < out.size(); at += 1024 * 2)
        mixer.mix(out.data() + at, static_cast<uint32_t>(std::min<size_t>(1024, (out.size() - at) / 2)));
    return out;
}

struct Layer {
    double hz, dbfs, phase;
    uint32_t startFrame;  // mixed up to here before the voice starts
};

TEST(MixerLimiter, HoldsSummedPeaksUnderTheCeilingAndLeavesQuietSumsAlone) {
    const struct {
        const char* name;
        std::vector<Layer> layers;
        bool limited;
    } cases[] = {
        {"one quiet tone", {{1000, -6.0, 0.0, 0}}, false},
        {"quiet tones summing to -2 dBFS", {{440, -8.0, 0.0, 0}, {660, -8.0, 0.3, 0}, {1320, -14.0, 0.0, 0}}, false},
        {"two in-phase tones at -3 dBFS", {{500, -3.0, 0.0, 0}, {500, -3.0, 0.0, 0}}, true},
        {"a quarter-rate tone peaking between its samples", {{11025, 1.0, kPi / 4, 0}}, true},
        {"a bass at full scale", {{55, -0.1, 0.0, 0}}, true},
        {"a loud voice arriving mid-block over a tone", {{200, -4.0, 0.0, 0}, {3000, -3.0, 0.0, 1500}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer(AudioMixer::Output::Manual);
        std::vector<std::vector<int16_t>> clips;
        std::vector<int> voices;
        for (const Layer& l : c.layers) {
            clips.push_back(sine(l.hz, l.dbfs, 0.3, l.phase));
            voices.push_back(mixer.acquireVoice());
            mixer.attach(voices.back(), clips.back().data(), static_cast<uint32_t>(clips.back().size() / 2),
                         AudioMixer::Source{kRate, 4, static_cast<uint32_t>(clips.back().size() / 2)});
        }
        // voices start in order, each once the mix has reached its frame
        std::vector<int16_t> out(static_cast<size_t>(0.25 * kRate) * 2);
        size_t done = 0;
        for (size_t v = 0; v < voices.size(); ++v) {
            const size_t until = c.layers[v].startFrame;
            if (until > done) {
                mixer.mix(out.data() + 2 * done, static_cast<uint32_t>(until - done));
                done = until;
            }
            mixer.play(voices[v], false);
        }
        mixer.mix(out.data() + 2 * done, static_cast<uint32_t>(out.size() / 2 - done));

        // what plain summing gives
        std::vector<int16_t> summed(out.size());
        for (size_t i = 0; i < out.size(); ++i) {
            double v = 0.0;
            for (size_t l = 0; l < clips.size(); ++l) {
                const size_t start = 2 * c.layers[l].startFrame;
                if (i >= start) v += clips[l][i - start];
            }
            summed[i] = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
        }
        if (c.limited) {
            EXPECT_GT(truePeakDb(summed), -1.0) << "the case needs the limiter";
            EXPECT_LE(truePeakDb(out), -1.0);
        } else {
            EXPECT_EQ(out, summed) << "bit for bit";
        }
    }
}

TEST(MixerLimiter, GivesBackTheWholeGainSoonAfterAPeak) {
    AudioMixer mixer(AudioMixer::Output::Manual);
    std::vector<int16_t> burst = sine(300, 0.0, 0.05), tone = sine(700, -10.0, 1.0);
    const int loud = mixer.acquireVoice(), quiet = mixer.acquireVoice();
    mixer.attach(loud, burst.data(), uint32_t(burst.size() / 2), AudioMixer::Source{kRate, 4, uint32_t(burst.size() / 2)});
    mixer.attach(quiet, tone.data(), uint32_t(tone.size() / 2), AudioMixer::Source{kRate, 4, uint32_t(tone.size() / 2)});
    mixer.play(loud, false);
    mixer.play(quiet, false);
    const std::vector<int16_t> out = mixAll(mixer, 1.0);
    // half a second after the burst the tone plays exactly as it is
    const size_t from = static_cast<size_t>(0.55 * kRate) * 2;
    EXPECT_TRUE(std::equal(out.begin() + from, out.end(), tone.begin() + from));
    EXPECT_LE(truePeakDb(std::vector<int16_t>(out.begin(), out.begin() + from)), -1.0);
}

TEST(MixerDucking, ThickEffectsStayWithinTwoLuOfTheMusicAndAloneAreUntouched) {
    // the music a steady tone at -26 dBFS; the effects bursts of a tone 14 dB louder, 60 ms
    // in every 150 ms (a fast-forwarded wave)
    std::vector<int16_t> music = sine(1000, -26.0, 6.0);
    std::vector<int16_t> fire(static_cast<size_t>(6.0 * kRate) * 2, 0);
    const std::vector<int16_t> shot = sine(1000, -12.0, 0.06);
    for (size_t at = 0; at + shot.size() <= fire.size(); at += static_cast<size_t>(0.15 * kRate) * 2)
        std::copy(shot.begin(), shot.end(), fire.begin() + at);

    for (bool withMusic : {true, false}) {
        SCOPED_TRACE(withMusic ? "under music" : "alone");
        AudioMixer mixer(AudioMixer::Output::Manual);
        const int e = mixer.acquireVoice();
        mixer.attach(e, fire.data(), uint32_t(fire.size() / 2), AudioMixer::Source{kRate, 4, uint32_t(fire.size() / 2)});
        mixer.play(e, false);
        if (withMusic) {
            const int m = mixer.acquireVoice();
            mixer.attach(m, music.data(), uint32_t(music.size() / 2), AudioMixer::Source{kRate, 4, uint32_t(music.size() / 2)});
            mixer.setGroup(m, AudioMixer::Group::Music);
            mixer.play(m, false);
            // the music's own level hides it from the output; the ducking measures it before that
            mixer.setGroupLevel(AudioMixer::Group::Music, 0.0f);
        }
        const std::vector<int16_t> out = mixAll(mixer, 6.0);
        if (!withMusic) {
            EXPECT_EQ(out, fire);
            continue;
        }
        // over every 3 s window (in steps of 100 ms), effects to music in LU: both one tone,
        // so the ratio of their mean squares is the ratio of their loudness
        const size_t window = 3 * kRate, step = kRate / 10;
        double worst = -100.0;
        for (size_t from = 0; from + window <= out.size() / 2; from += step) {
            double fx = 0.0, mu = 0.0;
            for (size_t i = from; i < from + window; ++i) {
                fx += double(out[2 * i]) * out[2 * i];
                mu += double(music[2 * i]) * music[2 * i];
            }
            worst = std::max(worst, 10.0 * std::log10(fx / mu));
        }
        EXPECT_LE(worst, 2.0);
        EXPECT_GE(worst, -2.0) << "ducked to the music, not under it";
    }
}

TEST(MixerCue, ACuedVoiceStartsOnTheSameSampleAsTheMusicPlayedNext) {
    AudioMixer mixer(AudioMixer::Output::Manual);
    std::vector<int16_t> layer(2 * 4000, 100), loop(2 * 4000, 1000);
    const int tune = mixer.acquireVoice(), music = mixer.acquireVoice();
    mixer.attach(tune, layer.data(), 4000, AudioMixer::Source{kRate, 4, 4000});
    mixer.attach(music, loop.data(), 4000, AudioMixer::Source{kRate, 4, 4000});
    mixer.setGroup(tune, AudioMixer::Group::Music);
    mixer.setGroup(music, AudioMixer::Group::Music);
    mixer.cue(tune);
    EXPECT_TRUE(mixer.isPlaying(tune));
    std::vector<int16_t> out(2 * 1000);
    mixer.mix(out.data(), 777);  // a game frame or two in which only the cue stands
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(mixer.playPosition(tune), 0u);
    mixer.play(music, true);
    mixer.mix(out.data(), 1000);
    EXPECT_EQ(out[0], 1100) << "both from their first sample";
    EXPECT_EQ(out[2 * 999], 1100);
    EXPECT_EQ(mixer.playPosition(tune), mixer.playPosition(music));
}

TEST(MixerCue, ACueNobodyJoinsStartsOnItsOwnAndStopClearsIt) {
    AudioMixer mixer(AudioMixer::Output::Manual);
    std::vector<int16_t> layer(2 * 20000, 100);
    const int tune = mixer.acquireVoice();
    mixer.attach(tune, layer.data(), 20000, AudioMixer::Source{kRate, 4, 20000});
    mixer.cue(tune);
    mixer.mix(nullptr, kRate / 4);  // a quarter of a second
    mixer.mix(nullptr, 100);
    EXPECT_EQ(mixer.playPosition(tune), 100u * 4);

    mixer.stop(tune);
    mixer.setPlayPosition(tune, 0);
    mixer.cue(tune);
    mixer.stop(tune);
    mixer.mix(nullptr, kRate);
    EXPECT_FALSE(mixer.isPlaying(tune));
    EXPECT_EQ(mixer.playPosition(tune), 0u);
}

}  // namespace
