/*
 * Drives WaveDirector through the WaveWorld fixture frame by frame and checks when groups release
 * enemies, how pauses and intervals scale in fast mode, when a wave ends or the mission is won,
 * which bad inputs are ignored, and what the state dump holds. The director's state doubles as a
 * slot index: these tests read even states 2 to 8 as groups and the odd ones as pauses. Most tests
 * set up a mission, wave or state directly, call update(kFrame) in a loop, and count new walkers()
 * as releases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WaveTestWorld.h"
#include "app/StateDumpParts.h"
#include "game/enemies/CCEnemy_0.h"

namespace {

// Runs the director alone (the enemies stand still) until `state` is reached or `seconds`
// pass; returns the seconds run.
float runUntilState(WaveDirector& d, int32_t state, float seconds, float frame) {
    // t grows in whole frames, so on a timeout it ends at the first multiple of frame not below
    // seconds.
    float t = 0.0f;
    while (d.state != state && t < seconds) {
        d.update(frame);
        t += frame;
    }
    return t;
}

// The expected times come from a 3 s pause plus a 1 s interval for the first release (4 s), then 5
// s of pause plus 1 s of interval for each later one (+6 s).
TEST_F(WaveWorld, FirstWaveOfTheFirstMissionReleasesOneEnemyFourSecondsIn) {
    for (int32_t difficulty : {0, 1, 2}) {
        startMission(0, difficulty);
        // Release times (s): 3 + 1, then each 5 s pause and 1 s interval after the last.
        const float expected[] = {4.0f, 10.0f, 16.0f, 22.0f};
        std::vector<float> releases;
        float t = 0.0f;
        int before = walkers();
        while (t < 30.0f) {
            director->update(kFrame);
            t += kFrame;
            // A change in the walker count marks a release. The horn flag is checked and then
            // cleared, so that the check after it can catch a flag left raised on other frames.
            if (walkers() != before) {
                releases.push_back(t);
                EXPECT_EQ(world->enemyOutSound, 1) << "the horn sounds with a group's first enemy";
                world->enemyOutSound = 0;
                before = walkers();
            }
            EXPECT_EQ(world->enemyOutSound, 0);
        }
        ASSERT_EQ(releases.size(), 4u) << "difficulty " << difficulty;
        for (int i = 0; i < 4; ++i) {
            // Timers run in whole frames and each pause and interval ends on the first frame
            // past it, so every release comes one or two frames later than the one before.
            EXPECT_GT(releases[i], expected[i]) << i;
            // The allowed delay grows by three frames per release: up to 3 frames for the first
            // release and up to 12 for the fourth.
            EXPECT_LT(releases[i], expected[i] + static_cast<float>(2 * i + 2) * 1.5f * kFrame) << i;
        }
        // The mission's stones share the list with the walkers.
        int walkers = 0;
        // Stones (kind 200 and up) are skipped, so only walkers are counted and checked for kind
        // 0.
        for (const CCEnemy_0* e : enemies->activeEnemies)
            if (e->kind < 200) {
                EXPECT_EQ(e->kind, 0);
                ++walkers;
            }
        EXPECT_EQ(walkers, 4);
        EXPECT_EQ(director->state, WaveDirector::kWaitingForClearField);
    }
}

TEST_F(WaveWorld, HardFifthWaveReleasesFourFourThreeFour) {
    startMission(0, 2);
    world->currentWave = 5;
    int released[WaveDirector::kSlots] = {};
    int before = walkers();
    for (int frame = 0; frame < 60 * 60 && director->state != WaveDirector::kWaitingForClearField; ++frame) {
        // The slot is read before the update, because the same update can both release an enemy
        // and move on to the next state.
        const int32_t slot = director->state;
        director->update(kFrame);
        released[slot] += walkers() - before;
        before = walkers();
    }
    EXPECT_EQ(released[2], 4);
    EXPECT_EQ(released[4], 4);
    EXPECT_EQ(released[6], 3);
    EXPECT_EQ(released[8], 4);
}

TEST_F(WaveWorld, QuietGroupReleasesNothingForItsCountOfIntervals) {
    world->currentWave = 12;
    director->setGroup(2, 1.0f, 3, 0, 16, 1);  // 12 / 3 = 4: b + 1 = 4 quiet releases
    ASSERT_EQ(director->groupCount[2], 4);
    director->state = 2;
    const uint32_t generator = rng::state();
    // Ten seconds leave ample room for four 1 s intervals.
    const float took = runUntilState(*director, 3, 10.0f, kFrame);
    EXPECT_EQ(director->state, 3);
    EXPECT_EQ(walkers(), 0);
    EXPECT_EQ(director->groupCount[2], 0);
    EXPECT_EQ(rng::state(), generator) << "class 16 draws no number";
    // Four intervals, each a frame late, and the frame that finds the count spent.
    EXPECT_GT(took, 4.0f);
    // The bound allows four intervals, each a frame late, plus the frame that finds the count
    // spent, plus half a frame for float error.
    EXPECT_LT(took, 4.0f + 6.5f * kFrame);
}

TEST_F(WaveWorld, FastModeKeepsTheTimeLeftInAPause) {
    director->update(kFrame);  // the script sets the wave up: a 3 s pause comes first
    ASSERT_EQ(director->state, 1);
    // Fast mode halves durations and the time left alike: 3 becomes 1.5, 1.25 becomes 0.625 and
    // 0.8 becomes 0.4. Leaving fast mode restores each value exactly.
    director->pauseTimer[1] = 1.25f;
    director->enterFastMode();
    EXPECT_FLOAT_EQ(director->pauseDuration[1], 1.5f);
    EXPECT_FLOAT_EQ(director->pauseTimer[1], 0.625f);
    EXPECT_FLOAT_EQ(director->durations[0], 0.4f);
    director->leaveFastMode();
    EXPECT_FLOAT_EQ(director->pauseDuration[1], 3.0f);
    EXPECT_FLOAT_EQ(director->pauseTimer[1], 1.25f);
    EXPECT_FLOAT_EQ(director->durations[0], 0.8f);

    // Half a second in fast mode counts as a second of the normal pause.
    director->enterFastMode();
    // The timer goes from 0.625 to 1.125 in fast mode, which comes back as 2.25 at normal speed:
    // 1.25 plus a full second.
    director->update(0.5f);
    director->leaveFastMode();
    EXPECT_FLOAT_EQ(director->pauseTimer[1], 2.25f);
    EXPECT_FLOAT_EQ(director->pauseDuration[1], 3.0f);
}

TEST_F(WaveWorld, ScriptsSetUpInFastModeUseTheFastDurations) {
    // A script that runs while fast mode is on is set up with the halved values: pauses of 1.5 and
    // 2.5, and an interval of 0.5.
    director->enterFastMode();
    director->update(kFrame);
    EXPECT_FLOAT_EQ(director->pauseDuration[1], 1.5f);
    EXPECT_FLOAT_EQ(director->pauseDuration[3], 2.5f);
    EXPECT_FLOAT_EQ(director->spawnInterval[2], 0.5f);
}

TEST_F(WaveWorld, MissionWithoutAScriptNeverStartsAWave) {
    for (int32_t mission : {20, 49, 60, -1, 99}) {
        world->currentMission = mission;
        director->reset();
        // Ten seconds of frames leave a mission without a script still in kSetUp with no walkers.
        for (int i = 0; i < 600; ++i) director->update(kFrame);
        EXPECT_EQ(director->state, WaveDirector::kSetUp) << mission;
        EXPECT_EQ(walkers(), 0);
    }
    world->currentMission = 0;
    world->currentWave = 50;  // beyond the mission's table
    director->update(kFrame);
    EXPECT_EQ(director->state, WaveDirector::kSetUp);
}

TEST_F(WaveWorld, WaveEndsOnlyWhenNoWalkerIsLeft) {
    startMission(52, 1);  // a board with stones
    ASSERT_GT(enemies->activeCount(), 0u);
    ASSERT_EQ(walkers(), 0);
    director->state = WaveDirector::kWaitingForClearField;
    enemies->spawn(0, 1);
    director->update(kFrame);
    EXPECT_EQ(director->state, WaveDirector::kWaitingForClearField) << "a walker holds the wave";
    EXPECT_EQ(world->currentWave, 1);
    // The walker is made inactive and the list is updated, so it has left the list before the
    // director looks.
    enemies->activeEnemies.back()->active = 0;
    enemies->update(kFrame);
    director->update(kFrame);
    EXPECT_EQ(world->currentWave, 2) << "the stones left on the board do not hold it";
    EXPECT_EQ(director->state, WaveDirector::kSetUp);
    EXPECT_EQ(world->levelWon, 0);
}

TEST_F(WaveWorld, ClearingTheLastWaveWinsAndLeavesFastMode) {
    struct Row {
        int32_t doubleSpeed;
        int32_t normalSpeedRequest;
    };
    for (const Row r : {Row{0, 0}, Row{1, 1}}) {
        startMission(0, 1);
        world->currentWave = world->waveCount;
        world->doubleSpeed = r.doubleSpeed;
        world->normalSpeedRequest = 0;
        director->state = WaveDirector::kWaitingForClearField;
        // Clearing the final wave wins and turns double speed off. normalSpeedRequest is raised
        // only in the row where double speed was on.
        director->update(kFrame);
        EXPECT_EQ(world->levelWon, 1);
        EXPECT_EQ(world->levelWonSound, 1);
        EXPECT_EQ(world->doubleSpeed, 0);
        EXPECT_EQ(world->normalSpeedRequest, r.normalSpeedRequest);
        EXPECT_EQ(world->currentWave, 20);
        EXPECT_EQ(director->state, WaveDirector::kWaitingForClearField);
    }
}

TEST_F(WaveWorld, ResetStartsTheWaveOverWithNothingPending) {
    world->currentWave = 8;
    // Five seconds into wave 8 the director is releasing its first group in slot 2.
    for (int i = 0; i < 60 * 5; ++i) director->update(kFrame);
    ASSERT_EQ(director->state, 2);
    director->reset();
    EXPECT_EQ(director->state, WaveDirector::kSetUp);
    for (int slot = 0; slot < WaveDirector::kSlots; ++slot) {
        EXPECT_EQ(director->groupCount[slot], 0);
        EXPECT_EQ(director->groupKind[slot], 0);
        EXPECT_EQ(director->spawnTimer[slot], 0.0f);
        EXPECT_EQ(director->pauseTimer[slot], 0.0f);
    }
}

// Pauses go only to odd slots and groups only to even ones, so slots 0, 2, 9, -1 and 3 are ignored
// here. Class 38 leaves the earlier count, and spawnOne returns -1 for a bad class or slot.
TEST_F(WaveWorld, BadSlotsAndClassesAreIgnored) {
    director->setPause(0, 9.0f);
    director->setPause(2, 9.0f);
    director->setPause(9, 9.0f);
    director->setGroup(-1, 1.0f, 5, 0, 0, 1);
    director->setGroup(3, 1.0f, 5, 0, 0, 1);
    for (int slot = 0; slot < WaveDirector::kSlots; ++slot) {
        EXPECT_EQ(director->pauseDuration[slot], 0.0f) << slot;
        EXPECT_EQ(director->groupCount[slot], 0) << slot;
    }
    director->groupCount[4] = 2;
    director->setGroup(4, 1.0f, 5, 0, 38, 1);  // no such class: the count stays
    EXPECT_EQ(director->groupCount[4], 2);
    EXPECT_EQ(director->spawnOne(4, 0, 1), -1);
    EXPECT_EQ(director->spawnOne(9, 0, 1), -1);
    EXPECT_EQ(walkers(), 0);
    // A difficulty that would make a count negative releases nothing rather than forever.
    world->difficulty = -7;
    // With difficulty -7 the count passed is -5, and the group's count comes out as 0.
    director->setGroup(2, 1.0f, world->difficulty + 2, 0, 0, 1);
    EXPECT_EQ(director->groupCount[2], 0);
}

TEST_F(WaveWorld, DumpShowsStateWaveCountsAndTimers) {
    world->currentWave = 3;
    // Four seconds into wave 3 the director has set up its script, so the dump lists four pauses
    // and four groups, the first pause being 3 s long.
    for (int i = 0; i < 60 * 4; ++i) director->update(kFrame);
    nlohmann::ordered_json out;
    dumpWaves(out, *world);
    const auto& w = out["waves"];
    EXPECT_EQ(w["currentWave"], 3);
    EXPECT_EQ(w["waveCount"], 20);
    EXPECT_EQ(w["state"], director->state);
    ASSERT_EQ(w["pauses"].size(), 4u);
    ASSERT_EQ(w["groups"].size(), 4u);
    EXPECT_EQ(w["pauses"][0]["duration"], 3.0);
    EXPECT_EQ(w["groups"][0]["slot"], 2);
    EXPECT_EQ(w["groups"][0]["count"], director->groupCount[2]);
    EXPECT_EQ(w["groups"][1]["kind"], 1);  // wave 3's second group is kind 1
}

}  // namespace
