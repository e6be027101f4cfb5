/*
 * Money arithmetic in float, truncated on return, and the mission's balance tallies.
 */
#include "game/state/WorldState.h"

bool WorldState::canAfford(float cost) const { return static_cast<float>(money) - cost >= 0.0f; }

void WorldState::spend(float cost) { money = static_cast<int32_t>(static_cast<float>(money) - cost); }

void WorldState::earn(float amount) {
    const int32_t before = money;
    const float sum = static_cast<float>(money) + amount;
    // For example, money 99,999,990 plus 20 gives a sum of 100,000,010, so money is set to
    // 100,000,000 and moneyEarned grows by only the 10 actually added.
    money = sum >= static_cast<float>(kMaxMoney) ? kMaxMoney : static_cast<int32_t>(sum);
    moneyEarned += money - before;
}

void WorldState::noteWalkersOnRoad(int32_t onRoad) {
    if (onRoad > peakWalkers) peakWalkers = onRoad;
    // The last five waves are those above waveCount - 5; with waveCount 20 these are waves 16..20.
    if (currentWave > waveCount - 5 && onRoad > peakWalkersLastFive) peakWalkersLastFive = onRoad;
}

void WorldState::resetTallies() {
    moneyEarned = money;
    peakWalkers = 0;
    peakWalkersLastFive = 0;
}
