/*
 * Tests PathTable, which holds enemy roads as lists of CCPosition pointers keyed by set and
 * mission id, together with per-map entry and exit marker positions and angles. Only set 1 has
 * roads: maps 0 to 19 and boards 50 to 59. Any other set or id gives an empty list. The tests pin
 * the counts, endpoints and some complete rows. They then check rules every road keeps: direction
 * codes and reward flags, bounds, axis runs, clearance from itself, and markers placed from the
 * road's ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "levels/PathTable.h"

namespace {

// A copy of a waypoint's coordinates, so the geometry checks work on values rather than table
// pointers.
struct Pt {
    float x, y;
};

// The 30 ids that have roads: maps 0 to 19 and boards 50 to 59.
const int kMissions[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                         15, 16, 17, 18, 19, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};

// Meaningful only for ids from kMissions, where every id from 50 up is a board.
bool isBoard(int id) { return id >= 50; }

// Copies set 1's road for the id. An id without a road gives an empty vector.
std::vector<Pt> points(const PathTable& table, int id) {
    std::vector<Pt> out;
    for (const CCPosition* p : table.pathFor(1, id)) out.push_back({p->x, p->y});
    return out;
}

class PathTableTest : public ::testing::Test {
protected:
    PathTable table;
};

TEST(CCPositionTest, ConstructorTakesRewardFlagFirst) {
    // The constructor's argument order is reward flag, x, y, then direction.
    const CCPosition p(1, -30.0f, 115.0f, 3);
    EXPECT_EQ(p.rewardFlag, 1);
    EXPECT_EQ(p.x, -30.0f);
    EXPECT_EQ(p.y, 115.0f);
    EXPECT_EQ(p.direction, 3);
}

TEST_F(PathTableTest, PathForGivesSetOneByMissionAndEmptyElsewhere) {
    const auto& path = table.pathFor(1, 0);
    ASSERT_EQ(path.size(), 14u);
    EXPECT_EQ(path.front()->x, -347.0f);
    EXPECT_EQ(path.front()->y, 185.0f);
    EXPECT_EQ(path.back()->x, 348.0f);
    EXPECT_EQ(path.back()->y, -220.0f);

    struct Case { int set, id; };
    // These cover set 2 for both a map and a board, ids in the gaps 20 to 49 and 60 to 99, ids
    // just outside at -1 and 100, and sets 0 and 3.
    for (Case c : {Case{2, 0}, Case{2, 50}, Case{1, 20}, Case{1, 49}, Case{1, 60}, Case{1, 99},
                   Case{1, -1}, Case{1, 100}, Case{0, 0}, Case{3, 0}}) {
        EXPECT_TRUE(table.pathFor(c.set, c.id).empty()) << "set " << c.set << " id " << c.id;
    }
}

// Waypoint count, first and last waypoint of every mission.
TEST_F(PathTableTest, EveryMissionHasItsCountAndEndpoints) {
    struct Row { int id, count; Pt first, last; };
    const Row rows[] = {
        {0, 14, {-347, 185}, {348, -220}},   {1, 17, {-345, 186}, {343, -214}},
        {2, 14, {-344, 191}, {347, -227}},   {3, 14, {-343, 185}, {99, -20}},
        {4, 17, {-343, 186}, {349, 186}},    {5, 23, {-342, 187}, {357, -229}},
        {6, 17, {-345, 185}, {58, -151}},    {7, 20, {-345, 186}, {-345, -200}},
        {8, 11, {-343, 186}, {-340, 100}},   {9, 20, {-348, 186}, {-348, -218}},
        {10, 29, {-351, 180}, {351, -38}},   {11, 42, {-368, 177}, {29, -219}},
        {12, 20, {-351, 179}, {-255, -89}},  {13, 32, {-344, 182}, {-345, -219}},
        {14, 23, {-341, 180}, {-341, 90}},   {15, 36, {-345, 178}, {58, -39}},
        {16, 34, {-353, 178}, {-352, -218}}, {17, 53, {-344, 186}, {-340, 101}},
        {18, 26, {-339, 182}, {358, -222}},  {19, 36, {-351, 181}, {351, 181}},
        {50, 14, {-250, -120}, {250, -120}}, {51, 16, {-250, -120}, {250, 115}},
        {52, 14, {-250, 115}, {250, 115}},   {53, 14, {-250, -115}, {250, 115}},
        {54, 14, {-250, 115}, {250, 115}},   {55, 8, {-250, 115}, {250, -120}},
        {56, 6, {-250, -120}, {250, 97}},    {57, 20, {-250, 115}, {250, -120}},
        {58, 24, {-250, 115}, {250, -120}},  {59, 14, {-250, 115}, {250, 115}},
    };
    // Every row asserts its own count, so 642 is the sum of the rows: 498 on maps and 144 on
    // boards.
    size_t total = 0;
    for (const Row& r : rows) {
        const auto p = points(table, r.id);
        total += p.size();
        ASSERT_EQ(p.size(), static_cast<size_t>(r.count)) << "mission " << r.id;
        EXPECT_EQ(p.front().x, r.first.x) << "mission " << r.id;
        EXPECT_EQ(p.front().y, r.first.y) << "mission " << r.id;
        EXPECT_EQ(p.back().x, r.last.x) << "mission " << r.id;
        EXPECT_EQ(p.back().y, r.last.y) << "mission " << r.id;
    }
    EXPECT_EQ(total, 642u);
}

// The rows the first maps and two board maps were drawn from, complete.
TEST_F(PathTableTest, DrawnRowsAreEnteredExactly) {
    struct Row { int id; std::vector<Pt> pts; std::vector<int> dirs; };
    const Row rows[] = {
        {0, {{-347, 185}, {-159, 185}, {-142, 168}, {-130, 143}, {-130, -10}, {-112, -28}, {-94, -42},
             {53, -42}, {76, -54}, {86, -76}, {87, -184}, {96, -208}, {126, -220}, {348, -220}}, {}},
        {1, {{-345, 186}, {-271, 184}, {-245, 170}, {-234, 147}, {-233, -186}, {-218, -208}, {-195, -216},
             {66, -216}, {82, -200}, {97, -172}, {94, 149}, {104, 172}, {135, 186}, {309, 186}, {326, 170},
             {343, 147}, {343, -214}}, {}},
        {2, {{-344, 191}, {306, 191}, {328, 172}, {345, 150}, {345, 13}, {331, -5}, {304, -17}, {-313, -18},
             {-331, -29}, {-340, -59}, {-339, -203}, {-328, -218}, {-293, -227}, {347, -227}}, {}},
        {3, {{-343, 185}, {309, 184}, {331, 167}, {343, 147}, {343, -205}, {330, -218}, {307, -232},
             {-309, -230}, {-325, -223}, {-339, -192}, {-339, -48}, {-328, -33}, {-302, -24}, {99, -20}}, {}},
        {4, {{-343, 186}, {67, 186}, {85, 169}, {100, 136}, {100, -13}, {87, -35}, {62, -39}, {-309, -41},
             {-329, -52}, {-343, -85}, {-339, -176}, {-324, -197}, {-303, -210}, {320, -210}, {340, -201},
             {349, -164}, {349, 186}}, {}},
        {8, {{-343, 186}, {307, 186}, {329, 168}, {344, 130}, {344, -187}, {331, -205}, {301, -216},
             {-308, -216}, {-333, -199}, {-340, -171}, {-340, 100}}, {}},
        {50, {{-250, -120}, {-119, -120}, {-119, 115}, {-30, 115}, {-30, -23}, {20, -23}, {20, -120},
              {158, -120}, {158, 62}, {108, 62}, {108, 115}, {210, 115}, {210, -120}, {250, -120}},
         {1, 2, 1, 3, 1, 3, 1, 2, 0, 2, 1, 3, 1, 4}},
        {56, {{-250, -120}, {198, -120}, {198, -75}, {-200, -75}, {-200, 97}, {250, 97}}, {1, 2, 0, 2, 1, 4}},
    };
    for (const Row& r : rows) {
        const auto& path = table.pathFor(1, r.id);
        ASSERT_EQ(path.size(), r.pts.size()) << "mission " << r.id;
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_EQ(path[i]->x, r.pts[i].x) << "mission " << r.id << " waypoint " << i;
            EXPECT_EQ(path[i]->y, r.pts[i].y) << "mission " << r.id << " waypoint " << i;
            // Rows with no direction list, the maps here, check coordinates only.
            if (!r.dirs.empty()) {
                EXPECT_EQ(path[i]->direction, r.dirs[i]) << "mission " << r.id;
            }
        }
    }
}

TEST_F(PathTableTest, DirectionCodesAndRewardFlags) {
    for (int id : kMissions) {
        const auto& path = table.pathFor(1, id);
        for (size_t i = 0; i < path.size(); ++i) {
            const CCPosition& p = *path[i];
            const bool last = i + 1 == path.size();
            // Every board waypoint carries reward flag 1. Its direction comes from the next
            // waypoint, tested on x before y: 1 right, 0 left, 2 up, 3 down, and 4 at the end. For
            // example, board 56 goes from (198, -75) to (-200, -75), which gives 0.
            if (isBoard(id)) {
                EXPECT_EQ(p.rewardFlag, 1) << "mission " << id;
                int want = 4;
                if (!last) {
                    const CCPosition& q = *path[i + 1];
                    want = q.x > p.x ? 1 : q.x < p.x ? 0 : q.y > p.y ? 2 : 3;
                }
                EXPECT_EQ(p.direction, want) << "mission " << id << " waypoint " << i;
            } else {
                // Map waypoints ignore the geometry: 2 everywhere except 4 at the end. Only the
                // first waypoint has reward flag 0, except on maps 7, 9, 17 and 19.
                EXPECT_EQ(p.direction, last ? 4 : 2) << "mission " << id << " waypoint " << i;
                const bool firstRewards = id == 7 || id == 9 || id == 17 || id == 19;
                EXPECT_EQ(p.rewardFlag, i == 0 && !firstRewards ? 0 : 1) << "mission " << id << " waypoint " << i;
            }
        }
    }
}

TEST_F(PathTableTest, RoadsStayInBoundsWithRunsAndShortDiagonals) {
    for (int id : kMissions) {
        const auto p = points(table, id);
        // Boards keep to x -250..250 and y -120..115. Maps keep to x -368..376 and y -248..191.
        const float x0 = isBoard(id) ? -250 : -368, x1 = isBoard(id) ? 250 : 376;
        const float y0 = isBoard(id) ? -120 : -248, y1 = isBoard(id) ? 115 : 191;
        for (const Pt& q : p) {
            EXPECT_TRUE(q.x >= x0 && q.x <= x1 && q.y >= y0 && q.y <= y1)
                << "mission " << id << " (" << q.x << ", " << q.y << ")";
        }
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            const float dx = std::fabs(p[i + 1].x - p[i].x), dy = std::fabs(p[i + 1].y - p[i].y);
            // Consecutive waypoints must differ.
            EXPECT_GT(dx + dy, 0.0f) << "mission " << id << " repeats waypoint " << i;
            if (isBoard(id)) {
                EXPECT_TRUE(dx == 0.0f || dy == 0.0f) << "mission " << id << " segment " << i;
            } else {
                // a long run within 1 in 20 of an axis, or a short diagonal cutting a bend
                const bool run = dx * 20 <= dy || dy * 20 <= dx;
                EXPECT_TRUE(run || std::hypot(dx, dy) <= 45.0f) << "mission " << id << " segment " << i;
            }
        }
        // Boards enter at the left edge and leave at the right edge.
        if (isBoard(id)) {
            EXPECT_EQ(p.front().x, -250.0f);
            EXPECT_EQ(p.back().x, 250.0f);
        }
    }
}

// Two road points far apart along the road are never close on the map, so a road never
// crosses or brushes itself and a site fits between neighbouring runs.
TEST_F(PathTableTest, RoadsKeepClearOfThemselves) {
    for (int id : kMissions) {
        const auto p = points(table, id);
        struct S { float x, y, s; };
        std::vector<S> samples;
        float arc = 0;
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            const float len = std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y);
            // Each segment is sampled about every 2 units, with s as the distance along the road.
            // At least one sample is taken, and the t = 1 end is left to the next segment. For
            // example, a segment of length 5 gives n = 3 and t = 0, 1/3, 2/3.
            const int n = std::max(1, static_cast<int>(std::ceil(len / 2.0f)));
            for (int k = 0; k < n; ++k) {
                const float t = static_cast<float>(k) / n;
                samples.push_back({p[i].x + t * (p[i + 1].x - p[i].x), p[i].y + t * (p[i + 1].y - p[i].y),
                                   arc + t * len});
            }
            arc += len;
        }
        // The loop stops short of t = 1, so the road's last point is added here.
        samples.push_back({p.back().x, p.back().y, arc});
        const float along = isBoard(id) ? 70.0f : 90.0f;
        const float clearance = isBoard(id) ? 44.0f : 60.0f;
        // A road shorter than `along` has no qualifying pair, so closest stays huge and the check
        // passes.
        float closest = 1e9f;
        for (size_t i = 0; i < samples.size(); ++i) {
            for (size_t j = i + 1; j < samples.size(); ++j) {
                // Points near each other along the road are necessarily near on the map, so only
                // pairs more than `along` apart are compared. Comparing every pair costs time
                // quadratic in the number of samples.
                if (samples[j].s - samples[i].s <= along) continue;
                closest = std::min(closest, std::hypot(samples[i].x - samples[j].x, samples[i].y - samples[j].y));
            }
        }
        EXPECT_GE(closest, clearance) << "mission " << id;
    }
}

TEST_F(PathTableTest, MarkersSitOnTheRoadEnds) {
    // Only maps 0 to 19 have markers. The hasMarkers checks below confirm this at the boundaries.
    for (int m = 0; m < 20; ++m) {
        const auto& path = table.pathFor(1, m);
        const CCPosition& first = *path.front();
        const CCPosition& last = *path.back();
        const CCPosition& beforeLast = *path[path.size() - 2];
        // maps 9 and 17 draw their entry one pixel off the road's start
        const float entryOffset = m == 9 ? 1.0f : m == 17 ? -1.0f : 0.0f;
        EXPECT_EQ(table.entryX[m], first.x) << "map " << m;
        EXPECT_EQ(table.entryY[m], first.y + entryOffset) << "map " << m;
        // The entry arrow sits 60 to the right of the entry, at the same height, turned to the
        // float value of -π/2.
        EXPECT_EQ(table.entryArrowX[m], table.entryX[m] + 60.0f) << "map " << m;
        EXPECT_EQ(table.entryArrowY[m], table.entryY[m]) << "map " << m;
        EXPECT_EQ(table.entryArrowAngle[m], -1.5707964f) << "map " << m;
        EXPECT_EQ(table.exitX[m], last.x) << "map " << m;
        EXPECT_EQ(table.exitY[m], last.y) << "map " << m;

        // The exit arrow stands back along the way the road arrives and points along it.
        const float dx = last.x - beforeLast.x, dy = last.y - beforeLast.y;
        // The last segment's direction is snapped to its dominant axis. A tie between |dx| and
        // |dy| counts as horizontal.
        const int ux = std::fabs(dx) >= std::fabs(dy) ? (dx > 0 ? 1 : -1) : 0;
        const int uy = ux == 0 ? (dy > 0 ? 1 : -1) : 0;
        // Map 17's exit arrow stands back 50 instead of 60.
        const float back = m == 17 ? 50.0f : 60.0f;
        EXPECT_EQ(table.exitArrowX[m], last.x - back * ux) << "map " << m;
        EXPECT_EQ(table.exitArrowY[m], last.y - back * uy) << "map " << m;
        const float angle = table.exitArrowAngle[m];
        // The wanted angles are arriving right -π/2, left π/2, up 0 and down π. These are written
        // as the float-rounded constants, so the comparison is exact.
        const float want = ux == 1 ? -1.5707964f : ux == -1 ? 1.5707964f : uy == 1 ? 0.0f : 3.1415927f;
        // arriving downward the arrow may be turned either way round
        EXPECT_EQ(uy == -1 ? std::fabs(angle) : angle, want) << "map " << m;
    }
    // Both downward signs occur: map 1 uses -π and map 5 uses +π.
    EXPECT_EQ(table.exitArrowAngle[1], -3.1415927f);
    EXPECT_TRUE(PathTable::hasMarkers(0));
    EXPECT_TRUE(PathTable::hasMarkers(19));
    EXPECT_FALSE(PathTable::hasMarkers(20));
    EXPECT_FALSE(PathTable::hasMarkers(50));
    EXPECT_FALSE(PathTable::hasMarkers(-1));
    EXPECT_EQ(table.exitArrowAngle[5], 3.1415927f);
}

}  // namespace
