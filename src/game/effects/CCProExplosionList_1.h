#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/effects/CCProExplosion_1.h"
#include "objects/CCSpriteList.h"
#include "objects/ObjectPool.h"

class WorldState;

// The fixed pool of 120 particles.
class CCProExplosionList_1 : public CCSpriteList {
public:
    static constexpr std::size_t kCapacity = 120;

    explicit CCProExplosionList_1(WorldState* w);

    // One particle of `kind` drawn from frame `variant` at (x, y); ignored when the pool is
    // exhausted, for kinds the game does not know and for frames outside 0..10.
    void spawn(float x, float y, int32_t kind, int32_t variant);
    // Ages every particle (once at least 0.0001 s has gathered) and retires ended ones.
    void update(float dt) override;
    // Every active particle in one additive pass.
    void draw() override;
    // Ends every active particle; the next update retires them all.
    void reset();

    const std::vector<CCProExplosion_1*>& particles() const { return pool_.active(); }
    std::size_t pooledCount() const { return pool_.pooled().size(); }

    WorldState* world = nullptr;

private:
    ObjectPool<CCProExplosion_1> pool_;
};
