#pragma once
#include <cstdint>

#include "game/projectiles/BulletQuad.h"
#include "objects/CCSprite.h"

class AnimFrameList;
class CCModel2DEnemy;
class CCModel2DTower;
class CollisionCircle;

// Root of the laser beams: a beam stays on its tower, turns with its target and is drawn as a
// flickering band across the whole screen. Its damage is the combat pass's (everything on the
// beam's line); the thirty circles along the heading take no part in it.
class CCModel2DBulletLaser : public CCSprite {
public:
    static constexpr int32_t kCircles = 30;
    static constexpr int32_t kStripQuads = 400;  // per strip
    static constexpr int32_t kStrips = 6;        // two strands of core, middle and outer

    explicit CCModel2DBulletLaser(WorldState* w = nullptr);
    ~CCModel2DBulletLaser();
    CCModel2DBulletLaser(const CCModel2DBulletLaser&) = delete;
    CCModel2DBulletLaser& operator=(const CCModel2DBulletLaser&) = delete;

    // ---- The family's virtual table ----
    virtual void update(float dt) { (void)dt; }
    // Circle i: radius 8, centred i x 2 x its previous radius along the heading.
    virtual void updateCollisionCircles();
    virtual void drawCollisionCircles();
    virtual void afterDraw() {}

    // Turns the beam toward (tx, ty) (see homeStep).
    bool homeOn(float tx, float ty);

    int32_t frameIndex = 0;
    int32_t level = 0;
    CollisionCircle* beamCircles[kCircles] = {};  // owned
    AnimFrameList* frameSet = nullptr;            // not owned
    float speedFactor = 1.0f;
    CCModel2DEnemy* target = nullptr;             // not owned
    CCModel2DTower* firingTower = nullptr;        // not owned
    float animTimer = 0.0f;
    float distanceToTarget = 0.0f;

    // Strips by role: [strand][0 core, 1 middle, 2 outer]; Laser A uses strand 0 only.
    BulletQuad strips[2][3][kStripQuads];
    int32_t stripQuadCount = 0;  // shared by the strips of one beam
};
