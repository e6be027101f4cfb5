/*
 * Tests the reward list, and in one shared test the capacity and reset of all three effect lists.
 * A reward waits about a second and then pays into world->money, sets rewardSound and raises a
 * money pop-up at its own spot, with the picture for the amount paid. After reset, the next update
 * retires every reward but still pays one whose second runs out in that update. Each test builds
 * its own EffectsWorld; the pool test drives every list through the same spawn, reset and update
 * sequence.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "EffectsWorld.h"

namespace {

using effectstest::EffectsWorld;
using effectstest::kFrame;

// Type 0 pays 3 and type 1 pays 10. The pop-up picture is rewardImages[2] or [4], the frames the
// pop-up list uses for amounts 3 and 10.
TEST(Rewards, ABonusPaysOnceOnTheFirstUpdateAfterOneSecond) {
    for (const auto& [type, paid] : {std::pair{0, 3}, std::pair{1, 10}}) {
        SCOPED_TRACE(type);
        EffectsWorld fx;
        fx.world->money = 100;
        fx.rewards().spawn(type, 100, 50);
        int updates = 0;
        // The loop runs until money changes, capped at 200 updates; while nothing is paid,
        // rewardSound must stay 0.
        while (fx.world->money == 100 && updates < 200) {
            fx.rewards().update(kFrame);
            ++updates;
            if (fx.world->money == 100) {
                EXPECT_EQ(fx.world->rewardSound, 0);
            }
        }
        EXPECT_EQ(updates, 61);  // 61/60 s is the first step past one second
        EXPECT_EQ(fx.world->money, 100 + paid);
        EXPECT_EQ(fx.world->rewardSound, 1);
        EXPECT_TRUE(fx.rewards().rewards().empty());
        ASSERT_EQ(fx.popups().popups().size(), 1u);
        const CCAddMoney& popup = *fx.popups().popups()[0];
        EXPECT_EQ(popup.frameList->frames[0]->image, fx.world->rewardImages[type == 0 ? 2 : 4]);
        EXPECT_FLOAT_EQ(popup.x, 100.0f);
        EXPECT_FLOAT_EQ(popup.y, 50.0f);
        // Two more seconds of updates must not pay a second time.
        for (int n = 0; n < 120; ++n) fx.rewards().update(kFrame);
        EXPECT_EQ(fx.world->money, 100 + paid);
    }
}

// Level start: everything goes on the next update, but a bonus whose second runs out in that
// very update is still paid.
TEST(Rewards, AfterResetTheNextUpdateRetiresAllAndADueBonusStillPays) {
    EffectsWorld fx;
    fx.world->money = 0;
    fx.rewards().spawn(1, 0, 0);
    // Half a second gone for the type-1 reward. The 0.6 s update after the reset takes it past one
    // second, so it pays 10, while the new type-0 reward, only 0.6 s old, goes unpaid.
    fx.rewards().update(0.5f);
    fx.rewards().spawn(0, 10, 10);
    fx.rewards().reset();
    fx.rewards().update(0.6f);
    EXPECT_TRUE(fx.rewards().rewards().empty());
    // All 30 rewards are back in the pool.
    EXPECT_EQ(fx.rewards().pooledCount(), 30u);
    EXPECT_EQ(fx.world->money, 10);
}

TEST(Rewards, ARewardOutsideThePlayfieldGoesWithoutPaying) {
    EffectsWorld fx;
    fx.world->money = 0;
    // A reward at x = 600 is retired on its first update without paying.
    fx.rewards().spawn(0, 600, 0);
    fx.rewards().update(kFrame);
    EXPECT_TRUE(fx.rewards().rewards().empty());
    EXPECT_EQ(fx.world->money, 0);
}

// Every pool: requests beyond its size change nothing; after reset and one update all of it
// is free again.
TEST(EffectPools, ExhaustedPoolsIgnoreRequestsAndResetFreesThemAll) {
    // Each row binds one list's capacity to its spawn, count, reset and update calls, so the same
    // sequence checks every pool.
    struct Row {
        const char* name;
        std::size_t capacity;
        std::function<void(EffectsWorld&)> spawn;
        std::function<std::size_t(EffectsWorld&)> active;
        std::function<void(EffectsWorld&)> reset;
        std::function<void(EffectsWorld&)> update;
    };
    const Row rows[] = {
        {"explosions", 120, [](EffectsWorld& f) { f.explosions().spawn(0, 0, 500, 0); },
         [](EffectsWorld& f) { return f.particles().particles().size(); },
         [](EffectsWorld& f) { f.explosions().reset(); }, [](EffectsWorld& f) { f.explosions().update(kFrame); }},
        {"pop-ups", 30, [](EffectsWorld& f) { f.popups().spawn(20, 0, 0); },
         [](EffectsWorld& f) { return f.popups().popups().size(); }, [](EffectsWorld& f) { f.popups().reset(); },
         [](EffectsWorld& f) { f.popups().update(kFrame); }},
        {"rewards", 30, [](EffectsWorld& f) { f.rewards().spawn(0, 0, 0); },
         [](EffectsWorld& f) { return f.rewards().rewards().size(); }, [](EffectsWorld& f) { f.rewards().reset(); },
         [](EffectsWorld& f) { f.rewards().update(kFrame); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EffectsWorld fx;
        // Five requests beyond capacity: the count must stop at capacity.
        for (std::size_t i = 0; i < row.capacity + 5; ++i) row.spawn(fx);
        EXPECT_EQ(row.active(fx), row.capacity);
        row.reset(fx);
        row.update(fx);
        EXPECT_EQ(row.active(fx), 0u);
        // Filling it to capacity again shows that every slot was freed.
        for (std::size_t i = 0; i < row.capacity; ++i) row.spawn(fx);
        EXPECT_EQ(row.active(fx), row.capacity);
    }

    // A burst with fewer free particles than fragments makes as many as are free.
    EffectsWorld fx;
    // One hundred kind-500 particles leave 20 of 120 free, so the 41-fragment burst makes only 20
    // and fills the pool.
    for (int i = 0; i < 100; ++i) fx.explosions().spawn(0, 0, 500, 0);
    fx.explosions().burst(0, 0);
    EXPECT_EQ(fx.particles().particles().size(), 120u);
}

}  // namespace
