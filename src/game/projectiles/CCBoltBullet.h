#pragma once
#include <cstdint>
#include <vector>

#include "game/projectiles/CCBulletList.h"
#include "game/projectiles/CCModel2DBullet.h"
#include "game/projectiles/ProjectileFamilies.h"
#include "objects/ObjectPool.h"

class CCModel2DTower;

// Seconds of a bolt's life and between its damage ticks; the list switches both with fast mode.
struct BoltTiming {
    float duration = 0.8f;
    float tick = 0.02f;
};

// An Electric or Lightning bolt: it stays on its tower and, every tick, burns its target
// until its time is up or the target leaves play.
class CCBoltBullet final : public CCModel2DBullet {
public:
    CCBoltBullet(WorldState* w, const BoltFamily& f, const BoltTiming& t)
        : CCModel2DBullet(w), family(&f), timing(&t) {}

    void update(float dt) override;

    float tickTimer = 0.0f;
    CCModel2DTower* firingTower = nullptr;  // not owned
    int32_t side = 1;                       // the tower's side; no further role
    const BoltFamily* family;
    const BoltTiming* timing;
};

using CCBullet_4 = CCBoltBullet;
using CCBullet_10 = CCBoltBullet;

// The list of one bolt family (pools of 50).
class CCBoltList : public CCBulletList {
public:
    CCBoltList(WorldState* w, int32_t towerClass);

    // A bolt from the tower at (x, y) to the target; ignored (false) when the pool is empty.
    bool fire(int32_t level, float x, float y, CCModel2DEnemy* target, CCModel2DTower* tower, int32_t side);
    // Retiring a bolt frees its tower to fire again and shows it idle.
    void update(float dt) override;
    // Every bolt with a target is turned to it, rebuilt and drawn (a target that has just
    // left play, at its last position).
    void draw() override;
    void deactivateAll() override;
    void enterFastMode() override;
    void leaveFastMode() override;
    std::size_t activeCount() const override { return pool_.active().size(); }

    const std::vector<CCBoltBullet*>& bolts() const { return pool_.active(); }
    const BoltTiming& currentTiming() const { return timing_; }

    const BoltFamily& family;

private:
    void switchSpeed(bool fast);
    void refreshTiming();
    BoltTiming timing_;
    ObjectPool<CCBoltBullet> pool_;
    bool fast_ = false;
};

class CCBullet_4_List final : public CCBoltList {
public:
    explicit CCBullet_4_List(WorldState* w) : CCBoltList(w, 4) {}
};
class CCBullet_10_List final : public CCBoltList {
public:
    explicit CCBullet_10_List(WorldState* w) : CCBoltList(w, 10) {}
};
