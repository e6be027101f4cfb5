/*
 * Drives one frame's combat pass over the current mission's site lists: all twelve tower classes
 * are targeted first, then the shot lists and laser beams are resolved in a fixed order. Shared
 * helpers count and fetch the mission's sites, pick the built tower of a class on a site, apply
 * damage and give the speed factor.
 */
#include "game/towers/CombatResolver.h"

#include "game/enemies/CCEnemy_0_List.h"
#include "game/enemies/CCModel2DEnemy.h"
#include "game/state/WorldState.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"

void CombatResolver::runCombat(float dt) {
    (void)dt;
    for (int32_t c = 0; c < 12; ++c) targetClass(c);
    resolveShotHits(0);
    resolveShotHits(1);
    resolveShotHits(3);
    burnAlongBeams(5);
    resolveShotHits(6);
    resolveShotHits(7);
    resolveShotHits(9);
    burnAlongBeams(11);
}

std::size_t CombatResolver::siteCount(int32_t family) const {
    if (!world || !world->enemyList || world->enemyList->activeEnemies.empty()) return 0;
    const int32_t m = world->currentMission;
    // A mission outside the table's rows has no site list to read.
    if (m < 0 || m >= WorldState::kMissionRows) return 0;
    if (family == 0) return world->towerListOf(m) ? world->towerListOf(m)->sites().size() : 0;
    return world->tower2ListOf(m) ? world->tower2ListOf(m)->sites().size() : 0;
}

BuildSite* CombatResolver::siteAt(int32_t family, std::size_t i) const {
    const int32_t m = world->currentMission;
    // No checks here: callers index only below siteCount of the same family, which already checked
    // the mission and the list.
    if (family == 0) return world->towerListOf(m)->sites()[i];
    return world->tower2ListOf(m)->sites()[i];
}

CCModel2DTower* CombatResolver::builtTowerAt(int32_t towerClass, std::size_t i) const {
    const BuildSite* site = siteAt(towerClass < 6 ? 0 : 1, i);
    // An empty site, or one holding another class, yields null.
    if (site->built != 1 || site->kind != towerClass) return nullptr;
    return site->towerOfClass(towerClass);
}

void CombatResolver::hurt(CCModel2DEnemy& e, float damage) const {
    e.healthBarVisible = 1;
    e.healthBarTimer = 0.0f;
    e.hp -= damage;
}

// 2 while double speed is on, else 1, and also 1 without a world.
float CombatResolver::fastFactor() const { return world && world->doubleSpeed == 1 ? 2.0f : 1.0f; }
