/*
 * Checks dumpEffects against the exact JSON it writes for one burst, one money popup and two
 * rewards: the counts of explosions, popups and rewards, then each reward's x, y and type in the
 * order spawned.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EffectsWorld.h"
#include "app/StateDumpParts.h"

namespace {

TEST(EffectsDump, CountsWhatIsActiveAndListsEachRewardWithPlaceAndType) {
    effectstest::EffectsWorld fx;
    fx.explosions().burst(0, 0);
    fx.popups().spawn(3, 1, 2);
    fx.rewards().spawn(1, 12.5f, -40);
    fx.rewards().spawn(0, -3, 7);
    nlohmann::ordered_json out;
    dumpEffects(out, *fx.world);
    const auto expected = nlohmann::ordered_json::parse(R"({"effects": {
        "explosions": 41, "moneyPopups": 1, "rewardCount": 2,
        "rewards": [{"x": 12.5, "y": -40.0, "type": 1}, {"x": -3.0, "y": 7.0, "type": 0}]}})");
    EXPECT_EQ(out, expected);
}

}  // namespace
