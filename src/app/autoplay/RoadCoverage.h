#pragma once
#include <vector>

struct CCPosition;

// How much of a mission's road a tower standing at a point would see: the length of the
// road (the straight segments between successive waypoints) inside a circle. A straight road
// through the centre gives at most twice the radius; a road that bends inside the circle
// gives more, which is where area weapons pay off.
namespace autoplay {

// Length of the segment (x0, y0)-(x1, y1) inside the circle of radius r around (cx, cy).
float segmentLengthInCircle(float x0, float y0, float x1, float y1, float cx, float cy, float r);

// Length of the whole road inside the circle; 0 for an empty road or a radius not above 0.
float roadLengthInCircle(const std::vector<CCPosition*>& road, float cx, float cy, float r);

}  // namespace autoplay
