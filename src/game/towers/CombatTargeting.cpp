// Targeting: what every built tower aims at this frame.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/state/WorldState.h"
#include "game/towers/BuildSite.h"
#include "game/towers/CCModel2DTower.h"
#include "game/towers/CombatResolver.h"
#include "game/towers/TargetPriority.h"
#include "objects/CollisionCircle.h"

namespace {

enum class Aim { Furthest, LeastSlowed, Burn };

struct TargetRule {
    Aim aim;
    int32_t kindBelow;   // objects of this kind and up are not considered by the enemy pass
    bool stones;         // with no enemy in range, the nearest stone becomes the target
    bool boltClass;      // keeps its target while a bolt is out
    bool beamClass;      // keeps its target while a beam is out
};

// By tower class 0..11.
constexpr int32_t kAll = 1 << 30;
constexpr TargetRule kRules[12] = {
    {Aim::Furthest, 250, true, false, false},      // Gun A
    {Aim::LeastSlowed, 200, false, false, false},  // Slower
    {Aim::Burn, kAll, false, false, false},        // Fire A
    {Aim::Furthest, 250, true, false, false},      // Missile A
    {Aim::Furthest, 250, true, true, false},       // Electric
    {Aim::Furthest, 250, true, false, true},       // Laser A
    {Aim::Furthest, 250, true, false, false},      // Gun B
    {Aim::LeastSlowed, 200, false, false, false},  // Ice
    {Aim::Burn, kAll, false, false, false},        // Fire B
    {Aim::Furthest, 250, true, false, false},      // Missile B
    {Aim::Furthest, 250, true, true, false},       // Lightning
    {Aim::Furthest, 250, true, false, true},       // Laser B
};

// Strictly better than the current target: a tie keeps the earlier choice.
bool better(Aim aim, const CCModel2DEnemy& candidate, const CCModel2DEnemy& current) {
    if (aim == Aim::LeastSlowed) return candidate.slowTimer < current.slowTimer;
    return candidate.progress > current.progress;
}

// Better under a priority the player chose. The current target is met with its present values;
// one the enemy pass does not consider (a stone shot for want of enemies) gives way to any
// enemy found.
bool betterByPriority(int32_t p, int32_t kindBelow, const CollisionCircle& range, const CCModel2DEnemy& candidate,
                      const CCModel2DEnemy& current) {
    if (current.kind >= kindBelow) return true;
    switch (p) {
        case priority::kFirst: return candidate.progress > current.progress;
        case priority::kLast: return candidate.progress < current.progress;
        case priority::kStrongest: return candidate.hp > current.hp;
        case priority::kClosest: {
            auto distance2 = [&range](const CCModel2DEnemy& e) {
                const float dx = e.collisionCircle->cx - range.cx, dy = e.collisionCircle->cy - range.cy;
                return dx * dx + dy * dy;
            };
            return distance2(candidate) < distance2(current);
        }
        default: return false;
    }
}

void choose(CCModel2DTower& tower, CCEnemy_0& e) {
    tower.target = &e;
    e.targeted = 1;
}

}  // namespace

void CombatResolver::noteObjectsInPlay() {
    static_assert(kMaxObjects >= CCEnemy_0_List::kCapacity, "room for every object in play");
    const std::vector<CCEnemy_0*>& inPlay = world->enemyList->activeEnemies;
    inPlayCount_ = std::min(inPlay.size(), kMaxObjects);
    for (std::size_t i = 0; i < inPlayCount_; ++i) inPlay_[i] = InPlay{*inPlay[i]->collisionCircle, inPlay[i]->kind};
}

void CombatResolver::targetClass(int32_t towerClass) {
    if (towerClass < 0 || towerClass >= 12) return;
    const std::size_t n = siteCount(towerClass < 6 ? 0 : 1);
    if (n > 0) noteObjectsInPlay();
    for (std::size_t i = 0; i < n; ++i)
        if (CCModel2DTower* tower = builtTowerAt(towerClass, i)) aim(*siteAt(towerClass < 6 ? 0 : 1, i), *tower, towerClass);
}

void CombatResolver::aim(BuildSite& site, CCModel2DTower& tower, int32_t towerClass) {
    const TargetRule& rule = kRules[towerClass];
    const CollisionCircle& range = *tower.rangeCircle;

    // 1. A target out of range is lost, and so is one that went back to the enemy pool.
    if (tower.target && (tower.target->active != 1 || !tower.target->collisionCircle->overlaps(range))) {
        tower.target = nullptr;
        site.targetLocked = 0;
    }
    // 2. A bolt or beam in progress keeps its target; so does the player's lock (not Fire).
    if (rule.boltClass && tower.bolting == 1) return;
    if (rule.beamClass && tower.beaming == 1) return;
    if (rule.aim != Aim::Burn && site.targetLocked == 1) return;

    // 3. The enemies in range; a burning ring hurts every one of them.
    const bool burning = rule.aim == Aim::Burn && tower.ringActive == 1;
    const float burn = tower.power * fastFactor();
    bool found = false;
    for (std::size_t i = 0; i < inPlayCount_; ++i) {
        const InPlay& o = inPlay_[i];
        if (o.kind >= rule.kindBelow) continue;
        // Farther apart than the two radii along either axis is out of range: the distance
        // between the centres is at least either gap (the square root of a rounded square
        // gives the number back), so the full test would say no as well, only slower.
        const float reach = o.circle.radius + range.radius;
        if (std::fabs(range.cx - o.circle.cx) >= reach || std::fabs(range.cy - o.circle.cy) >= reach) continue;
        if (!o.circle.overlaps(range)) continue;
        CCEnemy_0* e = world->enemyList->activeEnemies[i];
        found = true;
        if (burning) hurt(*e, burn);
        const bool takes = !tower.target ||
                           (site.targetPriority == priority::kClassRule
                                ? better(rule.aim, *e, *tower.target)
                                : betterByPriority(site.targetPriority, rule.kindBelow, range, *e, *tower.target));
        if (takes) choose(tower, *e);
    }
    // 4. Without an enemy, the nearest stone.
    if (rule.stones && !tower.target) {
        float nearest = 0.0f;
        for (CCEnemy_0* e : world->enemyList->activeEnemies) {
            float distance = 0.0f;
            if (e->kind < 250 || !e->collisionCircle->overlapsWithDistance(range, distance)) continue;
            found = true;
            if (!tower.target || distance < nearest) {
                choose(tower, *e);
                nearest = distance;
            }
        }
    }
    // 5. Nothing in range at all.
    if (!found) tower.target = nullptr;
}
