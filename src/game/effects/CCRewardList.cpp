/*
 * Hands out rewards from a fixed pool. spawn takes the first pooled reward and sets its type,
 * frames and position. update runs each reward and returns the collected and out-of-bounds ones to
 * the pool.
 */
#include "game/effects/CCRewardList.h"

#include "game/state/WorldState.h"

CCRewardList::CCRewardList(WorldState* w)
    : world(w), pool_(kCapacity, [w] {
          CCReward* rw = new CCReward();
          rw->world = w;
          rw->active = 0;
          rw->x = rw->y = rw->z = 0.0f;
          // Frames start as the type 0 set, and spawn replaces them with the set for the spawned
          // type.
          rw->frameList = w ? w->rewardModels[0] : nullptr;
          return rw;
      }) {}

void CCRewardList::spawn(int32_t type, float x, float y) {
    if (type < 0 || type > 1) return;
    CCReward* rw = pool_.spawn(ObjectPool<CCReward>::Take::First);
    if (!rw) return;
    rw->rewardType = type;
    // The collection clock restarts here, so a reused reward waits a full second again.
    rw->collectTimer = 0.0f;
    rw->angle = 0.0f;
    rw->x = x;
    rw->y = y;
    rw->frameList = world ? world->rewardModels[type] : nullptr;
    rw->collisionCircle->setCentre(x, y);
}

// The same rule as the money pop-ups: collected, or outside the playfield's limits (a reward
// made outside them goes without paying).
void CCRewardList::update(float dt) {
    pool_.update([dt](CCReward* rw) { rw->update(dt); },
                 [this](CCReward* rw) {
                     return rw->active == 0 || rw->y > topLimit || rw->y < bottomLimit || rw->x < leftLimit ||
                            rw->x > rightLimit;
                 });
}

void CCRewardList::draw() {
    pool_.forEachActive([](CCReward* rw) { rw->draw(); });
}

void CCRewardList::reset() {
    pool_.forEachActive([](CCReward* rw) { rw->active = 0; });
}
