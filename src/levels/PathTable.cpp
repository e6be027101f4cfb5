/*
 * Builds the in-game road tables and map markers from the raw waypoint data, and provides the
 * geometry for the beam test. PathTable copies each mission's waypoints into CCPosition objects
 * that it allocates and frees itself, and turns the markers' quarter turns into radians.
 * rayHitsCircle checks the line's distance first, then the direction through isAhead, and only
 * then writes the foot from perpendicularFoot.
 */
#include "levels/PathTable.h"

#include <cmath>
#include <cstdlib>

#include "levels/PathData.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
// How far ahead the beam line's second point is taken.
constexpr double kBeamLength = 1024.0;

// A lasting empty vector, so pathFor can return a reference for ids and sets that have no path.
const std::vector<CCPosition*> kNoPath;

}  // namespace

CCPosition::CCPosition(int32_t rewardFlag_, float x_, float y_, int32_t direction_)
    : x(x_), y(y_), direction(direction_), rewardFlag(rewardFlag_) {}

// Every id 0..99 is asked for its points; ids without a road give an empty span and leave their
// vector empty. Each waypoint is heap-allocated here and freed only by the destructor. Copying is
// deleted, so no second table frees them.
PathTable::PathTable() {
    for (int id = 0; id < kMissionSlots; ++id) {
        const levels::PathSpan span = levels::pathPoints(id);
        paths[id].reserve(static_cast<size_t>(span.count));
        for (int i = 0; i < span.count; ++i) {
            const levels::PathPoint& p = span.points[i];
            paths[id].push_back(new CCPosition(p.rewardFlag, p.x, p.y, p.direction));
        }
    }
    for (int m = 0; m < kMarkerMaps; ++m) {
        const levels::MarkerDef& d = levels::kMarkers[m];
        entryX[m] = d.entryX;
        entryY[m] = d.entryY;
        exitX[m] = d.exitX;
        exitY[m] = d.exitY;
        // The entry arrow stands 60 px right of the entry and points along +x.
        entryArrowX[m] = d.entryX + 60.0f;
        entryArrowY[m] = d.entryY;
        exitArrowX[m] = d.exitArrowX;
        exitArrowY[m] = d.exitArrowY;
        entryArrowAngle[m] = -kHalfPi;
        // Quarter turns 0, and any value outside -2..2, fall to the default angle 0.
        switch (d.exitArrowQuarterTurns) {
            case -2: exitArrowAngle[m] = -kPi; break;
            case -1: exitArrowAngle[m] = -kHalfPi; break;
            case 1: exitArrowAngle[m] = kHalfPi; break;
            case 2: exitArrowAngle[m] = kPi; break;
            default: exitArrowAngle[m] = 0.0f; break;
        }
    }
}

PathTable::~PathTable() {
    for (auto& path : paths) {
        for (CCPosition* p : path) delete p;
    }
    for (auto& path : altPaths) {
        for (CCPosition* p : path) delete p;
    }
}

const std::vector<CCPosition*>& PathTable::pathFor(int32_t pathSet, int32_t missionId) const {
    if (missionId < 0 || missionId >= kMissionSlots) return kNoPath;
    if (pathSet == 1) return paths[missionId];
    if (pathSet == 2) return altPaths[missionId];
    return kNoPath;
}

// Heading 0 from (0, 0) puts the second point at (1024, 0), giving a = 0, b = -1024 and k = 0, so
// the distance d reduces to |cy|.
bool rayHitsCircle(int32_t cx, int32_t cy, int32_t r, int32_t x0, int32_t y0, float angle,
                   double foot[2]) {
    // A second point one beam length ahead, truncated to whole pixels.
    const int64_t x1 = static_cast<int64_t>(x0 + kBeamLength * std::cos(static_cast<double>(angle)));
    const int64_t y1 = static_cast<int64_t>(y0 + kBeamLength * std::sin(static_cast<double>(angle)));
    // The line a x + b y + k = 0 through both points, in whole numbers.
    const int64_t a = y1 - y0;
    const int64_t b = x0 - x1;
    const int64_t k = (x1 - x0) * y0 - (y1 - y0) * x0;
    const double d = std::fabs(static_cast<double>(a * cx + b * cy + k)) /
                     std::sqrt(static_cast<double>(a * a + b * b));
    // A line exactly tangent to the circle still hits it.
    if (static_cast<double>(r) < d) return false;
    // On a miss from either test, foot is left unwritten.
    if (!isAhead(cx, cy, x0, y0, angle)) return false;
    perpendicularFoot(x0, y0, static_cast<double>(x1), static_cast<double>(y1), cx, cy, foot);
    return true;
}

bool isAhead(int32_t cx, int32_t cy, int32_t x0, int32_t y0, float angle) {
    // An angle of exactly kPi gives exactly 180 degrees, since kPi / kPi is 1. The axis cases need
    // such exact values; an angle that misses one by rounding is judged by the quadrant test on
    // that side.
    const float deg = angle / kPi * 180.0f;
    if (deg == 0.0f) return cx > x0 && cy == y0;
    if (deg > 0.0f && deg < 90.0f) return cx >= x0 && cy >= y0;
    if (deg == 90.0f) return cx == x0 && cy >= y0;
    if (deg > 90.0f && deg < 180.0f) return cx <= x0 && cy >= y0;
    if (deg == 180.0f) return cx <= x0 && cy == y0;
    if (deg > 180.0f && deg < 270.0f) return cx <= x0 && cy <= y0;
    if (deg == 270.0f) return cx == x0 && cy <= y0;
    if (deg > 270.0f && deg < 360.0f) return cx >= x0 && cy <= y0;
    if (deg == 360.0f) return cx >= x0 && cy == y0;
    return false;  // below 0, above 360, or not a number
}

void perpendicularFoot(double p0x, double p0y, double p1x, double p1y, double qx, double qy,
                       double out[2]) {
    const double dx = p1x - p0x;
    const double dy = p1y - p0y;
    const double len = std::sqrt(dx * dx + dy * dy);
    // t projects q onto the line and is not clamped: p0 = (0, 0), p1 = (10, 0) and q = (3, 4) give
    // t = 0.3 and the foot (3, 0).
    const double t = (dx * (qx - p0x) + dy * (qy - p0y)) / (len * len);
    out[0] = p0x + t * dx;
    out[1] = p0y + t * dy;
}
