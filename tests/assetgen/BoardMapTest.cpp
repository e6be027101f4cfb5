// The maps of the board missions as generated: each road is painted along its mission's
// path, on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/PngFile.h"
#include "maps/MapLayout.h"
#include "maps/Placement.h"

namespace {

struct Colour {
    double c[3];
};

// The median colour of the 5 x 5 pixels around a point of the field (the picture's middle),
// so a pebble or a rut does not decide.
Colour around(const png_file::Pixels& px, MapPoint at) {
    Colour out{};
    for (int i = 0; i < 3; ++i) {
        std::vector<double> v;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = kScenerySide + std::clamp(static_cast<int>(at.x) + dx, 0, 1023);
                const int y = std::clamp(static_cast<int>(at.y) + dy, 0, 767);
                v.push_back(px.rgba[(static_cast<size_t>(y) * px.width + x) * 4 + i] / 255.0);
            }
        std::nth_element(v.begin(), v.begin() + 12, v.end());
        out.c[i] = v[12];
    }
    return out;
}

double distance(const Colour& a, const Colour& b) {
    return std::sqrt(std::pow(a.c[0] - b.c[0], 2) + std::pow(a.c[1] - b.c[1], 2) + std::pow(a.c[2] - b.c[2], 2));
}

}  // namespace

// A few points along every run of the road (away from the cave and gate at its ends) are
// road: each differs plainly from the board's floor just beyond the road's edge beside it.
// A road drawn off its path, mirrored or too wide would show floor on the path or road
// beside it.
TEST(BoardMaps, EachRoadIsPaintedAlongItsPath) {
    const BoardRect board = boardRect();
    for (int m = kFirstBoardMap; m < kFirstBoardMap + kBoardMaps; ++m) {
        SCOPED_TRACE("map " + std::to_string(m));
        png_file::Pixels px;
        std::string error;
        ASSERT_TRUE(png_file::read(std::string(BH_TEST_DATA_DIR) + "/bk" + std::to_string(m) + "_image.png", px, error))
            << error;
        ASSERT_EQ(px.width, static_cast<uint32_t>(kSceneryWidth));
        ASSERT_EQ(px.height, 768u);
        const MapLayout l = layoutForMap(m);
        ASSERT_GE(l.road.size(), 2u);
        const double endReach = l.halfWidth * kEndClearance;
        auto nearAnEnd = [&](MapPoint p) {
            return std::hypot(p.x - l.road.front().x, p.y - l.road.front().y) < endReach ||
                   std::hypot(p.x - l.road.back().x, p.y - l.road.back().y) < endReach;
        };
        int compared = 0;
        for (size_t i = 1; i < l.road.size(); ++i) {
            const MapPoint a = l.road[i - 1], b = l.road[i];
            EXPECT_TRUE(board.contains(a) && board.contains(b)) << "waypoint " << i;
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            ASSERT_GT(len, 0);
            const MapPoint normal{-(b.y - a.y) / len, (b.x - a.x) / len};
            for (double f : {0.25, 0.5, 0.75}) {
                const MapPoint p{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
                if (nearAnEnd(p)) continue;
                const Colour road = around(px, p);
                for (double side : {-1.0, 1.0}) {
                    const double off = side * (l.halfWidth + 9);
                    const MapPoint q{p.x + normal.x * off, p.y + normal.y * off};
                    // Only where the floor shows: not on another run, an end or the rim.
                    if (distanceToPolyline(l.road, q) < l.halfWidth + 6 || nearAnEnd(q) || !board.contains(q, -4))
                        continue;
                    EXPECT_GT(distance(road, around(px, q)), 0.07) << "segment " << i << " at " << f;
                    ++compared;
                }
            }
        }
        EXPECT_GE(compared, static_cast<int>(l.road.size()));
    }
}

// A board's road runs on from both ends of its path, under the game's gates, straight to the
// board's edge: points beyond each gate are road, not floor (no cave or gatehouse of the
// landscapes there either), so the walkers come in and go out along the road and the exit's
// arrows stand on it.
TEST(BoardMaps, EachRoadRunsThroughItsGatesToTheBoardsEdge) {
    const BoardRect board = boardRect();
    constexpr double kGateHalf = 30;  // the gate pictures are 60 px squares
    for (int m = kFirstBoardMap; m < kFirstBoardMap + kBoardMaps; ++m) {
        SCOPED_TRACE("map " + std::to_string(m));
        png_file::Pixels px;
        std::string error;
        ASSERT_TRUE(png_file::read(std::string(BH_TEST_DATA_DIR) + "/bk" + std::to_string(m) + "_image.png", px, error))
            << error;
        const MapLayout l = layoutForMap(m);
        const std::vector<MapPoint> painted = paintedRoad(l);
        ASSERT_EQ(painted.size(), l.road.size() + 2);
        const size_t n = l.road.size();
        const struct {
            MapPoint end, edge;
        } ends[] = {{l.road[0], painted.front()}, {l.road[n - 1], painted.back()}};
        for (const auto& e : ends) {
            const double len = std::hypot(e.edge.x - e.end.x, e.edge.y - e.end.y);
            ASSERT_GT(len, kGateHalf + 8) << "room beyond the gate";
            // the edge is the board's
            EXPECT_TRUE(std::fabs(e.edge.x - board.left) < 1e-6 || std::fabs(e.edge.x - board.right) < 1e-6 ||
                        std::fabs(e.edge.y - board.top) < 1e-6 || std::fabs(e.edge.y - board.bottom) < 1e-6);
            const MapPoint d{(e.edge.x - e.end.x) / len, (e.edge.y - e.end.y) / len};
            const MapPoint normal{-d.y, d.x};
            for (double at : {kGateHalf + 6, len - 6}) {
                const MapPoint p{e.end.x + d.x * at, e.end.y + d.y * at};
                const Colour road = around(px, p);
                int compared = 0;
                for (double side : {-1.0, 1.0}) {
                    const double off = side * (l.halfWidth + 9);
                    const MapPoint q{p.x + normal.x * off, p.y + normal.y * off};
                    if (distanceToPolyline(painted, q) < l.halfWidth + 6 || !board.contains(q, -4)) continue;
                    EXPECT_GT(distance(road, around(px, q)), 0.07) << "at " << at << " beyond the end";
                    ++compared;
                }
                EXPECT_GT(compared, 0);
            }
        }
    }
}
