#pragma once
// The wave preview of the play screen's HUD: what the next wave sends, read from the
// mission's wave script for the difficulty being played. Reading it draws nothing from the
// game's random generator: a group that picks its kinds at random is shown as its family.
#include <cstdint>

class CCGameWorld;

namespace wavepreview {

// One group of the wave (groups sending the same are merged).
struct Entry {
    int32_t kind = 0;        // the kind sent, or the first kind of a mixed group's family
    int32_t count = 0;       // enemies sent
    int32_t groupClass = 0;  // the script's group class
    bool mixed = false;      // each release picks its kind from a family
    bool boss = false;
};

struct Preview {
    int32_t wave = 0;
    int32_t count = 0;
    Entry entries[4];
};

// The groups wave `wave` of mission `mission` sends on `difficulty` (0..2), quiet groups
// left out. False when the mission has no script or the script no such wave.
bool previewOf(int32_t mission, int32_t wave, int32_t difficulty, Preview& out);

// What the player is told about an enemy kind.
struct Traits {
    bool fast = false;
    bool armoured = false;
    bool flying = false;
    bool boss = false;
};
const char* enemyName(int32_t kind);
Traits traitsOf(int32_t kind);
// "Name: trait, trait" for an entry (a mixed group names its family).
void describe(const Entry& e, char* out, int32_t size);

// The strip under the top bar: "Next wave N" and an icon with its count for every group;
// while the pointer rests on an icon, the enemy's name and traits beneath.
void draw(CCGameWorld& w, float px, float py);

}  // namespace wavepreview
