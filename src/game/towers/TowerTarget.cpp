// What a tower needs to know of its target.
#include "game/enemies/CCModel2DEnemy.h"
#include "game/towers/CCModel2DTower.h"

bool CCModel2DTower::isValidTarget(const CCModel2DEnemy* e) { return e && (e->hp > 0.0f || e->active == 1); }

void CCModel2DTower::targetPosition(float& tx, float& ty) const {
    tx = target ? target->x : x;
    ty = target ? target->y : y;
}
