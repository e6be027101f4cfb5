/*
 * Lays out the build sites of a mission and measures how near a square lies to the mission's road.
 * Missions with a grid call get sites on a 44-unit grid whose occupants and lists come from the
 * shared random generator, so each grid depends on every draw made before it in table order. Other
 * missions copy their two fixed site lists. The road is the mission's path points, and
 * squareDistanceToRoad takes the least distance between the square and any of its segments.
 */
#include "levels/BuildSites.h"

#include <algorithm>
#include <cmath>

#include "levels/PathData.h"
#include "objects/Random.h"

namespace levels {

float roadHalfWidth(int missionId) { return missionId >= 50 ? kBoardRoadHalfWidth : kRoadHalfWidth; }

// A linear search that returns the first call for the mission, or nullptr when the mission has no
// grid.
const GridCall* gridCallFor(int missionId) {
    for (const GridCall& call : kGridCalls) {
        if (call.missionId == missionId) return &call;
    }
    return nullptr;
}

namespace {

bool listed(const int32_t* numbers, int32_t count, int32_t number) {
    return std::find(numbers, numbers + count, number) != numbers + count;
}

// Cells are numbered row by row from 1. With lastColumn 3 there are four columns, so row 1, column
// 2 is 1*4+2+1 = 7. Changing the order of the loops or of the draws changes every grid that
// follows.
void runGridCall(const GridCall& call, std::vector<GridSite>& out) {
    const int32_t columns = call.lastColumn + 1;
    for (int32_t row = 0; row <= call.lastRow; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
            const int32_t number = row * columns + column + 1;
            // An excluded cell makes no site but still uses up its number.
            if (listed(call.excluded, call.excludedCount, number)) continue;
            GridSite site;
            site.number = number;
            // A free site gets occupant 0 and makes no draw here. Any other site draws an occupant
            // from 250 to 257, and every site then draws its list, 0 on an odd draw.
            site.occupant = listed(call.freeSites, call.freeCount, number) ? 0 : 250 + rng::rand() % 8;
            site.list = (rng::rand() % 2 == 1) ? 0 : 1;
            // x grows by 44 per column to the right of left, and y falls by 44 per row below top.
            site.x = static_cast<float>(call.left + 44 * column);
            site.y = static_cast<float>(call.top - 44 * row);
            out.push_back(site);
        }
    }
}

double pointSegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    // t is where p projects onto a-b, clamped to the segment's ends. A zero-length segment is
    // measured from a.
    double t = length2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Whether the segment a-b meets the axis-aligned box [x0, x1] x [y0, y1] (clipping the
// segment's parameter range against each slab).
bool segmentMeetsBox(double ax, double ay, double bx, double by, double x0, double x1, double y0,
                     double y1) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double d[2] = {bx - ax, by - ay};
    const double p[2] = {ax, ay};
    const double lo[2] = {x0, y0};
    const double hi[2] = {x1, y1};
    for (int axis = 0; axis < 2; ++axis) {
        // A segment parallel to this slab either lies within it on this axis or misses the box
        // entirely.
        if (d[axis] == 0.0) {
            if (p[axis] < lo[axis] || p[axis] > hi[axis]) return false;
            continue;
        }
        double ta = (lo[axis] - p[axis]) / d[axis];
        double tb = (hi[axis] - p[axis]) / d[axis];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

double boxSegmentDistance(double x0, double x1, double y0, double y1, double ax, double ay, double bx,
                          double by) {
    if (segmentMeetsBox(ax, ay, bx, by, x0, x1, y0, y1)) return 0.0;
    // Two convex shapes apart: the gap is closed at a corner of one of them.
    auto pointBox = [&](double px, double py) {
        // On each axis, how far the point lies outside the box, or 0 when it is inside.
        const double dx = std::max({x0 - px, 0.0, px - x1});
        const double dy = std::max({y0 - py, 0.0, py - y1});
        return std::hypot(dx, dy);
    };
    double best = std::min(pointBox(ax, ay), pointBox(bx, by));
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (const auto& c : corners) {
        best = std::min(best, pointSegmentDistance(c[0], c[1], ax, ay, bx, by));
    }
    return best;
}

}  // namespace

void generateSiteGrid(int missionId, std::vector<GridSite>& out) {
    if (const GridCall* call = gridCallFor(missionId)) runGridCall(*call, out);
}

// Runs the calls in table order from the generator as it stands, so the result matches
// missionSites only after a reset.
void generateAllSiteGrids(std::vector<GridSite> out[kGridMissions]) {
    for (int i = 0; i < kGridMissions; ++i) {
        out[i].clear();
        runGridCall(kGridCalls[i], out[i]);
    }
}

std::vector<GridSite> missionSites(int missionId) {
    std::vector<GridSite> sites;
    if (gridCallFor(missionId) != nullptr) {
        // The grids depend on every draw before them: replay the world's calls from a
        // fresh generator, then leave the generator as it was.
        const uint32_t saved = rng::state();
        rng::reset();
        std::vector<GridSite> scratch;
        for (const GridCall& call : kGridCalls) {
            // The calls before the mission's own call go into scratch only to use up their draws.
            // The loop stops once the mission's grid is built.
            std::vector<GridSite>& target = call.missionId == missionId ? sites : scratch;
            runGridCall(call, target);
            if (call.missionId == missionId) break;
        }
        rng::setState(saved);
        return sites;
    }
    // For a mission without a grid, list 0's sites come first and then list 1's, each tagged with
    // its list number.
    for (int list = 0; list < 2; ++list) {
        const SiteSpan span = fixedSites(missionId, list);
        for (int i = 0; i < span.count; ++i) {
            const SiteDef& d = span.sites[i];
            sites.push_back(GridSite{d.number, d.occupant, d.x, d.y, list});
        }
    }
    return sites;
}

std::vector<RoadPoint> roadPolyline(int missionId) {
    const PathSpan span = pathPoints(missionId);
    std::vector<RoadPoint> road;
    road.reserve(static_cast<size_t>(span.count));
    for (int i = 0; i < span.count; ++i) {
        road.push_back(RoadPoint{static_cast<float>(span.points[i].x), static_cast<float>(span.points[i].y)});
    }
    return road;
}

float squareDistanceToRoad(int missionId, float x, float y, float size) {
    const PathSpan span = pathPoints(missionId);
    // The square spans size on each axis, centred on (x, y).
    const double h = size / 2.0;
    // With fewer than two path points no segment is measured, and the result stays infinity.
    double best = INFINITY;
    for (int i = 0; i + 1 < span.count; ++i) {
        const PathPoint& a = span.points[i];
        const PathPoint& b = span.points[i + 1];
        best = std::min(best, boxSegmentDistance(x - h, x + h, y - h, y + h, a.x, a.y, b.x, b.y));
    }
    return static_cast<float>(best);
}

}  // namespace levels
