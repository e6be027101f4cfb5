/*
 * Tests the explosion manager and its particle list, each test in a fresh EffectsWorld: spawn,
 * burst and flicker create particles, and update moves them, ages them and retires them. The spawn
 * test pins the random draws of each kind. It seeds the generator, peeks at the values it will
 * produce, and then checks both the particle's fields and the generator's state after the spawn.
 * The other tests follow single particles through a few updates of kFrame and compare speed,
 * position, scale and retirement with worked numbers. Particles are told apart by frameIndex and
 * by the x of the frame they show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "EffectsWorld.h"

namespace {

using effectstest::EffectsWorld;
using effectstest::kFrame;

// The next n values of the generator from its current state, leaving the state untouched.
std::vector<int> peekDraws(int n) {
    // The state is saved and restored so that the spawn that follows draws exactly the values
    // peeked here.
    const uint32_t saved = rng::state();
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(rng::rand());
    rng::setState(saved);
    return out;
}

// Gives the generator state after n draws without moving it; comparing it with the state after a
// spawn catches one draw too many or too few.
uint32_t stateAfter(int n) {
    const uint32_t saved = rng::state();
    for (int i = 0; i < n; ++i) rng::rand();
    const uint32_t after = rng::state();
    rng::setState(saved);
    return after;
}

// Each kind's draws at spawn, in order, and where each one lands.
TEST(Explosions, SpawnDrawsTheGeneratorInTheOrderOfEachKind) {
    using Check = std::function<void(const CCProExplosion_1&, const std::vector<int>&)>;
    // Each row holds a kind, how many values its spawn draws, and a check that maps each peeked
    // draw to the field it sets.
    struct Row {
        int32_t kind;
        int draws;
        Check check;
    };
    const Row rows[] = {
        {6, 6,
         [](const CCProExplosion_1& p, const std::vector<int>& d) {
             EXPECT_FLOAT_EQ(p.angle, static_cast<float>(d[0] % 360));  // first heading: the travel
             // d[1] % 60 gives 0..59, so a kind-6 speed runs from 0.3 up to 5.9 + 0.3 = 6.2.
             EXPECT_FLOAT_EQ(p.speed, static_cast<float>(d[1] % 60) / 10.0f + 0.3f);
             EXPECT_FLOAT_EQ(p.heading, static_cast<float>(d[2] % 360));
             EXPECT_FLOAT_EQ(p.b, static_cast<float>(d[3] % 100) / 100.0f);
             EXPECT_FLOAT_EQ(p.g, static_cast<float>(d[4] % 100) / 100.0f);
             EXPECT_FLOAT_EQ(p.r, static_cast<float>(d[5] % 100) / 100.0f);
             // The velocity comes from the first draw in degrees times pi/180 and from the drawn
             // speed, so it points along angle and not along heading.
             EXPECT_NEAR(p.vx, std::cos(p.angle * 0.017453292f) * p.speed, 1e-5);
             EXPECT_NEAR(p.vy, std::sin(p.angle * 0.017453292f) * p.speed, 1e-5);
             EXPECT_FLOAT_EQ(p.a, 1.0f);
             EXPECT_FLOAT_EQ(p.maxAge, 2.5f);
             EXPECT_FLOAT_EQ(p.scaleX, 0.9f);
         }},
        {11, 3,
         [](const CCProExplosion_1& p, const std::vector<int>& d) {
             EXPECT_FLOAT_EQ(p.angle, static_cast<float>(d[0] % 360));
             // Kind 11 draws d % 3, which leaves speeds of only 0.3, 0.4 or 0.5.
             EXPECT_FLOAT_EQ(p.speed, static_cast<float>(d[1] % 3) / 10.0f + 0.3f);
             EXPECT_FLOAT_EQ(p.heading, static_cast<float>(d[2] % 360));
             EXPECT_FLOAT_EQ(p.scaleX, 0.0f);
             EXPECT_FLOAT_EQ(p.a, 0.6f);
         }},
        {103, 2,
         [](const CCProExplosion_1& p, const std::vector<int>& d) {
             EXPECT_FLOAT_EQ(p.heading, static_cast<float>(d[0] % 360));
             EXPECT_FLOAT_EQ(p.spin, static_cast<float>(d[1] % 360));
             EXPECT_FLOAT_EQ(p.vx, 0.0f);
             EXPECT_FLOAT_EQ(p.scaleX, 0.6f);
         }},
        {505, 1,
         [](const CCProExplosion_1& p, const std::vector<int>& d) {
             EXPECT_FLOAT_EQ(p.heading, static_cast<float>(d[0] % 360));
             EXPECT_FLOAT_EQ(p.r, 1.0f);
             EXPECT_FLOAT_EQ(p.g, 0.3f);
             EXPECT_FLOAT_EQ(p.b, 0.8f);
             EXPECT_FLOAT_EQ(p.a, 0.8f);
             EXPECT_FLOAT_EQ(p.maxAge, 0.1f);
         }},
    };
    EffectsWorld fx;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        // Each row gets its own seed, and both the peek and stateAfter start from this state
        // before the spawn uses it.
        rng::setState(12345u + static_cast<uint32_t>(row.kind));
        const std::vector<int> d = peekDraws(row.draws);
        const uint32_t after = stateAfter(row.draws);
        // The new particle is taken as the last one in the active list, at (10, 20) with frame
        // index 3.
        fx.explosions().spawn(10, 20, row.kind, 3);
        ASSERT_FALSE(fx.particles().particles().empty());
        const CCProExplosion_1& p = *fx.particles().particles().back();
        EXPECT_EQ(rng::state(), after) << "draws one value too many or too few";
        EXPECT_EQ(p.kind, row.kind);
        EXPECT_EQ(p.frameIndex, 3);
        EXPECT_FLOAT_EQ(p.posX, 10.0f);
        EXPECT_FLOAT_EQ(p.posY, 20.0f);
        row.check(p, d);
    }

    // A flame's update draws its new colour in the order red, green, blue.
    CCProExplosion_1& flame = *fx.particles().particles()[2];
    // The peek starts from the state the last spawn left; the test requires this update's first
    // three draws to be particle 2's colour.
    const std::vector<int> d = peekDraws(3);
    fx.particles().update(kFrame);
    EXPECT_FLOAT_EQ(flame.r, static_cast<float>(d[0] % 100) / 100.0f);
    EXPECT_FLOAT_EQ(flame.g, static_cast<float>(d[1] % 100) / 100.0f);
    EXPECT_FLOAT_EQ(flame.b, static_cast<float>(d[2] % 100) / 100.0f);
}

// Thirty rounds of burst make 30 x 41 = 1230 fragments, and their frame indices are tallied across
// all rounds.
TEST(Explosions, BurstIsFortyOneFragmentsThatNeverUseTheSecondFrame) {
    EffectsWorld fx;
    int frameCount[11] = {};
    for (int round = 0; round < 30; ++round) {
        fx.explosions().burst(5, -5);
        ASSERT_EQ(fx.particles().particles().size(), 41u);
        for (const CCProExplosion_1* p : fx.particles().particles()) {
            EXPECT_EQ(p->kind, 6);
            ++frameCount[p->frameIndex];
        }
        // Reset and then one update empties the list, so every round is counted from zero.
        fx.explosions().reset();
        fx.explosions().update(kFrame);
    }
    EXPECT_EQ(frameCount[1], 0);
    EXPECT_EQ(frameCount[10], 0);
    // The draws that would have been frame 1 show frame 0: it comes up about twice as often.
    int others = 0;
    // Frames 2..9 taken together; others / 8 is their mean count per frame.
    for (int i = 2; i < 10; ++i) others += frameCount[i];
    // Frame 0 must beat 1.5 times that mean. If frame 0 gets 2/10 of the draws and each of frames
    // 2..9 gets 1/10, then from 1230 fragments others is about 984, the bound is 123 * 3 / 2 =
    // 184, and frame 0 is about 246.
    EXPECT_GT(frameCount[0], others / 8 * 3 / 2);
}

// Initial speed 0.3: the first update slows it to 0.1 and moves it 0.1 along its heading, the
// second to -0.1 and moves it back, the third ends it, keeps -0.1 and moves it back again.
TEST(Explosions, AFragmentSlowsReversesAndEndsOnItsThirdUpdate) {
    EffectsWorld fx;
    fx.explosions().spawn(0, 0, 6, 0);
    CCProExplosion_1& p = *fx.particles().particles()[0];
    // The drawn speed and heading are overwritten; heading 0 keeps all the motion on x.
    p.speed = 0.3f;
    p.heading = 0.0f;
    const struct {
        float speed, posX;
        int32_t alive;
    } steps[] = {{0.1f, 0.1f, 1}, {-0.1f, 0.0f, 1}, {-0.1f, -0.1f, 0}};
    for (const auto& s : steps) {
        fx.particles().update(kFrame);
        EXPECT_NEAR(p.speed, s.speed, 1e-6);
        EXPECT_NEAR(p.posX, s.posX, 1e-6);
        EXPECT_NEAR(p.posY, 0.0f, 1e-6);
        EXPECT_EQ(p.alive, s.alive);
    }
    EXPECT_TRUE(fx.particles().particles().empty());
    // The retired particle goes back to the pool, so all 120 are free again.
    EXPECT_EQ(fx.particles().pooledCount(), 120u);
}

// Kind 505 keeps its height at 0.8 while its width falls by 0.01 each update; with maxAge 0.1 s at
// 1/60 s per update, six updates keep it.
TEST(Explosions, AFlashShrinksInWidthAndEndsOnceOlderThanATenthOfASecond) {
    EffectsWorld fx;
    fx.explosions().spawn(10, 20, 505, 3);
    const CCProExplosion_1& p = *fx.particles().particles()[0];
    EXPECT_FLOAT_EQ(p.explosionFrames[p.frameIndex]->x, 4.0f);  // explosion_4
    for (int n = 1; n <= 6; ++n) {
        fx.particles().update(kFrame);
        ASSERT_EQ(fx.particles().particles().size(), 1u) << n;
        // After n updates the width is 0.8 - 0.01 n, for example 0.74 after six.
        EXPECT_NEAR(p.scaleX, 0.8f - 0.01f * static_cast<float>(n), 1e-5);
        EXPECT_FLOAT_EQ(p.scaleY, 0.8f);
    }
    fx.particles().update(kFrame);  // 7/60 s > 0.1 s
    EXPECT_TRUE(fx.particles().particles().empty());
}

// After the world's rng::reset, flicker makes four particles whose frame indices come out as 2, 6,
// 9 and 2.
TEST(Explosions, AFlameLivesUntilItsScaleIsGone) {
    EffectsWorld fx;
    fx.explosions().flicker(0, 0);
    ASSERT_EQ(fx.particles().particles().size(), 4u);
    const int variants[4] = {2, 6, 9, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fx.particles().particles()[i]->frameIndex, variants[i]);
    // 0.6 in steps of 0.01 in floats: about sixty updates, then the one that finds it gone.
    int updates = 0;
    // The cap of 100 stops a particle that never retires from hanging the test; the upper bound
    // then fails instead.
    while (!fx.particles().particles().empty() && updates < 100) {
        fx.particles().update(kFrame);
        ++updates;
    }
    EXPECT_GE(updates, 60);
    EXPECT_LE(updates, 62);
}

}  // namespace
