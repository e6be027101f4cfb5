#include <gtest/gtest.h>

#include "ProjectileWorld.h"
#include "support/GLContext.h"

using projectiletest::ProjectileWorld;

namespace {

// Bolts and beams are rebuilt while they are drawn, and building draws from the game's one
// generator: a drawn frame must take exactly the numbers of the strips it builds, or the same
// script would no longer give the same game.
class Drawing : public ::testing::Test, public ProjectileWorld {
protected:
    void SetUp() override {
        if (!testsupport::ensureGLContext()) GTEST_SKIP() << "no display";
    }
    // Draws taken by drawing list i once.
    int drawsOf(int32_t list) {
        rng::reset();
        w->bulletLists[list]->draw();
        const uint32_t after = rng::state();
        rng::reset();
        int n = 0;
        while (rng::state() != after && n < 100000) {
            rng::rand();
            ++n;
        }
        return n;
    }
};

TEST_F(Drawing, EachBoltAndBeamTakesTheNumbersOfItsStrips) {
    CCEnemy_0* e = enemy(0, 0.0f, -100.0f);
    CCModel2DTower* lightning = build(10, 0.0f, 0.0f);
    CCModel2DTower* electric = build(4, 0.0f, 0.0f);
    CCModel2DTower* laserA = build(5, 0.0f, 0.0f);
    CCModel2DTower* laserB = build(11, 0.0f, 0.0f);
    bolts(10).fire(0, 0.0f, 0.0f, e, lightning, 1);
    bolts(4).fire(0, 0.0f, 0.0f, e, electric, 1);
    beams(5).fire(0, 0.0f, 0.0f, e, laserA);
    beams(11).fire(0, 0.0f, 0.0f, e, laserB);
    shots(0).fire(0, 0.0f, 0.0f, e);

    EXPECT_EQ(drawsOf(10), 8 + 2 + 17);   // the straight beam, then the bolt to 100 px
    EXPECT_EQ(drawsOf(4), 2 + 47);        // 47 steps of 2 px before the last 4
    EXPECT_EQ(drawsOf(5), 2 + 210);       // 1064 px in steps of 5
    EXPECT_EQ(drawsOf(11), 2 * (2 + 105));  // two strands of 1596 px in steps of 15
    EXPECT_EQ(drawsOf(0), 0);             // shots draw nothing from the generator
    EXPECT_EQ(drawsOf(2), 0);

    // A bolt whose target left play this frame lives until its next tick and is drawn to
    // where the target was last, taking the same numbers.
    e->active = 0;
    EXPECT_EQ(drawsOf(10), 8 + 2 + 17);
    EXPECT_EQ(drawsOf(4), 2 + 47);
}

}  // namespace
