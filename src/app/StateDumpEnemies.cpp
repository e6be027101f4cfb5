/*
 * Writes the "enemies" array and the "enemyCount" object of the state dump. There is one object
 * per entry of the enemy list's activeEnemies, in that order, with position, hit points and
 * progress rounded by dumpReal. The sites and projectiles sections name targets by their index in
 * this same list, so the order here must stay the list's own.
 */
#include <nlohmann/json.hpp>

#include "app/StateDumpParts.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"

// Every enemy and stone in play, in the list's order, and the list's counters.
void dumpEnemies(nlohmann::ordered_json& out, const CCGameWorld& w) {
    nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
    const CCEnemy_0_List* list = w.enemyList;
    if (list)
        for (const CCEnemy_0* e : list->activeEnemies)
            enemies.push_back({{"kind", e->kind},
                               {"x", dumpReal(e->x)},
                               {"y", dumpReal(e->y)},
                               {"hp", dumpReal(e->hp)},
                               {"maxHp", dumpReal(e->maxHp)},
                               {"slowLevel", e->slowLevel},
                               {"stunned", e->stunned},
                               {"waypointIndex", e->waypointIndex},
                               {"progress", dumpReal(e->progress)}});
    out["enemies"] = std::move(enemies);
    // With no enemy list both counters are 0 and the array is empty, so the keys are present in
    // every dump that has a world.
    out["enemyCount"] = {{"active", list ? list->activeCount() : 0}, {"pooled", list ? list->pooledCount() : 0}};
}
