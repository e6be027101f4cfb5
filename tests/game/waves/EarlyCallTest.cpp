#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WaveTestWorld.h"
#include "levels/PathTable.h"
#include "game/waves/EarlyCall.h"

namespace {

TEST(EarlyCallBonus, TwoForEveryWholeSecondSkippedUpToThirty) {
    const struct {
        float seconds;
        int32_t bonus;
    } rows[] = {{-4.0f, 0}, {0.0f, 0}, {0.9f, 0}, {3.0f, 6}, {5.5f, 10}, {29.99f, 58}, {30.0f, 60}, {400.0f, 60},
                {NAN, 0}};
    for (const auto& r : rows) EXPECT_EQ(earlycall::bonusFor(r.seconds), r.bonus) << r.seconds;
}

TEST_F(WaveWorld, TheNextWaveMayBeCalledOnlyOnceTheLastGroupIsOut) {
    const struct {
        int32_t state, lastGroupLeft, wave;
        bool accepted;
    } rows[] = {
        {WaveDirector::kSetUp, 0, 5, false},
        {1, 3, 5, false},
        {4, 2, 5, false},
        {7, 2, 5, false},
        {8, 2, 5, false},  // the last group still releasing
        {8, 0, 5, true},   // its last walker out
        {WaveDirector::kWaitingForClearField, 0, 5, true},
        {WaveDirector::kWaitingForClearField, 0, 19, true},
        {WaveDirector::kWaitingForClearField, 0, 20, false},  // the last wave
    };
    for (const auto& r : rows) {
        startMission(0, 1);
        world->currentWave = r.wave;
        director->state = r.state;
        director->groupCount[8] = r.lastGroupLeft;
        const int32_t money = world->money;
        EXPECT_EQ(director->canCallNextWave(), r.accepted) << "state " << r.state << ", wave " << r.wave;
        const int32_t bonus = director->callNextWave();
        if (!r.accepted) {
            EXPECT_EQ(bonus, -1);
            EXPECT_EQ(director->state, r.state);
            EXPECT_EQ(world->currentWave, r.wave);
            EXPECT_EQ(world->money, money);
            continue;
        }
        EXPECT_GT(bonus, 0);
        EXPECT_EQ(world->money, money + bonus);
        EXPECT_EQ(world->currentWave, r.wave + 1);
        EXPECT_EQ(director->state, 2) << "straight to the first group";
        EXPECT_EQ(director->groupStarting[2], 1) << "its horn still sounds";
    }
}

TEST_F(WaveWorld, TheSecondsSkippedAreTheOpeningPauseAndTheLongestWalkLeft) {
    // Mission 0's wave 2 opens with a 3 s pause: with the road clear that is all a call skips,
    // in the fast mode as well (seconds of normal speed).
    director->state = WaveDirector::kWaitingForClearField;
    EXPECT_FLOAT_EQ(earlycall::secondsSkipped(*world, *director), 3.0f);
    director->enterFastMode();
    EXPECT_FLOAT_EQ(earlycall::secondsSkipped(*world, *director), 3.0f);
    director->leaveFastMode();

    // A walker 90 px before the exit adds the time it needs for them; a slow boss just setting out
    // adds so much that the bonus reaches its cap.
    const std::vector<CCPosition*>& road = world->pathTable->pathFor(1, 0);
    ASSERT_GE(road.size(), 2u);
    const CCPosition& last = *road.back();
    const CCPosition& before = *road[road.size() - 2];
    const float length = std::hypot(last.x - before.x, last.y - before.y);
    ASSERT_GT(length, 90.0f);
    enemies->spawn(0, 1);
    CCEnemy_0* e = enemies->activeEnemies.back();
    ASSERT_GT(e->speed, 0.0f);
    e->waypointIndex = static_cast<int32_t>(road.size()) - 1;
    e->x = last.x + (before.x - last.x) * 90.0f / length;
    e->y = last.y + (before.y - last.y) * 90.0f / length;
    EXPECT_NEAR(earlycall::secondsSkipped(*world, *director), 3.0f + 90.0f / e->speed, 1e-3f);

    enemies->spawn(100, 1);  // a slow boss at the start of the road
    EXPECT_GT(earlycall::secondsSkipped(*world, *director), earlycall::kMaxSeconds);
    EXPECT_EQ(director->callNextWave(), 60);
    // stones never count
    startMission(52, 1);
    ASSERT_GT(enemies->activeCount(), 0u);
    director->state = WaveDirector::kWaitingForClearField;
    const float withStones = earlycall::secondsSkipped(*world, *director);
    enemies->clear();
    enemies->update(1.0f);
    EXPECT_FLOAT_EQ(withStones, earlycall::secondsSkipped(*world, *director));
}

// What the save writer was given, as the hub's writer would store it.
struct SavedAtCall {
    static inline int calls = 0;
    static inline int32_t wave = 0, lives = 0, money = 0;
    static bool write(WorldState& w) {
        ++calls;
        wave = w.currentWave;
        lives = w.lives;
        money = w.money;
        return true;
    }
};

TEST_F(WaveWorld, ContinueAfterACalledWaveIsNeverBetterThanPlayingOn) {
    // A save holds no walkers: the ones on the road count as lives lost, and the bonus as not
    // paid; with too few lives for that, the save of the wave before stays.
    const struct {
        int walkersOnRoad;
        int32_t lives;
        bool saved;
        int32_t savedLives;
    } rows[] = {{0, 20, true, 20}, {3, 20, true, 17}, {3, 4, true, 1}, {3, 3, false, 0}};
    director->saveWriter = SavedAtCall::write;
    world->gameMode = 1;
    for (const auto& r : rows) {
        startMission(0, 1);
        for (int i = 0; i < r.walkersOnRoad; ++i) enemies->spawn(0, 1);
        ASSERT_EQ(walkers(), r.walkersOnRoad);
        world->currentWave = 5;
        world->lives = r.lives;
        director->state = WaveDirector::kWaitingForClearField;
        const int32_t money = world->money;
        SavedAtCall::calls = 0;
        const int32_t bonus = director->callNextWave();
        ASSERT_GT(bonus, 0);
        EXPECT_EQ(world->lives, r.lives) << "play goes on with every life";
        EXPECT_EQ(world->money, money + bonus) << "and the bonus";
        EXPECT_EQ(walkers(), r.walkersOnRoad);
        ASSERT_EQ(SavedAtCall::calls, r.saved ? 1 : 0) << r.walkersOnRoad << " on the road, " << r.lives << " lives";
        if (!r.saved) continue;
        EXPECT_EQ(SavedAtCall::wave, 6);
        EXPECT_EQ(SavedAtCall::lives, r.savedLives);
        EXPECT_EQ(SavedAtCall::money, money);
    }
}

}  // namespace
