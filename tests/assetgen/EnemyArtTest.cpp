#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "units/UnitFamilies.h"

namespace {

int alpha(const ArtFrame& f, int x, int y) { return f.rgba[(static_cast<size_t>(y) * f.width + x) * 4 + 3]; }

}  // namespace

// Every enemy look, the board looks among them, stays inside its picture (nothing cut at
// the edge, where the game would show a hard line), fills a fair part of it, and moves:
// its three frames differ.
TEST(EnemyArt, EveryLookFitsItsPictureAndAnimates) {
    std::vector<ArtFrame> frames;
    unitart::addEnemyFrames(frames);
    ASSERT_EQ(frames.size(), static_cast<size_t>(unitart::kEnemyLooks * 3));
    for (int k = 0; k < unitart::kEnemyLooks; ++k) {
        for (int f = 0; f < 3; ++f) {
            const ArtFrame& a = frames[static_cast<size_t>(k * 3 + f)];
            ASSERT_EQ(a.name, "enemy_" + std::to_string(k) + "_" + std::to_string(f));
            int edge = 0, solid = 0;
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) {
                    const bool border = x == 0 || y == 0 || x == a.width - 1 || y == a.height - 1;
                    if (border) edge = std::max(edge, alpha(a, x, y));
                    if (alpha(a, x, y) > 128) ++solid;
                }
            EXPECT_LE(edge, 8) << a.name << " is cut at its edge";
            EXPECT_GT(solid, a.width * a.height / 12) << a.name << " is hardly there";
        }
        EXPECT_NE(frames[static_cast<size_t>(k * 3)].rgba, frames[static_cast<size_t>(k * 3 + 1)].rgba) << k;
        EXPECT_NE(frames[static_cast<size_t>(k * 3 + 1)].rgba, frames[static_cast<size_t>(k * 3 + 2)].rgba) << k;
    }
}
