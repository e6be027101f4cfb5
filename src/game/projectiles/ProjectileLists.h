#pragma once
#include <cstdint>

class CCGameWorld;
class CCBulletList;

// The world's twelve projectile lists (CCBullet_0_List .. CCBullet_11_List) as a whole.
namespace projectiles {

// Creates the lists missing from the world's bulletLists, in index order (content step 6,
// after the projectile frame sets).
void createLists(CCGameWorld& w);
// Level start: every list's deactivateAll and then one update of 1 s, in index order, so that
// nothing in flight survives.
void clearLists(CCGameWorld& w);
// Fast mode for all twelve lists.
void enterFastMode(CCGameWorld& w);
void leaveFastMode(CCGameWorld& w);
// List i (0..11) as a projectile list, or null.
CCBulletList* list(const CCGameWorld& w, int32_t i);

}  // namespace projectiles
