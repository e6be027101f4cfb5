/*
 * Builds the world's twelve projectile lists and reaches them by index in bulletLists. createLists
 * fills each empty slot with the list of the same number. list checks the index and gives the slot
 * as a projectile list. clearLists and the fast-mode switches walk indices 0..11 through list and
 * skip null slots, so before createLists runs they do nothing.
 */
#include "game/projectiles/ProjectileLists.h"

#include "game/projectiles/CCBoltBullet.h"
#include "game/projectiles/CCLaserBeam.h"
#include "game/projectiles/CCShotBullet.h"
#include "game/state/WorldState.h"

namespace projectiles {

namespace {
// Indices 0..10 give the list of that number; 11 and any other index give CCBullet_11_List.
CCBulletList* make(WorldState* w, int32_t i) {
    switch (i) {
        case 0: return new CCBullet_0_List(w);
        case 1: return new CCBullet_1_List(w);
        case 2: return new CCBullet_2_List(w);
        case 3: return new CCBullet_3_List(w);
        case 4: return new CCBullet_4_List(w);
        case 5: return new CCBullet_5_List(w);
        case 6: return new CCBullet_6_List(w);
        case 7: return new CCBullet_7_List(w);
        case 8: return new CCBullet_8_List(w);
        case 9: return new CCBullet_9_List(w);
        case 10: return new CCBullet_10_List(w);
        default: return new CCBullet_11_List(w);
    }
}
}  // namespace

void createLists(WorldState& w) {
    // A slot already filled is kept, so a second call makes nothing new.
    for (int32_t i = 0; i < 12; ++i)
        if (!w.bulletLists[i]) w.bulletLists[i] = make(&w, i);
}

CCBulletList* list(const WorldState& w, int32_t i) {
    // An index outside 0..11 gives null instead of reading past the twelve slots.
    if (i < 0 || i >= 12) return nullptr;
    // Every slot holds one of the lists made above.
    return static_cast<CCBulletList*>(w.bulletLists[i]);
}

void clearLists(WorldState& w) {
    for (int32_t i = 0; i < 12; ++i)
        if (CCBulletList* l = list(w, i)) {
            // Slots still null are skipped, because list returned null for them.
            l->deactivateAll();
            l->update(1.0f);
        }
}

void enterFastMode(WorldState& w) {
    for (int32_t i = 0; i < 12; ++i)
        if (CCBulletList* l = list(w, i)) l->enterFastMode();
}

void leaveFastMode(WorldState& w) {
    for (int32_t i = 0; i < 12; ++i)
        if (CCBulletList* l = list(w, i)) l->leaveFastMode();
}

}  // namespace projectiles
