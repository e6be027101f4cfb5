#pragma once

// The circle behind every hit and range test. Comparisons are strict and in single
// precision: circles that just touch do not overlap, a point on the rim is outside.
class CollisionCircle {
public:
    float radius = 0.0f;
    float cx = 0.0f;
    float cy = 0.0f;

    void setRadius(float r) { radius = r; }
    void setCentre(float x, float y) {
        cx = x;
        cy = y;
    }
    bool overlaps(const CollisionCircle& other) const;
    // distance is 0 unless the circles overlap; then it is the distance between the centres.
    bool overlapsWithDistance(const CollisionCircle& other, float& distance) const;
    bool containsPoint(float px, float py) const;
    // A debugging hook; draws nothing.
    void draw() const {}
};
