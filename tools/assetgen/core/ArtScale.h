#pragma once
#include <cairo.h>

// Every picture is drawn in game pixels; the art scale says how many picture pixels each
// game pixel gets: 1 for the set every window can use, 2 for the sharp set large windows
// draw from. It is set before a set is drawn and read by every drawing thread.
int artScale();
void setArtScale(int scale);

// A new cairo image surface of width x height game pixels: art-scale times as many pixels
// each way, with cairo's device scale set so drawing on it is still measured in game pixels.
cairo_surface_t* createArtSurface(cairo_format_t format, int width, int height);
