/*
 * Keeps 30 ready-made pop-ups in an ObjectPool. spawn maps an amount to its type and picture set
 * and takes a free pop-up; update advances each pop-up and retires those that are finished or off
 * limits; reset only switches them off, so the next update retires them.
 */
#include "game/effects/CCAddMoneyList.h"

#include "game/state/WorldState.h"

CCAddMoneyList::CCAddMoneyList(WorldState* w)
    : world(w), pool_(kCapacity, [w] {
          CCAddMoney* m = new CCAddMoney();
          m->world = w;
          m->active = 0;
          m->x = m->y = m->z = 0.0f;
          m->frameList = w ? w->moneyPopupModels[0] : nullptr;
          return m;
      }) {}

// For example, 20 returns 3, which selects moneyPopupModels[3], built from rewardImages[5].
int32_t CCAddMoneyList::amountTypeOf(int32_t amount) {
    static constexpr int32_t kAmounts[6] = {3, 5, 10, 20, 50, 80};
    for (int32_t t = 0; t < 6; ++t)
        if (kAmounts[t] == amount) return t;
    return -1;
}

void CCAddMoneyList::spawn(int32_t amount, float x, float y) {
    const int32_t type = amountTypeOf(amount);
    if (type < 0) return;
    CCAddMoney* m = pool_.spawn(ObjectPool<CCAddMoney>::Take::First);
    if (!m) return;
    m->amountType = type;
    m->life = 0.0f;
    m->animTimer = 0.0f;
    m->lifeTime = 0.0f;
    m->frameIndex = 0;
    m->angle = 0.0f;
    m->x = x;
    m->y = y;
    m->speed = 50.0f;
    m->frameList = world ? world->moneyPopupModels[type] : nullptr;
}

// Retired when finished or once outside the playfield's limits (strictly).
void CCAddMoneyList::update(float dt) {
    pool_.update([dt](CCAddMoney* m) { m->update(dt); },
                 [this](CCAddMoney* m) {
                     return m->active == 0 || m->y > topLimit || m->y < bottomLimit || m->x < leftLimit ||
                            m->x > rightLimit;
                 });
}

void CCAddMoneyList::draw() {
    pool_.forEachActive([](CCAddMoney* m) { m->draw(); });
}

void CCAddMoneyList::reset() {
    pool_.forEachActive([](CCAddMoney* m) { m->active = 0; });
}
