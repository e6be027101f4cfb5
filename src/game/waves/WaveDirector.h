#pragma once
#include <cstdint>

class WorldState;

// Runs the waves of the mission being played. A wave is four pauses and four groups in the
// slots 1 to 8 (odd slots pause, even slots release a group one enemy at a time); at its
// start the mission's script fills the slots for the wave number. When the last group is
// out and no walking enemy is left, the next wave starts, or the mission is won.
//
// Per-slot arrays have nine entries; entry 0 is never used.
class WaveDirector {
public:
    static constexpr int32_t kSlots = 9;
    static constexpr int32_t kDurations = 20;

    // States: 0 the wave is not set up; 1, 3, 5, 7 pausing in that slot; 2, 4, 6, 8
    // releasing the group of that slot; 9 waiting for the field to clear.
    static constexpr int32_t kSetUp = 0;
    static constexpr int32_t kWaitingForClearField = 9;

    explicit WaveDirector(WorldState* w);

    // Every new wave rewrites the game save through this writer (once the world has finished
    // loading), so that continuing later resumes at the wave's start. The hub installs the
    // save files' writer; without one nothing is written.
    bool (*saveWriter)(WorldState& world) = nullptr;
    // A won mission removes the game save through this (once the world has finished
    // loading): Continue would only lead back into the last wave of a mission already won.
    // A lost mission keeps its save. Installed by the hub with the writer.
    bool (*saveRemover)() = nullptr;

    // One step of the wave, called every frame of play after the enemy list's update.
    void update(float dt);
    // The start of a level: back to state 0 with every count and timer at 0.
    void reset();
    void setPause(int32_t slot, float seconds);
    // Sets the group of a slot; its count follows from the base count, the class's rule and
    // the world's current wave.
    void setGroup(int32_t slot, float interval, int32_t baseCount, int32_t kind, int32_t groupClass,
                  int32_t pathSet);
    // One release of the group in `slot` by its class. Returns the kind spawned, or -1 when
    // the class released nothing.
    int32_t spawnOne(int32_t slot, int32_t kind, int32_t pathSet);
    // Fast mode halves every duration and every running timer and interval; leaving it
    // restores the durations and doubles the timers back, so time left is kept.
    void enterFastMode();
    void leaveFastMode();

    // Whether the player may call the next wave now: the wave has released its last group
    // and it is not the mission's last wave; or the first wave waits for its start.
    bool canCallNextWave() const;
    // Calls the next wave at once: pays the early-call bonus, goes on to the next wave and
    // starts releasing its first group, its opening pause skipped; the walkers still on the
    // road stay. The game is saved as at every new wave, but as if each walker on the road
    // had cost its life and without the bonus (a save holds no walkers); when that leaves no
    // life, the save of the wave before stays. Returns the bonus paid, or -1 (nothing
    // changed) when the next wave cannot be called now.
    int32_t callNextWave();

    // The mission's first wave waits for the player: nothing is set up or released, and the
    // field stays live, until the player starts it with the next-wave button, which starts
    // the current wave at once (its opening pause skipped) and pays nothing. A reset ends
    // the wait; the application asks for it at a player's level start.
    bool waitsForStart = false;

    // Fills the eight slots from the current mission's script for the current wave; false
    // (nothing changed) when the mission or the wave has no script.
    bool runScript();

    WorldState* world;
    float spawnTimer[kSlots] = {};     // per group slot: seconds since its last release
    int32_t groupKind[kSlots] = {};    // per group slot: the kind of the fixed-kind classes
    int32_t groupCount[kSlots] = {};   // per group slot: releases still to come this wave
    float spawnInterval[kSlots] = {};  // per group slot: seconds between two releases
    float pauseTimer[kSlots] = {};     // per pause slot: seconds elapsed
    float pauseDuration[kSlots] = {};  // per pause slot: its length
    int32_t groupPathSet[kSlots] = {}; // per group slot: the road set given to spawn
    int32_t groupClass[kSlots] = {};   // per group slot: group class 0..37
    float durations[kDurations];       // 0.8 s, then 1..19 s; halved in fast mode
    float baseDurations[kDurations];   // the same, never changed
    int32_t state = kSetUp;
    int32_t groupStarting[kSlots] = {};  // per group slot: 1 until its first release

private:
    void updatePause(int32_t slot, float dt);
    void updateGroup(int32_t slot, float dt);
    void endWave();
    // Sets up the current wave and starts releasing its first group at once.
    void startSkippingPause();
    // The save at a called wave: no better than the game left (see the definition).
    void saveCalledWave(int32_t moneyBefore);
};
