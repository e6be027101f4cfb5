// Levels, upgrades and fast mode.
#include <gtest/gtest.h>

#include <vector>

#include "TowerWorld.h"
#include "objects/CollisionCircle.h"

namespace {

using towerstest::TowerWorld;

TEST(TowerLevels, ApplyLevelLoadsTheTablesAndUpgradeStopsAtLevelFour) {
    TowerWorld tw;
    CCModel2DTower* gun = tw.placeTower(6, 120.0f, -40.0f);
    CCModel2DTower* fire = tw.placeTower(8);
    CCModel2DTower* missile = tw.placeTower(9);
    EXPECT_FLOAT_EQ(gun->fireInterval, 0.4f);
    EXPECT_FLOAT_EQ(gun->rangeCircle->radius, 100.0f);
    EXPECT_EQ(gun->rangeCircle->cx, 120.0f);  // the range is measured from the tower
    EXPECT_EQ(gun->rangeCircle->cy, -40.0f);
    EXPECT_EQ(gun->z, 0.0f);
    EXPECT_EQ(gun->speed, 3.0f);
    EXPECT_FLOAT_EQ(gun->power, 6.0f);
    for (int i = 0; i < 4; ++i) {
        gun->upgrade();
        fire->upgrade();
        missile->upgrade();
    }
    EXPECT_EQ(gun->level, 4);
    EXPECT_FLOAT_EQ(gun->fireInterval, 0.3f);
    EXPECT_FLOAT_EQ(gun->rangeCircle->radius, 125.0f);
    EXPECT_FLOAT_EQ(gun->power, 14.0f);
    EXPECT_FLOAT_EQ(fire->power, 0.24f);
    EXPECT_FLOAT_EQ(fire->ringColor[0], 0.6f);
    EXPECT_FLOAT_EQ(fire->ringColor[1], 1.0f);
    EXPECT_FLOAT_EQ(missile->power, 1.0f);  // only Gun and Fire take the damage as power

    // Level 4 is the top: nothing changes, even a value changed since.
    gun->fireInterval = 9.0f;
    gun->upgrade();
    EXPECT_EQ(gun->level, 4);
    EXPECT_EQ(gun->fireInterval, 9.0f);
}

// Fast mode halves every tower of every placed site, built or not, and the family's ring
// phases; leaving it restores each value exactly. An upgrade in fast mode stores the halved
// interval of the new level.
TEST(TowerLevels, FastModeOnAndOffRestoresEveryInterval) {
    TowerWorld tw;
    placeMissionSites(*tw.world, 2);
    CCActiveTowerList& first = *tw.world->towerListOf(2);
    CCActiveTower_2_List& second = *tw.world->tower2ListOf(2);
    ASSERT_FALSE(first.sites().empty());
    ASSERT_FALSE(second.sites().empty());
    first.sites()[0]->towers[0]->upgrade();
    first.sites()[0]->towers[0]->upgrade();

    auto intervals = [&] {
        std::vector<float> v;
        for (const auto* s : first.sites())
            for (const CCModel2DTower* t : s->towers) v.push_back(t->fireInterval);
        for (const auto* s : second.sites())
            for (const CCModel2DTower* t : s->towers) v.push_back(t->fireInterval);
        for (float p : tw.world->towerStats.ringPhaseA) v.push_back(p);
        for (float p : tw.world->towerStats.ringPhaseB) v.push_back(p);
        return v;
    };
    const std::vector<float> before = intervals();

    first.enterFastMode();
    second.enterFastMode();
    tw.world->doubleSpeed = 1;
    EXPECT_FLOAT_EQ(first.sites()[0]->towers[0]->fireInterval, 0.225f);
    EXPECT_FLOAT_EQ(second.sites()[0]->towers[2]->fireInterval, 4.0f);
    EXPECT_FLOAT_EQ(tw.world->towerStats.ringPhaseA[0], 0.5f);
    EXPECT_FLOAT_EQ(tw.world->towerStats.ringPhaseB[1], 1.0f);

    CCModel2DTower* upgraded = second.sites()[0]->towers[0];
    upgraded->upgrade();
    EXPECT_FLOAT_EQ(upgraded->fireInterval, 0.19f);

    first.leaveFastMode();
    second.leaveFastMode();
    tw.world->doubleSpeed = 0;
    upgraded->level = 0;  // back where it was, for the comparison
    upgraded->applyLevel();
    EXPECT_EQ(intervals(), before);
}

}  // namespace
