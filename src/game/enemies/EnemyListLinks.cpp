#include "game/enemies/EnemyListLinks.h"

#include "game/effects/CCAddMoneyList.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCRewardList.h"
#include "game/state/WorldState.h"

// The effects' half of the links; the build sites' half is defined with the towers
// (game/towers/EnemyTowerLinks.cpp), which sit above the enemies.
namespace enemylinks {

void showKill(WorldState& w, int32_t amount, float x, float y) {
    if (w.explosions) w.explosions->burst(x, y);
    if (w.moneyPopupList) w.moneyPopupList->spawn(amount, x, y);
}

void dropBonus(WorldState& w, int32_t kind, float x, float y) {
    if (w.rewardList) w.rewardList->spawn(kind, x, y);
}

}  // namespace enemylinks
