#pragma once
#include <cstdint>

// The twelve tower classes are one design with a few differences, listed here once.
enum class TowerKind : int32_t {
    Shot,   // single aimed shot (Gun, Slower, Missile, Ice)
    Bolt,   // unaimed bolt on alternating sides (Electric, Lightning)
    Beam,   // aimed beam (Laser)
    Ring,   // fire ring (Fire)
};

struct TowerClassInfo {
    TowerKind kind;
    float turretScale;    // turret drawn at this scale on both axes
    float baseScale;      // base picture under a built tower
    int32_t shotLevelAdd; // Slower and Ice shots carry level + 1
    bool powerFromTable;  // Gun and Fire copy the level's damage into power
    bool trackingTimer;   // Missile B: the fire timer runs only while tracking a target
    bool fourCorners;     // Missile B: four shots from the turret's corners
};

inline const TowerClassInfo& towerClassInfo(int32_t type) {
    static const TowerClassInfo kTable[12] = {
        {TowerKind::Shot, 0.7f, 0.6f, 0, true, false, false},  // 0 Gun A
        {TowerKind::Shot, 0.65f, 0.6f, 1, false, false, false},  // 1 Slower
        {TowerKind::Ring, 0.8f, 0.6f, 0, true, false, false},  // 2 Fire A
        {TowerKind::Shot, 0.7f, 0.5f, 0, false, false, false},  // 3 Missile A
        {TowerKind::Bolt, 0.8f, 0.5f, 0, false, false, false},  // 4 Electric
        {TowerKind::Beam, 0.8f, 0.5f, 0, false, false, false},  // 5 Laser A
        {TowerKind::Shot, 0.7f, 0.5f, 0, true, false, false},  // 6 Gun B
        {TowerKind::Shot, 0.7f, 0.5f, 1, false, false, false},  // 7 Ice
        {TowerKind::Ring, 0.8f, 0.5f, 0, true, false, false},  // 8 Fire B
        {TowerKind::Shot, 0.7f, 0.5f, 0, false, true, true},  // 9 Missile B
        {TowerKind::Bolt, 0.8f, 0.5f, 0, false, false, false},  // 10 Lightning
        {TowerKind::Beam, 0.8f, 0.5f, 0, false, false, false},  // 11 Laser B
    };
    return kTable[type >= 0 && type < 12 ? type : 0];
}
