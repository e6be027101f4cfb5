#pragma once
#include <cstdint>
#include <vector>

// One waypoint of a mission's road. Enemies walk the straight segments between
// successive waypoints; when an enemy reaches a waypoint it copies its direction and
// reward flag.
struct CCPosition {
    float x;
    float y;
    // Direction of the segment that starts here: 0 toward -x, 1 toward +x, 2 toward +y,
    // 3 toward -y; 4 marks the last waypoint.
    int32_t direction;
    // 1: an enemy that has reached this waypoint may drop a reward when it is killed.
    int32_t rewardFlag;

    CCPosition(int32_t rewardFlag, float x, float y, int32_t direction);
};

// The roads of every mission and the entry and exit markers of maps 0..19. Built once
// with the world and never changed; it owns its waypoints.
class PathTable {
public:
    static constexpr int kMissionSlots = 100;
    static constexpr int kMarkerMaps = 20;

    // Path set 1 by mission id: ids 0..19 and 50..59 are filled, the others stay empty.
    std::vector<CCPosition*> paths[kMissionSlots];
    // Path set 2: no mission uses it; every entry stays empty.
    std::vector<CCPosition*> altPaths[kMissionSlots];

    float entryX[kMarkerMaps];
    float entryY[kMarkerMaps];
    float exitX[kMarkerMaps];
    float exitY[kMarkerMaps];
    float entryArrowX[kMarkerMaps];
    float entryArrowY[kMarkerMaps];
    float exitArrowX[kMarkerMaps];
    float exitArrowY[kMarkerMaps];
    float entryArrowAngle[kMarkerMaps];
    float exitArrowAngle[kMarkerMaps];

    PathTable();
    ~PathTable();
    PathTable(const PathTable&) = delete;
    PathTable& operator=(const PathTable&) = delete;

    // Only maps 0..19 have entry and exit markers; the arrays must not be read at other
    // mission ids (the board missions 50..59 have none).
    static bool hasMarkers(int32_t missionId) { return missionId >= 0 && missionId < kMarkerMaps; }

    // pathSet 1 gives paths[missionId], 2 gives altPaths[missionId]. Any other set, or
    // a mission id outside 0..99, gives an empty path instead of reading past the table.
    const std::vector<CCPosition*>& pathFor(int32_t pathSet, int32_t missionId) const;
};

// Beam test: does the straight line from (x0, y0) at `angle` (radians, counter-clockwise
// from +x) pass within r of the circle centre (cx, cy), with the centre ahead of the
// origin? On a hit, writes the foot of the perpendicular from the centre to foot[0..1].
bool rayHitsCircle(int32_t cx, int32_t cy, int32_t r, int32_t x0, int32_t y0, float angle,
                   double foot[2]);

// Whether (cx, cy) lies in the quadrant (or on the axis ray) ahead of (x0, y0) for the
// heading `angle` in radians. Angles are not wrapped: below 0 or above 360 degrees never.
bool isAhead(int32_t cx, int32_t cy, int32_t x0, int32_t y0, float angle);

// Foot of the perpendicular from q onto the line through p0 and p1; written to out[0..1].
void perpendicularFoot(double p0x, double p0y, double p1x, double p1y, double qx, double qy,
                       double out[2]);
