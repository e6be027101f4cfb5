#include "maps/MapLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/enemies/levels/PathData.h"
#include "world/levels/BuildSites.h"

MapPoint toPicture(double x, double y) { return {x + 512.0, 384.0 - y}; }

MapLayout layoutForMap(int map) {
    MapLayout l;
    l.map = map;
    l.halfWidth = levels::roadHalfWidth(map);
    for (const levels::RoadPoint& p : levels::roadPolyline(map)) l.road.push_back(toPicture(p.x, p.y));
    for (const levels::GridSite& s : levels::missionSites(map))
        l.sites.push_back({toPicture(s.x, s.y).x, toPicture(s.x, s.y).y, s.list, s.occupant});
    if (map >= 0 && map < levels::kMarkerMaps) {
        const levels::MarkerDef& m = levels::kMarkers[map];
        l.entry = toPicture(m.entryX, m.entryY);
        l.exit = toPicture(m.exitX, m.exitY);
    }
    if (!l.road.empty() && l.entry.x == 0 && l.entry.y == 0) {
        l.entry = l.road.front();
        l.exit = l.road.back();
    }
    return l;
}

double distanceToPolyline(const std::vector<MapPoint>& line, MapPoint p) {
    if (line.empty()) return std::numeric_limits<double>::max();
    double best = std::hypot(p.x - line[0].x, p.y - line[0].y);
    for (size_t i = 1; i < line.size(); ++i) {
        const MapPoint a = line[i - 1], b = line[i];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}
