#pragma once
#include <cstdint>

#include "objects/CCSprite.h"

class CCImage;
class CollisionCircle;
class EnemyAnimationSet;

// One walker on a mission's road, or one stone standing on the board. Enemies live in the
// enemy list's pool and are refilled by its spawn operations; they are never created or
// destroyed during play. Towers and projectiles aim at this type.
//
// Kind ranges: below 100 a normal enemy, 100..199 a boss (drawn larger, never stunned),
// 200 and up never moves (spins in place), 250..257 a stone with its own health bar.
class CCModel2DEnemy : public CCSprite {
public:
    static constexpr float kHealthBarSeconds = 3.0f;

    explicit CCModel2DEnemy(WorldState* w);
    ~CCModel2DEnemy();
    CCModel2DEnemy(const CCModel2DEnemy&) = delete;
    CCModel2DEnemy& operator=(const CCModel2DEnemy&) = delete;

    // Slot 0: the root does nothing.
    virtual void update(float dt);
    // Slot 1: the collision circle's centre follows (x, y).
    virtual void updateCollisionCircle();
    // Slot 2: updateCollisionCircle, then the circle's (empty) draw.
    virtual void drawCollisionCircle();
    // Slot 3: nothing calls it on an enemy.
    virtual void afterDraw() {}

    // One step toward (tx, ty): sets angle and the step (vx, vy) from speed, speedFactor, dt
    // and the current slow. Returns 1 when the step would pass the target: the enemy then
    // stands exactly on it and the rest of the step is dropped. Otherwise returns 0 and the
    // caller adds the step. Single precision throughout.
    int32_t moveToward(float tx, float ty, float dt);

    // The body: the current frame of the look, tinted, turned and scaled by kind range.
    void drawBody();
    // Above every body: the health bar (while shown and hurt) and the slow overlay.
    void drawOverlay();

    // The frame drawn now, or null when the look has none.
    CCImage* currentImage() const;

    int32_t reserved0 = 0;
    float reward = 5.0f;            // money paid when killed
    float healthBarTimer = 0.0f;    // seconds since the bar was last switched on
    float healthBarDuration = kHealthBarSeconds;
    int32_t healthBarVisible = 0;   // 1 while the bar is on
    float hp = 100.0f;
    float maxHp = 100.0f;           // hit points at spawn; the bar shows hp / maxHp
    int32_t frame = 0;              // animation frame 0..2
    int32_t reserved1 = 0;
    int32_t kind = 0;
    CollisionCircle* collisionCircle = nullptr;  // owned; radius 18 or 30
    int32_t reserved2 = 0;
    float spin = 0.0f;              // a stone's rotation, radians
    int32_t reserved3[6] = {};
    float tint[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // r, g, b, a applied to the frame
    EnemyAnimationSet* animationSet = nullptr;  // the look; not owned
    int32_t direction = 0;          // direction of the last waypoint reached
    float progress = 0.0f;          // path length walked: sum of |vx| + |vy| of every step
    float stepCount = 0.0f;         // moving steps taken
    float reserved4[2] = {};
    int32_t slowLevel = 0;          // 0 not slowed, 1..5 strength of the slow
    float slowTimer = 0.0f;         // seconds the current slow has lasted
    int32_t overlayFrame = 0;       // frame of the slow overlay, 0..2
    float stunTimer = 0.0f;         // seconds the current stun has lasted
    int32_t stunned = 0;            // 1 while stopped
    int32_t stunLevel = 0;          // 1..5
    float speedFactor = 1.0f;       // 2 in fast mode
};
