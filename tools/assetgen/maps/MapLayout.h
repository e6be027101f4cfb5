#pragma once
#include <vector>

// What a map is painted around: the road's centre line, its half width, the build sites
// (kept clear, not painted: the game draws their pads) and the two ends. Picture pixels:
// x to the right, y down, (0, 0) at the top-left corner of the 1024 x 768 map.
struct MapPoint {
    double x, y;
};

struct MapSite {
    double x, y;     // centre
    int family;      // 0 first family, 1 second family
    int occupant;    // 0 free, else the stone kind that covers it at every level start
};

struct MapLayout {
    int map = 0;
    std::vector<MapPoint> road;
    double halfWidth = 0;
    std::vector<MapSite> sites;
    MapPoint entry{0, 0}, exit{0, 0};
};

// The layout of map 0..19 from the game's level data.
MapLayout layoutForMap(int map);

// Screen-centred game coordinates to picture pixels and back.
MapPoint toPicture(double x, double y);

// Shortest distance from p to the polyline.
double distanceToPolyline(const std::vector<MapPoint>& line, MapPoint p);
