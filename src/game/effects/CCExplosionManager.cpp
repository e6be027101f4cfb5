/*
 * Forwards every call to one owned particle list and adds three preset effects built from repeated
 * spawns. The list is created with the manager and deleted with it, so every spawn, update, draw
 * and reset acts on that same list.
 */
#include "game/effects/CCExplosionManager.h"

#include "game/effects/CCProExplosionList_1.h"
#include "objects/Random.h"

CCExplosionManager::CCExplosionManager(WorldState* w) : world(w), list(new CCProExplosionList_1(w)) {}

CCExplosionManager::~CCExplosionManager() { delete list; }

void CCExplosionManager::update(float dt) { list->update(dt); }

void CCExplosionManager::draw() { list->draw(); }

void CCExplosionManager::spawn(float x, float y, int32_t kind, int32_t variant) { list->spawn(x, y, kind, variant); }

// Frame 1 is never used: its draw becomes frame 0, which so comes up twice as often.
void CCExplosionManager::burst(float x, float y) {
    // Frames come from rng::rand() % 10, so frame 10 is never chosen here.
    for (int i = 0; i < 41; ++i) {
        int32_t v = rng::rand() % 10;
        if (v == 1) v = 0;
        spawn(x, y, 6, v);
    }
}

void CCExplosionManager::sparks(float x, float y) {
    for (int i = 0; i < 8; ++i) spawn(x, y, 11, 2);
}

void CCExplosionManager::flicker(float x, float y) {
    struct Puff {
        float sx, sy;  // the side the jitter goes to
        int32_t variant;
    };
    static constexpr Puff kPuffs[4] = {{1, -1, 2}, {-1, 1, 6}, {1, -1, 9}, {-1, 1, 2}};
    for (const Puff& p : kPuffs) {
        // The jitter is 0..4 units, applied with the puff's sign pair, so each puff moves
        // diagonally; j = 3 with {1, -1} lands at (x + 3, y - 3).
        const float j = static_cast<float>(rng::rand() % 5);
        spawn(x + p.sx * j, y + p.sy * j, 103, p.variant);
    }
}

void CCExplosionManager::reset() { list->reset(); }
