/*
 * Tests the rules for wave groups. groupCount scales a group's base count with the wave according
 * to its class family, and pickKind draws a kind from the shared random generator. groupCount
 * reports false and leaves the count untouched for a class or wave it does not handle. pickKind
 * draws a fixed number of times per class, which the tests check exactly by saving and replaying
 * the state of rng. kindsOf lists the 30 equally likely outcomes behind a class's draw.
 */
#include <gtest/gtest.h>

#include <map>

#include "levels/GroupClasses.h"
#include "objects/Random.h"

namespace {

using waves::groupCount;

TEST(CountRules, GrowWithTheWaveByClassFamily) {
    struct Row {
        int32_t groupClass, base, wave, count;
    };
    // Each row is class, base, wave and expected count. The early normal waves keep the base:
    // waves 1 and 8 both give 3.
    const Row rows[] = {
        // Normal enemies, by wave / 3.
        {0, 3, 1, 3},   {0, 3, 8, 3},   {0, 3, 9, 4},    {0, 3, 15, 5},   {0, 3, 18, 8},
        {18, 9, 20, 20},  // wave 20 of the first mission: 2 (D + 8) + 2 on Normal
        {0, 3, 27, 11}, {0, 3, 33, 14}, {0, 3, 42, 17},  {0, 3, 60, 23},
        // Bosses, by wave / 5.
        {21, 2, 10, 2},  // wave 10 of the first mission: D + 1 bosses
        {21, 2, 15, 3}, {21, 2, 25, 4}, {37, 2, 30, 5},  {22, 2, 40, 7}, {21, 2, 45, 7}, {21, 2, 55, 10},
    };
    for (const Row& r : rows) {
        // The -99 start shows that a true result actually wrote the count.
        int32_t count = -99;
        EXPECT_TRUE(groupCount(r.groupClass, r.base, r.wave, count)) << r.groupClass << " wave " << r.wave;
        EXPECT_EQ(count, r.count) << r.groupClass << " wave " << r.wave;
    }
}

TEST(CountRules, UnknownClassOrWaveKeepsTheCount) {
    struct Row {
        int32_t groupClass, wave;
    };
    // These are rejected: classes 38 and -1 (beyond 0..37), wave 63 for a normal class, wave 60
    // for a boss class, and a negative wave.
    for (const Row r : {Row{38, 5}, Row{-1, 5}, Row{0, 63}, Row{21, 60}, Row{0, -3}}) {
        int32_t count = 7;
        EXPECT_FALSE(groupCount(r.groupClass, 2, r.wave, count));
        EXPECT_EQ(count, 7);
    }
    int32_t count = 7;
    // A negative base with a valid class and wave still returns true, with the count clamped to 0.
    EXPECT_TRUE(groupCount(0, -4, 30, count));
    EXPECT_EQ(count, 0) << "a negative count would never run out";
}

// How many numbers one release draws, and what it can give.
TEST(GroupClasses, DrawAsTheirFamilySays) {
    struct Row {
        int32_t groupClass;
        int draws;
        int32_t lowest, highest;  // -1, -1: releases nothing
    };
    // Classes 0 and 21 return the passed 42 without drawing, and 14 and 15 return 9 and 19 without
    // drawing. Classes 4, 8, 12, 20, 25, 29, 33 and 37 draw once yet release nothing.
    const Row rows[] = {
        {0, 0, 42, 42},   {1, 1, 0, 19},    {2, 1, 0, 9},     {3, 1, 10, 19},   {4, 1, -1, -1},
        {5, 1, 6, 18},    {6, 1, 6, 8},     {7, 1, 16, 18},   {8, 1, -1, -1},   {9, 1, 3, 15},
        {10, 1, 3, 5},    {11, 1, 13, 15},  {12, 1, -1, -1},  {13, 1, 9, 19},   {14, 0, 9, 9},
        {15, 0, 19, 19},  {16, 0, -1, -1},  {17, 1, 0, 12},   {18, 1, 0, 2},    {19, 1, 10, 12},
        {20, 1, -1, -1},  {21, 0, 42, 42},  {22, 1, 100, 119}, {23, 1, 100, 109}, {24, 1, 110, 119},
        {25, 1, -1, -1},  {26, 1, 107, 119}, {27, 1, 107, 109}, {28, 1, 117, 119}, {29, 1, -1, -1},
        {30, 1, 104, 116}, {31, 1, 104, 106}, {32, 1, 114, 116}, {33, 1, -1, -1},  {34, 1, 100, 113},
        {35, 1, 100, 103}, {36, 1, 110, 113}, {37, 1, -1, -1},  {38, 0, -1, -1},   {-5, 0, -1, -1},
    };
    for (const Row& r : rows) {
        // The 200 trials start pickKind from 200 different generator states. Each state is reached
        // by discarding trial numbers after a reset.
        for (int trial = 0; trial < 200; ++trial) {
            rng::reset();
            for (int skip = 0; skip < trial; ++skip) rng::rand();
            const uint32_t before = rng::state();
            const int32_t kind = waves::pickKind(r.groupClass, 42);
            // Each draw moves the generator one step: replay that many from `before`.
            rng::setState(before);
            for (int d = 0; d < r.draws; ++d) rng::rand();
            const uint32_t expectedAfter = rng::state();
            rng::setState(before);
            (void)waves::pickKind(r.groupClass, 42);
            ASSERT_EQ(rng::state(), expectedAfter) << "class " << r.groupClass;
            if (r.lowest < 0) {
                ASSERT_EQ(kind, waves::kNothing) << "class " << r.groupClass;
            } else {
                ASSERT_GE(kind, r.lowest) << "class " << r.groupClass;
                ASSERT_LE(kind, r.highest) << "class " << r.groupClass;
            }
        }
        // releasesNothing must agree with the rows whose range is -1, -1.
        EXPECT_EQ(waves::releasesNothing(r.groupClass), r.lowest < 0) << r.groupClass;
    }
}

TEST(GroupClasses, FamiliesKeepToTheirKinds) {
    struct Row {
        int32_t groupClass;
        std::vector<int32_t> kinds;
    };
    const Row rows[] = {
        {5, {6, 7, 8, 16, 17, 18}},      {9, {3, 4, 5, 13, 14, 15}},      {13, {9, 19}},
        {17, {0, 1, 2, 10, 11, 12}},     {26, {107, 108, 109, 117, 118, 119}},
        {30, {104, 105, 106, 114, 115, 116}}, {34, {100, 101, 102, 103, 110, 111, 112, 113}},
    };
    // Because the counted kinds equal the listed ones in number, and each listed kind must appear,
    // no other kind can show up. Each kind also needs more than half its fair share. For example,
    // class 34 has 8 kinds, so each needs more than 187 of the 3000.
    for (const Row& r : rows) {
        rng::reset();
        std::map<int32_t, int> seen;
        for (int i = 0; i < 3000; ++i) ++seen[waves::pickKind(r.groupClass, 0)];
        ASSERT_EQ(seen.size(), r.kinds.size()) << r.groupClass;
        for (int32_t k : r.kinds) EXPECT_GT(seen[k], 3000 / static_cast<int>(r.kinds.size()) / 2) << k;
    }
}

TEST(GroupClasses, ClassOneFavoursKindZero) {
    // Kind 0 comes with 11 chances in 30, each of kinds 1..19 with one.
    int32_t outcomes[30];
    // kindsOf fills all 30 slots and returns their count.
    ASSERT_EQ(waves::kindsOf(1, 0, outcomes), 30);
    std::map<int32_t, int> exact;
    for (int32_t k : outcomes) ++exact[k];
    EXPECT_EQ(exact[0], 11);
    for (int32_t k = 1; k <= 19; ++k) EXPECT_EQ(exact[k], 1) << k;

    rng::reset();
    std::map<int32_t, int> seen;
    const int n = 30000;
    for (int i = 0; i < n; ++i) ++seen[waves::pickKind(1, 0)];
    // The expected share is 11000 ± 500 for kind 0 and 1000 ± 300 for each other kind.
    EXPECT_NEAR(seen[0], n * 11 / 30, n / 60);
    for (int32_t k = 1; k <= 19; ++k) EXPECT_NEAR(seen[k], n / 30, n / 100) << k;

    // Class 22 does the same for the bosses, with boss 100 the favourite.
    ASSERT_EQ(waves::kindsOf(22, 0, outcomes), 30);
    int hundreds = 0;
    for (int32_t k : outcomes) hundreds += k == 100;
    EXPECT_EQ(hundreds, 11);
}

}  // namespace
