#pragma once
#include <cstdint>

#include "objects/CCSprite.h"

class WorldState;
class CCImage;

// Root of the explosion family. Its one slot is a rotation hook that no drawing path calls;
// particles are updated and drawn by their list, not through the table.
class CCExpSprite2D : public CCSprite {
public:
    virtual void applyRotation() {}
};

// One additively drawn particle cut from the ten explosion frames. Its kind, chosen at
// spawn, decides how it moves, fades and ends:
//   6        coloured fragments that fly out along their heading and slow down
//   11       sparks that drift, grow and fade
//   103      flames that shrink and flicker in random colours
//   500..511 flashes that stay in place, one tint per kind, and end after 0.1 s
// Movement and fading are per update, not per second.
class CCProExplosion_1 final : public CCExpSprite2D {
public:
    static constexpr int kFrames = 11;

    explicit CCProExplosion_1(WorldState* w);

    // Turns the current GL matrix by `heading` degrees about z.
    void applyRotation() override;
    // One step: age, spin, then the kind's own rule (it may clear `alive`).
    void update(float dt);
    // Tints the shared frame with the particle's colour and draws it.
    void draw();
    // angle = degrees; velocity = (cos, sin) * speed.
    void setDirection(float degrees);

    CCImage* explosionFrames[kFrames] = {};  // explosion_1 .. explosion_10, explosion_10
    float posX = 0.0f, posY = 0.0f, posZ = 0.0f;
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    float spin = 0.0f;  // drawing rotation, degrees
    int32_t frameIndex = 0;
    float maxAge = 0.3f;
    int32_t alive = 1;  // 0: the list retires it on its next update
    float scaleX = 2.0f, scaleY = 2.0f;
    int32_t kind = 1;
    float heading = 0.0f;  // travel direction, whole degrees
};
