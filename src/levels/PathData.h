#pragma once
#include <cstdint>

// The raw waypoint tables behind PathTable, readable without building one (the asset
// generator paints the roads from them).
namespace levels {

struct PathPoint {
    int16_t x;
    int16_t y;
    int8_t direction;
    int8_t rewardFlag;
};

struct PathSpan {
    const PathPoint* points = nullptr;
    int count = 0;
};

// The road of a mission: ids 0..19 and 50..59; any other id gives an empty span.
PathSpan pathPoints(int missionId);

// True for the mission ids that have a road (0..19, 50..59).
bool hasPath(int missionId);

// Entry and exit markers of maps 0..19, in screen-centred pixels.
struct MarkerDef {
    int16_t entryX, entryY;
    int16_t exitX, exitY;
    int16_t exitArrowX, exitArrowY;
    // Exit arrow rotation in quarter turns: -1 = -pi/2, 1 = pi/2, 0 = 0, -2 = -pi,
    // 2 = pi (kept exact here; PathTable turns it into radians).
    int8_t exitArrowQuarterTurns;
};

constexpr int kMarkerMaps = 20;
extern const MarkerDef kMarkers[kMarkerMaps];

}  // namespace levels
