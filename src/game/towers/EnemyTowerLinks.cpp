// The build sites' half of what the enemy list asks (declared with the enemies, defined here
// because the towers sit above the enemies).
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/EnemyListLinks.h"
#include "game/state/WorldState.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "objects/CollisionCircle.h"

namespace enemylinks {

namespace {

bool missionKnown(const WorldState& w) {
    return w.currentMission >= 0 && w.currentMission < WorldState::kMissionRows;
}

// Every tower of the site aiming at e lets it go; the site is unlocked when one did.
void forgetOnSite(BuildSite& site, const CCEnemy_0* e) {
    for (CCModel2DTower* t : site.towers)
        if (t && t->target == e) {
            t->target = nullptr;
            site.targetLocked = 0;
        }
}

// The click on e as one family's sites take it: the family's slowing class (Slower or Ice)
// only unlocks; every other built tower locks onto e when its range reaches e, and lets its
// target go when it does not.
template <class List>
void lockFamilyOn(List* list, int32_t slowingClass, CCEnemy_0* e) {
    if (!list) return;
    for (auto* site : list->sites()) {
        if (site->built != 1) continue;
        if (site->kind == slowingClass) {
            site->targetLocked = 0;
            continue;
        }
        CCModel2DTower* tower = site->towerOfClass(site->kind);
        if (!tower || !tower->rangeCircle) continue;
        if (tower->rangeCircle->overlaps(*e->collisionCircle)) {
            tower->target = e;
            site->targetLocked = 1;
            // Marked as aimed at, so that its retirement takes it out of this tower's hands.
            e->targeted = 1;
        } else {
            tower->target = nullptr;
            site->targetLocked = 0;
        }
    }
}

}  // namespace

void clearTargetLocks(WorldState& w) {
    if (!missionKnown(w)) return;
    if (CCActiveTowerList* l = w.towerListOf(w.currentMission)) l->clearTargetLocks();
    if (CCActiveTower_2_List* l = w.tower2ListOf(w.currentMission)) l->clearTargetLocks();
}

void forgetTarget(WorldState& w, const CCEnemy_0* e) {
    if (!missionKnown(w)) return;
    if (CCActiveTowerList* l = w.towerListOf(w.currentMission))
        for (CCActiveTower* site : l->sites()) forgetOnSite(*site, e);
    if (CCActiveTower_2_List* l = w.tower2ListOf(w.currentMission))
        for (CCActiveTower_2* site : l->sites()) forgetOnSite(*site, e);
}

void lockTowersOn(WorldState& w, CCEnemy_0* e) {
    if (!missionKnown(w)) return;
    lockFamilyOn(w.towerListOf(w.currentMission), 1, e);
    lockFamilyOn(w.tower2ListOf(w.currentMission), 7, e);
}

bool clickPoint(const WorldState& w, float& x, float& y) {
    if (!missionKnown(w) || !w.towerListOf(w.currentMission)) return false;
    x = w.towerListOf(w.currentMission)->clickX;
    y = w.towerListOf(w.currentMission)->clickY;
    return true;
}

}  // namespace enemylinks
