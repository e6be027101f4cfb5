// Turret rotation: one 15-degree step a frame the shorter way, snapping inside 15 degrees.
#include <gtest/gtest.h>

#include "TowerWorld.h"

namespace {

using towerstest::FakeEnemy;
using towerstest::TowerWorld;

TEST(TowerAim, TurnsTheShorterWayAndSnapsInsideOneStep) {
    TowerWorld tw;
    CCModel2DTower* t = tw.placeTower(0);
    struct Row {
        float start;
        float tx, ty;  // target seen from the tower at (0, 0)
        float angle;
        int aimed;
    };
    const Row rows[] = {
        {75.1f, 0, 100, 90.0f, 1},   // 14.9 degrees short of straight up: snaps
        {75.0f, 0, 100, 90.0f, 0},   // exactly 15: one more step, not yet aimed
        {104.9f, 0, 100, 90.0f, 1},  // 14.9 past it: snaps back
        {10.0f, 0, -100, 355.0f, 0}, // target at 270: clockwise across 0
        {350.0f, 100, 0, 5.0f, 0},   // target at 0 from 350: counter-clockwise across 360
        {0.0f, -100, 0, 15.0f, 0},   // target at 180 from 0: counter-clockwise
        {200.0f, 100, 0, 215.0f, 0}, // 200 degrees away the short way is up
    };
    for (const Row& r : rows) {
        t->angle = r.start;
        t->aimed = 7;
        t->aimAt(r.tx, r.ty);
        EXPECT_FLOAT_EQ(t->angle, r.angle) << r.start;
        EXPECT_EQ(t->aimed, r.aimed) << r.start;
    }
}

// The snap lets a Gun whose interval has passed fire in the same update; exactly 15
// degrees off it turns and waits.
TEST(TowerAim, SnappingFiresInTheSameUpdateAndAFullStepDoesNot) {
    for (const float start : {75.1f, 75.0f}) {
        TowerWorld tw;
        CCModel2DTower* t = tw.placeTower(0);
        FakeEnemy e(tw.world.get(), 0.0f, 80.0f);
        t->target = &e.enemy;
        t->angle = start;
        t->fireTimer = 1.0f;
        t->update(1.0f / 60.0f);
        const bool snapped = start > 75.0f;
        EXPECT_EQ(tw.world->towerFireSound[0], snapped ? 1 : 0) << start;
        EXPECT_EQ(t->frameIndex, snapped ? 1 : 0) << start;
        EXPECT_EQ(t->fireTimer == 0.0f, snapped) << start;
    }
}

}  // namespace
