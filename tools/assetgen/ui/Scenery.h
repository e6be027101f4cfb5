#pragma once
#include <cstdint>

#include "core/Draw.h"

// The frontier landscape behind the title and the main menu: a dusk sky, layered ridges,
// the hold on its cliff and a dark forest edge.
void paintScenery(Canvas& c, uint32_t seed);
// Darkens the edges of the canvas.
void vignette(Canvas& c, double strength);
// The game's name in large gilded letters centred at (cx, baselineY).
void paintTitle(Canvas& c, double cx, double baselineY, double size);
