#include <nlohmann/json.hpp>

#include "app/StateDumpParts.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "world/CCGameWorld.h"

namespace {

template <class List>
void addSites(nlohmann::ordered_json& sites, const List* list, int family) {
    if (!list) return;
    for (const auto* site : list->sites()) {
        sites.push_back({{"number", site->siteId},
                         {"family", family},
                         {"x", dumpReal(site->centreX)},
                         {"y", dumpReal(site->centreY)},
                         {"stone", site->stoneKind},
                         {"built", site->built},
                         {"kind", site->kind},
                         {"level", site->builtLevel()}});
    }
}

}  // namespace

void dumpSites(nlohmann::ordered_json& out, const CCGameWorld& w) {
    nlohmann::ordered_json sites = nlohmann::ordered_json::array();
    const int32_t m = w.currentMission;
    if (m >= 0 && m < CCGameWorld::kMissionRows) {
        addSites(sites, w.towerLists[m], 1);
        addSites(sites, w.tower2Lists[m], 2);
    }
    out["sites"] = std::move(sites);
}
