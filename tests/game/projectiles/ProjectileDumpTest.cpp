/*
 * Checks that dumpProjectiles gives the active count of each of the twelve lists and, for each
 * bolt and beam, its list, its tower's site number and its target's index.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProjectileWorld.h"
#include "app/StateDumpParts.h"

using projectiletest::ProjectileWorld;

namespace {

class Dump : public ::testing::Test, public ProjectileWorld {};

TEST_F(Dump, CountsEveryListAndNamesTheTowerAndTargetOfBoltsAndBeams) {
    enemy(0, -60.0f, 0.0f);
    CCEnemy_0* target = enemy(0, 60.0f, 0.0f);
    build(0, -200.0f, 0.0f);
    CCModel2DTower* electric = build(4, 0.0f, 0.0f);   // site 2
    CCModel2DTower* laser = build(11, 0.0f, 40.0f);    // site 3
    bolts(4).fire(0, 0.0f, 0.0f, target, electric, 1);
    beams(11).fire(0, 0.0f, 40.0f, nullptr, laser);
    shots(9).fire(0, 0.0f, 0.0f, target);
    shots(9).fire(0, 0.0f, 0.0f, target);

    nlohmann::ordered_json out;
    dumpProjectiles(out, *w);
    const auto& p = out["projectiles"];
    EXPECT_EQ(p["active"], nlohmann::ordered_json({0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 1}));
    ASSERT_EQ(p["bolts"].size(), 1u);
    EXPECT_EQ(p["bolts"][0]["list"], 4);
    // build numbers sites from 1 in call order, so the Electric tower, built second, is site 2;
    // the target, spawned second, is enemy 1.
    EXPECT_EQ(p["bolts"][0]["tower"], 2);
    EXPECT_EQ(p["bolts"][0]["target"], 1);
    ASSERT_EQ(p["beams"].size(), 1u);
    EXPECT_EQ(p["beams"][0]["tower"], 3);
    // A beam fired with a null target is dumped with target -1.
    EXPECT_EQ(p["beams"][0]["target"], -1);
}

}  // namespace
