// What a tower needs to know of its target.
#include "game/towers/CCModel2DTower.h"

#if __has_include("game/enemies/CCModel2DEnemy.h")
#include "game/enemies/CCModel2DEnemy.h"
#define BH_HAVE_ENEMY 1
#endif

bool CCModel2DTower::isValidTarget(const CCModel2DEnemy* e) {
#ifdef BH_HAVE_ENEMY
    return e && (e->hp > 0.0f || e->active == 1);
#else
    return e != nullptr;
#endif
}

void CCModel2DTower::targetPosition(float& tx, float& ty) const {
#ifdef BH_HAVE_ENEMY
    tx = target->x;
    ty = target->y;
#else
    tx = x;
    ty = y;
#endif
}
