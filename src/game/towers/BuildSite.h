#pragma once
#include <cstdint>

class WorldState;
class CCModel2DTower;

// A build site: a 40 x 40 square beside the road where the player may build a tower. A site
// may carry a stone that covers it at every level start until the stone is shot away.
// It owns one tower of each class of its family, made with the site; building only marks
// which of them stands here. A plain class: the two families differ only in their classes.
class BuildSite {
public:
    // firstClass: 0 for the first family (classes 0..5), 6 for the second (6..11).
    BuildSite(WorldState* world, int32_t firstClass);
    ~BuildSite();
    BuildSite(const BuildSite&) = delete;
    BuildSite& operator=(const BuildSite&) = delete;

    // Back to the state the site was made in: empty, unplaced, no stone, and its six towers
    // renewed.
    void renew();
    // Places the site and readies its six towers on its centre at level 0.
    void place(int32_t siteId, int32_t kind, int32_t stoneKind, float x, float y, float w, float h);

    // The built tower's update (nothing when empty).
    void update(float dt);
    // The base picture and the built tower (the Fire ring first, under the base).
    void draw();
    // The built tower's level badge at (centreX - 7, centreY).
    void drawLevelBadge();
    void upgradeTower();
    // Level 0 on all six towers.
    void resetTowers();
    float builtRange() const;
    bool canUpgrade() const;
    // Level 0..4 of the built tower (0 while the site is empty).
    int32_t builtLevel() const;
    // The tower of class `kind` (null when the kind is not of this family), and the built one.
    CCModel2DTower* towerOfClass(int32_t cls) const;
    CCModel2DTower* builtTower() const { return built == 1 ? towerOfClass(kind) : nullptr; }
    // Strictly inside the 40 x 40 rectangle centred on the site's centre plus `button`'s
    // offset (button -1: the site itself; 0..5 tower choices, 6 sell, 7 upgrade), the menu
    // moved as menuShift says.
    bool hits(int32_t button, float px, float py) const;
    // How far the build menu (upgradeMenu false) or the upgrade and sell menu is moved from
    // its place around the centre so that all of it, prices included, stays on the screen
    // below the top bar; (0, 0) for a site clear of the edges.
    void menuShift(bool upgradeMenu, float& dx, float& dy) const;
    // The centre of a menu button (0..7), moved with its menu.
    void menuPoint(int32_t button, float& x, float& y) const;

    int32_t built = 0;      // 1 while a tower stands here
    int32_t siteId = 0;     // unique within a mission
    int32_t kind = 0;       // class of the built tower
    CCModel2DTower* towers[6] = {};  // one of each class of the family, in class order; owned
    int32_t stoneKind = 0;  // 0, or the stone kind 250..257 put back at every level start
    float rectX = 0.0f;     // click rectangle: centre and size
    float rectW = 0.0f;
    float rectY = 0.0f;
    float rectH = 0.0f;
    float centreX = 0.0f;
    float centreY = 0.0f;
    // Menu buttons relative to the centre: six tower choices, sell, upgrade.
    float menuOffsets[8][2] = {{-45, 30}, {0, 30}, {45, 30}, {-45, -30}, {0, -30}, {45, -30}, {0, -40}, {0, 40}};
    int32_t targetLocked = 0;  // 1 while the player's chosen target binds the tower
    int32_t targetPriority = 0;  // what the built tower picks in its range (TargetPriority.h)
    WorldState* world = nullptr;
    const int32_t firstClass;

    static constexpr int32_t kSellButton = 6;
    static constexpr int32_t kUpgradeButton = 7;
    static constexpr float kButtonSize = 40.0f;
};
