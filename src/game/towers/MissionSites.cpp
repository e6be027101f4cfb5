/*
 * Fills the world's pair of site lists from the per-mission site table, and measures the largest
 * family any mission holds. placeMissionSites records the placed mission in sitesMission, which
 * stays -1 while the pair holds none.
 */
#include "game/towers/MissionSites.h"

#include <algorithm>

#include "game/state/WorldState.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "levels/BuildSites.h"

int32_t largestMissionSites(const WorldState& w, int family) {
    int32_t most = 0;
    // Counts each mission's sites of the family and keeps the maximum; an empty table gives 0.
    for (const std::vector<levels::GridSite>& sites : w.siteTable)
        most = std::max(most, static_cast<int32_t>(std::count_if(sites.begin(), sites.end(), [family](const levels::GridSite& s) {
                                  return s.list == family;
                              })));
    return most;
}

void placeMissionSites(WorldState& w, int32_t mission) {
    if (w.towerList) w.towerList->removeAllSites();
    if (w.tower2List) w.tower2List->removeAllSites();
    // Set to none before placing, so each early return below leaves -1.
    w.sitesMission = -1;
    if (mission < 0 || mission >= WorldState::kMissionRows || w.siteTable[mission].empty()) return;
    for (const levels::GridSite& s : w.siteTable[mission]) {
        // Any list value other than 0 goes to the second list.
        if (s.list == 0 && w.towerList)
            w.towerList->addSite(s.number, 0, s.occupant, s.x, s.y, levels::kSiteSize, levels::kSiteSize);
        else if (s.list != 0 && w.tower2List)
            w.tower2List->addSite(s.number, 0, s.occupant, s.x, s.y, levels::kSiteSize, levels::kSiteSize);
    }
    w.sitesMission = mission;
}
