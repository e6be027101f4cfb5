/*
 * Builds the painter's MapLayout for one map from the game's level data, turning screen-centred
 * game coordinates into picture pixels. boardRect scans every board map's road, sites and stones
 * into one shared box, which layoutForMap attaches only to board maps. paintedRoad uses that box
 * to run a board road on to its edge, and distanceToPolyline measures how far a point lies from
 * any such line.
 */
#include "maps/MapLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "levels/BuildSites.h"
#include "levels/PathData.h"

// Game y points up and picture y down, so game (0, 0) lands at picture (512, 384) and game (100,
// 50) at (612, 334).
MapPoint toPicture(double x, double y) { return {x + 512.0, 384.0 - y}; }

std::vector<int> mapNumbers() {
    std::vector<int> maps;
    for (int m = 0; m < kLandscapeMaps; ++m) maps.push_back(m);
    for (int m = 0; m < kBoardMaps; ++m) maps.push_back(kFirstBoardMap + m);
    return maps;
}

bool isBoardMap(int map) { return map >= kFirstBoardMap && map < kFirstBoardMap + kBoardMaps; }

BoardRect boardRect() {
    // Screen-centred extent of everything the boards hold, then the margin.
    double maxX = 0, top = -1e9, bottom = 1e9;
    // maxX grows with |x|, so the box stays symmetric about the middle column; top and bottom are
    // still in game units, where y points up.
    auto take = [&](double x, double y, double reach) {
        maxX = std::max(maxX, std::fabs(x) + reach);
        top = std::max(top, y + reach);
        bottom = std::min(bottom, y - reach);
    };
    for (int m = kFirstBoardMap; m < kFirstBoardMap + kBoardMaps; ++m) {
        for (const levels::RoadPoint& p : levels::roadPolyline(m)) take(p.x, p.y, levels::roadHalfWidth(m));
        for (const levels::GridSite& s : levels::missionSites(m)) take(s.x, s.y, levels::kSiteSize / 2);
        const levels::ObstacleSpan stones = levels::fixedObstacles(m);
        // Stones have no size in the data, so each is given a reach of 18.
        for (int i = 0; i < stones.count; ++i) take(stones.obstacles[i].x, stones.obstacles[i].y, 18);
    }
    constexpr double kMargin = 14;
    // Because y flips, the game's highest point plus the margin becomes the picture's top edge.
    const MapPoint topLeft = toPicture(-maxX - kMargin, top + kMargin);
    const MapPoint bottomRight = toPicture(maxX + kMargin, bottom - kMargin);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

MapLayout layoutForMap(int map) {
    MapLayout l;
    l.map = map;
    l.halfWidth = levels::roadHalfWidth(map);
    for (const levels::RoadPoint& p : levels::roadPolyline(map)) l.road.push_back(toPicture(p.x, p.y));
    for (const levels::GridSite& s : levels::missionSites(map))
        l.sites.push_back({toPicture(s.x, s.y).x, toPicture(s.x, s.y).y, s.list, s.occupant});
    const levels::ObstacleSpan stones = levels::fixedObstacles(map);
    for (int i = 0; i < stones.count; ++i) {
        const levels::ObstacleDef& o = stones.obstacles[i];
        l.stones.push_back({toPicture(o.x, o.y).x, toPicture(o.x, o.y).y, o.kind});
    }
    if (isBoardMap(map)) {
        l.board = true;
        l.boardRect = boardRect();
    }
    if (map >= 0 && map < levels::kMarkerMaps) {
        const levels::MarkerDef& m = levels::kMarkers[map];
        l.entry = toPicture(m.entryX, m.entryY);
        l.exit = toPicture(m.exitX, m.exitY);
    }
    // An entry still at exactly (0, 0) counts as unset, and the road's own ends are used instead.
    if (!l.road.empty() && l.entry.x == 0 && l.entry.y == 0) {
        l.entry = l.road.front();
        l.exit = l.road.back();
    }
    return l;
}

namespace {

// From p along the unit direction d to where it leaves the rectangle.
MapPoint toEdge(MapPoint p, MapPoint d, const BoardRect& b) {
    // Takes the nearest wall ahead; near-zero components are skipped, so no division by zero. From
    // (100, 100) heading (1, 0) with right = 900, t = 800 gives (900, 100); a point already
    // outside gets t clamped to 0.
    double t = 1e9;
    if (d.x > 1e-9) t = std::min(t, (b.right - p.x) / d.x);
    if (d.x < -1e-9) t = std::min(t, (b.left - p.x) / d.x);
    if (d.y > 1e-9) t = std::min(t, (b.bottom - p.y) / d.y);
    if (d.y < -1e-9) t = std::min(t, (b.top - p.y) / d.y);
    t = std::max(t, 0.0);
    return {p.x + d.x * t, p.y + d.y * t};
}

MapPoint away(MapPoint from, MapPoint to) {
    // The length is floored, so equal points give (0, 0) instead of NaN.
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::max(1e-9, std::hypot(dx, dy));
    return {dx / len, dy / len};
}

}  // namespace

std::vector<MapPoint> paintedRoad(const MapLayout& l) {
    std::vector<MapPoint> road = l.road;
    if (!l.board || road.size() < 2) return road;
    const size_t n = road.size();
    // Reads from l.road, so inserting at the front does not shift the indices used for the far
    // end.
    road.insert(road.begin(), toEdge(l.road[0], away(l.road[1], l.road[0]), l.boardRect));
    road.push_back(toEdge(l.road[n - 1], away(l.road[n - 2], l.road[n - 1]), l.boardRect));
    return road;
}

double distanceToPolyline(const std::vector<MapPoint>& line, MapPoint p) {
    if (line.empty()) return std::numeric_limits<double>::max();
    double best = std::hypot(p.x - line[0].x, p.y - line[0].y);
    for (size_t i = 1; i < line.size(); ++i) {
        const MapPoint a = line[i - 1], b = line[i];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        // The projection is clamped to the segment, and a zero-length segment falls back to its
        // start point.
        double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}
