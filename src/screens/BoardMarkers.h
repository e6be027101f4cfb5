#pragma once
// Where the raised board's gates and arrows stand (missions 50..59): the entry gate on the
// road's first point with an arrow along its first stretch, the exit gate on its last point
// with an arrow pointing out along the last stretch.
#include <cstdint>

class PathTable;

namespace boardmarkers {

struct Markers {
    float entryX, entryY, entryArrowX, entryArrowY, entryArrowAngle;
    float exitX, exitY, exitArrowX, exitArrowY, exitArrowAngle;
};

// The markers of a board mission; false for other missions and for a road of fewer than two
// points. Arrow angles are radians for a picture that points up.
bool markersOf(const PathTable& paths, int32_t missionId, Markers& out);

}  // namespace boardmarkers
