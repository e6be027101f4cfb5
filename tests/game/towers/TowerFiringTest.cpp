// The firing cycles of the tower designs, seen through the tower's own state and the
// world's fire-sound request.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TowerWorld.h"
#include "game/projectiles/CCShotBullet.h"

namespace {

using towerstest::FakeEnemy;
using towerstest::TowerWorld;

constexpr float kTick = 0.125f;  // exact in binary, so timer sums compare exactly

// Updates until the class's fire-sound request goes up (clearing it each time); returns the
// number of updates taken, or -1 after `limit`.
int updatesUntilFire(TowerWorld& tw, CCModel2DTower* t, float dt, int limit) {
    for (int n = 1; n <= limit; ++n) {
        tw.world->towerFireSound[t->type] = 0;
        t->update(dt);
        if (tw.world->towerFireSound[t->type] == 1) return n;
    }
    return -1;
}

TEST(TowerFiring, GunFiresAfterItsIntervalOnlyWhenAimed) {
    TowerWorld tw;
    CCModel2DTower* gun = tw.placeTower(0);
    FakeEnemy e(tw.world.get(), 100.0f, 0.0f);  // straight along +x
    gun->target = &e.enemy;

    // Turned away by 90 degrees with its interval long passed: it turns 75, 60, 45, 30, 15,
    // reaches 0 on the sixth update without being aimed, and fires on the seventh.
    gun->angle = 90.0f;
    gun->fireTimer = 5.0f;
    EXPECT_EQ(updatesUntilFire(tw, gun, kTick, 20), 7);
    EXPECT_EQ(gun->fireTimer, 0.0f);
    EXPECT_EQ(gun->frameIndex, 1);

    // Aimed: 0.5 s does not pass a 0.5 s interval; the fifth tick does.
    EXPECT_EQ(updatesUntilFire(tw, gun, kTick, 20), 5);

    // The firing picture goes back to idle once its 0.05 s are strictly over...
    gun->update(0.05f);
    EXPECT_EQ(gun->frameIndex, 1);
    gun->update(0.001f);
    EXPECT_EQ(gun->frameIndex, 0);
    // ...and at once when the target is gone, while the turret keeps its angle.
    gun->frameIndex = 1;
    gun->angle = 33.0f;
    gun->target = nullptr;
    gun->update(kTick);
    EXPECT_EQ(gun->frameIndex, 0);
    EXPECT_EQ(gun->angle, 33.0f);
}

// A dead target (no hit points, switched off) is not shot at; one still active is.
TEST(TowerFiring, ATargetCountsWhileAliveOrActive) {
    TowerWorld tw;
    CCModel2DTower* gun = tw.placeTower(0);
    FakeEnemy e(tw.world.get(), 100.0f, 0.0f);
    gun->target = &e.enemy;
    gun->fireTimer = 5.0f;
    e.enemy.hp = 0.0f;  // still active: valid
    EXPECT_EQ(updatesUntilFire(tw, gun, kTick, 1), 1);
    gun->fireTimer = 5.0f;
    e.kill();
    EXPECT_EQ(updatesUntilFire(tw, gun, kTick, 3), -1);
}

// After a minute with nothing to shoot, Missile A fires as soon as it is aligned; Missile B's
// timer stood still, so it needs a whole interval (3.5 s at level 0) of tracking first.
TEST(TowerFiring, MissileBTimerRunsOnlyWhileTracking) {
    struct Row {
        int type;
        int updates;
    };
    for (const Row r : {Row{3, 1}, Row{9, 29}}) {
        TowerWorld tw;
        CCModel2DTower* m = tw.placeTower(r.type);
        for (int i = 0; i < 60; ++i) m->update(1.0f);
        FakeEnemy e(tw.world.get(), 100.0f, 0.0f);  // the turret already points at it
        m->target = &e.enemy;
        EXPECT_EQ(updatesUntilFire(tw, m, kTick, 40), r.updates) << r.type;
        EXPECT_EQ(m->fireTimer, 0.0f);
    }
}

// Bolts need no aiming: the first flies while the turret still turns, on side -1, and the
// sides alternate.
TEST(TowerFiring, BoltsFireWhileTurningOnAlternatingSides) {
    for (const int type : {4, 10}) {
        TowerWorld tw;
        CCModel2DTower* t = tw.placeTower(type);
        FakeEnemy e(tw.world.get(), -100.0f, 0.0f);  // behind the turret
        t->target = &e.enemy;
        t->fireTimer = 10.0f;
        EXPECT_EQ(updatesUntilFire(tw, t, kTick, 1), 1) << type;
        EXPECT_EQ(t->aimed, 0);
        EXPECT_EQ(t->side, -1);
        EXPECT_EQ(t->bolting, 1);
        EXPECT_EQ(t->frameIndex, 1);
        t->fireTimer = 10.0f;
        t->update(kTick);
        EXPECT_EQ(t->side, 1) << type;
    }
}

// Beams wait for the turret to be aimed.
TEST(TowerFiring, BeamsFireOnlyWhenAimed) {
    TowerWorld tw;
    CCModel2DTower* laser = tw.placeTower(11);
    FakeEnemy e(tw.world.get(), -100.0f, 0.0f);  // 180 degrees away: twelve steps
    laser->target = &e.enemy;
    laser->fireTimer = 10.0f;
    EXPECT_EQ(updatesUntilFire(tw, laser, kTick, 20), 13);
    EXPECT_EQ(laser->beaming, 1);
    EXPECT_EQ(laser->frameIndex, 1);
}

// A ring grows, holds and shrinks for its set's durations, burning on after its target
// died; the second set's band fades in while it grows.
TEST(TowerFiring, FireRingGoesThroughItsPhasesAfterTheTargetDies) {
    struct Row {
        int type;
        int updatesInPhase[3];  // updates of 0.125 s that end in growing, holding, shrinking
    };
    // Grow 1.0 / hold 0.5 / shrink 1.0 s, and 0.5 / 2.0 / 0.5 s. A phase ends on the first
    // update strictly past its duration; that update's time is not carried over.
    for (const Row r : {Row{2, {8, 5, 9}}, Row{8, {4, 17, 5}}}) {
        TowerWorld tw;
        CCModel2DTower* f = tw.placeTower(r.type);
        FakeEnemy e(tw.world.get(), 50.0f, 0.0f);
        f->target = &e.enemy;
        f->fireTimer = 8.0f;
        EXPECT_EQ(updatesUntilFire(tw, f, kTick, 2), 1) << r.type;
        e.kill();
        int ended[4] = {1, 0, 0, 0};
        for (int n = 0; n < 100 && f->ringActive == 1; ++n) {
            f->update(kTick);
            ended[f->ringPhase]++;
            EXPECT_EQ(f->frameIndex, f->ringActive);  // the firing picture while it burns
        }
        for (int p = 0; p < 3; ++p) EXPECT_EQ(ended[p], r.updatesInPhase[p]) << r.type << " phase " << p;
        EXPECT_EQ(ended[3], 1);
        EXPECT_EQ(f->ringActive, 0);
        EXPECT_EQ(f->frameIndex, 0);
        EXPECT_EQ(f->ringDirection, -1);
    }
}

TEST(TowerFiring, SecondSetRingFadesInHoldsAndFadesOut) {
    TowerWorld tw;
    CCModel2DTower* f = tw.placeTower(8);
    FakeEnemy e(tw.world.get(), 50.0f, 0.0f);
    f->target = &e.enemy;
    f->fireTimer = 8.0f;
    f->update(0.1f);  // the ring starts and fades in by 0.01 an update
    EXPECT_FLOAT_EQ(f->ringAlpha, 0.01f);
    while (f->ringPhase == 0) f->update(0.1f);
    EXPECT_FLOAT_EQ(f->ringAlpha, 0.4f);  // holding lifts a faint band to 0.4
    while (f->ringPhase == 1) f->update(0.1f);
    const float before = f->ringAlpha;
    f->update(0.1f);
    EXPECT_FLOAT_EQ(f->ringAlpha, before - 0.01f);
}

// What reaches the projectile lists: Slower and Ice shots carry level + 1; Missile B fires
// four shots from its corners, top-left, top-right, bottom-left, bottom-right.
TEST(TowerFiring, ShotsCarryTheirLevelAndMissileBFiresFromItsCorners) {
    struct Row {
        int type;
        int level;
        std::vector<std::pair<float, float>> from;  // offsets from the tower
        int shotLevel;
    };
    const Row rows[] = {
        {0, 2, {{0, 0}}, 2},
        {1, 2, {{0, 0}}, 3},
        {7, 0, {{0, 0}}, 1},
        {9, 1, {{-12, 12}, {12, 12}, {-12, -12}, {12, -12}}, 1},
    };
    for (const Row& r : rows) {
        TowerWorld tw;
        CCModel2DTower* t = tw.placeTower(r.type, 30.0f, -20.0f);
        for (int i = 0; i < r.level; ++i) t->upgrade();
        FakeEnemy e(tw.world.get(), 130.0f, -20.0f);
        t->target = &e.enemy;
        t->fireTimer = 10.0f;
        t->update(kTick);
        const auto* list = static_cast<const CCShotList*>(tw.world->bulletLists[r.type]);
        ASSERT_EQ(list->shots().size(), r.from.size()) << r.type;
        for (std::size_t i = 0; i < r.from.size(); ++i) {
            const CCShotBullet* shot = list->shots()[i];
            EXPECT_EQ(shot->level, r.shotLevel) << r.type;
            EXPECT_FLOAT_EQ(shot->x, 30.0f + r.from[i].first) << r.type << " shot " << i;
            EXPECT_FLOAT_EQ(shot->y, -20.0f + r.from[i].second) << r.type << " shot " << i;
        }
    }
}

}  // namespace
