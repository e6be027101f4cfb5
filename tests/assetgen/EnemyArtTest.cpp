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

namespace {

// The mean colour of the opaque pixels of a frame's middle 20 x 20 (a gate's rune).
std::vector<double> meanColour(const ArtFrame& f) {
    std::vector<double> sum(3, 0.0);
    double weight = 0.0;
    for (int y = f.height / 2 - 10; y < f.height / 2 + 10; ++y)
        for (int x = f.width / 2 - 10; x < f.width / 2 + 10; ++x) {
            const size_t i = (static_cast<size_t>(y) * f.width + x) * 4;
            const double a = f.rgba[i + 3] / 255.0;
            for (int c = 0; c < 3; ++c) sum[c] += a * f.rgba[i + c] / 255.0;
            weight += a;
        }
    for (double& v : sum) v /= weight > 0.0 ? weight : 1.0;
    return sum;
}

}  // namespace

// The board's two gates never look alike: in every frame of their glow the exit's rune is
// plainly warm (red over blue), the entry's cold.
TEST(MarkerArt, TheBoardsEntryAndExitGatesDiffer) {
    std::vector<ArtFrame> frames;
    unitart::addMarkerFrames(frames);
    auto find = [&frames](const std::string& name) -> const ArtFrame* {
        for (const ArtFrame& f : frames)
            if (f.name == name) return &f;
        return nullptr;
    };
    for (int f = 1; f <= 3; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const ArtFrame* entry = find("board_gate" + std::to_string(f));
        const ArtFrame* exit = find("board_exit" + std::to_string(f));
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(entry->width, exit->width);
        const std::vector<double> in = meanColour(*entry), out = meanColour(*exit);
        EXPECT_GT(out[0] - out[2], 0.15) << "the exit glows warm";
        EXPECT_GT(in[2] - in[0], 0.0) << "the entry glows cold";
        EXPECT_GT((out[0] - out[2]) - (in[0] - in[2]), 0.25);
    }
}
