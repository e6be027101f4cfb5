#pragma once
// The tower card: what a build, upgrade or sell choice of the site menu buys, told before
// the player clicks it. The card and the range the tower would have are drawn while the
// pointer rests on a choice; nothing here changes the game.
#include <cstdint>

class BuildSite;
class CCGameWorld;

namespace towercard {

enum class Mode : int32_t { Build, Upgrade, Sell };

// The numbers of one tower class at one level, read from the world's tables. Quantities a
// class does not have are 0.
struct Numbers {
    float price = 0.0f;         // build: Cost at level 0; upgrade: Cost of this level; sell: Sell
    float range = 0.0f;         // pixels
    float shotsPerSecond = 0.0f;   // shots, bolts, beams or rings a second at the frames they really take
    float damage = 0.0f;        // a shot, a bolt tick, a beam or ring frame
    int32_t shotsPerVolley = 0; // shooting towers: missiles a volley (4 for the quad launcher)
    float burst = 0.0f;         // one volley, or all one bolt, beam or ring burns (each foe it reaches)
    float damagePerSecond = 0.0f;  // the steady rate, bursts and the waits between them together
    float activeSeconds = 0.0f; // bolts, beams, rings: how long one burst lasts
    float slowFactor = 0.0f;    // the slowing tower: speed multiplier on a hit enemy
    float slowSeconds = 0.0f;
    float stunSeconds = 0.0f;   // the frost tower: how long a hit walker stands frozen
};

// The numbers of class `cls` (0..11) at `level` (0..4); the price as the mode says.
Numbers numbersOf(const CCGameWorld& w, int32_t cls, int32_t level, Mode mode);

// The card's name for a class (no two classes share one), and its line of what it does.
const char* nameOf(int32_t cls);
const char* roleOf(int32_t cls);

// The card: the tower's name and level, its line of what it does, then its numbers as
// labelled rows (each with its icon), then the price. An upgrade card gives a row's value as
// "now -> next" only where the upgrade changes it; a row whose value is 0 is left out.
enum class Icon : int32_t { Damage, Range, Rate, Burn, Slow, Freeze, Price };
constexpr int32_t kIconCount = 7;

struct Row {
    Icon icon = Icon::Damage;
    char label[24] = {};
    char value[16] = {};  // the value now (with its unit)
    char next[16] = {};   // the value after the upgrade, or empty where it stays
};

constexpr int32_t kMaxRows = 6;
struct Card {
    char title[24] = {};
    char level[24] = {};
    char role[40] = {};
    int32_t rowCount = 0;
    Row rows[kMaxRows];
    Row price;
    int32_t cost = 0;  // what the build or upgrade costs (0 on a sell card)
};
void describe(const CCGameWorld& w, int32_t cls, int32_t level, Mode mode, Card& out);

// A rectangle in screen-centred coordinates: left, top, right, bottom (top > bottom).
struct Rect {
    float left, top, right, bottom;
};

// Where a card of this size goes for a menu around (cx, cy): beside the menu on the side
// with room, never over the menu's choices, and wholly on the screen below the top bar.
Rect placeCard(float cx, float cy, float width, float height);
// The card's size for its text.
float cardWidth(const CCGameWorld& w, const Card& c);
float cardHeight(const Card& c);

// The choice under the pointer in the open menu of the current mission, if any.
struct Hover {
    const BuildSite* site = nullptr;
    int32_t cls = -1;
    int32_t level = 0;  // the level the card describes first (the built level for upgrade and sell)
    Mode mode = Mode::Build;
};
bool hoveredChoice(const CCGameWorld& w, float px, float py, Hover& out);

// Drawing, in the play screen's layers: the range the hovered choice would give (under the
// menu), then the card (above the field, under the HUD).
void drawRangePreview(CCGameWorld& w, float px, float py);
void drawCard(CCGameWorld& w, float px, float py);

}  // namespace towercard
