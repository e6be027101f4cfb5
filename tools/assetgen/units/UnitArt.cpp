#include "units/UnitArt.h"

std::vector<ArtFrame> drawUnitArt() { return {}; }
