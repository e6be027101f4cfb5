/*
 * Covers the object-model building blocks: CollisionCircle overlap and containment, ObjectPool
 * spawning, ordering and retirement of pooled sprites, and frame-animation stepping and duration
 * scaling on AnimFrameList. The pool fixture builds five Things with ids 0 to 4 through a factory
 * lambda, so an id shows which pooled object came out. forEachActive visits active objects in
 * spawn order, while update walks them from last to first and retires those whose active flag is
 * cleared, moving them back to the pooled list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "objects/CCSprite.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/CollisionCircle.h"
#include "objects/ObjectPool.h"

namespace {

// Builds a circle through the setters, the only way these tests configure one.
CollisionCircle circle(float x, float y, float r) {
    CollisionCircle c;
    c.setCentre(x, y);
    c.setRadius(r);
    return c;
}

// Overlap is expected only when the centre distance is strictly below the sum of the radii.
TEST(CollisionCircle, OverlapIsStrictAtTheSumOfTheRadii) {
    struct Row {
        float bx, by, br;
        bool overlaps;
    };
    const Row rows[] = {
        {5, 0, 2, false},        // 3 + 2 = 5: touching is not overlapping
        {4.999f, 0, 2, true},    // just inside
        {3, 4, 2, false},        // distance 5 on a diagonal
        {0, 0, 0, true},         // same centre
        {-6, 0, 2, false},       // apart
    };
    const CollisionCircle a = circle(0, 0, 3);
    for (const Row& r : rows) {
        const CollisionCircle b = circle(r.bx, r.by, r.br);
        // Starts at -1 so the test can see the call write 0 on a miss.
        float distance = -1.0f;
        EXPECT_EQ(a.overlaps(b), r.overlaps) << r.bx << "," << r.by;
        EXPECT_EQ(b.overlaps(a), r.overlaps);
        EXPECT_EQ(a.overlapsWithDistance(b, distance), r.overlaps);
        // The distance is reported only for overlapping circles.
        const float expected = r.overlaps ? std::sqrt(r.bx * r.bx + r.by * r.by) : 0.0f;
        EXPECT_FLOAT_EQ(distance, expected);
    }
}

TEST(CollisionCircle, APointOnTheRimIsOutside) {
    const CollisionCircle c = circle(10, -10, 5);
    EXPECT_FALSE(c.containsPoint(15, -10));
    EXPECT_FALSE(c.containsPoint(13, -14));  // 3-4-5 on the rim
    EXPECT_TRUE(c.containsPoint(14.99f, -10));
    EXPECT_TRUE(c.containsPoint(10, -10));
    // A zero radius contains nothing, not even its own centre, because containment is strict.
    EXPECT_FALSE(circle(0, 0, 0).containsPoint(0, 0));
}

// Adds counters to the sprite; active and x come from CCSprite.
struct Thing : CCSprite {
    int id = 0;
    int updates = 0;
    int doneAfter = -1;  // clears its own flag on this update
};

struct PoolFixture : ::testing::Test {
    // Counts factory calls and hands out the next id.
    int made = 0;
    // Capacity 5 with a factory that numbers each new Thing.
    ObjectPool<Thing> pool{5, [this] {
                               Thing* t = new Thing();
                               t->id = made++;
                               return t;
                           }};

    // Ids in forEachActive order, which the tests compare with spawn order.
    std::vector<int> activeIds() const {
        std::vector<int> ids;
        pool.forEachActive([&](Thing* t) { ids.push_back(t->id); });
        return ids;
    }
};

TEST_F(PoolFixture, SpawnTakesFromEitherEndAndIgnoresAnExhaustedPool) {
    // First yields id 0 and Last yields id 4: the two ends of the pooled list.
    Thing* first = pool.spawn(ObjectPool<Thing>::Take::First);
    Thing* last = pool.spawn(ObjectPool<Thing>::Take::Last);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(last->id, 4);
    EXPECT_EQ(first->active, 1);
    for (int i = 0; i < 3; ++i) ASSERT_NE(pool.spawn(ObjectPool<Thing>::Take::First), nullptr);
    const std::size_t capacity = pool.capacity();
    // An exhausted pool returns nullptr, keeps its capacity and calls the factory no more than the
    // 5 times checked below.
    EXPECT_EQ(pool.spawn(ObjectPool<Thing>::Take::First), nullptr);
    EXPECT_EQ(pool.spawn(ObjectPool<Thing>::Take::Last), nullptr);
    EXPECT_EQ(activeIds(), (std::vector<int>{0, 4, 1, 2, 3}));  // spawn order is draw order
    EXPECT_EQ(pool.capacity(), capacity);
    EXPECT_EQ(made, 5);
}

TEST_F(PoolFixture, RetiringSeveralInOneUpdateSkipsNone) {
    for (int i = 0; i < 5; ++i) pool.spawn(ObjectPool<Thing>::Take::First);
    // Neighbours and both ends finish in the same pass.
    for (Thing* t : pool.active())
        if (t->id != 2) t->doneAfter = 1;
    std::vector<int> visited;
    // Visiting from last to first lets an element be retired during the pass without the next one
    // being skipped.
    pool.update([&](Thing* t) {
        visited.push_back(t->id);
        if (++t->updates == t->doneAfter) t->active = 0;
    });
    EXPECT_EQ(visited, (std::vector<int>{4, 3, 2, 1, 0}));  // last to first
    EXPECT_EQ(activeIds(), std::vector<int>{2});
    // The four retired Things are back in the pooled list, each updated exactly once.
    EXPECT_EQ(pool.pooled().size(), 4u);
    for (Thing* t : pool.pooled()) EXPECT_EQ(t->updates, 1);
    // Retired objects come back into play.
    EXPECT_NE(pool.spawn(ObjectPool<Thing>::Take::Last), nullptr);
    EXPECT_EQ(activeIds().size(), 2u);
}

TEST_F(PoolFixture, AnObjectClearedFromOutsideIsRetiredAfterItsOwnUpdate) {
    for (int i = 0; i < 3; ++i) pool.spawn(ObjectPool<Thing>::Take::First);
    // The flag is cleared outside update; the callback still runs on that object once before it is
    // retired.
    pool.active()[1]->active = 0;  // say, a hit resolved elsewhere
    pool.update([](Thing* t) { ++t->updates; });
    EXPECT_EQ(activeIds(), (std::vector<int>{0, 2}));
    // The retired object is appended at the back of the pooled list.
    ASSERT_EQ(pool.pooled().back()->id, 1);
    EXPECT_EQ(pool.pooled().back()->updates, 1);
}

TEST_F(PoolFixture, ACustomRuleRetiresAndClearsTheFlag) {
    for (int i = 0; i < 3; ++i) pool.spawn(ObjectPool<Thing>::Take::First)->x = 100.0f * i;
    // The second argument is a retire rule: only the third Thing, at x = 200, exceeds 150, and its
    // flag is reset to 0.
    pool.update([](Thing*) {}, [](Thing* t) { return t->x > 150.0f; });
    EXPECT_EQ(activeIds(), (std::vector<int>{0, 1}));
    EXPECT_EQ(pool.pooled().back()->active, 0);
}

// Time accumulates in timer and the frame advances only once timer is strictly above the frame's
// duration; then the timer restarts at 0. Traced: 0.1 equals 0.1 and stays, 0.11 moves to frame 1,
// 0.15 stays under 0.2, 0.25 wraps back to frame 0.
TEST(FrameAnimation, TwoPicturesAlternateWhenTheDurationIsStrictlyExceeded) {
    AnimFrameList list(nullptr);
    list.add(0, nullptr, 0.1f);
    list.add(0, nullptr, 0.2f);
    int32_t index = 0;
    float timer = 0.0f;
    EXPECT_FALSE(stepAnimation(list.frames, index, timer, 0.1f, true));  // equal: stays
    EXPECT_TRUE(stepAnimation(list.frames, index, timer, 0.01f, true));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(timer, 0.0f);
    EXPECT_FALSE(stepAnimation(list.frames, index, timer, 0.15f, true));
    EXPECT_TRUE(stepAnimation(list.frames, index, timer, 0.1f, true));
    EXPECT_EQ(index, 0);
    // A stopped animation keeps counting time but holds its picture.
    EXPECT_FALSE(stepAnimation(list.frames, index, timer, 5.0f, false));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(timer, 5.0f);
}

// Scaling by powers of two changes only the float exponent, so halving twice (0.1 to 0.025) and
// doubling twice restores the exact values, which EXPECT_EQ then requires.
TEST(FrameAnimation, FastModeHalvesAndRestoresDurationsExactly) {
    AnimFrameList list(nullptr);
    list.add(0, nullptr, 0.1f);
    list.add(0, nullptr, 0.3f);
    list.scaleDurations(0.5f);
    list.scaleDurations(0.5f);  // a set shared by two lists is halved twice
    EXPECT_FLOAT_EQ(list.frames[0]->duration, 0.025f);
    list.scaleDurations(2.0f);
    list.scaleDurations(2.0f);
    EXPECT_EQ(list.frames[0]->duration, 0.1f);
    EXPECT_EQ(list.frames[1]->duration, 0.3f);
}

}  // namespace
