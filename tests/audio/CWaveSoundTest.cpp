/*
 * Tests CWaveSound, which reads a WAV file, converts its samples into a buffer on an AudioMixer
 * voice, and plays, loops, stops and attenuates it. Most tests use a manually clocked mixer and
 * read back the left channel of the mix, so each output sample can be compared with the values
 * written into the file by the SoundFiles helpers. Load errors are checked through
 * MessageBoxCapture: each broken file gives exactly one box with an Ok button whose text starts
 * with the expected message and names the file. The last test uses the game's default mixer
 * instead, whose positions move in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "SoundFiles.h"
#include "audio/CWaveSound.h"
#include "platform/AudioMixer.h"
#include "platform/MessageBox.h"

using namespace sound_files;
using platform::AudioMixer;

namespace {

class WaveSoundTest : public testing::Test {
protected:
    TempDir dir;
    platform::MessageBoxCapture boxes;
    AudioMixer mixer{AudioMixer::Output::Manual};

    // Mixes n frames and returns the left channel.
    std::vector<int16_t> mixLeft(uint32_t n) {
        // The mix is interleaved left, right, left, right; the even indices are the left channel.
        std::vector<int16_t> out(n * 2);
        mixer.mix(out.data(), n);
        std::vector<int16_t> left;
        for (uint32_t i = 0; i < n; ++i) left.push_back(out[2 * i]);
        return left;
    }
};

TEST_F(WaveSoundTest, BrokenFilesAreRefusedWithTheirMessageAndStaySilent) {
    // A valid 16-bit mono 44.1 kHz fmt chunk that several broken cases reuse around a faulty part.
    const std::string fmt16 = chunk("fmt ", fmtBody(1, 1, 44100, 16));
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"not a RIFF file", "just some text, not a sound", "非波形音频文件！"},
        {"RIFF of another form", chunk("RIFF", "AVI " + fmt16), "非波形音频文件！"},
        {"no fmt chunk", riffWave(chunk("data", pcm16({1, 2}))), "波形音频文件中无FMT子块！"},
        {"fmt chunk cut short by the end of the file", riffWave(fmt16), "读取FMT子块失败！"},
        {"fmt chunk too small", riffWave(chunk("fmt ", std::string(12, '\1')) + chunk("data", pcm16({1}))),
         "读取FMT子块失败！"},
        {"compressed samples", riffWave(chunk("fmt ", fmtBody(2, 1, 44100, 4)) + chunk("data", "ab")),
         "读取FMT子块失败！"},
        {"no data chunk", riffWave(fmt16 + chunk("LIST", "INFO")), "波形音频文件中无Data子块！"},
        {"data chunk before fmt", riffWave(chunk("data", pcm16({1, 2})) + fmt16 + chunk("LIST", "INFO")),
         "波形音频文件中无Data子块！"},
        {"empty data chunk", riffWave(fmt16 + chunk("data", "")), "数据块中不包含数据！"},
        {"data chunk claims more than the file holds", riffWave(fmt16 + chunk("data", pcm16({1, 2}), 0x7FFFFFF0)),
         "读取Data子块失败！"},
        {"data chunk claims 4 GiB", riffWave(fmt16 + chunk("data", pcm16({1, 2}), 0xFFFFFFFF)),
         "读取Data子块失败！"},
    };
    // Boxes are cleared for each case so the count of one belongs to this load alone; after a
    // refused load, createBuffer fails and play(1) leaves the position at 0. The two oversized
    // data claims, near 2 GiB and 0xFFFFFFFF, must be refused with the read message rather than
    // trusted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        const std::string path = dir.write("broken.wav", c.bytes);
        CWaveSound sound(mixer);
        EXPECT_FALSE(sound.load(path.c_str()));
        EXPECT_FALSE(sound.loaded());
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].caption, "提示");
        EXPECT_EQ(boxes.boxes()[0].buttons, platform::BoxButtons::Ok);
        // rfind with start 0 only matches at the beginning, so this checks that the text starts
        // with the case's message.
        EXPECT_EQ(boxes.boxes()[0].text.rfind(c.message, 0), 0u) << boxes.boxes()[0].text;
        EXPECT_NE(boxes.boxes()[0].text.find(path), std::string::npos) << "the message names the file";
        EXPECT_FALSE(sound.createBuffer());
        sound.play(1);
        EXPECT_EQ(sound.playPosition(), 0u);
    }
}

TEST_F(WaveSoundTest, AMissingFileOrAnOverlongNameIsNotOpened) {
    CWaveSound sound(mixer);
    EXPECT_FALSE(sound.load(dir.path("nothing-here.wav").c_str()));
    // A name of 130 characters plus the folder, expected to be refused with the same message as a
    // missing file.
    EXPECT_FALSE(sound.load((dir.dir() + "/" + std::string(130, 'a') + ".wav").c_str()));
    ASSERT_EQ(boxes.boxes().size(), 2u);
    for (const auto& box : boxes.boxes()) EXPECT_EQ(box.text.rfind("文件没有打开！", 0), 0u) << box.text;
}

// The second case has an 18-byte fmt chunk carrying the extra-size field and a 5-byte LIST chunk
// padded to 6 before the data; its 4 samples of 2 bytes give dataSize 8. The third claims a RIFF
// size of 1000 bytes, more than the file holds, and still loads its 4 bytes of 8-bit data.
TEST_F(WaveSoundTest, ReadsTheFormatAndSamplesOfUsualFiles) {
    const struct {
        const char* what;
        std::string bytes;
        uint16_t channels, bits;
        uint32_t rate, dataSize;
    } cases[] = {
        {"16-byte fmt chunk", monoWav(44100, {100, 200, 300}), 1, 16, 44100, 6},
        {"18-byte fmt chunk, odd-sized chunk between fmt and data",
         riffWave(chunk("fmt ", fmtBody(1, 2, 22050, 16, true)) + chunk("LIST", "INFOx") +
                  chunk("data", pcm16({1, 2, 3, 4}))),
         2, 16, 22050, 8},
        {"8-bit, RIFF size larger than the file", chunk("RIFF", "WAVE" + chunk("fmt ", fmtBody(1, 1, 11025, 8)) +
                                                                    chunk("data", "\x80\x90\xA0\xB0"), 1000),
         1, 8, 11025, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CWaveSound sound(mixer);
        ASSERT_TRUE(sound.load(dir.write("good.wav", c.bytes).c_str()));
        // Tag 1 is PCM, the only kind these files hold.
        EXPECT_EQ(sound.format().formatTag, 1);
        EXPECT_EQ(sound.format().channels, c.channels);
        EXPECT_EQ(sound.format().bitsPerSample, c.bits);
        EXPECT_EQ(sound.format().samplesPerSec, c.rate);
        EXPECT_EQ(sound.dataSize(), c.dataSize);
        EXPECT_TRUE(sound.createBuffer());
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(WaveSoundTest, AOneShotPlaysToItsEndAndIsIdleAgainAtPositionZero) {
    CWaveSound sound(mixer);
    ASSERT_TRUE(sound.load(dir.write("s.wav", monoWav(44100, {100, 200, 300, 400})).c_str()));
    ASSERT_TRUE(sound.createBuffer());
    sound.play(0);
    // After two 16-bit mono frames the position is 2 × 2 = 4 bytes.
    EXPECT_EQ(mixLeft(2), (std::vector<int16_t>{100, 200}));
    EXPECT_EQ(sound.playPosition(), 4u) << "two 16-bit mono frames";

    sound.play(0);  // a second request while it plays neither restarts nor doubles it
    // The second play(0) is ignored: the remaining 300 and 400 come out, then silence, and a
    // finished one-shot reads position 0.
    EXPECT_EQ(mixLeft(4), (std::vector<int16_t>{300, 400, 0, 0}));
    EXPECT_EQ(sound.playPosition(), 0u);
}

TEST_F(WaveSoundTest, ASecondBufferPlaysTheSameSamplesAsTheFirst) {
    // the file's bytes are let go once converted: a new buffer must still hold every sample
    CWaveSound sound(mixer);
    ASSERT_TRUE(sound.load(dir.write("twice.wav", monoWav(44100, {7, 8, 9})).c_str()));
    ASSERT_TRUE(sound.createBuffer());
    // A second createBuffer after the first must still convert every sample, since the file's
    // bytes are no longer kept after the first one.
    ASSERT_TRUE(sound.createBuffer());
    sound.play(0);
    EXPECT_EQ(mixLeft(4), (std::vector<int16_t>{7, 8, 9, 0}));
}

TEST_F(WaveSoundTest, ASoundReadAheadPlaysAsOneReadNowAndABrokenOneIsStillReported) {
    const std::string good = dir.write("ahead.wav", monoWav(44100, {11, 12, 13}));
    const std::string bad = dir.write("ahead_bad.wav", "not a sound");
    // Both files are read ahead; load of the good one plays the same samples as a plain load,
    // while the bad one is still reported when it is loaded, not when it is read ahead.
    // finishPrefetch ends the read-ahead at the end.
    CWaveSound::prefetch({good, bad});

    CWaveSound sound(mixer);
    ASSERT_TRUE(sound.load(good.c_str()));
    EXPECT_EQ(sound.format().channels, 1);
    EXPECT_EQ(sound.dataSize(), 6u);
    ASSERT_TRUE(sound.createBuffer());
    sound.play(0);
    EXPECT_EQ(mixLeft(4), (std::vector<int16_t>{11, 12, 13, 0}));

    CWaveSound broken(mixer);
    EXPECT_FALSE(broken.load(bad.c_str()));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.rfind("非波形音频文件！", 0), 0u) << boxes.boxes()[0].text;
    CWaveSound::finishPrefetch();
}

TEST_F(WaveSoundTest, ALoopRepeatsUntilStoppedAndRestartsFromTheStartWhenRewound) {
    CWaveSound tune(mixer);
    ASSERT_TRUE(tune.load(dir.write("loop.wav", monoWav(44100, {1, 2, 3})).c_str()));
    ASSERT_TRUE(tune.createBuffer());
    tune.setPlayPosition(0);
    tune.play(1);
    // Three samples looped over 7 frames give 1,2,3,1,2,3,1; stopping there leaves 7 mod 3 = 1
    // frame played in the loop, position 2 bytes.
    EXPECT_EQ(mixLeft(7), (std::vector<int16_t>{1, 2, 3, 1, 2, 3, 1}));
    tune.stop();
    EXPECT_EQ(mixLeft(2), (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(tune.playPosition(), 2u) << "stop keeps the position";

    // Rewinding to 0 before play is what makes the loop start from its first sample again.
    tune.setPlayPosition(0);  // music on again: from its start
    tune.play(1);
    EXPECT_EQ(mixLeft(4), (std::vector<int16_t>{1, 2, 3, 1}));
}

TEST_F(WaveSoundTest, VolumeAttenuatesInHundredthsOfADecibel) {
    CWaveSound sound(mixer);
    ASSERT_TRUE(sound.load(dir.write("v.wav", monoWav(44100, {10000, 10000})).c_str()));
    ASSERT_TRUE(sound.createBuffer());
    // -2000 hundredths of a decibel is -20 dB, an amplitude factor of 0.1, so 10000 comes out as
    // 1000; setting 0 while playing restores full level on the next frame.
    sound.setVolume(-2000);
    sound.play(0);
    EXPECT_EQ(mixLeft(1), (std::vector<int16_t>{1000}));
    sound.setVolume(0);
    EXPECT_EQ(mixLeft(1), (std::vector<int16_t>{10000}));
}

TEST_F(WaveSoundTest, WithoutABufferEveryOperationDoesNothingAndReleaseIsIdempotent) {
    CWaveSound none(mixer);
    EXPECT_FALSE(none.createBuffer()) << "not loaded";
    // With nothing loaded, play, stop, setVolume and setPlayPosition do nothing and the position
    // stays 0.
    none.play(1);
    none.stop();
    none.setVolume(-1000);
    none.setPlayPosition(10);
    EXPECT_EQ(none.playPosition(), 0u);
    none.release();

    {
        CWaveSound sound(mixer);
        ASSERT_TRUE(sound.load(dir.write("r.wav", monoWav(44100, {5, 5, 5})).c_str()));
        ASSERT_TRUE(sound.createBuffer());
        sound.play(1);
        // Releasing twice is harmless; afterwards the sound is neither loaded nor buffered, play
        // does nothing and its former voice mixes silence.
        sound.release();
        sound.release();
        EXPECT_FALSE(sound.loaded());
        EXPECT_FALSE(sound.hasBuffer());
        sound.play(1);
        EXPECT_EQ(mixLeft(2), (std::vector<int16_t>{0, 0})) << "the released voice is silent";
    }  // destroyed after release

    // Every voice is free again.
    std::vector<int> voices;
    // After the sound is destroyed all kVoices voices can be taken again, so release gave its
    // voice back.
    for (int v; (v = mixer.acquireVoice()) >= 0;) voices.push_back(v);
    EXPECT_EQ(voices.size(), size_t(AudioMixer::kVoices));
}

TEST_F(WaveSoundTest, WhenNoVoiceIsLeftTheSoundStaysSilentAfterSayingSo) {
    // Every voice is taken first, so loading still works but createBuffer fails with one box.
    while (mixer.acquireVoice() >= 0) {
    }
    CWaveSound sound(mixer);
    ASSERT_TRUE(sound.load(dir.write("x.wav", monoWav(44100, {1, 2})).c_str()));
    EXPECT_FALSE(sound.createBuffer());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "创建DirectSound不成功!");
    EXPECT_EQ(boxes.boxes()[0].caption, "提示");
}

TEST(WaveSoundOnTheGameMixer, PositionsMoveOnTheirOwnAndAOneShotEndsByItself) {
    // The game's own mixer: the silent device driver of the tests, or the clock without one.
    TempDir dir;
    const std::string fmt = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    CWaveSound second, shot;
    // 22050 16-bit mono frames at 22050 Hz last one second; the 441-frame shot below lasts 20 ms.
    // The filler byte only makes the samples non-zero.
    ASSERT_TRUE(second.load(dir.write("second.wav", riffWave(fmt + chunk("data", std::string(2 * 22050, '\x10')))).c_str()));
    ASSERT_TRUE(shot.load(dir.write("shot.wav", riffWave(fmt + chunk("data", std::string(2 * 441, '\x10')))).c_str()));
    ASSERT_TRUE(second.createBuffer());
    ASSERT_TRUE(shot.createBuffer());

    // A sound just started is past position 0 before the device asks for more samples, so the
    // next frame of the game already sees it busy.
    second.play(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // 2 ms after play the position has already moved, even before the device asks for samples.
    EXPECT_GT(second.playPosition(), 0u);
    second.stop();
    const uint32_t at = second.playPosition();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(second.playPosition(), at) << "a stopped sound stays put";

    shot.play(0);  // 20 ms
    // Polls every 5 ms for up to 5 seconds until the 20 ms shot ends by itself and its position
    // returns to 0.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (shot.playPosition() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(shot.playPosition(), 0u);
}

}  // namespace
