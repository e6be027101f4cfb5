#pragma once
#include <cstdint>

class AnimFrameList;
class WorldState;

// The flying shots and the bolts are one design each; their families differ only in the
// numbers below. Each family is named after the tower class that fires it (CCBullet_N is
// fired by tower class N into CCBullet_N_List).

// One drawing pass of a shot: the frame is tinted (when `tinted`) and drawn at `scale`.
struct ShotPass {
    bool tinted;
    float r, g, b, a;
    float scale;
};

struct ShotFamily {
    int32_t towerClass;    // the tower class that fires it, also its list number
    int32_t poolSize;
    float speed;           // pixels per frame at normal speed
    int32_t frameSet;      // index into the world's bulletModels
    bool dealsDamage;      // power := the tower's damage at the shot's level
    bool trail;            // Missiles leave a trail of flickering puffs
    int32_t hitEffect;     // explosion kind where it hits
    int32_t passCount;
    ShotPass passes[2];
};

struct BoltFamily {
    int32_t towerClass;
    int32_t poolSize;
    float speed;
    int32_t frameSet;
    int32_t hitEffect;     // explosion kind of every damage tick
    bool lightning;        // Lightning: straight beam plus jagged bolt; else the Electric spark
    bool idleAtEnd;        // Electric: the bolt itself puts its tower back to idle when it ends
};

// Gun A, Slower, Missile A, Gun B, Ice, Missile B.
inline constexpr ShotFamily kShotFamilies[6] = {
    {0, 100, 10.0f, 0, true, false, 500, 2, {{true, 1.0f, 0.0f, 0.0f, 0.5f, 0.8f}, {true, 1.0f, 0.6f, 0.6f, 1.0f, 0.4f}}},
    {1, 100, 10.0f, 1, false, false, 501, 2, {{true, 1.0f, 1.0f, 1.0f, 0.5f, 1.5f}, {true, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}}},
    {3, 100, 10.0f, 3, true, true, 503, 1, {{false, 1, 1, 1, 1, 0.8f}, {}}},
    {6, 100, 12.0f, 6, true, false, 506, 1, {{false, 1, 1, 1, 1, 1.0f}, {}}},
    {7, 100, 10.0f, 7, false, false, 507, 1, {{false, 1, 1, 1, 1, 1.0f}, {}}},
    {9, 100, 12.0f, 3, true, true, 509, 1, {{false, 1, 1, 1, 1, 0.8f}, {}}},
};

// Electric, Lightning.
inline constexpr BoltFamily kBoltFamilies[2] = {
    {4, 50, 6.0f, 4, 504, false, true},
    {10, 50, 6.0f, 4, 510, true, false},
};

// The family of a shot list (nullptr for any other number).
inline const ShotFamily* shotFamily(int32_t towerClass) {
    for (const ShotFamily& f : kShotFamilies)
        if (f.towerClass == towerClass) return &f;
    return nullptr;
}
inline const BoltFamily* boltFamily(int32_t towerClass) {
    for (const BoltFamily& f : kBoltFamilies)
        if (f.towerClass == towerClass) return &f;
    return nullptr;
}

namespace projectiles {

// The damage of a tower class at a level from the world's tower table; levels outside 0..4
// read the nearest row.
float damageAt(const WorldState* w, int32_t towerClass, int32_t level);
// Shots and beams flip between their two pictures when the shown one's duration is strictly
// less than the timer (any other index moves on by one; an index past the set starts over).
void advanceFrame(const AnimFrameList* set, int32_t& index, float& timer);

}  // namespace projectiles
