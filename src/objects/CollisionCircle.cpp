/*
 * Tests circle overlap and point containment by the Euclidean distance between centres, using
 * strict comparisons in single precision.
 */
#include "objects/CollisionCircle.h"

#include <cmath>

namespace {
float centreDistance(float ax, float ay, float bx, float by) {
    const float dx = bx - ax;
    const float dy = by - ay;
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

bool CollisionCircle::overlaps(const CollisionCircle& other) const {
    return centreDistance(cx, cy, other.cx, other.cy) < radius + other.radius;
}

bool CollisionCircle::overlapsWithDistance(const CollisionCircle& other, float& distance) const {
    // Distance is cleared first, so a miss reports 0; for example, radii 3 and 4 with centres 7
    // apart give false and 0.
    distance = 0.0f;
    const float d = centreDistance(cx, cy, other.cx, other.cy);
    if (!(d < radius + other.radius)) return false;
    distance = d;
    return true;
}

bool CollisionCircle::containsPoint(float px, float py) const {
    return centreDistance(cx, cy, px, py) < radius;
}
