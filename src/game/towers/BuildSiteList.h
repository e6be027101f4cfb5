#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/towers/CCModel2DTower.h"
#include "objects/CCSpriteList.h"
#include "objects/ObjectPool.h"

class WorldState;

// What the two families of build-site lists share: a fixed number of sites (each with its six
// towers; 300 unless the maker asks for fewer) made at construction and kept in the list's
// pool for the program's life; a level start of another mission puts them all back and
// places that mission's. The list runs the menu of the site the player clicked:
// menuState 0 no menu, 1 build menu, 2 upgrade and sell menu.
template <class Site>
class BuildSiteList : public CCSpriteList {
public:
    static constexpr int kCapacity = 300;

    // capacity: the number of sites (with their towers) made now; the world makes room for
    // the most sites any mission places.
    explicit BuildSiteList(WorldState* w, int32_t capacity = kCapacity);

    // Places the last pooled site as (siteId, kind, stone, centre, size); ignored when every
    // site is placed. A stone kind of 0 leaves the site's stone as it was.
    void addSite(int32_t siteId, int32_t kind, int32_t stoneKind, float x, float y, float w, float h);
    // Every site back into the pool, made as new, the menu closed and the last click
    // forgotten: the list as it was made. Takes nothing from the heap.
    void removeAllSites();

    // Every site's built tower, from the last site to the first.
    void update(float dt) override;
    // The open menu.
    void draw() override;
    // Every site: built ones with base and tower, empty ones with the family's empty picture.
    void drawSites();
    // The level badge of every built site.
    void drawLevelBadges();
    // The menu state machine for a click at (clickX, clickY).
    void handleClick();
    void handleHover() {}
    // Level start: the menu closed, every site empty, unlocked, its towers at level 0, and its
    // stone put back into the enemy list.
    void resetForLevel();
    // Fast mode: every tower of every placed site, built or not, fires twice as often, and
    // the family's fire-ring phases are twice as short; leaving doubles them back.
    void enterFastMode();
    void leaveFastMode();
    void clearTargetLocks();
    // For the save writer: "siteId", "kind", "level" of every built site in order.
    void exportBuiltSites(std::vector<std::string>& out) const;
    // A saved tower back on the site with that id. False (and nothing changed) when no site
    // has the id, the kind is not of this family or the level is not 0..4.
    bool restoreSite(int32_t siteId, int32_t kind, int32_t level);

    const std::vector<Site*>& sites() const { return pool_.active(); }
    std::size_t pooledCount() const { return pool_.pooled().size(); }
    std::size_t capacity() const { return pool_.capacity(); }

    int32_t menuState = 0;  // 0 no menu, 1 build menu, 2 upgrade and sell menu
    WorldState* world = nullptr;
    float clickX = 0.0f;  // the last click, written by the play screen
    float clickY = 0.0f;
    Site* selectedSite = nullptr;  // the site whose menu is open
    TowerQuad rangeQuads[36];      // the range circle of the upgrade menu

private:
    void clickClosed();
    void clickBuildMenu();
    void clickUpgradeMenu();
    void drawBuildMenu();
    void drawUpgradeMenu();
    void drawRangeCircle(float cx, float cy, float r);
    void scaleIntervals(float factor);

    ObjectPool<Site> pool_;
};
