#pragma once
#include "game/towers/CCModel2DTower.h"

// The four firing cycles; each tower class is one of them with its row of TowerClassInfo.

// Gun A, Slower, Missile A, Gun B, Ice, Missile B: one aimed shot (four for Missile B) each
// interval while the turret points at a valid target.
class CCShotTower : public CCModel2DTower {
public:
    using CCModel2DTower::CCModel2DTower;
    void update(float dt) override;
    void applyRotation() override;

protected:
    ~CCShotTower() = default;
};

// Electric and Lightning: a bolt each interval at a valid target, aimed or not, on the side
// opposite to the last one.
class CCBoltTower : public CCModel2DTower {
public:
    using CCModel2DTower::CCModel2DTower;
    void update(float dt) override;
    void applyRotation() override;

protected:
    ~CCBoltTower() = default;
};

// Lasers: a beam each interval at a valid target the turret points at.
class CCBeamTower : public CCModel2DTower {
public:
    using CCModel2DTower::CCModel2DTower;
    void update(float dt) override;
    void applyRotation() override;

protected:
    ~CCBeamTower() = default;
};

// Fire: each interval with a valid target a ring starts; it grows, holds and shrinks by the
// world's phase durations of its set and burns on even when the target is gone.
class CCFireTower : public CCModel2DTower {
public:
    using CCModel2DTower::CCModel2DTower;
    void update(float dt) override;
    void applyRotation() override;
    // Computes and draws the ring while it burns (the site calls it under the base picture).
    void drawRing();

protected:
    ~CCFireTower() = default;
};

#define BH_TOWER_CLASS(N, BASE)                                        \
    class CCTower_##N final : public BASE {                            \
    public:                                                            \
        explicit CCTower_##N(WorldState* w) : BASE(w, N) {}           \
    };

BH_TOWER_CLASS(0, CCShotTower)   // Gun A
BH_TOWER_CLASS(1, CCShotTower)   // Slower
BH_TOWER_CLASS(3, CCShotTower)   // Missile A
BH_TOWER_CLASS(4, CCBoltTower)   // Electric
BH_TOWER_CLASS(5, CCBeamTower)   // Laser A
BH_TOWER_CLASS(6, CCShotTower)   // Gun B
BH_TOWER_CLASS(7, CCShotTower)   // Ice
BH_TOWER_CLASS(9, CCShotTower)   // Missile B
BH_TOWER_CLASS(10, CCBoltTower)  // Lightning
BH_TOWER_CLASS(11, CCBeamTower)  // Laser B
#undef BH_TOWER_CLASS

// Fire A: 36 wedges from the centre out to a radius that grows and shrinks 3 px a frame.
class CCTower_2 final : public CCFireTower {
public:
    explicit CCTower_2(WorldState* w) : CCFireTower(w, 2) {}
    void drawWedgeRing();
    TowerQuad ringQuads[36];
};

// Fire B: 72 overlapping band quads from radius 20 out to the range, turning slowly.
class CCTower_8 final : public CCFireTower {
public:
    explicit CCTower_8(WorldState* w) : CCFireTower(w, 8) {}
    void drawBandRing();
    TowerQuad ringQuads[72];
};
