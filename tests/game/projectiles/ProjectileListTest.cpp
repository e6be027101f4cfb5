/*
 * Drives the projectile lists of a ProjectileWorld one 60 Hz frame at a time and checks their
 * rules: when shots retire, how full pools refuse fire, how bolts and beams hold and release their
 * towers, what fast mode changes, and what happens when a target leaves play. Each test places its
 * own enemies and builds its own towers, fires either straight into a list or through
 * fireProjectile, then reads active counts, hit points and tower flags.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ProjectileWorld.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCProExplosionList_1.h"
#include "game/projectiles/ProjectileFire.h"
#include "game/projectiles/ProjectileLists.h"
#include "game/towers/CombatResolver.h"
#include "objects/CCSpriteImagePro.h"

using projectiletest::kFrame;
using projectiletest::ProjectileWorld;

namespace {

// ProjectileWorld needs no art or window, so unlike the drawing tests these never skip.
class Lists : public ::testing::Test, public ProjectileWorld {};

TEST_F(Lists, AShotPastTheRightLimitIsRetiredWhileOneExactlyOnItStays) {
    struct Row {
        float startX;
        bool stays;
    } rows[] = {{522.0f, true}, {522.5f, false}};
    for (const Row& r : rows) {
        CCShotList& gun = shots(0);
        gun.fire(0, r.startX, 0.0f, nullptr);
        ASSERT_EQ(gun.activeCount(), 1u);
        gun.shots().back()->vx = 10.0f;
        gun.shots().back()->vy = 0.0f;
        gun.update(kFrame);
        EXPECT_EQ(gun.activeCount(), r.stays ? 1u : 0u) << r.startX;
        // Deactivating and then updating empties the list, so each row starts again from one
        // active shot.
        gun.deactivateAll();
        gun.update(kFrame);
    }
}

TEST_F(Lists, AnExhaustedPoolIgnoresFurtherShots) {
    CCEnemy_0* e = enemy(0, 100.0f, 0.0f);
    CCModel2DTower* tower = build(4, 0.0f, 0.0f);
    // One fire more than each pool holds: the extra Electric bolt and the extra shot are dropped,
    // and each list stops at its pool size.
    for (int i = 0; i < 51; ++i) fireProjectile(*w, 4, 0, 0.0f, 0.0f, e, tower, 1);
    EXPECT_EQ(bolts(4).activeCount(), 50u);
    for (int i = 0; i < 101; ++i) fireProjectile(*w, 0, 0, 0.0f, 0.0f, e, nullptr, 0);
    EXPECT_EQ(shots(0).activeCount(), 100u);
    // The Fire classes fire nothing, and a class out of range is ignored.
    fireProjectile(*w, 2, 0, 0.0f, 0.0f, e, nullptr, 0);
    fireProjectile(*w, 12, 0, 0.0f, 0.0f, e, nullptr, 0);
    fireProjectile(*w, -1, 0, 0.0f, 0.0f, e, nullptr, 0);
    EXPECT_EQ(projectiles::list(*w, 2)->activeCount(), 0u);
}

// A bolt or beam that finds its pool full is not fired, so it holds its tower to nothing:
// the tower takes a better target at once, and no Laser burns along a beam it never drew.
TEST_F(Lists, ATowerWhoseBoltOrBeamFindsThePoolFullIsNotHeld) {
    // near has progress 10; ahead, spawned later with 99, is the target that combat should move
    // every tower to once none is held.
    CCEnemy_0* near = enemy(0, 40.0f, 0.0f, 10.0f);
    CCModel2DTower* towers[4] = {};
    const int32_t classes[4] = {4, 5, 10, 11};
    for (int i = 0; i < 4; ++i) {
        const int32_t cls = classes[i];
        CCModel2DTower* t = towers[i] = build(cls, 0.0f, 0.0f);
        // Fifty fires with no tower fill the pool of the class before its tower tries to fire.
        for (int n = 0; n < 50; ++n) fireProjectile(*w, cls, 0, 0.0f, 0.0f, near, nullptr, 1);
        t->target = near;
        // A high fireTimer lets this update reach firing, which the class's fire sound confirms
        // below.
        t->fireTimer = 10.0f;
        t->update(kFrame);
        EXPECT_EQ(w->towerFireSound[cls], 1) << cls << " tried to fire";
        // With no bolt or beam fired, neither flag may stay set, or the tower would stay locked on
        // near.
        EXPECT_EQ(t->bolting, 0) << cls;
        EXPECT_EQ(t->beaming, 0) << cls;
    }
    CCEnemy_0* ahead = enemy(0, -40.0f, 0.0f, 99.0f);
    w->combat->runCombat(kFrame);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(towers[i]->target, ahead) << classes[i];
}

TEST_F(Lists, FastModeDoublesShotSpeedsAndHalvesSharedFramesExactlyOnce) {
    CCEnemy_0* e = enemy(0, 400.0f, 0.0f);
    projectiles::enterFastMode(*w);
    shots(0).fire(0, 0.0f, 0.0f, e);
    shots(0).update(kFrame);
    EXPECT_NEAR(shots(0).shots().back()->x, 20.0f, 1e-4f);
    // Both Missile lists halve the frames they share; Laser A and B share theirs too.
    EXPECT_FLOAT_EQ(w->bulletModels[3]->frames[0]->duration, 0.025f);
    EXPECT_FLOAT_EQ(w->bulletModels[5]->frames[0]->duration, 0.025f);
    EXPECT_FLOAT_EQ(w->bulletModels[0]->frames[0]->duration, 0.05f);
    projectiles::enterFastMode(*w);  // a second switch changes nothing
    EXPECT_FLOAT_EQ(w->bulletModels[0]->frames[0]->duration, 0.05f);
    projectiles::leaveFastMode(*w);
    // Leaving restores exactly 0.1 s, whether a model was halved once or twice.
    for (int k : {0, 3, 5}) EXPECT_EQ(w->bulletModels[k]->frames[0]->duration, 0.1f) << k;
    const float before = shots(0).shots().back()->x;
    shots(0).update(kFrame);
    // Back at normal speed the same shot steps 10 px a frame, half of the fast step.
    EXPECT_NEAR(shots(0).shots().back()->x - before, 10.0f, 1e-4f);
}

TEST_F(Lists, AShotWhoseTargetLeftPlayVanishesWithoutEffect) {
    CCEnemy_0* e = enemy(0, 100.0f, 0.0f);
    shots(3).fire(2, 0.0f, 0.0f, e);
    EXPECT_FLOAT_EQ(shots(3).shots().back()->power, 65.0f);  // Missile A damage at level 2
    // Marking the enemy inactive is enough: the shot goes on its next update and the enemy's hit
    // points stay as they were.
    e->active = 0;
    const float hp = e->hp;
    shots(3).update(kFrame);
    EXPECT_EQ(shots(3).activeCount(), 0u);
    EXPECT_EQ(e->hp, hp);
}

// Level 0 Electric: 3 hit points a tick; a tick every other frame for 0.8 s, or every frame
// for 0.4 s in fast mode: about 24 ticks either way.
TEST_F(Lists, AnElectricBoltDealsTheSameDamageInBothModes) {
    for (bool fast : {false, true}) {
        if (fast) projectiles::enterFastMode(*w);
        // 1000 hit points keep the enemy alive for the whole bolt, so every tick shows as a drop
        // of exactly 3.
        CCEnemy_0* e = enemy(0, 100.0f, 0.0f, 0.0f, 1000.0f);
        CCModel2DTower* tower = build(4, 0.0f, 0.0f);
        // The tower is set bolting and shown firing as it would be when it fires, so the end of
        // the bolt can be seen releasing it.
        tower->bolting = 1;
        tower->showFiring();
        bolts(4).fire(0, 0.0f, 0.0f, e, tower, -1);
        int frames = 0, ticks = 0;
        float hp = e->hp;
        // The 200-frame cap only stops the loop if the bolt never retires.
        while (bolts(4).activeCount() > 0 && frames < 200) {
            bolts(4).update(kFrame);
            ++frames;
            if (e->hp != hp) {
                EXPECT_FLOAT_EQ(hp - e->hp, 3.0f);
                hp = e->hp;
                ++ticks;
            }
        }
        // Normal mode gives about 24 ticks in 49 frames, fast mode about 24 in 25; one either way
        // is allowed.
        EXPECT_NEAR(ticks, 24, 1) << (fast ? "fast" : "normal");
        EXPECT_NEAR(frames, fast ? 25 : 49, 1);
        EXPECT_EQ(tower->bolting, 0);  // free to fire again
        EXPECT_EQ(tower->frameIndex, 0);
        EXPECT_EQ(e->healthBarVisible, 1);
        // Clearing and then updating empties the enemy list, so the second pass sees only its own
        // enemy.
        w->enemyList->clear();
        w->enemyList->update(1.0f);
    }
    // Leaving fast mode returns the world to normal speed for whatever runs after this test.
    projectiles::leaveFastMode(*w);
}

TEST_F(Lists, ABoltEndsWhenItsTargetLeavesPlay) {
    CCEnemy_0* e = enemy(0, 100.0f, 0.0f, 0.0f, 1000.0f);
    CCModel2DTower* tower = build(10, 0.0f, 0.0f);
    tower->bolting = 1;
    bolts(10).fire(1, 0.0f, 0.0f, e, tower, 1);
    EXPECT_FLOAT_EQ(bolts(10).bolts().back()->power, 5.0f);
    e->active = 0;
    const float hp = e->hp;
    // Three updates give the bolt time to find its target gone; none of them may deal damage.
    for (int i = 0; i < 3; ++i) bolts(10).update(kFrame);
    EXPECT_EQ(bolts(10).activeCount(), 0u);
    EXPECT_EQ(e->hp, hp);
    // The tower is released even though the bolt never hit.
    EXPECT_EQ(tower->bolting, 0);
}

TEST_F(Lists, ALaserBeamLastsItsDurationAndEndsAtOnceWithItsTarget) {
    CCEnemy_0* e = enemy(0, 60.0f, 0.0f);
    CCModel2DTower* tower = build(5, 0.0f, 0.0f);
    CCLaserList& laser = beams(5);
    // Fast mode on this list alone shortens the beam; it ends on the first frame past 0.2 s, which
    // float steps of 1/60 s can make the 12th or the 13th.
    laser.enterFastMode();
    tower->beaming = 1;
    laser.fire(0, 0.0f, 0.0f, e, tower);
    EXPECT_EQ(tower->frameIndex, 1);  // the tower shows it firing
    int frames = 0;
    while (laser.activeCount() > 0 && frames < 100) {
        laser.update(kFrame);
        ++frames;
    }
    EXPECT_GE(frames, 12);  // the first frame past 0.2 s
    EXPECT_LE(frames, 13);
    EXPECT_EQ(tower->frameIndex, 0);
    EXPECT_EQ(tower->beaming, 0);
    laser.leaveFastMode();

    tower->beaming = 1;
    laser.fire(0, 0.0f, 0.0f, e, tower);
    // One update first, so the beam is already running when its target dies.
    laser.update(kFrame);
    ASSERT_EQ(laser.activeCount(), 1u);
    e->hp = 0.0f;
    // Zero hit points alone leave the enemy in the list; the enemy list's update takes it out of
    // play before the beam looks again.
    w->enemyList->update(kFrame);  // the dead enemy leaves play
    laser.update(kFrame);
    EXPECT_EQ(laser.activeCount(), 0u);
    EXPECT_EQ(tower->frameIndex, 0);
    EXPECT_EQ(tower->beaming, 0);
}

TEST_F(Lists, TheLevelStartClearsEveryListAndTheStripsReachPastTheScreen) {
    CCEnemy_0* e = enemy(0, 60.0f, 0.0f);
    CCModel2DTower* laserB = build(11, 0.0f, 0.0f);
    beams(11).fire(0, 0.0f, 0.0f, e, laserB);
    shots(6).fire(0, 0.0f, 0.0f, e);
    CCLaserBeam& beam = *beams(11).beams().back();
    // buildStrips is called directly, filling the strip quads without drawing them.
    beam.buildStrips();
    // Each strand runs 1596 px from the tower, well past every edge of the screen.
    const BulletQuad& end = beam.strips[1][0][beam.stripQuadCount - 1];
    // The end of the strand may lie up to 20 px either way of 1596 px from the tower.
    EXPECT_NEAR(std::hypot(end.px[2], end.py[2]), 1596.0f, 20.0f);
    // The strand must fit in the strip's fixed quad array.
    EXPECT_LE(beam.stripQuadCount, CCModel2DBulletLaser::kStripQuads);
    // clearLists is the level-start clear: all twelve lists must be empty at once, with no update
    // between.
    projectiles::clearLists(*w);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(projectiles::list(*w, i)->activeCount(), 0u) << i;
}

}  // namespace
