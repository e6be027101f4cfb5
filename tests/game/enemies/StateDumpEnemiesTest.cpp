/*
 * Checks that dumpEnemies writes one JSON entry for each enemy in play, in list order, with its
 * kind, place, hit points, slow and stun state and waypoint, and then the active and pooled counts
 * of the list.
 */
#include <gtest/gtest.h>

#include "EnemyTestWorld.h"
#include "app/StateDumpParts.h"

namespace {

using EnemyDump = EnemyWorld;

TEST_F(EnemyDump, ListsEveryEnemyInPlayAndTheCounters) {
    CCEnemy_0* e = walker(100);
    e->hp = 1234.5678f;
    e->slowLevel = 2;
    stone(251, 5.0f, -6.0f);
    nlohmann::ordered_json out;
    dumpEnemies(out, *world);
    ASSERT_EQ(out["enemies"].size(), 2u);
    const auto& first = out["enemies"][0];
    EXPECT_EQ(first["kind"], 100);
    EXPECT_EQ(first["x"], -347.0);
    // The hit points come back rounded to three decimals: 1234.5678 is expected as 1234.568.
    EXPECT_EQ(first["hp"], 1234.568);
    EXPECT_EQ(first["maxHp"], 5000.0);
    EXPECT_EQ(first["slowLevel"], 2);
    EXPECT_EQ(first["stunned"], 0);
    EXPECT_EQ(first["waypointIndex"], 1);
    EXPECT_EQ(out["enemies"][1]["y"], -6.0);
    EXPECT_EQ(out["enemyCount"]["active"], 2);
    EXPECT_EQ(out["enemyCount"]["pooled"], 598);
}

}  // namespace
