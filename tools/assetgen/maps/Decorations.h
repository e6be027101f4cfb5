#pragma once
#include <cairo.h>

#include "core/Noise.h"
#include "maps/MapLayout.h"
#include "maps/MapTheme.h"

// The things that stand beside the roads, drawn top-down with the light from the upper
// left. Each is drawn centred on (x, y) with the given radius; `r` gives its variation.
void drawTree(cairo_t* cr, TreeKind kind, double x, double y, double radius, const MapTheme& t, Lcg& r);
void drawRock(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r);
void drawFlowers(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r);
void drawTuft(cairo_t* cr, double x, double y, double radius, Rgb colour, Lcg& r);
void drawRuin(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r);
void drawPond(cairo_t* cr, double x, double y, double radius, Lcg& r);
void drawLavaCrack(cairo_t* cr, double x, double y, double radius, Lcg& r);

// The road's two ends. Each structure has a centre and a reach (the radius it stays
// within at scale 1) so the painter can shrink it away from nearby build sites.
struct EndStructure {
    MapPoint centre;
    double reach;
};
// The dark opening the enemies come out of, behind the road's first point `at`; `dir` is
// the unit direction of the first segment.
EndStructure entryEnd(MapPoint at, MapPoint dir, double halfWidth);
void drawEntryEnd(cairo_t* cr, MapPoint at, MapPoint dir, double halfWidth, double scale, const MapTheme& t);
// The hold's gate across the road just past its last point; `dir` is the direction of arrival.
EndStructure exitEnd(MapPoint at, MapPoint dir, double halfWidth);
void drawExitEnd(cairo_t* cr, MapPoint at, MapPoint dir, double halfWidth, double scale);
// Where the gate does not fit: two posts beside the road's last point, reaching this far.
inline double exitPostsReach(double halfWidth) { return halfWidth + 10; }
void drawExitPosts(cairo_t* cr, MapPoint at, MapPoint dir, double halfWidth);
