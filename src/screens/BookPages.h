#pragma once
// What the book tells, as plain data: the towers, the enemies, the stones and the rules, each
// page read from the game's own tables, so a number changed there changes the book. The book
// screen only paints these pages.
#include <cstdint>

class CCGameWorld;
class Progress;

namespace book {

enum Tab : int32_t { kTowers = 0, kEnemies = 1, kStones = 2, kRules = 3 };
constexpr int32_t kTabs = 4;
const char* tabName(int32_t tab);
// Pages of a tab: a tower class each, an enemy kind each, one of every stone, the rules.
int32_t pageCount(int32_t tab);

// The book's buttons, every one a zone of screen-centred pixels (x1, x2, y1, y2).
enum ZoneId : int32_t { kTabTowers, kTabEnemies, kTabStones, kTabRules, kPrevious, kNext, kBack, kZoneCount };
struct Zone {
    ZoneId id;
    float x1, x2, y1, y2;
    const char* label;  // "" for the arrows
};
const Zone& zone(int32_t id);

// A row of numbers by tower level 1..5.
struct LevelRow {
    const char* label;
    const char* prefix;  // before each value: "$" or ""
    const char* unit;    // after each value: "s", "%" or ""
    float value[5];
};

struct TowerPage {
    int32_t cls = 0;
    const char* name = "";
    const char* role = "";
    const char* sites = "";  // which family's build sites take it
    int32_t rowCount = 0;
    LevelRow rows[6] = {};
};
void towerPage(const CCGameWorld& w, int32_t cls, TowerPage& out);

// The missions (ids) a kind can come in on some difficulty, in the order they are played.
struct MissionList {
    int32_t count = 0;
    int32_t mission[30] = {};
};

struct EnemyPage {
    int32_t kind = 0;
    const char* name = "";
    bool fast = false, armoured = false, flying = false, boss = false;
    bool unfreezable = false;  // bosses shrug off the freezing shots
    float hpFirstWave = 0.0f;  // hit points as sent in the first waves
    float hpLastWave = 0.0f;   // and in the last waves (the same on every difficulty)
    float speed = 0.0f;        // pixels a second, on every difficulty
    float reward = 0.0f;
    MissionList missions;
};
void enemyPage(int32_t kind, EnemyPage& out);
// The kind told on page `page` of the enemies.
int32_t enemyOfPage(int32_t page);
// "Name: fast, flying" as the help and the book tell a kind.
void traitLine(const EnemyPage& e, char* out, int32_t size);

struct StoneEntry {
    int32_t kind = 0;
    const char* name = "";
    float hp = 0.0f;
    float reward = 0.0f;
};
constexpr int32_t kStoneKinds = 8;
void stoneEntry(int32_t index, StoneEntry& out);

// A page of the rules: a title, a few lines, and the picture beside them.
enum class Picture : int32_t { Site, Upgrade, Stone, Lives, CallWave, Speed, Priority, Medal };
struct RulePage {
    const char* title;
    const char* lines[6];
    Picture picture;
};
// `pad`: the controller was used last, and the page of keys tells its buttons instead.
const RulePage& rulePage(int32_t page, bool pad = false);

// The mission the player first meets a kind in (the first mission, in playing order, whose
// waves can send it), or -1.
int32_t firstMission(int32_t kind);

}  // namespace book
