/*
 * Writes the "sites" and "siteLists" sections for the current mission. When both of the mission's
 * tower lists exist, every site of family 1 and then family 2 comes from its list, and built sites
 * add their tower's details. When those lists are absent but the mission's site table and the
 * general lists exist, the sites come from the table as empty ones with closed menus. Either way
 * the sites share one array and each family adds one siteLists entry, so the shape matches before
 * and after the level places its sites. Otherwise both arrays stay empty.
 */
#include <nlohmann/json.hpp>

#include "app/StateDumpParts.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCModel2DTower.h"
#include "game/CCGameWorld.h"
#include "objects/CollisionCircle.h"

namespace {

// The target as its index among the enemies in play, or -1.
int enemyIndex(const CCGameWorld& w, const CCModel2DEnemy* target) {
    // The same scan as in the projectiles section, so target numbers here agree with the "enemies"
    // array.
    if (!target || !w.enemyList) return -1;
    const auto& enemies = w.enemyList->activeEnemies;
    for (std::size_t i = 0; i < enemies.size(); ++i)
        if (static_cast<const CCModel2DEnemy*>(enemies[i]) == target) return static_cast<int>(i);
    return -1;
}

template <class List>
void addSites(nlohmann::ordered_json& sites, nlohmann::ordered_json& lists, const CCGameWorld& w, const List* list,
              int family) {
    if (!list) return;
    // The selected site is reported by number, or -1 when none of this list's sites is the list's
    // selectedSite.
    int selected = -1;
    for (const auto* site : list->sites()) {
        if (site == list->selectedSite) selected = site->siteId;
        nlohmann::ordered_json s = {{"number", site->siteId},
                                    {"family", family},
                                    {"x", dumpReal(site->centreX)},
                                    {"y", dumpReal(site->centreY)},
                                    {"stone", site->stoneKind},
                                    {"built", site->built},
                                    {"kind", site->kind},
                                    {"level", site->builtLevel()},
                                    {"targetLocked", site->targetLocked},
                                    {"priority", site->targetPriority}};
        // Only a site with a built tower adds angle, range, target, frame and fire timer.
        // ringPhase is added only while ringActive is 1.
        if (const CCModel2DTower* t = site->builtTower()) {
            s["angle"] = dumpReal(t->angle);
            s["range"] = dumpReal(t->rangeCircle->radius);
            s["target"] = enemyIndex(w, t->target);
            s["frame"] = t->frameIndex;
            s["fireTimer"] = dumpReal(t->fireTimer);
            if (t->ringActive == 1) s["ringPhase"] = t->ringPhase;
        }
        sites.push_back(std::move(s));
    }
    // One siteLists entry per family, pushed after that family's sites.
    lists.push_back({{"family", family}, {"menuState", list->menuState}, {"selectedSite", selected}});
}

// A mission whose sites the lists do not hold yet: its sites as its level start will place
// them, all empty, and both menus closed.
void addUnplacedSites(nlohmann::ordered_json& sites, nlohmann::ordered_json& lists, const CCGameWorld& w, int32_t m) {
    for (int family = 1; family <= 2; ++family) {
        // A table entry names its family as list 0 or 1, so family 1 takes list 0. The table is
        // walked once per family so that all of family 1's sites come first, as in the placed
        // branch.
        for (const levels::GridSite& site : w.siteTable[m]) {
            if (site.list != family - 1) continue;
            sites.push_back({{"number", site.number},
                             {"family", family},
                             {"x", dumpReal(site.x)},
                             {"y", dumpReal(site.y)},
                             {"stone", site.occupant},
                             {"built", 0},
                             {"kind", 0},
                             {"level", 0},
                             {"targetLocked", 0},
                             {"priority", 0}});
        }
        lists.push_back({{"family", family}, {"menuState", 0}, {"selectedSite", -1}});
    }
}

}  // namespace

void dumpSites(nlohmann::ordered_json& out, const CCGameWorld& w) {
    nlohmann::ordered_json sites = nlohmann::ordered_json::array();
    nlohmann::ordered_json lists = nlohmann::ordered_json::array();
    const int32_t m = w.currentMission;
    // Both per-mission lists must exist for the placed branch; with only one of them, this branch
    // is skipped.
    if (m >= 0 && m < CCGameWorld::kMissionRows && w.towerListOf(m) && w.tower2ListOf(m)) {
        addSites(sites, lists, w, w.towerListOf(m), 1);
        addSites(sites, lists, w, w.tower2ListOf(m), 2);
    } else if (m >= 0 && m < CCGameWorld::kMissionRows && !w.siteTable[m].empty() && w.towerList && w.tower2List) {
        addUnplacedSites(sites, lists, w, m);
    }
    out["sites"] = std::move(sites);
    out["siteLists"] = std::move(lists);
}
