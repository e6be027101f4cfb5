#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/effects/CCAddMoney.h"
#include "objects/CCSpriteList.h"
#include "objects/ObjectPool.h"

class WorldState;

// The pool of 30 pop-ups (the world's `moneyPopupList`).
class CCAddMoneyList : public CCSpriteList {
public:
    static constexpr std::size_t kCapacity = 30;

    explicit CCAddMoneyList(WorldState* w);

    // The amount type of 3, 5, 10, 20, 50 or 80; -1 for any other amount.
    static int32_t amountTypeOf(int32_t amount);

    // Shows `amount` at (x, y); ignored when all 30 are in use or the amount has no picture.
    void spawn(int32_t amount, float x, float y);
    // Updates every pop-up and retires the finished and those that left the playfield.
    void update(float dt) override;
    void draw() override;
    // Clears every pop-up; the next update retires them.
    void reset();

    const std::vector<CCAddMoney*>& popups() const { return pool_.active(); }
    std::size_t pooledCount() const { return pool_.pooled().size(); }

    WorldState* world = nullptr;

private:
    ObjectPool<CCAddMoney> pool_;
};
