#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/CCModel2DEnemy.h"
#include "game/projectiles/CCModel2DBullet.h"
#include "objects/Random.h"

namespace {

// A projectile at the origin aimed at a point straight below it, so that the placed strips
// keep the coordinates they were built in (the turn is a whole 360 degrees).
struct BoltRig {
    explicit BoltRig(float distance) : enemy(nullptr) {
        enemy.x = 0.0f;
        enemy.y = -distance;
        bullet.x = bullet.y = 0.0f;
        bullet.speed = 6.0f;
        bullet.target = &enemy;
        bullet.homeOn(enemy.x, enemy.y);
    }
    // Draws made by `build` from a fresh generator.
    template <class Build>
    int drawsOf(Build build) {
        rng::reset();
        build();
        const uint32_t after = rng::state();
        rng::reset();
        int n = 0;
        while (rng::state() != after && n < 10000) {
            rng::rand();
            ++n;
        }
        return n;
    }
    CCModel2DEnemy enemy;
    CCModel2DBullet bullet;
};

TEST(BulletModel, HomingSnapsOnlyOnPositiveStepsLongerThanTheDistance) {
    struct Row {
        float tx, ty;
        bool arrives;
    } rows[] = {
        {3.0f, 4.0f, true},      // up and to the right, closer than one step of 10
        {-3.0f, -4.0f, false},   // down and to the left: never snapped, however close
        {30.0f, 40.0f, false},   // up and to the right but further than a step
    };
    for (const Row& r : rows) {
        CCModel2DBullet b;
        b.x = b.y = 0.0f;
        b.speed = 10.0f;
        EXPECT_EQ(b.homeOn(r.tx, r.ty), r.arrives) << r.tx;
        EXPECT_NEAR(b.distanceToTarget, std::hypot(r.tx, r.ty), 1e-4f);
        if (r.arrives) {
            EXPECT_EQ(b.x, r.tx);
            EXPECT_EQ(b.y, r.ty);
            EXPECT_EQ(b.vx, 0.0f);
            EXPECT_EQ(b.vy, 0.0f);
        } else {
            EXPECT_EQ(b.x, 0.0f);
            EXPECT_NEAR(b.vx, r.tx / std::hypot(r.tx, r.ty) * 10.0f, 1e-4f);
            EXPECT_NEAR(b.vy, r.ty / std::hypot(r.tx, r.ty) * 10.0f, 1e-4f);
        }
    }
    CCModel2DBullet b;
    b.speed = 10.0f;
    b.speedFactor = 2.0f;
    b.x = b.y = 0.0f;
    b.homeOn(-100.0f, 0.0f);
    EXPECT_NEAR(b.angle, 180.0f, 1e-4f);
    EXPECT_NEAR(b.vx, -20.0f, 1e-4f);
    b.setHeading(90.0f);
    EXPECT_NEAR(b.vy, 10.0f, 1e-4f);  // a set heading takes the plain speed
}

// The jagged Lightning strip steps 5 px at a time while more than 10 px are left after the
// step, then closes on the target; to 100 px that is 17 steps and a closing quad of 10 px,
// to just over 100 px one step more.
TEST(BulletModel, LightningBoltStepsFivePixelsAndEndsOnTheTarget) {
    struct Row {
        float distance;
        int jitteredSteps;
    } rows[] = {{100.0f, 17}, {101.0f, 18}, {12.0f, 0}};
    for (const Row& r : rows) {
        BoltRig rig(r.distance);
        const int draws = rig.drawsOf([&] { rig.bullet.buildBolt(); });
        const CCModel2DBullet& b = rig.bullet;
        ASSERT_EQ(b.boltQuadCount, r.jitteredSteps + 2) << r.distance;
        EXPECT_EQ(draws, 2 + r.jitteredSteps);
        // Quad 0 starts 4 px wide on the projectile.
        EXPECT_NEAR(b.boltCore[0].px[0], -2.0f, 1e-3f);
        EXPECT_NEAR(b.boltCore[0].px[1], 2.0f, 1e-3f);
        EXPECT_NEAR(b.boltCore[0].py[0], 0.0f, 1e-3f);
        for (int i = 0; i <= r.jitteredSteps; ++i) {
            const BulletQuad& q = b.boltCore[i];
            EXPECT_NEAR(q.py[2], -5.0f * static_cast<float>(i + 1), 1e-3f) << i;
            EXPECT_NEAR(q.px[3] - q.px[2], 6.0f, 1e-3f);
            if (i > 0) {
                EXPECT_LE(std::fabs(q.px[2] - q.px[0]), 9.0f + 1e-3f);
                EXPECT_NEAR(q.px[0], b.boltCore[i - 1].px[2], 1e-3f);  // the strip is joined
            }
        }
        const BulletQuad& last = b.boltCore[r.jitteredSteps + 1];
        EXPECT_NEAR(last.py[2], -r.distance, 1e-3f);
        EXPECT_NEAR(last.px[2], -2.0f, 1e-3f);
        EXPECT_NEAR(last.px[3], 2.0f, 1e-3f);
        // The glows widen by 4 and 8 px, except on the projectile itself.
        EXPECT_NEAR(b.boltGlow2[0].px[0], -2.0f, 1e-3f);
        EXPECT_NEAR(b.boltGlow2[r.jitteredSteps + 1].px[3], 10.0f, 1e-3f);
    }
}

TEST(BulletModel, StraightBeamAlwaysHasFiveQuadsOfGrowingSegments) {
    for (float distance : {3.0f, 7.9f, 60.0f, 150.0f}) {
        BoltRig rig(distance);
        const int draws = rig.drawsOf([&] { rig.bullet.buildBeam(); });
        EXPECT_EQ(draws, 8) << distance;
        const BulletQuad* q = rig.bullet.beamCore;
        EXPECT_NEAR(q[0].py[2], -10.0f, 1e-3f);
        float previous = 0.0f;
        for (int i = 1; i <= 3; ++i) {
            const float segment = q[i].py[0] - q[i].py[2];
            EXPECT_GT(segment, previous) << distance << " segment " << i;
            previous = segment;
        }
        EXPECT_NEAR(q[4].py[2], -distance, 1e-3f);
        EXPECT_NEAR(rig.bullet.beamGlow2[2].px[3] - rig.bullet.beamGlow2[2].px[2], 46.0f, 1e-3f);
    }
}

TEST(BulletModel, ElectricSparkWandersWithinItsBandAndFillsNoMoreThanAStrip) {
    for (float distance : {130.0f, 500.0f}) {
        BoltRig rig(distance);
        rig.bullet.buildSparkBolt();
        const CCModel2DBullet& b = rig.bullet;
        const int n = b.boltQuadCount;
        ASSERT_GE(n, 2);
        ASSERT_LE(n, CCModel2DBullet::kBoltQuads);
        for (int i = 1; i < n - 1; ++i) {
            EXPECT_NEAR(b.boltCore[i].py[0] - b.boltCore[i].py[2], 2.0f, 1e-3f);
            EXPECT_GE(b.boltCore[i].px[2] + 5.0f, -9.0f);
            EXPECT_LE(b.boltCore[i].px[2] + 5.0f, 9.0f);
        }
        EXPECT_NEAR(b.boltCore[n - 1].py[2], -distance, 1e-3f);
        // The glows widen by 10 and 20 px a side, 5 and 10 at the target.
        EXPECT_NEAR(b.boltGlow2[n - 1].px[3], 15.0f, 1e-3f);
        EXPECT_NEAR(b.boltGlow2[0].px[0], -22.0f, 1e-3f);
    }
    BoltRig rig(130.0f);
    rig.bullet.buildSparkBolt();
    EXPECT_EQ(rig.bullet.boltQuadCount, 64);  // 62 steps of 2 px between the two ends
}

}  // namespace
