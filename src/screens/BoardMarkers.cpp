#include "screens/BoardMarkers.h"

#include <cmath>

#include "levels/PathTable.h"

namespace boardmarkers {

namespace {
constexpr int32_t kFirstBoard = 50, kLastBoard = 59;
constexpr float kArrowGap = 60.0f;     // an arrow stands this far along the road from its gate
constexpr float kOutsideGap = 48.0f;   // or, where the last stretch is shorter, beyond the exit
constexpr float kHalfPi = 1.5707964f;

// The unit direction from a to b and its length.
float direction(const CCPosition& a, const CCPosition& b, float& dx, float& dy) {
    dx = b.x - a.x;
    dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len > 0.0f) {
        dx /= len;
        dy /= len;
    }
    return len;
}
}  // namespace

bool markersOf(const PathTable& paths, int32_t missionId, Markers& out) {
    if (missionId < kFirstBoard || missionId > kLastBoard) return false;
    const auto& road = paths.pathFor(1, missionId);
    if (road.size() < 2) return false;
    float dx = 0.0f, dy = 0.0f;
    const CCPosition& first = *road[0];
    direction(first, *road[1], dx, dy);
    out.entryX = first.x;
    out.entryY = first.y;
    out.entryArrowX = first.x + dx * kArrowGap;
    out.entryArrowY = first.y + dy * kArrowGap;
    out.entryArrowAngle = std::atan2(dy, dx) - kHalfPi;

    const CCPosition& last = *road[road.size() - 1];
    const float len = direction(*road[road.size() - 2], last, dx, dy);
    const float back = len >= kArrowGap ? -kArrowGap : kOutsideGap;
    out.exitX = last.x;
    out.exitY = last.y;
    out.exitArrowX = last.x + dx * back;
    out.exitArrowY = last.y + dy * back;
    out.exitArrowAngle = std::atan2(dy, dx) - kHalfPi;
    return true;
}

}  // namespace boardmarkers
