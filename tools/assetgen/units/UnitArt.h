#pragma once
#include <vector>

#include "ArtFrame.h"

// Draws the art of everything that moves or stands on the field: enemies, obstacles,
// towers and their bases and icons, projectiles, explosions, enemy markers and rewards.
std::vector<ArtFrame> drawUnitArt();
