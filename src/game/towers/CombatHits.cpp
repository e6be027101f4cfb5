// The hits of the shots in flight and the burning along the laser beams.
#include <cmath>

#include "game/effects/CCExplosionManager.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/projectiles/CCShotBullet.h"
#include "game/projectiles/ProjectileFamilies.h"
#include "game/projectiles/ProjectileLists.h"
#include "game/state/WorldState.h"
#include "game/towers/CCModel2DTower.h"
#include "game/towers/CombatResolver.h"
#include "levels/PathTable.h"
#include "objects/CollisionCircle.h"

namespace {

enum class HitRule { Damage, Slow, Freeze };

HitRule ruleOf(int32_t listIndex) {
    if (listIndex == 1) return HitRule::Slow;
    if (listIndex == 7) return HitRule::Freeze;
    return HitRule::Damage;
}

constexpr int32_t kLaserEffect = 505;
constexpr int32_t kEffectVariant = 3;
constexpr float kPi = 3.1415927f;

}  // namespace

void CombatResolver::resolveShotHits(int32_t listIndex) {
    const ShotFamily* family = shotFamily(listIndex);
    if (!family || siteCount(listIndex < 6 ? 0 : 1) == 0) return;
    auto* list = static_cast<CCShotList*>(projectiles::list(*world, listIndex));
    if (!list) return;
    const HitRule rule = ruleOf(listIndex);
    for (CCShotBullet* shot : list->shots()) {
        if (shot->active != 1 || !shot->target) continue;
        CCModel2DEnemy& target = *shot->target;
        // A target that left play takes the shot with it, without any effect.
        if (target.active == 0) {
            shot->active = 0;
            continue;
        }
        // Ice stops only the common enemies; against the others it flies on harmlessly.
        if (rule == HitRule::Freeze && target.kind >= 100) continue;
        if (!shot->hitCircle->overlaps(*target.collisionCircle)) continue;

        bool effect = true;
        switch (rule) {
            case HitRule::Damage:
                hurt(target, shot->power);
                CCEnemy_0::of(&target)->hitMark = 0.5f;
                break;
            case HitRule::Slow:
                // A weaker slow than the one in force changes the level but shows nothing.
                effect = target.slowLevel <= shot->level;
                target.slowLevel = shot->level;
                break;
            case HitRule::Freeze:
                effect = target.stunLevel <= shot->level;
                target.stunLevel = shot->level;
                target.stunned = 1;
                break;
        }
        if (effect && rule != HitRule::Damage) {
            target.healthBarVisible = 1;
            target.healthBarTimer = 0.0f;
        }
        shot->active = 0;
        if (effect && world->explosions) world->explosions->spawn(target.x, target.y, family->hitEffect, kEffectVariant);
        shot->target = nullptr;
    }
}

// A beam burns every object whose centre lies within its radius of the beam's line, ahead of
// the tower, however far away; all in whole pixels.
void CombatResolver::burnAlongBeams(int32_t towerClass) {
    const std::size_t n = siteCount(towerClass < 6 ? 0 : 1);
    for (std::size_t i = 0; i < n; ++i) {
        CCModel2DTower* tower = builtTowerAt(towerClass, i);
        if (!tower || tower->beaming != 1) continue;
        const int32_t tx = static_cast<int32_t>(tower->x);
        const int32_t ty = static_cast<int32_t>(tower->y);
        const float direction = tower->angle / 180.0f * kPi;
        const float damage = projectiles::damageAt(world, towerClass, tower->level) * fastFactor();
        for (CCEnemy_0* e : world->enemyList->activeEnemies) {
            double foot[2] = {0.0, 0.0};
            if (!rayHitsCircle(static_cast<int32_t>(e->x), static_cast<int32_t>(e->y),
                               static_cast<int32_t>(e->collisionCircle->radius), tx, ty, direction, foot))
                continue;
            hurt(*e, damage);
            if (world->explosions)
                world->explosions->spawn(static_cast<float>(foot[0]), static_cast<float>(foot[1]), kLaserEffect,
                                         kEffectVariant);
        }
    }
}
