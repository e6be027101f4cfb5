#pragma once
#include "game/towers/BuildSite.h"
#include "game/towers/BuildSiteList.h"

// A build site of the first family (Gun, Slower, Fire, Missile, Electric, Laser).
class CCActiveTower : public BuildSite {
public:
    static constexpr int32_t kFamily = 1;
    static constexpr int32_t kFirstClass = 0;
    explicit CCActiveTower(WorldState* w) : BuildSite(w, kFirstClass) {}
};

// The first family's build sites of one mission.
class CCActiveTowerList : public BuildSiteList<CCActiveTower> {
public:
    using BuildSiteList::BuildSiteList;
};
