#pragma once
#include <vector>

#include "platform/ViewTransform.h"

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

// A stone that stands on a board at every level start (the game draws it; the map keeps
// its place clear).
struct MapStone {
    double x, y;
    int kind;  // 250..257
};

// The raised board of missions 50..59, in picture pixels: one rectangle shared by the ten
// boards, holding every board's road, sites and stones.
struct BoardRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool contains(MapPoint p, double margin = 0) const {
        return p.x > left - margin && p.x < right + margin && p.y > top - margin && p.y < bottom + margin;
    }
};

struct MapLayout {
    int map = 0;
    std::vector<MapPoint> road;
    double halfWidth = 0;
    std::vector<MapSite> sites;
    std::vector<MapStone> stones;
    MapPoint entry{0, 0}, exit{0, 0};
    bool board = false;  // missions 50..59 play on the board
    BoardRect boardRect;
};

// A map picture is wider than the game's field: the scenery goes on at both sides for the
// widest picture the game shows, and a narrower picture shows its middle. Its middle 1024
// columns hold the field; picture pixels below keep the field's corner as their origin, so
// the side strips lie at x < 0 and x >= 1024.
constexpr int kFieldWidth = 1024, kFieldHeight = 768;
constexpr int kSceneryWidth = platform::kWidestPicture;
constexpr int kScenerySide = (kSceneryWidth - kFieldWidth) / 2;

// The maps the game loads: the landscapes 0..19, then the boards 50..59.
constexpr int kLandscapeMaps = 20;
constexpr int kFirstBoardMap = 50;
constexpr int kBoardMaps = 10;
std::vector<int> mapNumbers();
bool isBoardMap(int map);

// The layout of map 0..19 or 50..59 from the game's level data.
MapLayout layoutForMap(int map);

// The board of missions 50..59: the box around all their roads, sites and stones, with a
// margin, centred on the screen's middle column.
BoardRect boardRect();

// Screen-centred game coordinates to picture pixels and back.
MapPoint toPicture(double x, double y);

// The road as painted: its path, and on a board the path run on straight from both ends to
// the board's edge, so that the gates the game stands on the ends lie on the road and the
// walkers come in and go out along it.
std::vector<MapPoint> paintedRoad(const MapLayout& l);

// Shortest distance from p to the polyline.
double distanceToPolyline(const std::vector<MapPoint>& line, MapPoint p);
