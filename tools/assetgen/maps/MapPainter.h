#pragma once
#include "ArtFrame.h"
#include "maps/MapLayout.h"

// Paints map N (1024 x 768, frame "bkN") around its road and build sites.
ArtFrame paintMap(const MapLayout& layout);
