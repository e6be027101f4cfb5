#pragma once
#include <cairo.h>

#include <vector>

#include "ArtFrame.h"
#include "core/Noise.h"
#include "maps/MapLayout.h"
#include "maps/MapTheme.h"
#include "maps/Placement.h"

// Paints map N (kSceneryWidth x 768, frame "bkN", the field in its middle 1024 columns)
// around its road and build sites; the maps of the board missions set their road on a
// raised board in the middle of the landscape.
ArtFrame paintMap(const MapLayout& layout);

// The two layers of decorations: what lies on the ground under the road (pools, lava,
// grass) and what stands above it (trees, rocks, ruins, flowers), without shadows.
void drawGroundDecorations(cairo_t* cr, const std::vector<Placed>& items, const MapTheme& t, Lcg& r);
void drawStandingDecorations(cairo_t* cr, const std::vector<Placed>& items, const MapTheme& t, Lcg& r);
// The cave the road comes out of and the gate (or posts) it ends at, each shrunk or left
// out where build sites crowd the road's ends.
void drawRoadEnds(cairo_t* cr, const MapLayout& l, const MapTheme& t);
