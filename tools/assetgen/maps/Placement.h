#pragma once
#include <cstdint>
#include <vector>

#include "maps/MapLayout.h"
#include "maps/MapTheme.h"

// Where the decorations of a map stand. Nothing stands on the road, on a build site or on
// the structures at the road's two ends.
struct Placed {
    enum Kind { Tree, Tree2, Rock, Flower, Tuft, Ruin, Pond, Lava } kind;
    double x, y, radius;  // picture pixels; the decoration stays within the radius
};

// The road's ends keep this many road half widths clear around them.
constexpr double kEndClearance = 3.2;
// The stone rim around a board, outside its rectangle; nothing stands on it.
constexpr double kBoardRim = 12;

// True when a decoration of the radius at p touches neither the road, a site, a stone, an
// end nor the board with its rim.
bool isClear(const MapLayout& l, MapPoint p, double radius);

// The columns a set of decorations is scattered over, in picture pixels.
struct Columns {
    double left = 0, right = kFieldWidth;
};

// The decorations of a map, the same for the same layout, theme and seed: over the field by
// default, or over one of the side strips beside it (each kind as often per column as on the
// field; nothing reaches into the field, nothing crowds the `others` already placed).
std::vector<Placed> placeDecorations(const MapLayout& l, const MapTheme& t, uint32_t seed, Columns columns = {},
                                     const std::vector<Placed>* others = nullptr);

// The largest of a few sizes (1 down to 0.6) at which a structure reaching `reach` pixels
// around `centre` stays off every build site; 0 when even the smallest would touch one.
double structureScale(const MapLayout& l, MapPoint centre, double reach);
