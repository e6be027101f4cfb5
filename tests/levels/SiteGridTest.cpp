/*
 * Tests the mission site grids of BuildSites together with the shared rng. For missions 10 to 19 a
 * GridCall lays out cells 44 px apart, drops its excluded cells, keeps its listed cells free, and
 * draws from rng for each remaining site. The tests fix the generator's opening sequence, the call
 * table, the number and order of draws, the cell geometry and numbering, and that missionSites
 * replays the same layout without moving the generator. The generator state is global and every
 * draw shifts later results, so each check starts from rng::reset or setState.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "levels/BuildSites.h"
#include "objects/Random.h"

using namespace levels;

namespace {

// Compares all five fields element by element in order, so the same sites in another order count
// as different.
bool same(const std::vector<GridSite>& a, const std::vector<GridSite>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].number != b[i].number || a[i].occupant != b[i].occupant || a[i].x != b[i].x ||
            a[i].y != b[i].y || a[i].list != b[i].list) {
            return false;
        }
    }
    return true;
}

// Linear search of a raw array of count entries; a count of 0 gives false.
bool contains(const int32_t* numbers, int32_t count, int32_t n) {
    return std::find(numbers, numbers + count, n) != numbers + count;
}

TEST(RandomTest, ClassicSequenceFromAFreshGenerator) {
    rng::reset();
    // The first ten values from a fresh generator; the grid tests below derive their expected
    // values from the start of this sequence.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int want : expected) EXPECT_EQ(rng::rand(), want);
}

TEST(SiteGridTest, CallsCoverMissionsTenToNineteenInOrder) {
    // Expected call per mission; lastColumn and lastRow are zero-based, so 15 and 12 mean 16
    // columns by 13 rows, and mission 11 has 17 columns.
    struct Row { int id, left, top, lastColumn, lastRow; };
    const Row rows[] = {{10, -328, 245, 15, 12}, {11, -346, 245, 16, 12}, {12, -330, 245, 15, 12},
                        {13, -320, 245, 15, 12}, {14, -320, 245, 15, 12}, {15, -320, 245, 15, 12},
                        {16, -330, 245, 15, 12}, {17, -324, 245, 15, 12}, {18, -324, 245, 15, 12},
                        {19, -330, 245, 15, 12}};
    for (int i = 0; i < kGridMissions; ++i) {
        const GridCall& c = kGridCalls[i];
        EXPECT_EQ(c.missionId, rows[i].id);
        EXPECT_EQ(c.left, rows[i].left);
        EXPECT_EQ(c.top, rows[i].top);
        EXPECT_EQ(c.lastColumn, rows[i].lastColumn);
        EXPECT_EQ(c.lastRow, rows[i].lastRow);
        // gridCallFor must return the address of the table entry itself, not a copy.
        EXPECT_EQ(gridCallFor(rows[i].id), &c);
    }
    // Ids outside 10 to 19, including negatives, have no grid call.
    for (int id : {0, 9, 20, 50, -1}) EXPECT_EQ(gridCallFor(id), nullptr) << id;
}

// The occupant draw comes only for stone sites, the list draw for every site: from a fresh
// generator the first site of mission 10 gets its values from 41, 18467, ...
TEST(SiteGridTest, DrawsInTheWorldsOrder) {
    rng::reset();
    std::vector<GridSite> sites;
    generateSiteGrid(10, sites);
    const GridCall& call = kGridCalls[0];
    ASSERT_FALSE(sites.empty());

    // Stone sites take two draws (occupant and list) and free sites one, so the total tells how
    // far the generator must have moved.
    int draws = 0;
    for (const GridSite& s : sites) draws += s.occupant != 0 ? 2 : 1;
    rng::reset();
    // Replaying that many plain draws from a fresh state gives the state the generation must leave
    // behind.
    for (int i = 0; i < draws; ++i) rng::rand();
    const uint32_t expectedState = rng::state();
    rng::reset();
    sites.clear();
    generateSiteGrid(10, sites);
    EXPECT_EQ(rng::state(), expectedState);

    const GridSite& first = sites.front();
    // The first site gets the first draws: if it is free, 41 alone picks its list; otherwise 41
    // picks the occupant, 250 + 41 % 8 = 251, and 18467 picks the list.
    if (contains(call.freeSites, call.freeCount, first.number)) {
        EXPECT_EQ(first.occupant, 0);
        EXPECT_EQ(first.list, 0);  // 41 is odd
    } else {
        EXPECT_EQ(first.occupant, 250 + 41 % 8);
        EXPECT_EQ(first.list, 0);  // 18467 is odd
    }

    // A mission without a grid call neither adds sites nor draws.
    const uint32_t before = rng::state();
    // Mission 3 has no grid call, so the state must not move.
    generateSiteGrid(3, sites);
    EXPECT_EQ(rng::state(), before);
}

TEST(SiteGridTest, CellsAreNumberedRowByRowAndExclusionsUseUpTheirNumbers) {
    rng::reset();
    // One vector per grid mission, indexed by mission id minus 10.
    std::vector<GridSite> grids[kGridMissions];
    generateAllSiteGrids(grids);
    for (int i = 0; i < kGridMissions; ++i) {
        const GridCall& c = kGridCalls[i];
        // For mission 10: 16 columns by 13 rows is 208 cells, and the site count must be 208 minus
        // its excluded cells.
        const int columns = c.lastColumn + 1;
        const int cells = columns * (c.lastRow + 1);
        EXPECT_EQ(grids[i].size(), static_cast<size_t>(cells - c.excludedCount)) << c.missionId;
        int previous = 0;
        for (const GridSite& s : grids[i]) {
            EXPECT_GT(s.number, previous);
            previous = s.number;
            // Numbers are 1-based and row by row: with 16 columns, number 17 gives k = 0 and j =
            // 1, so x = left and y = top - 44, rows going down the screen.
            const int k = (s.number - 1) % columns, j = (s.number - 1) / columns;
            EXPECT_EQ(s.x, static_cast<float>(c.left + 44 * k));
            EXPECT_EQ(s.y, static_cast<float>(c.top - 44 * j));
            EXPECT_FALSE(contains(c.excluded, c.excludedCount, s.number));
            if (contains(c.freeSites, c.freeCount, s.number)) {
                EXPECT_EQ(s.occupant, 0);
            } else {
                // Stone occupants fill 250 to 257, the range of 250 plus a draw modulo 8.
                EXPECT_GE(s.occupant, 250);
                EXPECT_LE(s.occupant, 257);
            }
            EXPECT_TRUE(s.list == 0 || s.list == 1);
        }
    }
}

TEST(SiteGridTest, TwoGenerationsFromAFreshGeneratorAreIdentical) {
    std::vector<GridSite> first[kGridMissions], second[kGridMissions];
    rng::reset();
    generateAllSiteGrids(first);
    rng::reset();
    generateAllSiteGrids(second);
    for (int i = 0; i < kGridMissions; ++i) EXPECT_TRUE(same(first[i], second[i])) << 10 + i;

    // missionSites replays the same layouts and leaves the generator where it was
    rng::setState(12345u);
    for (int i = 0; i < kGridMissions; ++i) {
        EXPECT_TRUE(same(missionSites(10 + i), first[i])) << 10 + i;
    }
    EXPECT_EQ(rng::state(), 12345u);

    // a different starting state gives a different layout: the grids really draw
    rng::setState(777u);
    std::vector<GridSite> other[kGridMissions];
    generateAllSiteGrids(other);
    EXPECT_FALSE(same(other[0], first[0]));
}

TEST(SiteGridTest, BothFamiliesAndStonesAppearOnEveryGridMap) {
    for (int id = 10; id < 20; ++id) {
        // lists is indexed by s.list, which the earlier test holds to 0 or 1.
        int lists[2] = {0, 0}, stones = 0;
        const auto sites = missionSites(id);
        for (const GridSite& s : sites) {
            ++lists[s.list];
            stones += s.occupant != 0;
        }
        EXPECT_GT(lists[0], 0) << id;
        EXPECT_GT(lists[1], 0) << id;
        EXPECT_GT(stones, 0) << id;
        EXPECT_LE(lists[0], 300) << id;  // a site list holds 300 sites
        EXPECT_LE(lists[1], 300) << id;
    }
}

}  // namespace
