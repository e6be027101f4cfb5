/*
 * Writes the "projectiles" section: the active count of each of the 12 bullet lists, then the
 * bolts of lists 4 and 10 and the beams of lists 5 and 11. Each bolt or beam names its firing
 * tower by build-site number and its target by index in activeEnemies, so no pointer reaches the
 * text and equal games give equal dumps. A missing list counts as 0 and adds no entries.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/StateDumpParts.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/projectiles/CCBoltBullet.h"
#include "game/projectiles/CCLaserBeam.h"
#include "game/projectiles/ProjectileLists.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"

namespace {

// The number of the current mission's site that owns the tower, or -1.
template <class List>
int32_t siteOf(const List* list, const CCModel2DTower* tower) {
    // The first site whose towers array holds the pointer gives the answer. A null list or tower,
    // or a tower on no site, gives -1.
    if (!list || !tower) return -1;
    for (const auto* site : list->sites())
        if (std::find(std::begin(site->towers), std::end(site->towers), tower) != std::end(site->towers))
            return site->siteId;
    return -1;
}

int32_t siteNumber(const CCGameWorld& w, const CCModel2DTower* tower) {
    const int32_t m = w.currentMission;
    // Only the current mission's two lists are searched, family 1 before family 2. An out-of-range
    // mission gives -1 without touching the per-mission lists.
    if (m < 0 || m >= CCGameWorld::kMissionRows) return -1;
    const int32_t first = siteOf(w.towerListOf(m), tower);
    return first >= 0 ? first : siteOf(w.tower2ListOf(m), tower);
}

// The target's index among the enemies in play, or -1.
int32_t enemyIndex(const CCGameWorld& w, const CCModel2DEnemy* e) {
    if (!e || !w.enemyList) return -1;
    const auto& enemies = w.enemyList->activeEnemies;
    // A linear scan. The index is the enemy's position in the dump's "enemies" array.
    for (std::size_t i = 0; i < enemies.size(); ++i)
        if (enemies[i] == e) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

void dumpProjectiles(nlohmann::ordered_json& out, const CCGameWorld& w) {
    nlohmann::ordered_json counts = nlohmann::ordered_json::array();
    nlohmann::ordered_json bolts = nlohmann::ordered_json::array();
    nlohmann::ordered_json beams = nlohmann::ordered_json::array();
    for (int32_t i = 0; i < 12; ++i) {
        const CCBulletList* list = projectiles::list(w, i);
        counts.push_back(list ? list->activeCount() : 0);
        if (!list) continue;
        // The downcasts rely on lists 4 and 10 holding bolts and lists 5 and 11 holding beams.
        // Every other list contributes only its count.
        if (i == 4 || i == 10)
            for (const CCBoltBullet* b : static_cast<const CCBoltList*>(list)->bolts())
                bolts.push_back({{"list", i},
                                 {"tower", siteNumber(w, b->firingTower)},
                                 {"target", enemyIndex(w, b->target)}});
        if (i == 5 || i == 11)
            for (const CCLaserBeam* b : static_cast<const CCLaserList*>(list)->beams())
                beams.push_back({{"list", i},
                                 {"tower", siteNumber(w, b->firingTower)},
                                 {"target", enemyIndex(w, b->target)}});
    }
    out["projectiles"] = {{"active", std::move(counts)}, {"bolts", std::move(bolts)}, {"beams", std::move(beams)}};
}
