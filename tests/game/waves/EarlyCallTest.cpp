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

}  // namespace
