/*
 * No map has a path: points are empty, markers value-initialized.
 */
#include "game/enemies/levels/PathData.h"

namespace levels {
PathSpan pathPoints(int) { return {}; }
bool hasPath(int) { return false; }
const MarkerDef kMarkers[kMarkerMaps] = {};
}  // namespace levels
