/*
 * Holds the player-facing names in fixed tables and answers lookups by class or kind, returning an
 * empty string for any number outside a table. Bosses share the flies and armoured flags of the
 * walking kind they look like, through lookOf. enemyKinds exposes a compile-time list of every
 * named kind.
 */
#include "levels/Names.h"

namespace names {

namespace {

// The two families' kinds never share a name.
constexpr const char* kTowers[12] = {
    "Needle Gun",    "Mire Caster",  "Ember Ring",  "Rook Launcher", "Spark Coil",  "Lance Emitter",
    "Twin Repeater", "Frost Spire",  "Blaze Wheel", "Quad Battery",  "Storm Pylon", "Prism Lance",
};

struct Creature {
    const char* name;
    bool flies;
    bool armoured;
};

// Kinds 0..29 as they are drawn: the road's twenty, then the small board's ten (swarms are
// one enemy drawn as a knot of small bodies).
constexpr Creature kWalkers[30] = {
    {"Green Beetle", false, false},   {"Dusk Wolf", false, false},      {"Axe Marauder", false, false},
    {"Moss Tortoise", false, true},   {"Steam Crawler", false, true},   {"Stone Golem", false, true},
    {"Crested Raptor", false, false}, {"Giant Wasp", true, false},      {"Scout Buggy", false, false},
    {"Tusked Boar", false, false},    {"Cave Spider", false, false},    {"Sand Scorpion", false, false},
    {"Cloaked Rider", false, false},  {"Siege Tank", false, true},      {"Horned Rhino", false, true},
    {"Steam Walker", false, true},    {"Night Bat", true, false},       {"Rocket Sled", false, false},
    {"Dragonfly", true, false},       {"Red Drake", true, false},       {"Locust Swarm", true, false},
    {"Grey Hawk", true, false},       {"Drill Engine", false, true},    {"Ant Column", false, false},
    {"Gyrocopter", true, false},      {"Iron Strider", false, true},    {"Wisp Cloud", true, false},
    {"Dusk Moth", true, false},       {"Juggernaut", false, true},      {"Crow Flock", true, false},
};

// Bosses 100..122 wear the look of kind (boss - 100), drawn larger.
constexpr const char* kBosses[23] = {
    "Beetle Matriarch", "Pack Alpha",       "Marauder Warlord", "Ancient Tortoise", "Great Crawler",
    "Golem Titan",      "Tyrant Raptor",    "Wasp Queen",       "War Buggy",        "Boar King",
    "Spider Queen",     "Scorpion Empress", "Rider Captain",    "Siege Fortress",   "Rhino Bull",
    "Steam Colossus",   "Bat Lord",         "Rocket Barge",     "Dragonfly Queen",  "Elder Drake",
    "Locust Mother",    "Storm Hawk",       "Great Drill",
};

constexpr const char* kStones[8] = {
    "Grey Boulder", "Sandstone", "Blue Crystals", "Split Geode",
    "Fallen Pillar", "Runestone",      "Tower Ruin",    "Lava Rock",
};

// Bosses run from 100 to 100 + kBossCount - 1, that is 100..122; kBosses must hold this many
// names.
constexpr int32_t kBossCount = 23;

// Built at compile time by an immediately called lambda: entries 0..29 are kinds 0..29, and
// entries 30..52 are bosses 100..122. As a namespace-scope constant, it outlives every span
// enemyKinds returns.
constexpr auto kEnemyOrder = [] {
    struct Order {
        int32_t kinds[30 + kBossCount];
    } o{};
    for (int32_t i = 0; i < 30; ++i) o.kinds[i] = i;
    for (int32_t i = 0; i < kBossCount; ++i) o.kinds[30 + i] = 100 + i;
    return o;
}();

// The walking kind whose picture a kind wears, or -1.
int32_t lookOf(int32_t kind) {
    // Boss 107 maps to look 7. A kind in neither range gives -1, which flies and armoured read as
    // false.
    if (kind >= 0 && kind < 30) return kind;
    if (kind >= 100 && kind < 100 + kBossCount) return kind - 100;
    return -1;
}

}  // namespace

// Classes 0..11 index kTowers directly; 12 or a negative class gives the empty string.
const char* tower(int32_t cls) { return cls >= 0 && cls < 12 ? kTowers[cls] : ""; }

const char* enemy(int32_t kind) {
    if (kind >= 0 && kind < 30) return kWalkers[kind].name;
    if (kind >= 100 && kind < 100 + kBossCount) return kBosses[kind - 100];
    return "";
}

// flies(107) reads kWalkers[7], the Giant Wasp, and returns true; a boss needs no flag of its own.
bool flies(int32_t kind) {
    const int32_t look = lookOf(kind);
    return look >= 0 && kWalkers[look].flies;
}

bool armoured(int32_t kind) {
    const int32_t look = lookOf(kind);
    return look >= 0 && kWalkers[look].armoured;
}

// Stones 250..257 index kStones from 0: kind 253 gives its fourth name.
const char* stone(int32_t kind) { return kind >= 250 && kind < 258 ? kStones[kind - 250] : ""; }

std::span<const int32_t> enemyKinds() { return kEnemyOrder.kinds; }

}  // namespace names
