/*
 * Passes projectile events on to the owning tower, doing nothing for a null tower.
 */
#include "game/projectiles/TowerLinks.h"

#include "game/towers/CCModel2DTower.h"

namespace towerlinks {

void showFiring(CCModel2DTower* tower) {
    if (tower) tower->showFiring();
}

void showIdle(CCModel2DTower* tower) {
    if (tower) tower->showIdle();
}

// Clearing bolting ends the target hold that targeting keeps while a bolt is out.
void boltRetired(CCModel2DTower* tower) {
    if (!tower) return;
    tower->bolting = 0;
    tower->showIdle();
}

void beamRetired(CCModel2DTower* tower) {
    if (!tower) return;
    tower->showIdle();
    tower->beaming = 0;
}

}  // namespace towerlinks
