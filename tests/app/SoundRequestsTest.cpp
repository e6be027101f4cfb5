/*
 * Checks serveSoundRequests, which reads per-frame request flags, turns each raised flag into
 * calls on a SoundSlots voice set, and clears it. While sound is muted, music requests wait and
 * effect requests are dropped. A test-local Flags struct carries the field names the served code
 * reads, and FakeSlots logs every call, so each test compares the exact sequence of calls. An
 * optional SoundMoment with a HornPace limits the wave horn at fast speed, and the slot table
 * kSoundSlots is checked last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SoundRequests.h"

namespace {

// The request flags, as the world holds them.
struct Flags {
    int32_t muteRequest = 0, unmuteRequest = 0, soundMuted = 0;
    int32_t musicStartRequest = 0, musicStopRequest = 0;
    // There is one fire flag per tower kind. Index 3 plays on slot 4 or, when that voice is busy,
    // on slot 16, and indexes 0 and 11 play on slots 1 and 12.
    int32_t towerFireSound[12] = {};
    int32_t levelWonSound = 0, gameOverSound = 0, logoSound = 0, enemyOutSound = 0, enemyOut3Sound = 0,
            enemyEscapeSound = 0, click1Sound = 0, uiClickSound = 0, click3Sound = 0, click4Sound = 0,
            rewardSound = 0, towerSellSound = 0, towerUpgradeSound = 0, towerBuildSound = 0;
};

// Voices that play until the test says they ended; every call is logged.
struct FakeSlots : SoundSlots {
    // Forty-two slots cover every slot the tests reach, up to 41.
    uint32_t pos[42] = {};
    bool playing[42] = {};
    bool looping[42] = {};
    std::vector<std::string> log;
    uint32_t playPosition(int s) override { return pos[s]; }
    void setPlayPosition(int s, uint32_t p) override { pos[s] = p; log.push_back("rewind " + std::to_string(s)); }
    void play(int s, bool loop) override {
        playing[s] = true;
        looping[s] = loop;
        // A slot still at position 0 moves to 100 so that it reads as started; finish puts it back
        // to 0 and marks it not playing, which frees the voice.
        if (pos[s] == 0) pos[s] = 100;  // it has started
        log.push_back("play " + std::to_string(s));
    }
    void stop(int s) override { playing[s] = false; log.push_back("stop " + std::to_string(s)); }
    void muteTune(bool muted) override { log.push_back(muted ? "tune off" : "tune on"); }
    void finish(int s) { playing[s] = false; pos[s] = 0; }
};

TEST(SoundRequests, TowerShotsUseTwoVoicesAndDropAThird) {
    Flags f;
    FakeSlots s;
    // The raised flag gives one play on the first voice, slot 4.
    f.towerFireSound[3] = 1;  // two shots in one frame raise one flag
    serveSoundRequests(f, s);
    EXPECT_EQ(s.log, (std::vector<std::string>{"play 4"}));
    EXPECT_EQ(f.towerFireSound[3], 0);

    f.towerFireSound[3] = 1;  // next frame, the first voice still sounds
    serveSoundRequests(f, s);
    // Slots 4 and 16 both still sound, since nothing has finished them, so this request is cleared
    // with no play.
    f.towerFireSound[3] = 1;  // a third overlapping shot finds both busy
    serveSoundRequests(f, s);
    EXPECT_EQ(s.log, (std::vector<std::string>{"play 4", "play 16"}));
    EXPECT_EQ(f.towerFireSound[3], 0) << "a dropped shot still clears its request";

    // With slot 4 free again, the next shot goes back to it and plays once rather than looping.
    s.finish(4);
    f.towerFireSound[3] = 1;
    serveSoundRequests(f, s);
    EXPECT_EQ(s.log.back(), "play 4");
    EXPECT_FALSE(s.looping[4]);
}

TEST(SoundRequests, MuteHoldsBothTunesDropsEffectsAndQuitWhileMutedEndsWithMusicStopped) {
    Flags f;
    FakeSlots s;
    f.musicStartRequest = 1;
    serveSoundRequests(f, s);
    // Music plays on slot 0 and loops.
    EXPECT_TRUE(s.playing[0] && s.looping[0]);

    s.log.clear();
    f.muteRequest = 1;
    serveSoundRequests(f, s);
    EXPECT_EQ(s.log, (std::vector<std::string>{"stop 0", "tune off"})) << "the MP3 falls silent too";
    EXPECT_FALSE(s.playing[0]);
    EXPECT_EQ(f.soundMuted, 1);

    f.musicStopRequest = 1;  // the player quits the mission while muted
    f.uiClickSound = 1;
    f.towerFireSound[2] = f.rewardSound = 1;
    serveSoundRequests(f, s);
    EXPECT_EQ(f.musicStopRequest, 1) << "music requests wait while muted";
    EXPECT_EQ(f.uiClickSound, 0) << "an effect of the silent time is dropped, not saved up";
    EXPECT_EQ(f.towerFireSound[2], 0);
    EXPECT_EQ(f.rewardSound, 0);

    s.log.clear();
    f.unmuteRequest = 1;
    serveSoundRequests(f, s);
    // the unmute restarts the music from the start, then the waiting stop is served; nothing
    // of the silent time is heard
    EXPECT_EQ(s.log, (std::vector<std::string>{"rewind 0", "play 0", "tune on", "stop 0"}));
    EXPECT_FALSE(s.playing[0]);
    EXPECT_EQ(f.soundMuted, 0);
    EXPECT_EQ(f.musicStopRequest, 0);
}

TEST(SoundRequests, TheNextMissionsStartCancelsTheStopTheLastOneLeftWaiting) {
    Flags f;
    FakeSlots s;
    f.muteRequest = 1;
    serveSoundRequests(f, s);
    f.musicStopRequest = 1;  // quit while muted
    serveSoundRequests(f, s);
    // A start that arrives while muted cancels the waiting stop and waits itself, so unmuting
    // plays the new mission's music instead of stopping it.
    f.musicStartRequest = 1;  // the next mission starts, still muted
    serveSoundRequests(f, s);
    EXPECT_EQ(f.musicStopRequest, 0);
    EXPECT_EQ(f.musicStartRequest, 1) << "the start waits for the sound";

    f.unmuteRequest = 1;
    serveSoundRequests(f, s);
    EXPECT_TRUE(s.playing[0] && s.looping[0]) << "the new mission has its music after unmute";
    EXPECT_EQ(f.musicStartRequest, 0);
}

TEST(SoundRequests, ServedInTheFixedOrder) {
    Flags f;
    FakeSlots s;
    // The flags are raised in roughly the reverse of the serving order, so the log shows the order
    // fixed inside serveSoundRequests, with tower shots first, not the order in which they were
    // set.
    f.towerBuildSound = f.towerUpgradeSound = f.towerSellSound = f.rewardSound = 1;
    f.click4Sound = f.click3Sound = f.uiClickSound = f.click1Sound = 1;
    f.enemyEscapeSound = f.enemyOut3Sound = f.enemyOutSound = f.logoSound = 1;
    f.gameOverSound = f.levelWonSound = 1;
    f.towerFireSound[11] = f.towerFireSound[0] = 1;
    serveSoundRequests(f, s);
    const std::vector<std::string> want = {"play 1", "play 12", "play 31", "play 32", "play 39", "play 36",
                                           "play 38", "play 34", "play 27", "play 28", "play 29", "play 30",
                                           "play 25", "play 26", "play 41", "play 33"};
    EXPECT_EQ(s.log, want);
}

TEST(SoundRequests, AtFastSpeedTheWaveHornSoundsAtMostOnceASecond) {
    // each request: when (s), at fast speed or not, and whether a horn is heard
    const struct {
        double at;
        bool fast, heard;
    } requests[] = {
        {0.0, true, true},   {0.4, true, false}, {0.99, true, false}, {1.0, true, true},
        {1.5, false, true},  {1.6, false, true}, {1.7, true, false},  {2.7, true, true},
    };
    Flags f;
    FakeSlots s;
    HornPace horn;
    // At fast speed a horn is dropped when it comes less than a second after the last horn heard:
    // 0.4 and 0.99 after 0.0 are dropped, and 1.0 exactly is heard. At normal speed horns 0.1
    // apart (1.5, 1.6) are both heard, and the fast one at 1.7 is dropped, being 0.1 after 1.6.
    for (const auto& r : requests) {
        SCOPED_TRACE(r.at);
        // Both horn voices are freed each round, so a drop can only come from the pace and never
        // from busy voices.
        s.finish(SLOT_ENEMY_OUT);
        s.finish(SLOT_ENEMY_OUT + 1);
        s.log.clear();
        f.enemyOutSound = 1;
        serveSoundRequests(f, s, SoundMoment{r.at, r.fast, &horn});
        EXPECT_EQ(s.log.size(), r.heard ? 1u : 0u);
        EXPECT_EQ(f.enemyOutSound, 0) << "a dropped horn still clears its request";
    }
    // muted, a horn is dropped without counting as heard
    f.muteRequest = 1;
    f.enemyOutSound = 1;
    serveSoundRequests(f, s, SoundMoment{10.0, true, &horn});
    f.unmuteRequest = 1;
    f.enemyOutSound = 1;
    s.finish(SLOT_ENEMY_OUT);
    s.log.clear();
    // The horn at 10.0 was muted and not counted, so the one at 10.2 is heard even though it falls
    // within a second. log.back is used because serving the unmute may log calls of its own first.
    serveSoundRequests(f, s, SoundMoment{10.2, true, &horn});
    EXPECT_EQ(s.log.back(), "play 36");
}

TEST(SoundTable, FilesAndVolumesOfTheSlots) {
    // Each kSoundSlots entry gives a slot's file and, when hasVolume is set, its volume; slot 0,
    // the music, has none.
    EXPECT_STREQ(kSoundSlots[0].file, "backmusic0.wav");
    EXPECT_FALSE(kSoundSlots[0].hasVolume);
    EXPECT_STREQ(kSoundSlots[19].file, "sound_action6.wav");
    EXPECT_EQ(kSoundSlots[19].volume, -1800);
    EXPECT_EQ(kSoundSlots[15].volume, kSoundSlots[3].volume) << "both voices of the fire shot at one level";
    EXPECT_TRUE(kSoundSlots[15].hasVolume);
    EXPECT_EQ(kSoundSlots[22].volume, -500);
    EXPECT_STREQ(kSoundSlots[41].file, "sound_upgradetower.wav");
}

}  // namespace
