#pragma once
#include <cstddef>
#include <cstdint>

#include "objects/CollisionCircle.h"

class BuildSite;
class WorldState;
class CCModel2DEnemy;
class CCModel2DTower;

// The combat pass of one frame of play, run before the towers update: what every built tower
// aims at, the hits of the shots in flight, the burning of the fire rings and of the laser
// beams. It keeps no state of its own between frames: targets live in the towers, locks in
// the sites, the rest in the projectiles and the enemies.
class CombatResolver {
public:
    explicit CombatResolver(WorldState* w) : world(w) {}

    // The twenty routines, each once: targeting of classes 0..5 (first site list) and 6..11
    // (second), then the hits of Gun A, Slower and Missile A shots, the Laser A beams, the hits
    // of Gun B, Ice and Missile B shots and the Laser B beams. A routine does nothing while
    // its site list of the current mission has no site or no object is in play.
    void runCombat(float dt);

    // Targeting of one tower class (the Fire classes also burn what their ring reaches).
    void targetClass(int32_t towerClass);
    // The hits of the shots of list `listIndex` (0, 1, 3, 6, 7 or 9).
    void resolveShotHits(int32_t listIndex);
    // Every object on the line of each beaming Laser of class `towerClass` (5 or 11) burns.
    void burnAlongBeams(int32_t towerClass);

    WorldState* world;

private:
    // The sites of the current mission's list of a family (0 first, 1 second); a count of 0
    // also while nothing is in play, so every routine then returns at once.
    std::size_t siteCount(int32_t family) const;
    BuildSite* siteAt(int32_t family, std::size_t i) const;
    // The built tower of class `towerClass` on site i of its family, or null.
    CCModel2DTower* builtTowerAt(int32_t towerClass, std::size_t i) const;
    void aim(BuildSite& site, CCModel2DTower& tower, int32_t towerClass);
    // The circles and kinds of the objects in play, in play order, copied as the targeting
    // of a class starts (targeting moves nothing and changes no kind): every tower's range
    // test then runs down one small table instead of visiting 600 objects.
    void noteObjectsInPlay();
    void hurt(CCModel2DEnemy& e, float damage) const;
    float fastFactor() const;

    static constexpr std::size_t kMaxObjects = 600;  // the enemy list's pool
    struct InPlay {
        CollisionCircle circle;
        int32_t kind;
    };
    InPlay inPlay_[kMaxObjects] = {};
    std::size_t inPlayCount_ = 0;
};
