/*
 * Tests how CMP3 plays the background tune through an AudioMixer that only moves when the test
 * calls mix. Each test writes a few silent MP3 frames into a scratch data directory, builds a CMP3
 * on the mixer and advances time by exact frame counts, so playPosition can be compared with
 * worked byte counts (four bytes per stereo 16-bit frame). The fixture's MessageBoxCapture records
 * every dialog, so a test can check that nothing was shown, or that exactly one error report was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundFiles.h"
#include "audio/CMP3.h"
#include "platform/AudioMixer.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

using namespace sound_files;
using platform::AudioMixer;

namespace {

// The whole tune of silentMp3(3) decodes to 3456 output frames, so mixing that many plays it to
// its end.
constexpr uint32_t kFrames = 3 * 1152;  // three MP3 frames of 44.1 kHz stereo output

// A data directory of the test's own, holding (or not) "backmusic0.mp3".
class Mp3Test : public testing::Test {
protected:
    // The scratch folder becomes the data directory for the test so CMP3 looks for backmusic0.mp3
    // there; TearDown puts the saved directory back for later tests.
    void SetUp() override {
        previousDataDir_ = platform::dataDir();
        platform::setDataDir(dir.dir());
    }
    void TearDown() override { platform::setDataDir(previousDataDir_); }

    // Takes voices until acquireVoice returns a negative value, then hands them all back, so the
    // mixer is left as it was and the count tells how many voices others hold.
    int freeVoices() {
        std::vector<int> taken;
        for (int v; (v = mixer.acquireVoice()) >= 0;) taken.push_back(v);
        for (int v : taken) mixer.releaseVoice(v);
        return int(taken.size());
    }
    // Two interleaved samples per frame; the output is thrown away, only the movement of play
    // positions matters.
    void mixFrames(uint32_t n) {
        std::vector<int16_t> out(n * 2);
        mixer.mix(out.data(), n);
    }

    TempDir dir;
    platform::MessageBoxCapture boxes;
    AudioMixer mixer{AudioMixer::Output::Manual};

private:
    std::string previousDataDir_;
};

TEST_F(Mp3Test, PlayStartsTheTuneOnceFromItsStart) {
    dir.write("backmusic0.mp3", silentMp3(3));
    CMP3 music(mixer);
    music.play();
    EXPECT_TRUE(music.playing());
    ASSERT_TRUE(music.hasStream());
    mixFrames(1000);
    // 1000 frames of four bytes each: 4000.
    EXPECT_EQ(music.playPosition(), 1000u * 4);
    // Together with the 1000 already mixed this reaches 3456 frames, the tune's end, where the
    // position reads 0 instead of wrapping.
    mixFrames(kFrames - 1000);
    EXPECT_EQ(music.playPosition(), 0u) << "played once, not looped";
    mixFrames(10);
    EXPECT_EQ(music.playPosition(), 0u);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Mp3Test, StartedWithTheMusicTheTuneBeginsOnTheLoopsFirstSample) {
    dir.write("backmusic0.mp3", silentMp3(3));
    std::vector<int16_t> loopSamples(2 * 2000, 0);
    const int loop = mixer.acquireVoice();
    // A silent 2000-frame loop voice in the Music group, attached but not yet playing, stands in
    // as the mission's loop the tune waits for.
    mixer.attach(loop, loopSamples.data(), 2000, AudioMixer::Source{44100, 4, 2000});
    mixer.setGroup(loop, AudioMixer::Group::Music);
    CMP3 music(mixer);
    music.startWithMusic(true);
    music.play();  // the mission is chosen: the tune waits
    EXPECT_TRUE(music.playing());
    // 735 frames is 44100 / 60; the tune has still not moved because the loop has not started.
    mixFrames(735);  // a frame later the mission starts its loop
    EXPECT_EQ(music.playPosition(), 0u);
    // Starting the loop at its first sample lets the tune start with it; after 300 frames both
    // read 1200 bytes.
    mixer.setPlayPosition(loop, 0);
    mixer.play(loop, true);
    mixFrames(300);
    EXPECT_EQ(music.playPosition(), 300u * 4);
    EXPECT_EQ(music.playPosition(), mixer.playPosition(loop));
}

TEST_F(Mp3Test, ASecondPlayReplacesTheFirstSoOnlyOneCopyPlays) {
    dir.write("backmusic0.mp3", silentMp3(3));
    CMP3 music(mixer);
    const int before = freeVoices();
    music.play();
    mixFrames(500);
    music.play();
    // Only one voice more is taken than before the first play, so the second play reused or
    // replaced the first voice.
    EXPECT_EQ(freeVoices(), before - 1);
    EXPECT_EQ(music.playPosition(), 0u) << "from the start again";
    mixFrames(100);
    EXPECT_EQ(music.playPosition(), 100u * 4);
    EXPECT_TRUE(music.playing());
}

TEST_F(Mp3Test, StopHoldsTheTuneAndReleaseGivesEverythingBack) {
    dir.write("backmusic0.mp3", silentMp3(3));
    CMP3 music(mixer);
    // Release with nothing loaded must be harmless; later a double release must be too, and every
    // voice comes back.
    music.release();  // nothing to release yet
    const int before = freeVoices();
    music.play();
    mixFrames(300);
    music.stop();
    EXPECT_FALSE(music.playing());
    mixFrames(300);
    // Stopping after 300 frames holds the position at 1200 bytes while the mixer goes on.
    EXPECT_EQ(music.playPosition(), 300u * 4);
    music.release();
    music.release();
    EXPECT_FALSE(music.hasStream());
    EXPECT_EQ(freeVoices(), before);
}

TEST_F(Mp3Test, MuteHoldsTheTuneAndUnmuteLetsItGoOn) {
    dir.write("backmusic0.mp3", silentMp3(3));
    CMP3 music(mixer);
    music.play();
    mixFrames(300);
    music.setMuted(true);
    mixFrames(300);
    EXPECT_EQ(music.playPosition(), 300u * 4) << "silent while muted";
    music.setMuted(false);
    mixFrames(100);
    EXPECT_EQ(music.playPosition(), 400u * 4) << "on from where it was held";

    music.setMuted(true);
    music.play();  // a Normal mission chosen while muted
    mixFrames(200);
    EXPECT_EQ(music.playPosition(), 0u) << "chosen while muted, it waits";
    EXPECT_TRUE(music.playing());
    music.setMuted(false);
    mixFrames(200);
    EXPECT_EQ(music.playPosition(), 200u * 4);

    music.setMuted(true);
    music.stop();  // the mission is left while muted
    music.setMuted(false);
    mixFrames(100);
    EXPECT_EQ(music.playPosition(), 200u * 4) << "a stopped tune stays stopped";

    music.play();
    mixFrames(kFrames);  // to its end
    music.setMuted(true);
    music.setMuted(false);
    mixFrames(100);
    EXPECT_EQ(music.playPosition(), 0u) << "an ended tune is not started again";
    EXPECT_TRUE(boxes.boxes().empty());
}

// A missing file, an empty file and text that is not MP3 all leave no stream and no dialog; the
// only trace is a message on standard error naming the file's path.
TEST_F(Mp3Test, AMissingOrUndecodableTuneIsSkippedWithoutADialog) {
    const struct {
        const char* what;
        const char* bytes;  // null: no file
    } cases[] = {{"missing", nullptr}, {"empty", ""}, {"not an MP3", "this is not music at all"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.path("backmusic0.mp3"));
        if (c.bytes) dir.write("backmusic0.mp3", c.bytes);
        CMP3 music(mixer);
        testing::internal::CaptureStderr();
        music.play();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(music.playing());
        EXPECT_FALSE(music.hasStream());
        EXPECT_NE(err.find(dir.path("backmusic0.mp3")), std::string::npos) << err;
        EXPECT_TRUE(boxes.boxes().empty());
    }
}

TEST_F(Mp3Test, AFailedStartShowsTheErrorReportAndTheGameGoesOnWithoutMusic) {
    dir.write("backmusic0.mp3", silentMp3(3));
    // Every voice is taken, so starting the tune fails; the capture answers Ignore so play
    // returns, and the single report names E_OUTOFMEMORY as its reason and CMP3.cpp as its file.
    while (mixer.acquireVoice() >= 0) {
    }
    boxes.setAnswer(platform::BoxAnswer::Ignore);
    CMP3 music(mixer);
    music.play();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const std::string& text = boxes.boxes()[0].text;
    EXPECT_EQ(boxes.boxes()[0].caption, "程序错误");
    EXPECT_NE(text.find("\n名称：播放（运行）失败。"), std::string::npos) << text;
    EXPECT_NE(text.find("\n原因：E_OUTOFMEMORY"), std::string::npos) << text;
    EXPECT_NE(text.find("CMP3.cpp"), std::string::npos) << text;
    EXPECT_FALSE(music.playing());
}

}  // namespace
