#include "game/state/WorldState.h"

bool WorldState::canAfford(float cost) const { return static_cast<float>(money) - cost >= 0.0f; }

void WorldState::spend(float cost) { money = static_cast<int32_t>(static_cast<float>(money) - cost); }

void WorldState::earn(float amount) {
    const float sum = static_cast<float>(money) + amount;
    money = sum >= static_cast<float>(kMaxMoney) ? kMaxMoney : static_cast<int32_t>(sum);
}
