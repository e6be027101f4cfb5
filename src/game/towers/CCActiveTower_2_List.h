#pragma once
#include "game/towers/BuildSite.h"
#include "game/towers/BuildSiteList.h"

// A build site of the second family (Gun, Ice, Fire, Missile, Lightning, Laser).
class CCActiveTower_2 : public BuildSite {
public:
    static constexpr int32_t kFamily = 2;
    static constexpr int32_t kFirstClass = 6;
    explicit CCActiveTower_2(WorldState* w) : BuildSite(w, kFirstClass) {}
};

// The second family's build sites of one mission.
class CCActiveTower_2_List : public BuildSiteList<CCActiveTower_2> {
public:
    using BuildSiteList::BuildSiteList;
};
