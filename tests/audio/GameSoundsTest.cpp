/*
 * Checks the sound set generated into the game's data directory, and is skipped where that
 * directory lacks it. Each of the 28 WAV files must load and get a buffer on a manually clocked
 * mixer without raising any dialog. The MP3 tune must start, move its play position and give
 * non-silent output over its first five seconds. Both tests count on MessageBoxCapture to prove
 * that no dialog was shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/CMP3.h"
#include "audio/CWaveSound.h"
#include "platform/AudioMixer.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

namespace {

// The generated sound files of the game, where the data directory has them.
bool dataHasSounds() { return std::filesystem::exists(platform::dataPath("backmusic0.wav")); }

TEST(GameSounds, EveryFileOfTheSoundSetLoadsAndGetsAVoice) {
    if (!dataHasSounds()) GTEST_SKIP() << "no generated sounds in " << platform::dataDir();
    std::vector<std::string> files = {"backmusic0.wav", "sound_bi_3.wav", "sound_bi_4.wav",
                                      "sound_completedlevel.wav", "sound_failed.wav", "sound_createtower.wav",
                                      "sound_enemyfinish.wav", "sound_enemyout1.wav", "sound_enemyout3.wav",
                                      "sound_logo.wav", "sound_superaction.wav", "sound_upgradetower.wav"};
    // 12 named files plus 12 action sounds and 4 clicks make the 28 files the assertion expects.
    for (int i = 0; i < 12; ++i) files.push_back("sound_action" + std::to_string(i) + ".wav");
    for (int i = 1; i <= 4; ++i) files.push_back("sound_click_" + std::to_string(i) + ".wav");
    ASSERT_EQ(files.size(), 28u);

    platform::MessageBoxCapture boxes;
    platform::AudioMixer mixer(platform::AudioMixer::Output::Manual);
    for (const std::string& f : files) {
        CWaveSound sound(mixer);
        // createBuffer runs only when load succeeded, so a failing file is reported once under its
        // name.
        EXPECT_TRUE(sound.load(f.c_str()) && sound.createBuffer()) << f;
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(GameSounds, TheMusicDecodesAndPlays) {
    if (!std::filesystem::exists(platform::dataPath("backmusic0.mp3")))
        GTEST_SKIP() << "no generated music in " << platform::dataDir();
    platform::MessageBoxCapture boxes;
    platform::AudioMixer mixer(platform::AudioMixer::Output::Manual);
    CMP3 music(mixer);
    music.play();
    EXPECT_TRUE(music.playing());
    // Five seconds of 44100 stereo frames, two samples each: 441000 samples.
    std::vector<int16_t> out(2 * 5 * 44100);
    mixer.mix(out.data(), 5 * 44100);
    EXPECT_GT(music.playPosition(), 0u);
    bool sound = false;
    for (int16_t s : out) sound = sound || s != 0;
    EXPECT_TRUE(sound) << "the first seconds of the tune are not silent";
    EXPECT_TRUE(boxes.boxes().empty());
}

}  // namespace
