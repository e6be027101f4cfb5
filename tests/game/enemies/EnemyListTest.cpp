/*
 * Tests the enemy list in the EnemyWorld fixture. It covers retiring enemies with pay or a lost
 * life, bonus drops, pool limits, which kinds spawn and placeObstacle accept, kinds without a
 * table row, ordering by progress, money and walker tallies, saving and loading stones, level
 * start, fast mode, selecting by click with its tower locks, and the pulsing marker. Most tests
 * make enemies through the fixture's walker and stone helpers, drive them with list->update and
 * read world->money, lives, the reward list and the towers' state. emptyList clears the list
 * between table rows and pays nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EnemyTestWorld.h"
#include "game/effects/CCRewardList.h"
#include "game/enemies/EnemyAnimationSet.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "graphics/GLRenderer.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/CollisionCircle.h"

namespace {

// One update at 60 updates a second.
constexpr float kFrame = 1.0f / 60.0f;

using EnemyList = EnemyWorld;

// Each row starts from 100 money and 20 lives and runs one update. A kill pays the enemy's reward:
// 5 for kind 0, 80 for boss 105, 50 for stone 252. Any other way a walker leaves costs one life,
// and a stone never costs one.
TEST_F(EnemyList, RetiringPaysForKillsAndChargesALifeForEverythingElseThatWalks) {
    struct Row {
        const char* what;
        std::function<CCEnemy_0*()> make;
        int moneyGain;
        int livesLost;
        bool retired;
    };
    // Mission 0's road ends with a run along +x from (126, -220) to (348, -220).
    auto atExit = [](CCEnemy_0* e, float hp) {
        // Waypoint 13 at x 347.9 puts the enemy 0.1 px short of the road's end at 348.
        e->waypointIndex = 13;
        e->x = 347.9f;
        e->y = -220.0f;
        e->hp = hp;
        return e;
    };
    auto standing = [](CCEnemy_0* e, float x, float y) {
        // With speed 0 only the position counts. The limits are x 532 and y ±404: a value on a
        // limit stays, a value past it is retired.
        e->speed = 0.0f;
        e->x = x;
        e->y = y;
        return e;
    };
    const Row rows[] = {
        {"killed on reaching the exit", [&]() { return atExit(walker(0), 0.0f); }, 5, 0, true},
        {"escaped", [&]() { return atExit(walker(0), 10.0f); }, 0, 1, true},
        {"a boss escaped", [&]() { return atExit(walker(105), 10.0f); }, 0, 1, true},
        {"a boss killed", [&]() { return atExit(walker(105), -3.0f); }, 80, 0, true},
        {"past the right limit", [&]() { return standing(walker(0), 532.5f, 0.0f); }, 0, 1, true},
        {"on the right limit", [&]() { return standing(walker(0), 532.0f, 0.0f); }, 0, 0, false},
        {"below the bottom limit", [&]() { return standing(walker(0), 0.0f, -404.5f); }, 0, 1, true},
        {"on the top limit", [&]() { return standing(walker(0), 0.0f, 404.0f); }, 0, 0, false},
        {"switched off", [&]() {
             CCEnemy_0* e = walker(0);
             e->active = 0;
             return e;
         }, 0, 1, true},
        {"a stone shot away", [&]() { return stone(252, 0.0f, 0.0f, -1.0f); }, 50, 0, true},
        {"a stone switched off", [&]() {
             CCEnemy_0* s = stone(252, 0.0f, 0.0f);
             s->active = 0;
             return s;
         }, 0, 0, true},
        {"a stone out of the area", [&]() { return stone(250, 600.0f, 0.0f); }, 0, 0, true},
    };
    for (const Row& r : rows) {
        world->money = 100;
        world->lives = 20;
        world->enemyEscapeSound = 0;
        // make runs inside the loop, so each row takes a fresh enemy from the pool after the
        // previous row's emptyList.
        CCEnemy_0* e = r.make();
        list->update(kFrame);
        EXPECT_EQ(world->money, 100 + r.moneyGain) << r.what;
        EXPECT_EQ(world->lives, 20 - r.livesLost) << r.what;
        EXPECT_EQ(list->activeCount(), r.retired ? 0u : 1u) << r.what;
        if (r.retired) {
            EXPECT_EQ(e->active, 0) << r.what;
        }
        // emptyList clears whatever the row left, kept or retired, so the next row starts from an
        // empty list.
        emptyList();
    }
}

// Forty kills per row: stones never leave a bonus, and walkers leave one only with rewardEligible
// set; forty kills give the eligible row many chances to leave one.
TEST_F(EnemyList, OnlyWalkersThatReachedARewardingWaypointCanLeaveABonus) {
    struct Row {
        bool stone;
        int32_t rewardEligible;
        bool bonuses;
    };
    for (const Row& r : {Row{true, 0, false}, Row{false, 0, false}, Row{false, 1, true}}) {
        // A reset followed by a one-second update clears any rewards left by the previous row
        // before this row is counted.
        world->rewardList->reset();
        world->rewardList->update(1.0f);
        for (int i = 0; i < 40; ++i) {
            CCEnemy_0* e = r.stone ? stone(250, 0.0f, 0.0f) : walker(0);
            e->rewardEligible = r.rewardEligible;
            e->hp = 0.0f;
            list->update(kFrame);
        }
        EXPECT_EQ(!world->rewardList->rewards().empty(), r.bonuses) << r.stone << " " << r.rewardEligible;
    }
}

TEST_F(EnemyList, TheSixHundredAndFirstObjectIsIgnored) {
    // i % 20 cycles through kinds 0..19 until all 600 slots are taken.
    for (int i = 0; i < CCEnemy_0_List::kCapacity; ++i) list->spawn(i % 20, 1);
    EXPECT_EQ(list->activeCount(), 600u);
    EXPECT_EQ(list->pooledCount(), 0u);
    // With no pooled object left, both a spawn and an obstacle are ignored.
    list->spawn(0, 1);
    list->placeObstacle(250, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(list->activeCount(), 600u);

    emptyList();
    EXPECT_EQ(list->activeCount(), 0u);
    EXPECT_EQ(list->pooledCount(), 600u);
    EXPECT_EQ(world->money, 100) << "a level start's clearing pays nothing";
}

TEST_F(EnemyList, SpawnRefusesStonesAndPlaceObstacleRefusesAnythingElse) {
    // spawn turns away the stone kinds 250 and 257 and kind 1000; placeObstacle turns away walker
    // kind 0 and 258, which has no stone row.
    list->spawn(250, 1);
    list->spawn(257, 1);
    list->spawn(1000, 1);
    list->placeObstacle(0, 0.0f, 0.0f, 0.0f);
    list->placeObstacle(258, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(list->activeCount(), 0u);
    world->currentMission = 20;  // a mission without a road
    // On a mission without a road, neither spawn call places anything.
    list->spawn(0, 1);
    list->spawn(0, 2);
    EXPECT_EQ(list->activeCount(), 0u);
}

TEST_F(EnemyList, AKindWithoutARowWalksAndDrawsSafely) {
    // Every pooled object first dies, so none may bring a dead life's hit points along.
    for (int i = 0; i < CCEnemy_0_List::kCapacity; ++i) walker(0)->hp = 0.0f;
    // One update kills all 600, and the kills pay, so money is set back to 100 before the other
    // kinds are taken from the pool.
    list->update(kFrame);
    world->money = 100;
    // Kinds 20..29 and 120..122 have rows in enemykinds; the rest lie in gaps, in the band from
    // 200 up to 249, or below zero. Each must still get positive hp and a frame it can draw.
    const int32_t kinds[] = {20, 25, 29, 120, 122, 30, 99, 123, 199, 249, -3};
    for (int32_t kind : kinds) walker(kind);
    ASSERT_EQ(list->activeCount(), std::size(kinds));
    for (const CCEnemy_0* e : list->activeEnemies) {
        EXPECT_GT(e->hp, 0.0f) << e->kind;
        ASSERT_NE(e->animationSet, nullptr) << e->kind;
        EXPECT_NE(e->currentImage(), nullptr) << e->kind;
    }
    // Thirty updates, a draw and a flush must run without retiring anyone or paying anything.
    for (int i = 0; i < 30; ++i) list->update(kFrame);
    list->draw();
    GLRenderer::instance()->flush();
    EXPECT_EQ(list->activeCount(), std::size(kinds));
    EXPECT_EQ(world->money, 100);
    for (const CCEnemy_0* e : list->activeEnemies) {
        if (e->kind < 200) {
            EXPECT_GT(e->progress, 0.0f) << e->kind;
        } else {
            EXPECT_FLOAT_EQ(e->progress, 0.0f) << e->kind;  // from 200 up nothing walks
        }
    }
}

// Sorting runs only once orderTimer passes a second. After 0.6 s spawn order stands. After 1.2 s
// the list is sorted with the smaller progress first, so behind leads, and orderTimer restarts at
// 0.
TEST_F(EnemyList, OrdersByProgressOnceASecond) {
    CCEnemy_0* ahead = walker(0);
    CCEnemy_0* behind = walker(0);
    ahead->progress = 50.0f;
    list->update(0.6f);
    EXPECT_EQ(list->activeEnemies.front(), ahead);
    list->update(0.6f);
    EXPECT_EQ(list->activeEnemies.front(), behind);
    EXPECT_FLOAT_EQ(list->orderTimer, 0.0f);
}

// A stone does not count as a ground enemy; walker 119 does.
TEST_F(EnemyList, NoGroundEnemiesCountsOnlyWalkers) {
    EXPECT_TRUE(list->noGroundEnemies());
    stone(250, 0.0f, 0.0f);
    EXPECT_TRUE(list->noGroundEnemies());
    walker(119);
    EXPECT_FALSE(list->noGroundEnemies());
}

TEST_F(EnemyList, TalliesCountTheWalkersOnTheRoadAndEveryCoinEarned) {
    world->waveCount = 10;
    world->currentWave = 5;
    // resetTallies counts the money held, 100 here, as already earned.
    world->resetTallies();
    EXPECT_EQ(world->moneyEarned, 100) << "the money held counts as earned";
    stone(252, 0.0f, 0.0f, -1.0f);
    walker(0);
    CCEnemy_0* killed = walker(1);
    walker(2);
    EXPECT_EQ(list->walkersOnRoad(), 3) << "stones are no walkers";
    // Killing walker 1 pays 5 and the shot stone 252 pays 50, so money reaches 100 + 55 = 155.
    killed->hp = 0.0f;
    list->update(kFrame);
    EXPECT_EQ(list->walkersOnRoad(), 2);
    EXPECT_EQ(world->money, 155) << "a walker and a stone paid";
    EXPECT_EQ(world->moneyEarned, 155);
    world->spend(60.0f);
    EXPECT_EQ(world->moneyEarned, 155) << "spending takes nothing from what was earned";

    world->currentWave = 6;  // the first of the last five waves
    walker(0);
    // The two walkers left plus the new one make three on the road, now the peak.
    EXPECT_EQ(world->peakWalkers, 3);
    EXPECT_EQ(world->peakWalkersLastFive, 3) << "three on the road once wave 6 began";
    emptyList();
    EXPECT_EQ(list->walkersOnRoad(), 0);
    walker(0);
    EXPECT_EQ(world->peakWalkers, 3) << "a peak stays";

    world->money = CCGameWorld::kMaxMoney - 10;
    const int64_t before = world->moneyEarned;
    world->earn(50.0f);
    EXPECT_EQ(world->moneyEarned, before + 10) << "only what the purse could hold";
}

// saveObstacles writes four text fields per stone, kind then hp, x and y, each number with six
// decimals; the walker is left out. Stone 250 keeps its full 800 hp.
TEST_F(EnemyList, StonesAreSavedAsTextAndComeBackWithTheirHitPoints) {
    stone(250, -203.0f, 85.0f);
    walker(0);
    stone(253, 34.0f, -116.0f, 1234.5f);
    list->saveObstacles();
    EXPECT_EQ(list->savedObstacleCount, 2);
    const std::vector<std::string> expected = {"250", "800.000000",  "-203.000000", "85.000000",
                                               "253", "1234.500000", "34.000000",   "-116.000000"};
    EXPECT_EQ(list->savedObstacleFields, expected);

    emptyList();
    // loadObstacle restores the saved hp, while maxHp stays at kind 253's full 2500.
    list->loadObstacle(253, 1234.5f, 34.0f, -116.0f);
    const CCEnemy_0* s = list->activeEnemies.back();
    EXPECT_EQ(s->kind, 253);
    EXPECT_FLOAT_EQ(s->hp, 1234.5f);
    EXPECT_FLOAT_EQ(s->maxHp, 2500.0f);
    EXPECT_FLOAT_EQ(s->x, 34.0f);
    EXPECT_FLOAT_EQ(s->y, -116.0f);
}

// On mission 56, resetLevel places at least three stones; a second resetLevel drops the extra
// walker, restores the same stones and sets lives to startLives[56].
TEST_F(EnemyList, TheBoardsStonesStandAtEveryLevelStart) {
    // The board's own stones come first, then those of the covered build sites.
    world->currentMission = 56;
    world->resetLevel();
    const std::size_t count = list->activeCount();
    ASSERT_GE(count, 3u);
    EXPECT_EQ(list->activeEnemies[0]->kind, 254);
    EXPECT_FLOAT_EQ(list->activeEnemies[0]->x, 192.0f);
    EXPECT_FLOAT_EQ(list->activeEnemies[2]->y, -46.0f);
    EXPECT_TRUE(list->noGroundEnemies());
    walker(0);
    world->resetLevel();
    EXPECT_EQ(list->activeCount(), count);
    EXPECT_EQ(world->lives, world->startLives[56]);
}

// enterFastMode halves the frame durations of looks 0..9 only, both through drawnFrame and in
// frames[0][0], and sets each pooled enemy's speedFactor to 2; leaveFastMode restores both.
TEST_F(EnemyList, FastModeQuickensLooksZeroToNineOnly) {
    const float before[2] = {world->enemyKinds[9]->drawnFrame(0)->duration,
                             world->enemyKinds[10]->drawnFrame(0)->duration};
    list->enterFastMode();
    EXPECT_FLOAT_EQ(world->enemyKinds[9]->drawnFrame(0)->duration, before[0] / 2);
    EXPECT_FLOAT_EQ(world->enemyKinds[9]->frames[0][0]->duration, before[0] / 2);
    EXPECT_FLOAT_EQ(world->enemyKinds[10]->drawnFrame(0)->duration, before[1]);
    EXPECT_FLOAT_EQ(list->pool.front()->speedFactor, 2.0f);
    list->leaveFastMode();
    EXPECT_FLOAT_EQ(world->enemyKinds[9]->drawnFrame(0)->duration, before[0]);
    EXPECT_FLOAT_EQ(list->pool.front()->speedFactor, 1.0f);
}

// Mission 0's first site list, with one built tower of class `kind` reaching (x, y).
CCActiveTower* buildTowerAt(CCGameWorld& w, int32_t kind, float x, float y, float range) {
    // Takes the first site of mission 0's first tower list, marks it built with the given class,
    // and places that class's range circle at (x, y) with the given radius.
    CCActiveTower* site = w.towerListOf(0)->sites().front();
    site->built = 1;
    site->kind = kind;
    CCModel2DTower* t = site->towerOfClass(kind);
    t->rangeCircle->setCentre(x, y);
    t->rangeCircle->setRadius(range);
    return site;
}

TEST_F(EnemyList, AClickSelectsTheFirstEnemyUnderItAndLocksTheTowersInRange) {
    CCEnemy_0* first = walker(0);
    CCEnemy_0* second = walker(1);  // on the same spot, later in the list
    // A tower at the road's start (-347, 185) with range 100 reaches both walkers standing there.
    CCActiveTower* site = buildTowerAt(*world, 0, -347.0f, 185.0f, 100.0f);
    CCActiveTowerList* sites = world->towerListOf(0);

    sites->clickX = -347.0f + 20.0f;  // on the edge of the 40 x 40 box: outside
    sites->clickY = 185.0f;
    // pickEnemy returns 1 when the click hits an enemy and 0 when it hits none.
    EXPECT_EQ(list->pickEnemy(0.0f), 0);
    EXPECT_EQ(list->selected, nullptr);

    sites->clickX = -347.0f + 19.0f;
    // The first match in the list wins over second, which stands on the same spot.
    EXPECT_EQ(list->pickEnemy(0.0f), 1);
    EXPECT_EQ(list->selected, first);
    EXPECT_EQ(site->towerOfClass(0)->target, first);
    EXPECT_EQ(site->targetLocked, 1);
    (void)second;

    // The selected enemy dies: the locks go in that update, the selection in the next.
    first->hp = 0.0f;
    list->update(kFrame);
    EXPECT_EQ(site->targetLocked, 0);
    EXPECT_EQ(site->towerOfClass(0)->target, nullptr);
    EXPECT_EQ(list->selected, first);
    list->update(kFrame);
    EXPECT_EQ(list->selected, nullptr);
}

TEST_F(EnemyList, AClickOutOfRangeOrOnASlowingSiteUnlocks) {
    struct Row {
        int32_t kind;
        float range;
        bool locked;
    };
    // The walker stands at (-347, 185), 147 px from a tower at x -200, so only the range-200 row
    // reaches it and keeps its lock.
    for (const Row& r : {Row{0, 5.0f, false}, Row{3, 200.0f, true}, Row{1, 100.0f, false}}) {
        CCEnemy_0* e = walker(0);
        CCActiveTower* site = buildTowerAt(*world, r.kind, -200.0f, 185.0f, r.range);
        site->targetLocked = 1;
        world->towerListOf(0)->clickX = e->x;
        world->towerListOf(0)->clickY = e->y;
        EXPECT_EQ(list->pickEnemy(0.0f), 1);
        EXPECT_EQ(site->targetLocked, r.locked ? 1 : 0) << r.kind << " " << r.range;
        emptyList();
        // The site is unbuilt so the next row's buildTowerAt sets it up afresh.
        site->built = 0;
    }
}

TEST_F(EnemyList, TheMarkerPulsesWhileItsEnemyLives) {
    CCEnemy_0* e = walker(0);
    list->selected = e;
    // 0.025 a frame: about forty frames up to full opacity, forty back down.
    int frames = 0;
    // markerStep is 1 while the alpha rises and -1 while it falls; each loop is capped at 100
    // frames.
    while (list->markerStep == 1 && frames < 100) {
        list->update(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames, 40, 2);
    EXPECT_NEAR(list->markerAlpha, 1.0f, 0.03f);
    frames = 0;
    while (list->markerStep == -1 && frames < 100) {
        list->update(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames, 40, 2);
    // The enemy lives, so it is still selected after a full pulse.
    EXPECT_EQ(list->selected, e);
}

}  // namespace
