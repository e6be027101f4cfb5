#pragma once
// The wave preview of the play screen's HUD: what the next wave sends, read from the
// mission's wave script for the difficulty being played. Reading it draws nothing from the
// game's random generator: a group that picks its kinds at random is shown as its family.
#include <cstddef>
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
    bool armoured = false;  // the machines and plated kinds, as their names say
    bool tough = false;     // many hit points without armour (the heavy walkers)
    bool flying = false;
    bool boss = false;
};
const char* enemyName(int32_t kind);
Traits traitsOf(int32_t kind);
// "Name: trait, trait" for an entry (a mixed group names its family).
void describe(const Entry& e, char* out, int32_t size);

// The wave the strip tells: the current wave through its opening pause until its first
// enemy is out, then the next one (beyond the mission's waves once the last has begun).
int32_t shownWave(const CCGameWorld& w);

// The strip's label ("Next: wave N" or "Last wave") and the preview it tells; false when
// there is nothing to tell.
bool labelOf(const CCGameWorld& w, char* label, std::size_t size, Preview& p);

// Where the strip's parts stand, in screen-centred pixels: the label from `left`, each
// entry's icon and count from its left over its width; the panel behind them. On a wide
// picture the strip moves right by `rightShift`, with the HUD's right corner group.
struct Layout {
    float left = 0.0f, labelWidth = 0.0f;
    float entryLeft[4] = {}, entryWidth[4] = {};
    float panelLeft = 0.0f, panelRight = 0.0f, top = 0.0f, bottom = 0.0f;
};
Layout layoutOf(const char* label, const Preview& p, float rightShift = 0.0f);

// The strip under the top bar: the label and an icon with its count for every group; while
// the pointer rests on an icon, the enemy's name and traits beneath.
void draw(CCGameWorld& w, float px, float py);

}  // namespace wavepreview
