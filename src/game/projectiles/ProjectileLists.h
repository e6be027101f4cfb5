#pragma once
#include <cstdint>

class WorldState;
class CCBulletList;

// The world's twelve projectile lists (CCBullet_0_List .. CCBullet_11_List) as a whole.
namespace projectiles {

// Creates the lists missing from the world's bulletLists, in index order (content step 6,
// after the projectile frame sets).
void createLists(WorldState& w);
// Level start: every list's deactivateAll and then one update of 1 s, in index order, so that
// nothing in flight survives.
void clearLists(WorldState& w);
// Fast mode for all twelve lists.
void enterFastMode(WorldState& w);
void leaveFastMode(WorldState& w);
// List i (0..11) as a projectile list, or null.
CCBulletList* list(const WorldState& w, int32_t i);

}  // namespace projectiles
