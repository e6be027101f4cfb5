#pragma once
#include <cstdint>

// The 42 sound slots of the game, in loading order: what each holds and how loud it plays.
struct SoundSlotInfo {
    const char* file;
    bool hasVolume;
    int32_t volume;  // hundredths of a decibel
};
extern const SoundSlotInfo kSoundSlots[42];

// Starts reading every slot's sound ahead (see CWaveSound::prefetch): the sounds are ready by
// the time the application loads them.
void prefetchSounds();

// What the request server needs of the sound slots.
class SoundSlots {
public:
    virtual ~SoundSlots() = default;
    virtual uint32_t playPosition(int slot) = 0;
    virtual void setPlayPosition(int slot, uint32_t pos) = 0;
    virtual void play(int slot, bool loop) = 0;
    virtual void stop(int slot) = 0;
    // The MP3 tune beside the slots: held silent by the mute, let go on by the unmute.
    virtual void muteTune(bool muted) = 0;
};

// Slots of the request flags.
enum SoundSlot : int {
    SLOT_MUSIC = 0,
    SLOT_TOWER_FIRE = 1,         // 1..12 first voices, by tower type
    SLOT_TOWER_FIRE_SECOND = 13, // 13..24 second voices
    SLOT_REWARD = 25,
    SLOT_SELL = 26,
    SLOT_CLICK1 = 27,
    SLOT_UI_CLICK = 28,
    SLOT_CLICK3 = 29,
    SLOT_CLICK4 = 30,
    SLOT_LEVEL_WON = 31,
    SLOT_GAME_OVER = 32,
    SLOT_BUILD = 33,
    SLOT_ESCAPE = 34,            // and 35
    SLOT_ENEMY_OUT = 36,         // and 37
    SLOT_ENEMY_OUT3 = 38,
    SLOT_LOGO = 39,
    SLOT_SUPER_ACTION = 40,
    SLOT_UPGRADE = 41,
};

// Spaces out the wave horn at fast speed: a horn asked for less than a second (of real time)
// after the last one that sounded is dropped, as an effect raised while muted is. At normal
// speed every horn sounds. It only reads the time it is given: no random numbers, nothing of
// the game's state.
class HornPace {
public:
    static constexpr double kFastGapSeconds = 1.0;
    // Whether a horn asked for at now (seconds) may sound; remembers it when it may.
    bool pass(double now, bool fast) {
        if (fast && now - last_ < kFastGapSeconds) return false;
        last_ = now;
        return true;
    }

private:
    double last_ = -1.0e9;
};

// What the request server knows of the moment: the app's clock and its speed.
struct SoundMoment {
    double now = 0.0;  // seconds of real time
    bool fast = false;
    HornPace* horn = nullptr;
};

namespace sound_detail {

// A one-copy sound played once, from wherever it stands (a playing copy goes on playing).
inline void playOnce(SoundSlots& s, int slot) { s.play(slot, false); }

// Two copies: the first if it is idle, else the second if that is idle, else nothing.
inline void playTwoVoices(SoundSlots& s, int first, int second) {
    if (s.playPosition(first) == 0)
        s.play(first, false);
    else if (s.playPosition(second) == 0)
        s.play(second, false);
}

// A request is cleared whether it is played or, muted, dropped.
inline void serveOne(int32_t& flag, SoundSlots& s, int slot, bool audible) {
    if (flag == 1 && audible) playOnce(s, slot);
    flag = 0;
}

inline void serveTwo(int32_t& flag, SoundSlots& s, int first, int second, bool audible) {
    if (flag == 1 && audible) playTwoVoices(s, first, second);
    flag = 0;
}

}  // namespace sound_detail

// Plays the sounds game code asked for during the last frame and clears the requests.
// While sound is muted only mute and unmute are served: the music requests wait for the
// sound to come back, and the effects raised meanwhile are dropped (they belong to moments
// that have passed). A music start cancels a stop still waiting, so the stop a mission left
// behind never silences the next one.
template <class World>
void serveSoundRequests(World& w, SoundSlots& s, const SoundMoment& moment = {}) {
    using namespace sound_detail;
    if (w.muteRequest == 1) {
        s.stop(SLOT_MUSIC);
        s.muteTune(true);
        w.soundMuted = 1;
        w.muteRequest = 0;
    }
    if (w.unmuteRequest == 1) {
        s.setPlayPosition(SLOT_MUSIC, 0);
        s.play(SLOT_MUSIC, true);
        s.muteTune(false);
        w.soundMuted = 0;
        w.unmuteRequest = 0;
    }
    if (w.musicStartRequest == 1) w.musicStopRequest = 0;
    const bool audible = w.soundMuted != 1;

    if (audible && w.musicStartRequest == 1) {
        s.setPlayPosition(SLOT_MUSIC, 0);
        s.play(SLOT_MUSIC, true);
        w.musicStartRequest = 0;
    }
    if (audible && w.musicStopRequest == 1) {
        s.stop(SLOT_MUSIC);
        w.musicStopRequest = 0;
    }
    for (int t = 0; t < 12; ++t)
        serveTwo(w.towerFireSound[t], s, SLOT_TOWER_FIRE + t, SLOT_TOWER_FIRE_SECOND + t, audible);

    serveOne(w.levelWonSound, s, SLOT_LEVEL_WON, audible);
    serveOne(w.gameOverSound, s, SLOT_GAME_OVER, audible);
    serveOne(w.logoSound, s, SLOT_LOGO, audible);
    const bool hornPasses = w.enemyOutSound != 1 || !audible || moment.horn == nullptr ||
                            moment.horn->pass(moment.now, moment.fast);
    serveTwo(w.enemyOutSound, s, SLOT_ENEMY_OUT, SLOT_ENEMY_OUT + 1, audible && hornPasses);
    serveOne(w.enemyOut3Sound, s, SLOT_ENEMY_OUT3, audible);
    serveTwo(w.enemyEscapeSound, s, SLOT_ESCAPE, SLOT_ESCAPE + 1, audible);
    serveOne(w.click1Sound, s, SLOT_CLICK1, audible);
    serveOne(w.uiClickSound, s, SLOT_UI_CLICK, audible);
    serveOne(w.click3Sound, s, SLOT_CLICK3, audible);
    serveOne(w.click4Sound, s, SLOT_CLICK4, audible);
    serveOne(w.rewardSound, s, SLOT_REWARD, audible);
    serveOne(w.towerSellSound, s, SLOT_SELL, audible);
    serveOne(w.towerUpgradeSound, s, SLOT_UPGRADE, audible);
    serveOne(w.towerBuildSound, s, SLOT_BUILD, audible);
}
