/*
 * Checks the placement of build sites against the road for all thirty missions with sites: ids
 * below 10 and from 50 use fixed site lists, and 10 to 19 use the generated grids. The helpers
 * compute exact point-to-polyline distance and a sampled square-to-road distance as an independent
 * check on squareDistanceToRoad. The tests require that roadPolyline mirrors pathPoints and that
 * every site keeps clear of the road, of other sites and of the playfield edges. They also require
 * grid exclusions to match exactly the cells that touch the road, and board missions' fixed
 * obstacles to stand off both road and sites.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "levels/BuildSites.h"
#include "levels/PathData.h"
#include "objects/Random.h"

using namespace levels;

namespace {

// Ids 0 to 19 and 50 to 59; ids 20 to 49 are treated as having no sites.
const int kMissions[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                         15, 16, 17, 18, 19, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};

// Ids outside 10 to 19 in this range carry fixed site lists instead of a grid call.
bool hasFixedSites(int id) { return id < 10 || id >= 50; }

double pointSegment(double px, double py, const RoadPoint& a, const RoadPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    // t is the projection parameter along the segment, clamped to 0..1 so points past either end
    // measure to the nearer endpoint; for a = (0, 0), b = (10, 0) and p = (-5, 7), t = -0.5
    // becomes 0 and the distance is hypot(-5, 7).
    double t = ((px - a.x) * dx + (py - a.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

double pointRoad(double px, double py, const std::vector<RoadPoint>& road) {
    double best = 1e9;
    // Minimum over consecutive point pairs; a road of fewer than two points leaves the 1e9
    // starting value.
    for (size_t i = 0; i + 1 < road.size(); ++i) best = std::min(best, pointSegment(px, py, road[i], road[i + 1]));
    return best;
}

// Slow but plain: the least road distance over a fine grid of points filling the square.
double bruteSquareRoad(float x, float y, float size, const std::vector<RoadPoint>& road) {
    double best = 1e9;
    // 81 by 81 samples spaced size / 80 apart; for a 40 px square that is 0.5 px, so the sampled
    // minimum overshoots the true one by at most about 0.35 px.
    const int n = 80;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            best = std::min(best, pointRoad(x - size / 2 + size * i / n, y - size / 2 + size * j / n, road));
        }
    }
    return best;
}

TEST(SiteLayoutTest, SquareDistanceToRoadAgreesWithSampling) {
    struct Case { int id; float x, y; };
    const Case cases[] = {
        {0, -328, 123}, {0, -347, 185}, {0, -130, 50}, {0, -108, 211}, {0, 120, -160},
        {17, -280, 25}, {50, -75, -60}, {56, 0, -97},
    };
    for (const Case& c : cases) {
        const auto road = roadPolyline(c.id);
        // The 0.75 px tolerance covers that sampling overshoot.
        EXPECT_NEAR(squareDistanceToRoad(c.id, c.x, c.y, kSiteSize), bruteSquareRoad(c.x, c.y, kSiteSize, road), 0.75)
            << c.id << " (" << c.x << ", " << c.y << ")";
    }
    // the first site of the first map is 62 px below the first run: 42 px from square to line
    EXPECT_FLOAT_EQ(squareDistanceToRoad(0, -328, 123, 40), 42.0f);
    // A square lying across the road gives exactly 0, never a negative distance.
    EXPECT_EQ(squareDistanceToRoad(0, -130, 50, 40), 0.0f);
}

TEST(SiteLayoutTest, RoadPolylineIsThePath) {
    for (int id : kMissions) {
        const auto road = roadPolyline(id);
        const PathSpan span = pathPoints(id);
        ASSERT_EQ(road.size(), static_cast<size_t>(span.count));
        for (int i = 0; i < span.count; ++i) {
            EXPECT_EQ(road[i].x, span.points[i].x);
            EXPECT_EQ(road[i].y, span.points[i].y);
        }
    }
    // Mission 20 has no path, so its road is empty.
    EXPECT_TRUE(roadPolyline(20).empty());
}

// Every site of every mission: off the road, apart from each other, numbered once, on
// the playfield below the top bar, with a free or stone occupant.
TEST(SiteLayoutTest, SitesKeepOffTheRoadAndOffEachOther) {
    for (int id : kMissions) {
        const auto sites = missionSites(id);
        ASSERT_FALSE(sites.empty()) << id;
        std::set<int> numbers;
        for (size_t i = 0; i < sites.size(); ++i) {
            const GridSite& s = sites[i];
            // insert reports false in second when the number is already in the set.
            EXPECT_TRUE(numbers.insert(s.number).second) << "mission " << id << " repeats site " << s.number;
            EXPECT_GT(s.number, 0);
            // The clearance must be strictly greater than the half width; a square just touching
            // the road edge fails.
            EXPECT_GT(squareDistanceToRoad(id, s.x, s.y, kSiteSize), roadHalfWidth(id))
                << "mission " << id << " site " << s.number << " touches the road";
            EXPECT_TRUE(s.x - 20 >= -512 && s.x + 20 <= 512 && s.y - 20 >= -384 && s.y + 20 <= 326)
                << "mission " << id << " site " << s.number << " off the playfield";
            EXPECT_TRUE(s.occupant == 0 || (s.occupant >= 250 && s.occupant <= 257)) << id;
            for (size_t j = i + 1; j < sites.size(); ++j) {
                // Squares of side kSiteSize do not overlap when their centres differ by at least
                // kSiteSize on either axis; edges that just touch pass.
                const bool apart = std::fabs(s.x - sites[j].x) >= kSiteSize || std::fabs(s.y - sites[j].y) >= kSiteSize;
                EXPECT_TRUE(apart) << "mission " << id << " sites " << s.number << " and " << sites[j].number;
            }
        }
    }
}

TEST(SiteLayoutTest, FixedListsAndTheirShare) {
    int total = 0, stones = 0;
    for (int id : kMissions) {
        if (!hasFixedSites(id)) {
            EXPECT_EQ(fixedSites(id, 0).count, 0);
            EXPECT_EQ(fixedSites(id, 1).count, 0);
            continue;
        }
        // The second argument picks the tower family list, 0 or 1.
        const int first = fixedSites(id, 0).count, second = fixedSites(id, 1).count;
        EXPECT_GT(first, 0) << id;
        // the first two maps and the board's mission 52 offer only the first tower family
        if (id <= 1 || id == 52) {
            EXPECT_EQ(second, 0) << id;
        } else {
            EXPECT_GT(second, 0) << id;
        }
        EXPECT_LE(first, 300) << id;  // a site list holds 300 sites
        EXPECT_LE(second, 300) << id;
        for (const GridSite& s : missionSites(id)) {
            ++total;
            stones += s.occupant != 0;
        }
    }
    // Totals over every mission in kMissions, grid maps included.
    EXPECT_GE(total, 1400);
    EXPECT_LE(total, 1500);
    EXPECT_GT(stones * 5, total);      // more than a fifth under stones
    EXPECT_LT(stones * 3, total);      // less than a third
    // Ids without fixed sites give an empty span.
    for (int id : {-1, 20, 49, 60, 99}) EXPECT_EQ(fixedSites(id, 0).count, 0) << id;
    // Only family indexes 0 and 1 exist; others give an empty span.
    EXPECT_EQ(fixedSites(2, 2).count, 0);
    EXPECT_EQ(fixedSites(2, -1).count, 0);
}

TEST(SiteLayoutTest, FirstMapOpensWithThreeStonesAndAFreeSite) {
    const SiteSpan span = fixedSites(0, 0);
    ASSERT_GE(span.count, 4);
    // Fields are number, occupant, x, y: three stones of kind 250 spaced 44 px along y = 123, then
    // a free site.
    const SiteDef want[] = {{1, 250, -328, 123}, {2, 250, -284, 123}, {3, 250, -240, 123}, {4, 0, -196, 123}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(span.sites[i].number, want[i].number);
        EXPECT_EQ(span.sites[i].occupant, want[i].occupant);
        EXPECT_EQ(span.sites[i].x, want[i].x);
        EXPECT_EQ(span.sites[i].y, want[i].y);
    }
}

// The excluded cells of a grid call are exactly the cells whose square touches the road.
TEST(SiteLayoutTest, GridExclusionsAreTheCellsOnTheRoad) {
    for (const GridCall& c : kGridCalls) {
        const int columns = c.lastColumn + 1;
        for (int n = 1; n <= columns * (c.lastRow + 1); ++n) {
            // The same row-by-row numbering the grid generation uses.
            const float x = static_cast<float>(c.left + 44 * ((n - 1) % columns));
            const float y = static_cast<float>(c.top - 44 * ((n - 1) / columns));
            // Uses <= here, while the layout test requires >, so a cell lying exactly at the half
            // width counts as touching and must be excluded.
            const bool touches = squareDistanceToRoad(c.missionId, x, y, kSiteSize) <= kRoadHalfWidth;
            const bool excluded = std::find(c.excluded, c.excluded + c.excludedCount, n) != c.excluded + c.excludedCount;
            EXPECT_EQ(excluded, touches) << "mission " << c.missionId << " cell " << n;
            const bool free = std::find(c.freeSites, c.freeSites + c.freeCount, n) != c.freeSites + c.freeCount;
            // A free cell must be one that survives exclusion.
            EXPECT_FALSE(free && excluded) << "mission " << c.missionId << " cell " << n;
        }
    }
}

TEST(SiteLayoutTest, BoardStonesStandBesideTheRoadAndOffTheSites) {
    // Mission 50 has 9 stones, the first of kind 250 at (-203, 85); missions below 50 have none.
    const ObstacleSpan first = fixedObstacles(50);
    ASSERT_EQ(first.count, 9);
    EXPECT_EQ(first.obstacles[0].kind, 250);
    EXPECT_EQ(first.obstacles[0].x, -203.0f);
    EXPECT_EQ(first.obstacles[0].y, 85.0f);
    EXPECT_EQ(fixedObstacles(58).count, 22);
    EXPECT_EQ(fixedObstacles(0).count, 0);
    EXPECT_EQ(fixedObstacles(19).count, 0);

    const float radius = 18.0f;  // an obstacle's collision radius
    for (int id = 50; id < 60; ++id) {
        const ObstacleSpan span = fixedObstacles(id);
        const auto road = roadPolyline(id);
        const auto sites = missionSites(id);
        for (int i = 0; i < span.count; ++i) {
            const ObstacleDef& o = span.obstacles[i];
            // The stone's centre, not its circle, is measured against kBoardRoadHalfWidth.
            EXPECT_GT(pointRoad(o.x, o.y, road), kBoardRoadHalfWidth) << "mission " << id << " stone " << i;
            for (const GridSite& s : sites) {
                // Clamping the stone centre into the 40 px site square gives the nearest point of
                // the square; a centre inside the square gives distance 0 and fails.
                const float nx = std::clamp(o.x, s.x - 20, s.x + 20), ny = std::clamp(o.y, s.y - 20, s.y + 20);
                EXPECT_GT(std::hypot(nx - o.x, ny - o.y), radius)
                    << "mission " << id << " stone " << i << " covers site " << s.number;
            }
        }
    }
}

}  // namespace
