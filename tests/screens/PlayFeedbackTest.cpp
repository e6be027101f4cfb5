#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/towers/TowerWorld.h"
#include "levels/PathTable.h"
#include "screens/BoardMarkers.h"
#include "screens/LossFeedback.h"
#include "screens/PlayHud.h"

namespace {

// A life lost lights the Lives flash and swells the exit marker for a moment, in blinks;
// a rise of the lives (a new level) shows nothing, and nothing lingers once it is over.
TEST(LossFeedback, ALostLifeIsShownForAMoment) {
    lossfeedback::State s;
    lossfeedback::update(s, 20, 0.016f);
    EXPECT_EQ(lossfeedback::livesFlash(s), 0.0f);
    EXPECT_EQ(lossfeedback::exitScale(s), 1.0f);

    lossfeedback::update(s, 19, 0.016f);
    EXPECT_EQ(lossfeedback::livesFlash(s), 1.0f);
    bool dark = false, swelled = false;
    for (float t = 0.0f; t < lossfeedback::kSeconds - 0.05f; t += 0.01f) {
        lossfeedback::update(s, 19, 0.01f);
        dark = dark || lossfeedback::livesFlash(s) == 0.0f;
        swelled = swelled || lossfeedback::exitScale(s) > 1.3f;
    }
    EXPECT_TRUE(dark);  // it blinks
    EXPECT_TRUE(swelled);
    lossfeedback::update(s, 19, 0.1f);
    EXPECT_EQ(lossfeedback::livesFlash(s), 0.0f);
    EXPECT_EQ(lossfeedback::exitScale(s), 1.0f);

    lossfeedback::update(s, 18, 0.016f);
    lossfeedback::update(s, 30, 0.016f);  // a restart mid-flash
    EXPECT_EQ(lossfeedback::livesFlash(s), 0.0f);
}

// Every board mission gets an entry gate on the road's first point with an arrow along the
// road, and an exit gate on its last point with an arrow pointing the way out; the maps that
// have markers of their own get none of these.
TEST(BoardMarkers, GatesOnTheRoadsEndsWithArrowsAlongIt) {
    PathTable paths;
    constexpr float kHalfPi = 1.5707964f;
    for (int m = 50; m <= 59; ++m) {
        SCOPED_TRACE("mission " + std::to_string(m));
        boardmarkers::Markers b{};
        ASSERT_TRUE(boardmarkers::markersOf(paths, m, b));
        const auto& road = paths.pathFor(1, m);
        EXPECT_EQ(b.entryX, road.front()->x);
        EXPECT_EQ(b.entryY, road.front()->y);
        EXPECT_EQ(b.exitX, road.back()->x);
        EXPECT_EQ(b.exitY, road.back()->y);
        // the arrows point along the first and the last stretch
        const float in = std::atan2(road[1]->y - road[0]->y, road[1]->x - road[0]->x);
        const auto n = road.size();
        const float out = std::atan2(road[n - 1]->y - road[n - 2]->y, road[n - 1]->x - road[n - 2]->x);
        EXPECT_NEAR(b.entryArrowAngle + kHalfPi, in, 1e-5);
        EXPECT_NEAR(b.exitArrowAngle + kHalfPi, out, 1e-5);
        EXPECT_NEAR(std::hypot(b.entryArrowX - b.entryX, b.entryArrowY - b.entryY), 60.0f, 1e-3);
        for (float v : {b.entryArrowX, b.exitArrowX}) EXPECT_LT(std::fabs(v), 512.0f);
        for (float v : {b.entryArrowY, b.exitArrowY}) EXPECT_LT(std::fabs(v), 384.0f);
    }
    boardmarkers::Markers b{};
    EXPECT_FALSE(boardmarkers::markersOf(paths, 0, b));
    EXPECT_FALSE(boardmarkers::markersOf(paths, 19, b));
    EXPECT_FALSE(boardmarkers::markersOf(paths, 60, b));
}

}  // namespace

namespace {

// The top bar's counters read alike at every size: a label, one space and the value, with
// no padding that comes and goes with the number of digits.
TEST(HudCounters, EveryCounterIsALabelASpaceAndItsValue) {
    towerstest::TowerWorld fx;
    CCGameWorld& w = *fx.world;
    struct Row {
        int money, wave, waves, lives;
        const char *moneyText, *waveText, *livesText;
    };
    const Row rows[] = {
        {250, 1, 20, 20, "$ 250", "Wave 1/20", "Lives 20"},
        {1200, 20, 20, 9, "$ 1200", "Wave 20/20", "Lives 9"},
        {0, 7, 50, 30, "$ 0", "Wave 7/50", "Lives 30"},
    };
    for (const Row& r : rows) {
        w.money = r.money;
        w.currentWave = r.wave;
        w.waveCount = r.waves;
        w.lives = r.lives;
        const screens::HudCounters c = screens::hudCounters(w);
        EXPECT_STREQ(c.money, r.moneyText);
        EXPECT_STREQ(c.wave, r.waveText);
        EXPECT_STREQ(c.lives, r.livesText);
    }
}

}  // namespace
