/*
 * Runs one combat frame at a time on a ProjectileWorld and checks which enemy each tower class
 * aims at, what fire rings, shots and laser beams do to hit points, and how a site's lock behaves.
 * Each test builds towers with build(), puts enemies and stones down with enemy(), stone() and
 * place(), calls run(), then reads targets, hit points, the targeted and health-bar flags, and the
 * explosion particle count. Tests that loop over rows clear the enemy list between rows, so no row
 * sees another's enemies.
 */
#include <gtest/gtest.h>

#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCProExplosionList_1.h"
#include "game/projectiles/ProjectileWorld.h"
#include "game/towers/CombatResolver.h"

using projectiletest::kFrame;
using projectiletest::ProjectileWorld;

namespace {

// Deriving from ProjectileWorld as well as the gtest fixture lets the tests call w, build, enemy,
// stone, shots and siteOf directly.
class Combat : public ::testing::Test, public ProjectileWorld {
protected:
    // One call advances combat by a single frame of kFrame seconds, so tests call it again for
    // every further frame they need.
    void run() { w->combat->runCombat(kFrame); }
    // Counts the particles in the explosion list. Tests compare it before and after a run to tell
    // whether a hit showed an effect.
    std::size_t effects() const { return w->explosions->list->particles().size(); }
};

// Both walkers are in range with progress 50, so the tie keeps the first one placed. Raising the
// second walker's progress to 50.5 moves both the target and the targeted flag to it.
TEST_F(Combat, TheEnemyFurthestAlongWinsAndATieKeepsTheFirst) {
    CCModel2DTower* gun = build(0, 0.0f, 0.0f);
    CCEnemy_0* first = enemy(0, 30.0f, 0.0f, 50.0f);
    CCEnemy_0* second = enemy(0, -30.0f, 0.0f, 50.0f);
    run();
    EXPECT_EQ(gun->target, first);
    EXPECT_EQ(first->targeted, 1);
    EXPECT_EQ(second->targeted, 0);
    second->progress = 50.5f;
    run();
    EXPECT_EQ(gun->target, second);
    EXPECT_EQ(second->targeted, 1);
}

// The walker stands at distance 80, farther than two of the stones, yet it still wins. Once it is
// out of range, the stone at distance 50 beats the ones at 70 and 80.
TEST_F(Combat, AGunPrefersAnyEnemyToStonesAndOtherwiseTakesTheNearestStone) {
    CCModel2DTower* gun = build(0, 0.0f, 0.0f);
    stone(251, 70.0f, 0.0f);
    CCEnemy_0* nearStone = stone(250, 0.0f, -50.0f);
    stone(252, -80.0f, 0.0f);
    CCEnemy_0* walker = enemy(0, 0.0f, 80.0f, 1.0f);
    run();
    EXPECT_EQ(gun->target, walker);
    place(walker, 400.0f, 0.0f);  // out of range: the target is lost
    run();
    EXPECT_EQ(gun->target, nearStone);
    EXPECT_EQ(nearStone->targeted, 1);
    place(walker, 0.0f, 80.0f);  // back in range: an enemy beats the stone
    run();
    EXPECT_EQ(gun->target, walker);
}

// With only a stone and a kind-200 enemy in range, neither class aims at all. Among the walkers,
// the one with slowTimer 0 beats those at 1 and 2.
TEST_F(Combat, SlowersAndIceIgnoreStonesAndKindsFromTwoHundredAndTakeTheLeastSlowed) {
    for (int32_t cls : {1, 7}) {
        CCModel2DTower* t = build(cls, 0.0f, 0.0f);
        stone(250, 20.0f, 0.0f);
        enemy(200, 0.0f, 20.0f);
        run();
        EXPECT_EQ(t->target, nullptr) << cls;
        CCEnemy_0* slowed = enemy(0, -20.0f, 0.0f);
        slowed->slowTimer = 2.0f;
        CCEnemy_0* fresh = enemy(5, 0.0f, -20.0f);
        CCEnemy_0* boss = enemy(100, 0.0f, -40.0f);
        boss->slowTimer = 1.0f;
        run();
        EXPECT_EQ(t->target, fresh) << cls;
        (void)boss;
        // Emptying the list and running an update lets the next class start on an empty field.
        w->enemyList->clear();
        w->enemyList->update(1.0f);
    }
}

// At level 1 the ring takes 0.08 a frame from every object within range: the stone at 50, the
// walker at 50 and the kind-105 enemy at 60, even while the site is locked on the stone. The enemy
// at 300 is untouched.
TEST_F(Combat, AFireRingBurnsEverythingInRangeWhateverItsLockedTarget) {
    CCModel2DTower* fire = build(2, 0.0f, 0.0f, 1);  // 0.08 a frame
    BuildSite* site = siteOf(2, 0);
    CCEnemy_0* rock = stone(253, 50.0f, 0.0f);
    CCEnemy_0* walker = enemy(3, -50.0f, 0.0f, 10.0f);
    CCEnemy_0* boss = enemy(105, 0.0f, 60.0f, 5.0f);
    CCEnemy_0* far = enemy(0, 300.0f, 0.0f, 90.0f);
    fire->target = rock;
    site->targetLocked = 1;
    fire->ringActive = 1;
    const float before[4] = {rock->hp, walker->hp, boss->hp, far->hp};
    run();
    EXPECT_FLOAT_EQ(rock->hp, before[0] - 0.08f);
    EXPECT_FLOAT_EQ(walker->hp, before[1] - 0.08f);
    EXPECT_FLOAT_EQ(boss->hp, before[2] - 0.08f);
    EXPECT_EQ(far->hp, before[3]);
    EXPECT_EQ(walker->healthBarVisible, 1);
    // In double speed the same frame burns 0.16, twice the normal amount.
    w->doubleSpeed = 1;
    run();
    EXPECT_FLOAT_EQ(walker->hp, before[1] - 0.08f - 0.16f);
    // Without a ring nothing burns, but the tower still aims.
    fire->ringActive = 0;
    const float hp = walker->hp;
    run();
    EXPECT_EQ(walker->hp, hp);
    EXPECT_EQ(fire->target, walker);
}

// A slow or a freeze weaker than the one in force changes the level silently.
TEST_F(Combat, SlowAndIceShotsSetTheirLevelAndShowOnlyWhenNotWeaker) {
    // The Slower and Ice towers exist so that their shot lists can be used. Their shots are fired
    // by hand further down.
    build(1, -300.0f, 300.0f);
    build(7, 300.0f, 300.0f);
    struct Row {
        int32_t list;
        int32_t enemyLevel, shotLevel;
        bool shows;
    } rows[] = {{1, 3, 1, false}, {1, 1, 3, true}, {1, 2, 2, true}, {7, 4, 2, false}, {7, 0, 5, true}};
    for (const Row& r : rows) {
        CCEnemy_0* e = enemy(0, 0.0f, 0.0f);
        // Both levels are set, so the same row serves the Slower (slowLevel) and the Ice list
        // (stunLevel).
        e->slowLevel = e->stunLevel = r.enemyLevel;
        const std::size_t effectsBefore = effects();
        shots(r.list).fire(r.shotLevel, 0.0f, 0.0f, e);
        run();
        EXPECT_EQ(r.list == 1 ? e->slowLevel : e->stunLevel, r.shotLevel);
        EXPECT_EQ(e->healthBarVisible, r.shows ? 1 : 0) << r.list << " " << r.enemyLevel;
        EXPECT_EQ(effects() - effectsBefore, r.shows ? 1u : 0u);
        EXPECT_EQ(shots(r.list).shots().back()->active, 0);
        if (r.list == 7) {
            EXPECT_EQ(e->stunned, 1);
        }
        // A slow or ice hit leaves the default 100 hit points as they were.
        EXPECT_EQ(e->hp, 100.0f);
        w->enemyList->clear();
        w->enemyList->update(1.0f);
        shots(r.list).update(kFrame);
    }
}

// An ice shot at a kind-100 boss stays active without stunning it. A gun shot whose target has
// gone inactive is dropped with no damage and no effect.
TEST_F(Combat, IceFollowsBossesWithoutEffectAndShotsOfGoneTargetsVanish) {
    build(7, 300.0f, 300.0f);
    build(0, -300.0f, 300.0f);
    CCEnemy_0* boss = enemy(100, 0.0f, 0.0f);
    shots(7).fire(3, 0.0f, 0.0f, boss);
    run();
    EXPECT_EQ(shots(7).shots().back()->active, 1);
    EXPECT_EQ(boss->stunned, 0);
    CCEnemy_0* walker = enemy(0, 0.0f, 0.0f);
    shots(0).fire(4, 0.0f, 0.0f, walker);
    walker->active = 0;
    run();
    EXPECT_EQ(shots(0).shots().back()->active, 0);
    EXPECT_EQ(walker->hp, 100.0f);
    EXPECT_EQ(effects(), 0u);
    walker->active = 1;
    shots(0).fire(4, 0.0f, 0.0f, walker);
    run();
    EXPECT_FLOAT_EQ(walker->hp, 89.0f);  // Gun A damage at level 4
    EXPECT_EQ(walker->healthBarVisible, 1);
    EXPECT_EQ(effects(), 1u);
}

// Along the x axis only objects whose centre truncates to the tower's own row are on the line.
TEST_F(Combat, ALaserAlongTheXAxisBurnsOnlyItsExactRowAheadOfIt) {
    CCModel2DTower* laser = build(5, 0.7f, 10.9f, 2);  // works as (0, 10); 1.3 a frame
    laser->angle = 0.0f;
    laser->beaming = 1;
    struct Row {
        float x, y;
        bool burns;
    } rows[] = {
        {100.0f, 10.6f, true},    // truncates to row 10
        {900.0f, 10.0f, true},    // however far
        {100.0f, 11.2f, false},   // row 11, inside the radius of the line all the same
        {100.0f, 9.99f, false},   // row 9
        {-100.0f, 10.0f, false},  // behind the tower
    };
    // The objects are created in row order, so objects[i] matches rows[i].
    CCEnemy_0* objects[5];
    for (int i = 0; i < 5; ++i) objects[i] = enemy(0, rows[i].x, rows[i].y);
    run();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(objects[i]->hp, rows[i].burns ? 100.0f - 1.3f : 100.0f) << i;
        EXPECT_EQ(objects[i]->healthBarVisible, rows[i].burns ? 1 : 0) << i;
    }
    // The two burning objects give two particles. The first one marks where the beam meets the
    // object at (100, 10.6).
    EXPECT_EQ(effects(), 2u);
    const CCProExplosion_1* foot = w->explosions->list->particles().front();
    EXPECT_NEAR(foot->posX, 100.0f, 1e-3f);  // the foot of the perpendicular, on row 10
    EXPECT_NEAR(foot->posY, 10.0f, 1e-3f);
    EXPECT_EQ(foot->kind, 505);
    // Once the beam is off, a further frame leaves the burned object's hit points unchanged.
    laser->beaming = 0;
    run();
    EXPECT_FLOAT_EQ(objects[0]->hp, 100.0f - 1.3f);
}

TEST_F(Combat, TheSecondListAimsEvenWhenTheFirstIsEmpty) {
    // This guards the premise that the mission's first list has no sites at all.
    ASSERT_TRUE(w->towerListOf(kMission)->sites().empty());
    CCModel2DTower* gunB = build(6, 0.0f, 0.0f);
    CCEnemy_0* e = enemy(0, 50.0f, 0.0f);
    run();
    EXPECT_EQ(gunB->target, e);
}

// The gun holds its target through the site lock, the electric tower while bolting and the laser
// while beaming. None of them switches to the walker at progress 99.
TEST_F(Combat, LocksBoltsAndBeamsKeepTheTargetWhileTheyHold) {
    CCModel2DTower* gun = build(0, 0.0f, 0.0f);
    CCModel2DTower* electric = build(4, 0.0f, 10.0f);
    CCModel2DTower* laser = build(5, 10.0f, 0.0f);
    CCEnemy_0* held = enemy(0, 40.0f, 0.0f, 1.0f);
    gun->target = electric->target = laser->target = held;
    siteOf(0, 0)->targetLocked = 1;
    electric->bolting = 1;
    laser->beaming = 1;
    enemy(0, -40.0f, 0.0f, 99.0f);  // further along, but none may switch
    run();
    EXPECT_EQ(gun->target, held);
    EXPECT_EQ(electric->target, held);
    EXPECT_EQ(laser->target, held);
    // A locked target that leaves the range is lost, and so is the lock.
    place(held, 400.0f, 0.0f);
    run();
    EXPECT_EQ(siteOf(0, 0)->targetLocked, 0);
    EXPECT_NE(gun->target, held);
}

// The player's lock goes with the tower: selling frees the site, and so does building, so a
// new tower on a site the last one was locked on aims like any other.
TEST_F(Combat, BuildingAndSellingFreeTheSitesLock) {
    // Every first-family class is made available and money is raised so that the build menu
    // accepts Missile A.
    for (int32_t cls = 0; cls < 6; ++cls) w->towerAvailable[kMission][cls] = 1;
    w->money = 10000;
    CCActiveTowerList& sites = *w->towerListOf(kMission);
    build(0, 0.0f, 0.0f);
    BuildSite* site = siteOf(0, 0);
    // Simulates a player's click by setting the list's click point and running its click handler.
    auto press = [&](float x, float y) {
        sites.clickX = x;
        sites.clickY = y;
        sites.handleClick();
    };
    CCEnemy_0* rock = stone(250, 50.0f, 0.0f);
    // Clicking on the stone and picking it locks the site on that stone.
    sites.clickX = rock->x;
    sites.clickY = rock->y;
    ASSERT_EQ(w->enemyList->pickEnemy(kFrame), 1);
    ASSERT_EQ(site->targetLocked, 1);

    // The first press on the site opens its menu, and the second hits the sell button at its menu
    // offset.
    press(0.0f, 0.0f);
    press(site->menuOffsets[BuildSite::kSellButton][0], site->menuOffsets[BuildSite::kSellButton][1]);
    ASSERT_EQ(site->built, 0);
    EXPECT_EQ(site->targetLocked, 0) << "selling";

    site->targetLocked = 1;  // as a sale used to leave it
    // This reopens the menu on the empty site and presses slot 3 to build a Missile A.
    press(0.0f, 0.0f);
    press(site->menuOffsets[3][0], site->menuOffsets[3][1]);  // Missile A
    ASSERT_EQ(site->kind, 3);
    EXPECT_EQ(site->targetLocked, 0) << "building";
    CCEnemy_0* walker = enemy(0, -50.0f, 0.0f, 10.0f);
    run();
    // The new tower aims at the walker just like an unlocked one would.
    EXPECT_EQ(site->towerOfClass(3)->target, walker);
}

}  // namespace
