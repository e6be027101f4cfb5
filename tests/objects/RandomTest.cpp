#include <gtest/gtest.h>

#include <vector>

#include "objects/Random.h"

namespace {

// The classic sequence of an unseeded run; the layouts and waves of every run depend on it.
TEST(Random, AFreshGeneratorGivesTheClassicSequence) {
    rng::reset();
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(rng::rand());
    EXPECT_EQ(first, (std::vector<int>{41, 18467, 6334, 26500, 19169}));

    // Values stay within 0..32767 and a saved state replays exactly.
    const uint32_t saved = rng::state();
    std::vector<int> a, b;
    for (int i = 0; i < 1000; ++i) a.push_back(rng::rand());
    rng::setState(saved);
    for (int i = 0; i < 1000; ++i) b.push_back(rng::rand());
    EXPECT_EQ(a, b);
    for (int v : a) ASSERT_TRUE(v >= 0 && v <= rng::RAND_MAX_VALUE);
    rng::reset();
}

}  // namespace
