#include <gtest/gtest.h>

#include "game/projectiles/ProjectileWorld.h"
#include "game/towers/CombatResolver.h"
#include "game/towers/TargetPriority.h"

using projectiletest::kFrame;
using projectiletest::ProjectileWorld;

namespace {

class TargetPriority : public ::testing::Test, public ProjectileWorld {
protected:
    void run() { w->combat->runCombat(kFrame); }

    // Three walkers in range of a tower at the origin, each the pick of some priority:
    // the leader (furthest along, farthest away), the tank (least far along, most hit points)
    // and the near one (nearest the tower).
    struct Road {
        CCEnemy_0* leader;
        CCEnemy_0* tank;
        CCEnemy_0* nearOne;
    };
    Road road() {
        return {enemy(0, 0.0f, 70.0f, 100.0f, 100.0f), enemy(1, -50.0f, 0.0f, 10.0f, 900.0f),
                enemy(2, 20.0f, 0.0f, 50.0f, 300.0f)};
    }
};

TEST_F(TargetPriority, EachPriorityPicksItsWalkerForEveryClassThatAims) {
    std::size_t built[2] = {0, 0};  // sites placed so far in each family's list
    for (int32_t cls : {0, 1, 3, 6, 7, 9}) {
        CCModel2DTower* tower = build(cls, 0.0f, 0.0f);
        BuildSite* site = siteOf(cls, built[cls < 6 ? 0 : 1]++);
        const Road r = road();
        // the Slower and Ice rule: the least slowed
        r.leader->slowTimer = 1.0f;
        r.tank->slowTimer = 2.0f;
        r.nearOne->slowTimer = 0.5f;
        const bool slows = cls == 1 || cls == 7;
        const struct {
            int32_t priority;
            CCEnemy_0* expected;
        } rows[] = {
            {priority::kClassRule, slows ? r.nearOne : r.leader},
            {priority::kFirst, r.leader},
            {priority::kLast, r.tank},
            {priority::kStrongest, r.tank},
            {priority::kClosest, r.nearOne},
        };
        for (const auto& row : rows) {
            site->targetPriority = row.priority;
            tower->target = nullptr;
            run();
            EXPECT_EQ(tower->target, row.expected) << "class " << cls << ", priority " << row.priority;
            // the choice holds: the current target meets the others with its present values
            run();
            EXPECT_EQ(tower->target, row.expected) << "class " << cls << ", priority " << row.priority;
        }
        w->enemyList->clear();
        w->enemyList->update(1.0f);
    }
}

TEST_F(TargetPriority, TheClassFiltersHoldUnderEveryPriority) {
    CCModel2DTower* slower = build(1, 0.0f, 0.0f);
    siteOf(1, 0)->targetPriority = priority::kStrongest;
    stone(255, 10.0f, 0.0f);           // 5 000 hit points
    enemy(200, 0.0f, 20.0f, 0.0f, 5000.0f);
    CCEnemy_0* walker = enemy(0, -30.0f, 0.0f, 5.0f, 50.0f);
    run();
    EXPECT_EQ(slower->target, walker) << "a Slower never aims at stones or kinds from 200";
}

TEST_F(TargetPriority, TheLockOverridesEveryPriorityAndAStoneGivesWayToAWalker) {
    CCModel2DTower* gun = build(0, 0.0f, 0.0f);
    BuildSite* site = siteOf(0, 0);
    const Road r = road();
    site->targetPriority = priority::kStrongest;
    gun->target = r.leader;
    site->targetLocked = 1;
    run();
    EXPECT_EQ(gun->target, r.leader) << "the player's lock holds";

    // A tower shooting a stone for want of walkers turns to the first walker in range, even
    // under a priority the stone would win (Last: a stone has walked nowhere).
    w->enemyList->clear();
    w->enemyList->update(1.0f);
    site->targetLocked = 0;
    site->targetPriority = priority::kLast;
    CCEnemy_0* rock = stone(250, 30.0f, 0.0f);
    run();
    ASSERT_EQ(gun->target, rock);
    CCEnemy_0* walker = enemy(0, 0.0f, 40.0f, 80.0f);
    run();
    EXPECT_EQ(gun->target, walker);
}

TEST(TargetPriorityCycle, TheMenuCyclesThroughEveryPriorityAndBackAndTheFileNamesReadBack) {
    int32_t p = priority::kClassRule;
    for (int32_t expected : {1, 2, 3, 4, 0}) {
        p = priority::next(p);
        EXPECT_EQ(p, expected);
    }
    EXPECT_EQ(priority::next(17), priority::kClassRule);
    for (int32_t q = 0; q < priority::kCount; ++q) EXPECT_EQ(priority::fromFileName(priority::fileName(q)), q);
    EXPECT_EQ(priority::fromFileName("Strongest"), -1);
    EXPECT_EQ(priority::fromFileName(nullptr), -1);
}

}  // namespace
