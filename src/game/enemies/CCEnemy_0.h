#pragma once
#include <cstdint>

#include "game/enemies/CCModel2DEnemy.h"

// The enemy in play: every pooled object of the enemy list is one of these.
class CCEnemy_0 final : public CCModel2DEnemy {
public:
    explicit CCEnemy_0(WorldState* w);

    // One frame, in this order: timers, the stone's spin, the health bar's time-out, the
    // animation, then (after the object's first 0.03 s) stun and the walk along the road.
    // Reaching the last waypoint switches the enemy off and asks for the escape sound.
    void update(float dt) override;
    void updateCollisionCircle() override;
    // Multiplies the current GL matrix by a uniform 0.8 scale.
    void afterDraw() override;

    // Every object the enemy list holds is a CCEnemy_0, so a tower's target can be seen as one.
    static CCEnemy_0* of(CCModel2DEnemy* e) { return static_cast<CCEnemy_0*>(e); }

    float hitMark = 0.0f;        // 0.5 when a shot hits; nothing reads it
    float reserved5 = 0.1f;
    float spinTimer = 0.0f;      // seconds since spin last advanced
    float reserved6 = 0.0f;      // cleared at every spawn
    float animTimer = 0.0f;      // seconds the current frame has been shown
    int32_t waypointIndex = 0;   // the waypoint being walked to
    int32_t targeted = 0;        // 1 once a tower has taken the enemy as its target
    int32_t pathSet = 1;         // 1 walks paths, 2 altPaths
    int32_t rewardEligible = 0;  // reward flag of the last waypoint reached
};
