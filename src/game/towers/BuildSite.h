#pragma once
#include <cstdint>

class CCGameWorld;

// A build site: a 40 x 40 square beside the road where the player may build a tower. A site
// may carry a stone that covers it at every level start until the stone is shot away.
// (The six towers each site owns join it with the tower classes.)
struct BuildSite {
    int32_t built = 0;      // 1 while a tower stands here
    int32_t siteId = 0;     // unique within a mission
    int32_t kind = 0;       // tower class of the built tower
    int32_t stoneKind = 0;  // 0, or the stone kind 250..257 put back at every level start
    float rectX = 0.0f;     // click rectangle: centre and size
    float rectW = 0.0f;
    float rectY = 0.0f;
    float rectH = 0.0f;
    float centreX = 0.0f;
    float centreY = 0.0f;
    float menuOffsets[8][2] = {{-45, 30}, {0, 30}, {45, 30}, {-45, -30}, {0, -30}, {45, -30}, {0, -40}, {0, 40}};
    int32_t targetLocked = 0;  // 1 while the player's chosen target binds the tower
    CCGameWorld* world = nullptr;

    // Level 0..4 of the built tower (0 while the site is empty).
    int32_t builtLevel() const { return 0; }
};
