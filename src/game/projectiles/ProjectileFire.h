#pragma once
#include <cstdint>

class WorldState;
class CCModel2DEnemy;
class CCModel2DTower;

// A tower of class `type` (0..11) fires into its own projectile list: shots take the level,
// position and target; bolts also the firing tower and its side; beams the firing tower.
// Nothing happens (false) when the list is missing or its pool is empty.
bool fireProjectile(WorldState& world, int32_t type, int32_t level, float x, float y, CCModel2DEnemy* target,
                    CCModel2DTower* tower, int32_t side);
