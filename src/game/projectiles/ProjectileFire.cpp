#include "game/projectiles/ProjectileFire.h"

#include "game/projectiles/CCBoltBullet.h"
#include "game/projectiles/CCLaserBeam.h"
#include "game/projectiles/CCShotBullet.h"
#include "game/projectiles/ProjectileLists.h"
#include "game/state/WorldState.h"

// Shots (Guns, Slower, Ice, Missiles), bolts (Electric, Lightning) and beams (Lasers) each go
// to the list of the tower's class; the Fire classes fire nothing.
bool fireProjectile(WorldState& world, int32_t type, int32_t level, float x, float y, CCModel2DEnemy* target,
                    CCModel2DTower* tower, int32_t side) {
    CCBulletList* list = projectiles::list(world, type);
    if (!list) return false;
    switch (type) {
        case 0: case 1: case 3: case 6: case 7: case 9:
            return static_cast<CCShotList*>(list)->fire(level, x, y, target);
        case 4: case 10:
            return static_cast<CCBoltList*>(list)->fire(level, x, y, target, tower, side);
        case 5: case 11:
            return static_cast<CCLaserList*>(list)->fire(level, x, y, target, tower);
        default:
            return false;
    }
}
