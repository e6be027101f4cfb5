/*
 * Measures how much of a polyline road lies inside a circle by summing, over the straight segment
 * between each pair of successive waypoints, the part of that segment within the radius.
 */
#include "app/autoplay/RoadCoverage.h"

#include <algorithm>
#include <cmath>

#include "levels/PathTable.h"

namespace autoplay {

float segmentLengthInCircle(float x0, float y0, float x1, float y1, float cx, float cy, float r) {
    // The negated test also rejects a NaN radius.
    if (!(r > 0.0f)) return 0.0f;
    const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
    const double fx = static_cast<double>(x0) - cx, fy = static_cast<double>(y0) - cy;
    const double a = dx * dx + dy * dy;
    const double len = std::sqrt(a);
    if (a <= 0.0) return 0.0f;
    // |f + t d|^2 = r^2, solved for t; the part of [0, 1] between the roots is inside
    const double b = 2.0 * (fx * dx + fy * dy);
    const double c = fx * fx + fy * fy - static_cast<double>(r) * r;
    const double disc = b * b - 4.0 * a * c;
    // A discriminant of 0 or less means the line misses the circle or only touches it.
    if (disc <= 0.0) return 0.0f;
    const double root = std::sqrt(disc);
    // Clamping the roots to [0, 1] keeps the part on the segment. For (0,0)-(10,0) with a circle
    // at (5,0) of radius 2: a=100, b=-100, c=21, root 40, t0 0.3, t1 0.7, giving 4.
    const double t0 = std::max(0.0, (-b - root) / (2.0 * a));
    const double t1 = std::min(1.0, (-b + root) / (2.0 * a));
    if (t1 <= t0) return 0.0f;
    return static_cast<float>((t1 - t0) * len);
}

float roadLengthInCircle(const std::vector<CCPosition*>& road, float cx, float cy, float r) {
    float total = 0.0f;
    for (size_t i = 1; i < road.size(); ++i) {
        const CCPosition* p = road[i - 1];
        const CCPosition* q = road[i];
        // A null waypoint drops both segments that touch it.
        if (!p || !q) continue;
        total += segmentLengthInCircle(p->x, p->y, q->x, q->y, cx, cy, r);
    }
    return total;
}

}  // namespace autoplay
