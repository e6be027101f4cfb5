#include "game/enemies/EnemyListLinks.h"

#include "game/enemies/CCEnemy_0.h"
#include "world/CCGameWorld.h"

namespace enemylinks {

void showKill(CCGameWorld& w, int32_t amount, float x, float y) {
    (void)w;
    (void)amount;
    (void)x;
    (void)y;
}

void dropBonus(CCGameWorld& w, int32_t kind, float x, float y) {
    (void)w;
    (void)kind;
    (void)x;
    (void)y;
}

void clearTargetLocks(CCGameWorld& w) { (void)w; }

void forgetTarget(CCGameWorld& w, const CCEnemy_0* e) {
    (void)w;
    (void)e;
}

void lockTowersOn(CCGameWorld& w, CCEnemy_0* e) {
    (void)w;
    (void)e;
}

bool clickPoint(const CCGameWorld& w, float& x, float& y) {
    (void)w;
    (void)x;
    (void)y;
    return false;
}

}  // namespace enemylinks
