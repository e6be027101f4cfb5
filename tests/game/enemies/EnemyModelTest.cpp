/*
 * Tests single enemies in the EnemyWorld fixture: walking along mission 0's road at normal and
 * fast speed, arriving at waypoints, stuns, slows, spinning stones, the health bar timeout, and
 * drawing scale and overlays. It also checks the enemykinds tables for wave scaling and kind
 * ranges. Positions are measured along the road's first run from (-347, 185) along +x. Drawing
 * tests flush the renderer, draw one enemy, then count vertices or measure the last quad.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyTestWorld.h"
#include "game/enemies/EnemyAnimationSet.h"
#include "game/enemies/EnemyKinds.h"
#include "graphics/GLRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using EnemyModel = EnemyWorld;

// Mission 0's road starts with a straight run along +x from (-347, 185) to (-159, 185).
TEST_F(EnemyModel, WalksThreeQuartersOfAPixelPerFrameAtSpeed45AndTwiceThatInFastMode) {
    // Speed 45 px/s at 1/60 s per update gives 0.75 px a frame, and fast mode doubles it to 1.5.
    struct Row {
        bool fast;
        float perFrame;
    };
    for (const Row& r : {Row{false, 0.75f}, Row{true, 1.5f}}) {
        if (r.fast) list->enterFastMode();
        CCEnemy_0* e = walker(0);
        for (int i = 0; i < 10; ++i) {
            const float x = e->x, progress = e->progress;
            list->update(kFrame);
            EXPECT_NEAR(e->x - x, r.perFrame, 1e-4f) << r.fast;
            EXPECT_NEAR(e->progress - progress, r.perFrame, 1e-4f);
            EXPECT_FLOAT_EQ(e->y, 185.0f);
        }
        EXPECT_FLOAT_EQ(e->angle, 0.0f);
        if (r.fast) list->leaveFastMode();
        emptyList();
    }
}

TEST_F(EnemyModel, AStepEqualToTheDistanceLandsOnTheWaypointAndArrivesOnlyInTheNextFrame) {
    // From x -174, speed 60 for 0.25 s is a 15 px step that lands exactly on the waypoint at -159.
    // Arrival, with waypointIndex 2 and the waypoint's rewardEligible flag, comes only in the next
    // update, which moves nothing.
    CCEnemy_0* e = walker(0);
    e->speed = 60.0f;  // 15 px in a quarter second
    e->x = -174.0f;
    list->update(0.25f);
    EXPECT_FLOAT_EQ(e->x, -159.0f);
    EXPECT_EQ(e->waypointIndex, 1);
    EXPECT_FLOAT_EQ(e->progress, 15.0f);

    list->update(0.25f);
    EXPECT_EQ(e->waypointIndex, 2);
    EXPECT_FLOAT_EQ(e->x, -159.0f);
    EXPECT_FLOAT_EQ(e->progress, 15.0f);  // the arriving step adds nothing
    EXPECT_EQ(e->rewardEligible, 1);      // the reached waypoint's flag

    // A step longer than what is left stops on the waypoint: the rest is dropped.
    e->x = -165.0f;
    // From x -165 only 6 px remain, less than the 15 px step, so the enemy stops on the waypoint
    // and reaches index 2 in this same update.
    e->waypointIndex = 1;
    list->update(0.25f);
    EXPECT_FLOAT_EQ(e->x, -159.0f);
    EXPECT_EQ(e->waypointIndex, 2);
}

TEST_F(EnemyModel, ABossIgnoresStunsButSlows) {
    struct Row {
        int32_t kind;
        int32_t stunned;
        int32_t slowLevel;
        float step;  // pixels in a quarter second
    };
    const Row rows[] = {
        {0, 1, 0, 0.0f},
        {0, 0, 1, 45 * 0.25f * 0.7f},
        {100, 1, 0, 15 * 0.25f},
        {100, 0, 1, 15 * 0.25f * 0.7f},
        {100, 1, 3, 15 * 0.25f * 0.6f},
    };
    for (const Row& r : rows) {
        CCEnemy_0* e = walker(r.kind);
        e->stunned = r.stunned;
        e->stunLevel = 5;
        e->slowLevel = r.slowLevel;
        const int32_t frame = e->frame;
        list->update(0.25f);
        EXPECT_NEAR(e->x - -347.0f, r.step, 1e-4f) << r.kind << " " << r.stunned << " " << r.slowLevel;
        EXPECT_NE(e->frame, frame) << "animation runs in every state";
        emptyList();
    }
}

// A level-1 stun lasts one second: four quarter-second updates keep it, and the fifth clears it
// but still does not move the enemy. A slow lasts six seconds the same way, and the first update
// past six seconds clears both the slow and its timer.
TEST_F(EnemyModel, AStunEndsAfterItsLevelsDurationAndASlowAfterSixSeconds) {
    CCEnemy_0* e = walker(0);
    e->stunned = 1;
    e->stunLevel = 1;  // one second
    for (int i = 0; i < 4; ++i) list->update(0.25f);
    EXPECT_EQ(e->stunned, 1);
    EXPECT_FLOAT_EQ(e->x, -347.0f);
    list->update(0.25f);  // the stun ends, but this frame still stands
    EXPECT_EQ(e->stunned, 0);
    EXPECT_FLOAT_EQ(e->x, -347.0f);

    e->slowLevel = 2;
    for (int i = 0; i < 6; ++i) list->update(1.0f);
    EXPECT_EQ(e->slowLevel, 2);
    list->update(0.01f);
    EXPECT_EQ(e->slowLevel, 0);
    EXPECT_FLOAT_EQ(e->slowTimer, 0.0f);
}

// Stone 250 starts with 800 hp and a reward of 20. Its spin grows 0.01 a turn, so 120 frames give
// 30 turns, or 60 in fast mode.
TEST_F(EnemyModel, ObstaclesSpinAndNeverMove) {
    struct Row {
        bool fast;
        float spin;  // after two seconds: a turn every fourth frame, or every second one
    };
    for (const Row& r : {Row{false, 0.30f}, Row{true, 0.60f}}) {
        if (r.fast) list->enterFastMode();
        CCEnemy_0* s = stone(250, 10.0f, 20.0f);
        EXPECT_FLOAT_EQ(s->hp, 800.0f);
        EXPECT_FLOAT_EQ(s->reward, 20.0f);
        for (int i = 0; i < 120; ++i) list->update(kFrame);
        EXPECT_NEAR(s->spin, r.spin, 1e-4f) << r.fast;
        EXPECT_FLOAT_EQ(s->x, 10.0f);
        EXPECT_FLOAT_EQ(s->y, 20.0f);
        EXPECT_EQ(s->waypointIndex, 1);
        EXPECT_EQ(s->active, 1);
        if (r.fast) list->leaveFastMode();
        emptyList();
    }
}

// Twelve quarter seconds make exactly 3 s and keep the bar; the thirteenth update turns it off.
TEST_F(EnemyModel, TheHealthBarGoesOutAfterThreeSecondsWithoutAHit) {
    CCEnemy_0* e = walker(0);
    e->healthBarVisible = 1;
    for (int i = 0; i < 12; ++i) list->update(0.25f);
    EXPECT_EQ(e->healthBarVisible, 1);
    list->update(0.25f);
    EXPECT_EQ(e->healthBarVisible, 0);
}

// The bounding box of the last quad drawn, over the frame's own size.
float drawnScale(const CCEnemy_0& e) {
    // Each vertex holds two floats, so the last six vertices are the last quad. Its x extent is
    // the drawn width, divided by the frame's h.
    const GLRenderer* r = GLRenderer::instance();
    const float* p = r->positions() + (r->vertexCount() - 6) * 2;
    float lo = p[0], hi = p[0];
    for (int i = 0; i < 6; ++i) {
        lo = std::min(lo, p[i * 2]);
        hi = std::max(hi, p[i * 2]);
    }
    return (hi - lo) / e.currentImage()->h;
}

TEST_F(EnemyModel, BodiesAreDrawnSmallLargeOrAsStonesByKindRange) {
    struct Row {
        int32_t kind;
        float scale;
    };
    GLRenderer* renderer = GLRenderer::instance();
    // Kind 0 draws at 0.4, kind 119 at 0.6 and stone 250 at 0.5, each body as a single quad of six
    // vertices.
    for (const Row& r : {Row{0, 0.4f}, Row{119, 0.6f}, Row{250, 0.5f}}) {
        CCEnemy_0* e = r.kind >= 250 ? stone(r.kind, 0.0f, 0.0f) : walker(r.kind);
        ASSERT_NE(e->currentImage(), nullptr);
        renderer->flush();
        e->drawBody();
        ASSERT_EQ(renderer->vertexCount(), 6);
        EXPECT_NEAR(drawnScale(*e), r.scale, 1e-3f) << r.kind;
        EXPECT_FLOAT_EQ(e->currentImage()->a, 0.8f);  // the spawn tint
        emptyList();
    }
    renderer->flush();
}

TEST_F(EnemyModel, OverlaysShowTheBarOnlyWhenHurtAndTheSlowWhileSlowed) {
    struct Row {
        float hp;
        int32_t barOn;
        int32_t slowLevel;
        int quads;
    };
    const Row rows[] = {
        {300, 1, 0, 0},  // full health: no bar even while it is on
        {200, 1, 0, 2},  // back and front
        {200, 0, 0, 0},
        {300, 0, 2, 1},  // the slow overlay alone
        {100, 1, 5, 3},
    };
    GLRenderer* renderer = GLRenderer::instance();
    for (const Row& r : rows) {
        CCEnemy_0* e = walker(0);
        e->hp = r.hp;
        e->healthBarVisible = r.barOn;
        e->slowLevel = r.slowLevel;
        renderer->flush();
        // Per the rows, the bar adds a back and a front quad only while hp is below 300 and the
        // bar is on, and any slow level adds one quad.
        e->drawOverlay();
        EXPECT_EQ(renderer->vertexCount(), r.quads * 6) << r.hp << " " << r.barOn << " " << r.slowLevel;
        emptyList();
    }
    renderer->flush();
}

TEST_F(EnemyModel, EveryKindTheGameCanSpawnHasALookToDraw) {
    // Every kind below 300 with a walker row or a stone row is spawned, and it must have a
    // non-empty animation set and a current image.
    for (int32_t kind = 0; kind < 300; ++kind) {
        if (!enemykinds::kindRow(kind) && !enemykinds::stoneRow(kind)) continue;
        CCEnemy_0* e = kind >= 250 ? stone(kind, 0.0f, 0.0f) : walker(kind);
        ASSERT_NE(e->animationSet, nullptr) << kind;
        EXPECT_FALSE(e->animationSet->empty()) << kind;
        EXPECT_NE(e->currentImage(), nullptr) << kind;
        emptyList();
    }
}

// The scale rises in steps with the wave: 1.0 up to wave 4, 1.03 from 5, 1.3 at 30 and 1.4 at 31,
// up to 1.7 from wave 50 on; wave 0 and below give 1.0.
TEST(EnemyKinds, WaveScaleSteps) {
    const std::pair<int, float> rows[] = {{1, 1.0f},  {4, 1.0f},   {5, 1.03f}, {10, 1.03f}, {11, 1.05f},
                                          {16, 1.1f}, {21, 1.2f},  {30, 1.3f}, {31, 1.4f},  {40, 1.5f},
                                          {45, 1.6f}, {50, 1.7f},  {99, 1.7f}, {0, 1.0f},   {-4, 1.0f}};
    for (const auto& [wave, scale] : rows) EXPECT_FLOAT_EQ(enemykinds::waveScale(wave), scale) << wave;
}

// Kinds 20..29 must keep hp 150..1000, speed 35..100, radius 18 and a fallback look below 20;
// kinds 120..122 keep radius 30 and hp of at most 12000. Kind 123, kind -1 and stone 258 have no
// row.
TEST(EnemyKinds, NewKindsStayWithinTheRangesOfTheRoadsKinds) {
    for (int32_t kind = 20; kind < 30; ++kind) {
        const enemykinds::KindRow* r = enemykinds::kindRow(kind);
        ASSERT_NE(r, nullptr);
        EXPECT_GE(r->baseHp, 150.0f);
        EXPECT_LE(r->baseHp, 1000.0f);
        EXPECT_GE(r->speed, 35.0f);
        EXPECT_LE(r->speed, 100.0f);
        EXPECT_FLOAT_EQ(r->radius, 18.0f);
        EXPECT_LT(r->fallbackLook, 20);
    }
    for (int32_t kind = 120; kind <= 122; ++kind) {
        const enemykinds::KindRow* r = enemykinds::kindRow(kind);
        ASSERT_NE(r, nullptr);
        EXPECT_FLOAT_EQ(r->radius, 30.0f);
        EXPECT_LE(r->baseHp, 12000.0f);
    }
    EXPECT_EQ(enemykinds::kindRow(123), nullptr);
    EXPECT_EQ(enemykinds::kindRow(-1), nullptr);
    EXPECT_EQ(enemykinds::stoneRow(258), nullptr);
}

}  // namespace
