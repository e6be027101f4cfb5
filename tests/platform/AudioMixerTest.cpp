/*
 * Drives AudioMixer in Manual output mode, where the test calls mix itself, to pin down voice
 * playback. Covered are looping and one-shot ends, play positions in source bytes, volume in
 * hundredths of a decibel turned into gain, summing under a ceiling below full scale, per-group
 * levels, the fixed voice set, and Clock mode advancing voices on its own. The fixture attaches a
 * three-frame clip of 100, 200, 300 to one acquired voice. mixLeft mixes n frames and returns the
 * left channel after checking that it equals the right.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/AudioMixer.h"

using platform::AudioMixer;

namespace {

// A mixer driven by hand with one voice of three stereo frames (left = right).
class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        voice = mixer.acquireVoice();
        // An ASSERT in SetUp stops the test when no voice is free.
        ASSERT_GE(voice, 0);
        mixer.attach(voice, clip.data(), 3, source44k);
    }
    std::vector<int16_t> mixLeft(uint32_t n) {
        // Output is interleaved stereo: n frames take 2n samples.
        std::vector<int16_t> out(n * 2);
        mixer.mix(out.data(), n);
        std::vector<int16_t> left;
        for (uint32_t i = 0; i < n; ++i) {
            EXPECT_EQ(out[2 * i], out[2 * i + 1]);
            left.push_back(out[2 * i]);
        }
        return left;
    }

    AudioMixer mixer{AudioMixer::Output::Manual};
    std::vector<int16_t> clip{100, 100, 200, 200, 300, 300};
    // The fields are rate, bytes per source frame and source frame count; positions count source
    // bytes, 2 per frame here, so 0, 2 and 4 start frames and 6 is past the end.
    AudioMixer::Source source44k{44100, 2, 3};  // 16-bit mono at the mixer's rate
    int voice = -1;
};

TEST_F(MixerTest, ALoopedVoiceRepeatsUntilStopped) {
    mixer.play(voice, true);
    // The loop wraps straight from 300 back to 100.
    EXPECT_EQ(mixLeft(8), (std::vector<int16_t>{100, 200, 300, 100, 200, 300, 100, 200}));
    EXPECT_TRUE(mixer.isPlaying(voice));
    mixer.stop(voice);
    EXPECT_EQ(mixLeft(3), (std::vector<int16_t>{0, 0, 0}));
    // Eight frames from frame 0 stop at 8 mod 3 = 2, which is byte 4.
    EXPECT_EQ(mixer.playPosition(voice), 4u) << "stopped at frame 2";
    mixer.play(voice, true);
    EXPECT_EQ(mixLeft(2), (std::vector<int16_t>{300, 100})) << "resumes where it stopped";
}

TEST_F(MixerTest, AOneShotVoiceEndsAndReturnsToPositionZero) {
    mixer.play(voice, false);
    // The one-shot ends after three frames, the rest is silence, and the position returns to 0.
    EXPECT_EQ(mixLeft(5), (std::vector<int16_t>{100, 200, 300, 0, 0}));
    EXPECT_FALSE(mixer.isPlaying(voice));
    EXPECT_EQ(mixer.playPosition(voice), 0u);

    // Ending exactly on the last frame of a mix counts too.
    mixer.play(voice, false);
    mixLeft(3);
    EXPECT_FALSE(mixer.isPlaying(voice));
    EXPECT_EQ(mixer.playPosition(voice), 0u);
}

TEST_F(MixerTest, PlayingAPlayingVoiceOnlyChangesTheLoopingFlag) {
    mixer.play(voice, true);
    mixLeft(2);
    mixer.play(voice, false);
    // After two frames the voice sits at frame 2; switching to one-shot keeps that position, plays
    // 300 and then ends.
    EXPECT_EQ(mixLeft(3), (std::vector<int16_t>{300, 0, 0})) << "no restart, and now it ends";
}

TEST_F(MixerTest, PositionsMoveAndPastTheEndIsIgnored) {
    mixer.setPlayPosition(voice, 4);
    EXPECT_EQ(mixer.playPosition(voice), 4u);
    // Byte 5 is not on a frame boundary, so the call is ignored.
    mixer.setPlayPosition(voice, 5);  // inside frame 2
    EXPECT_EQ(mixer.playPosition(voice), 4u);
    mixer.setPlayPosition(voice, 6);  // one past the last frame
    EXPECT_EQ(mixer.playPosition(voice), 4u);
    mixer.play(voice, false);
    EXPECT_EQ(mixLeft(2), (std::vector<int16_t>{300, 0}));
    mixer.setPlayPosition(voice, 0);
    mixer.play(voice, false);
    EXPECT_EQ(mixLeft(1), (std::vector<int16_t>{100}));
}

TEST_F(MixerTest, PositionsAreInBytesOfTheSoundsOwnFormat) {
    // 22.05 kHz stereo 16-bit (4 bytes a frame): one source frame is two mixer frames.
    std::vector<int16_t> longer(2 * 200, 7);
    mixer.attach(voice, longer.data(), 200, AudioMixer::Source{22050, 4, 100});
    mixer.play(voice, false);
    // At half rate 21 mixer frames reach source frame 10 (21 / 2 rounded down), byte 40.
    mixLeft(21);
    EXPECT_EQ(mixer.playPosition(voice), 10u * 4);
    mixer.setPlayPosition(voice, 37u * 4);
    EXPECT_EQ(mixer.playPosition(voice), 37u * 4);
    mixer.setPlayPosition(voice, 99u * 4);
    EXPECT_EQ(mixer.playPosition(voice), 99u * 4);
    mixer.setPlayPosition(voice, 100u * 4);
    EXPECT_EQ(mixer.playPosition(voice), 99u * 4) << "past the end: unchanged";
}

TEST(MixerVolume, GainIsTenToTheVolumeOver2000WithinTheVolumeRange) {
    const struct {
        int32_t volume;
        double gain;
    } cases[] = {{0, 1.0},        {-1000, 0.316228}, {-1800, 0.125893}, {-2000, 0.1},
                 {-10000, 1e-5},  {-20000, 1e-5},    {500, 1.0}};
    // Tolerances are relative; volumes at or below -10000 are held to a gain of 1e-5, and positive
    // volumes to 1.
    for (const auto& c : cases) EXPECT_NEAR(AudioMixer::gainFor(c.volume), c.gain, c.gain * 1e-5) << c.volume;
}

TEST_F(MixerTest, VoicesAreScaledByTheirVolumeSummedAndHeldUnderTheCeiling) {
    std::vector<int16_t> loud{20000, -20000};
    const int other = mixer.acquireVoice();
    mixer.attach(other, loud.data(), 1, AudioMixer::Source{44100, 4, 1});
    mixer.setVolume(voice, -2000);  // 300 -> 30
    mixer.setPlayPosition(voice, 4);
    mixer.play(voice, false);
    mixer.play(other, true);
    std::vector<int16_t> out(4);
    mixer.mix(out.data(), 2);
    // The clip starts at frame 2: 300 * 0.1 = 30 is added to 20000 and -20000 on the first frame;
    // on the second the one-shot has ended and only the loud voice sounds.
    EXPECT_EQ(out, (std::vector<int16_t>{20030, -19970, 20000, -20000}));

    // a sum past full scale comes out under -1 dBFS (29204), not clipped
    mixer.setVolume(other, 0);
    mixer.setVolume(voice, 0);
    std::vector<int16_t> twice{20000, -20000};
    const int third = mixer.acquireVoice();
    mixer.attach(third, twice.data(), 1, AudioMixer::Source{44100, 4, 1});
    mixer.play(third, true);
    mixer.mix(out.data(), 1);
    // The clip has ended; two looping voices at 20000 sum to 40000, which must come out under the
    // ceiling yet above 26000.
    EXPECT_LE(out[0], 29204);
    EXPECT_GE(out[1], -29204);
    EXPECT_GT(out[0], 26000) << "held at the ceiling, not far under it";
}

TEST_F(MixerTest, EachGroupHasALevelOverItsVoicesHeardAtOnce) {
    // the clip (an effect) and a looping music voice, each with a volume of its own
    std::vector<int16_t> tune{1000, 1000};
    const int music = mixer.acquireVoice();
    mixer.attach(music, tune.data(), 1, AudioMixer::Source{44100, 4, 1});
    mixer.setGroup(music, AudioMixer::Group::Music);
    mixer.setVolume(voice, -2000);  // 100, 200, 300 -> 10, 20, 30
    mixer.play(voice, true);
    mixer.play(music, true);
    // First frame: 1000 of music plus 10 of the effect.
    EXPECT_EQ(mixLeft(1), std::vector<int16_t>{1010});

    mixer.setGroupLevel(AudioMixer::Group::Music, 0.25f);
    // Second frame: 0.25 * 1000 plus 20 of the effect.
    EXPECT_EQ(mixLeft(1), std::vector<int16_t>{270}) << "250 of the music, 20 of the effect";
    mixer.setGroupLevel(AudioMixer::Group::Effects, 0.0f);
    EXPECT_EQ(mixLeft(1), std::vector<int16_t>{250});
    mixer.setGroupLevel(AudioMixer::Group::Effects, 7.0f);  // held to 1
    EXPECT_FLOAT_EQ(mixer.groupLevel(AudioMixer::Group::Effects), 1.0f);
    // Levels above 1 are held to 1; the looping clip has wrapped back to 100 * 0.1 = 10, giving
    // 260.
    EXPECT_EQ(mixLeft(1), std::vector<int16_t>{260});

    // a voice taken anew is an effect again
    mixer.releaseVoice(music);
    const int again = mixer.acquireVoice();
    mixer.attach(again, tune.data(), 1, AudioMixer::Source{44100, 4, 1});
    mixer.play(again, true);
    mixer.stop(voice);
    // The reacquired voice is back in the effects group at level 1 and the clip is stopped, so the
    // music sounds at its full 1000.
    EXPECT_EQ(mixLeft(1), std::vector<int16_t>{1000});
}

TEST(MixerVoices, AFixedSetIsHandedOutAndTakenBack) {
    AudioMixer mixer(AudioMixer::Output::Manual);
    std::vector<int> voices;
    // Acquires until -1 to count the whole set.
    for (int v; (v = mixer.acquireVoice()) >= 0;) voices.push_back(v);
    ASSERT_EQ(voices.size(), size_t(AudioMixer::kVoices));
    mixer.releaseVoice(voices[5]);
    // The released voice is the one handed out next.
    EXPECT_EQ(mixer.acquireVoice(), voices[5]);
    EXPECT_EQ(mixer.acquireVoice(), -1);

    // Calls on voices that are not handed out are ignored.
    mixer.releaseVoice(voices[7]);
    // kVoices is one past the last index, and a released voice is treated like an invalid one.
    for (int bad : {-1, voices[7], AudioMixer::kVoices}) {
        mixer.play(bad, true);
        mixer.setPlayPosition(bad, 0);
        EXPECT_EQ(mixer.playPosition(bad), 0u);
        EXPECT_FALSE(mixer.isPlaying(bad));
    }
}

TEST(MixerClock, WithoutADeviceVoicesStillAdvanceWithTime) {
    AudioMixer mixer(AudioMixer::Output::Clock);
    // 441 frames are 10 ms at 44100 Hz.
    std::vector<int16_t> tenMs(2 * 441, 1);
    const int v = mixer.acquireVoice();
    mixer.attach(v, tenMs.data(), 441, AudioMixer::Source{44100, 4, 441});
    mixer.play(v, false);
    // The 5 second limit makes a stalled clock fail instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.isPlaying(v) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(mixer.isPlaying(v));
    // As in Manual mode, a one-shot that ends returns to position 0.
    EXPECT_EQ(mixer.playPosition(v), 0u);
}

}  // namespace
