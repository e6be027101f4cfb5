#include "game/projectiles/ProjectileFire.h"

void fireProjectile(CCGameWorld& /*world*/, int32_t /*type*/, int32_t /*level*/, float /*x*/, float /*y*/,
                    CCModel2DEnemy* /*target*/, CCModel2DTower* /*tower*/, int32_t /*side*/) {}
