#pragma once
#include <cstdint>

#include "game/projectiles/BulletQuad.h"
#include "objects/CCSprite.h"

class AnimFrameList;
class CCImage;
class CCModel2DEnemy;
class CollisionCircle;

// The homing step of shots, bolts and beams: heading toward (tx, ty) in degrees, the step of
// speed x speedFactor, and the distance. When a positive step component exceeds the distance
// the object lands on the point and stops: true.
bool homeStep(CCSprite& s, float speedFactor, float tx, float ty, float& distance);

// Root of the shots and bolts: the hit circle, the frame animation, the target and the homing
// step that turns a projectile toward its target every frame. It also carries the strips of
// the electric bolts, rebuilt in place every drawn frame, so no bolt ever allocates.
//
// Bolt strips are built with the projectile at the origin and the target straight down the
// negative y axis, then turned and moved onto the screen. Building draws numbers from the
// game's generator; bolts are built while drawing, so drawing must draw exactly these numbers
// in this order for the same script to give the same game.
class CCModel2DBullet : public CCSprite {
public:
    static constexpr int32_t kBoltQuads = 100;  // per jagged strip
    static constexpr int32_t kBeamQuads = 5;    // the straight beam, always five
    static constexpr float kHitRadius = 5.0f;

    explicit CCModel2DBullet(WorldState* w = nullptr);
    ~CCModel2DBullet();
    CCModel2DBullet(const CCModel2DBullet&) = delete;
    CCModel2DBullet& operator=(const CCModel2DBullet&) = delete;

    // ---- The family's virtual table ----
    virtual void update(float dt) { (void)dt; }
    // The current frame at (x, y), turned to the heading, scale 1.
    virtual void draw();
    // Hit circle centre := (x, y).
    virtual void updateCollisionCircle();
    virtual void drawCollisionCircle();
    virtual void applyRotation() {}

    void setFrameSet(AnimFrameList* set) { frameSet = set; }
    // Heading in degrees and the matching step of `speed` pixels.
    void setHeading(float degrees);
    // Turns toward (tx, ty) and sets the step (speed x speedFactor) and distanceToTarget.
    // When a positive step component exceeds the distance the projectile lands on the point
    // and stops: true. Only positive components are compared, so a projectile moving left or
    // down is never snapped; the hit test catches it instead.
    bool homeOn(float tx, float ty);

    // The frame shown now (null without a frame set or art).
    CCImage* currentImage() const;

    // Lightning: the jagged strip of 5 px steps toward the target, and the straight beam of
    // five quads whose middle segments grow by random lengths.
    void buildBolt();
    void buildBeam();
    void drawBolt();
    void drawBeam();
    // Electric: the finer jagged strip of 2 px steps that wanders within a band.
    void buildSparkBolt();
    void drawSparkBolt();

    int32_t frameIndex = 0;
    int32_t level = 0;  // of the tower that fired (1..5 for Slower and Ice shots)
    CollisionCircle* hitCircle = nullptr;  // owned
    float tint[4] = {255.0f, 255.0f, 255.0f, 0.5f};  // kept, not used for drawing
    AnimFrameList* frameSet = nullptr;     // not owned
    float distanceToTarget = 0.0f;         // from the last homing step
    float speedFactor = 1.0f;              // 2 in fast mode
    CCModel2DEnemy* target = nullptr;      // not owned; cleared on a hit

    BulletQuad boltCore[kBoltQuads];
    BulletQuad boltGlow1[kBoltQuads];
    BulletQuad boltGlow2[kBoltQuads];
    int32_t boltQuadCount = 0;
    BulletQuad beamCore[kBeamQuads];
    BulletQuad beamGlow1[kBeamQuads];
    BulletQuad beamGlow2[kBeamQuads];

protected:
    // The target's centre distance, or -1 without a target (then no bolt is built).
    float boltLength() const;
    // The last quad from the previous far corners to (left, -d), (right, -d).
    static void closeStrip(BulletQuad* quads, int32_t n, float left, float right, float d);
};
