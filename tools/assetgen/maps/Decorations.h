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

// The dark opening the enemies come out of, facing along `dir` (unit vector).
void drawEntryEnd(cairo_t* cr, MapPoint at, MapPoint dir, double halfWidth, const MapTheme& t);
// The hold's gate the road runs into, facing against `dir` (the direction of arrival).
void drawExitEnd(cairo_t* cr, MapPoint at, MapPoint dir, double halfWidth);
