/*
 * Implements the two lookups the shot and beam families share: the damage-table read with the
 * level clamped, and the flip between two pictures.
 */
#include "game/projectiles/ProjectileFamilies.h"

#include "game/state/WorldState.h"
#include "objects/CCSpriteImagePro.h"

namespace projectiles {

float damageAt(const WorldState* w, int32_t towerClass, int32_t level) {
    if (!w || towerClass < 0 || towerClass >= WorldState::kTowerTypes) return 1.0f;
    // e.g. level 7 reads row 4 and level -1 reads row 0.
    const int32_t l = level < 0 ? 0 : (level > 4 ? 4 : level);
    return w->towerStats.damage[towerClass][l];
}

void advanceFrame(const AnimFrameList* set, int32_t& index, float& timer) {
    if (!set || set->frames.empty()) return;
    if (index < 0 || static_cast<std::size_t>(index) >= set->frames.size()) index = 0;
    if (!(set->frames[static_cast<std::size_t>(index)]->duration < timer)) return;
    // 0 goes to 1 and 1 goes back to 0; in a one-frame set, index 1 is past the end and resets to
    // 0.
    index = index == 1 ? 0 : index + 1;
    if (static_cast<std::size_t>(index) >= set->frames.size()) index = 0;
    timer = 0.0f;
}

}  // namespace projectiles
