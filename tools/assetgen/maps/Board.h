#pragma once
#include <cstdint>

#include "core/Draw.h"
#include "maps/MapLayout.h"
#include "maps/MapTheme.h"

// The raised board of missions 50..59: a level floor inside a rim of dressed stone, set into
// the landscape around it.

// The colour of the board's floor at a pixel inside the board, from the landscape's ground
// colour there: flatter and lighter, in bands one site wide like a raked or mown court.
Rgb boardFloor(Rgb ground, const MapTheme& t, const BoardRect& b, double x);

// The rim around the board with the shadow it casts on the landscape and the shade it
// throws onto the floor.
void drawBoardRim(Canvas& c, const BoardRect& b, const MapTheme& t, uint32_t seed);
