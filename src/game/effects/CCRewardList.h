#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/effects/CCReward.h"
#include "objects/CCSpriteList.h"
#include "objects/ObjectPool.h"

class WorldState;

// The pool of 30 rewards (the world's `rewardList`).
class CCRewardList : public CCSpriteList {
public:
    static constexpr std::size_t kCapacity = 30;

    explicit CCRewardList(WorldState* w);

    // A reward of `type` (0 or 1) at (x, y); ignored when all 30 are in use or for any other
    // type.
    void spawn(int32_t type, float x, float y);
    // Updates every reward (collecting those whose second is up) and retires the collected
    // and those outside the playfield.
    void update(float dt) override;
    void draw() override;
    // Clears every reward; the next update retires them (one due in that update still pays).
    void reset();

    const std::vector<CCReward*>& rewards() const { return pool_.active(); }
    std::size_t pooledCount() const { return pool_.pooled().size(); }

    WorldState* world = nullptr;

private:
    ObjectPool<CCReward> pool_;
};
