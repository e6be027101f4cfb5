#pragma once
#include <cstdint>

#include "objects/CCBase.h"

class WorldState;

// Fields every game object shares. No virtual operations here: each family root (towers,
// projectiles, enemies, ...) brings its own table.
class CCSprite : public CCBase {
public:
    WorldState* world = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float z = -500.0f;  // objects wait off-stage until their list places them
    float vx = 0.0f;    // displacement per update
    float vy = 0.0f;
    int32_t active = 0;  // 0 makes the owning list retire the object
    float speed = 0.0f;
    float power = 1.0f;
    float angle = 0.0f;  // degrees, 0 along +x, counter-clockwise

    // Art points up, so a heading is drawn rotated by (angle - 90) degrees.
    static constexpr float kDegToRad = 0.017453292f;
    float drawRotation() const { return (angle - 90.0f) * kDegToRad; }
};
