#pragma once
#include <cstdint>

#include "game/projectiles/CCBulletList.h"
#include "game/projectiles/CCModel2DBullet.h"
#include "game/projectiles/ProjectileFamilies.h"
#include "objects/ObjectPool.h"

// A flying shot: it homes on its target every frame, alternates its two pictures and (the
// Missiles) leaves a trail. The combat pass resolves its hit.
class CCShotBullet final : public CCModel2DBullet {
public:
    CCShotBullet(WorldState* w, const ShotFamily& f) : CCModel2DBullet(w), family(&f) {}

    void update(float dt) override;
    // The family's passes, each tinting the shared frame first.
    void draw() override;

    float animTimer = 0.0f;   // seconds the current picture has been shown
    float trailTimer = 0.0f;  // seconds since the last trail puff
    const ShotFamily* family;
};

using CCBullet_0 = CCShotBullet;
using CCBullet_1 = CCShotBullet;
using CCBullet_3 = CCShotBullet;
using CCBullet_6 = CCShotBullet;
using CCBullet_7 = CCShotBullet;
using CCBullet_9 = CCShotBullet;

// The list of one shot family: its pool, firing, retiring and fast mode.
class CCShotList : public CCBulletList {
public:
    CCShotList(WorldState* w, int32_t towerClass);

    // One shot of the tower's level from (x, y) at the target; ignored (false) when the pool
    // is empty.
    bool fire(int32_t level, float x, float y, CCModel2DEnemy* target);
    void update(float dt) override;
    void draw() override;
    void deactivateAll() override;
    void enterFastMode() override;
    void leaveFastMode() override;
    std::size_t activeCount() const override { return pool_.active().size(); }

    const std::vector<CCShotBullet*>& shots() const { return pool_.active(); }
    std::size_t pooledCount() const { return pool_.pooled().size(); }

    const ShotFamily& family;

private:
    void setSpeedFactor(float factor);
    ObjectPool<CCShotBullet> pool_;
    bool fast_ = false;
};

#define BH_SHOT_LIST(N)                                                 \
    class CCBullet_##N##_List final : public CCShotList {               \
    public:                                                             \
        explicit CCBullet_##N##_List(WorldState* w) : CCShotList(w, N) {} \
    };
BH_SHOT_LIST(0)  // Gun A
BH_SHOT_LIST(1)  // Slower
BH_SHOT_LIST(3)  // Missile A
BH_SHOT_LIST(6)  // Gun B
BH_SHOT_LIST(7)  // Ice
BH_SHOT_LIST(9)  // Missile B
#undef BH_SHOT_LIST
