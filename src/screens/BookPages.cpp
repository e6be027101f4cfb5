/*
 * Builds what the in-game book shows: the tab and button zones, tower stat pages, enemy pages,
 * stone entries and fixed rule text. pageCount gives each tab's number of pages. The caller then
 * fills one page at a time with towerPage, enemyPage, stoneEntry or rulePage. Each of these resets
 * its output first, so an unknown index yields an empty page. An enemy page lists the missions
 * whose wave scripts can send that kind, found by scanning every group of every wave.
 */
#include "screens/BookPages.h"

#include <cstdio>
#include <cstring>

#include "game/CCGameWorld.h"
#include "game/enemies/EnemyKinds.h"
#include "game/towers/TowerClassTable.h"
#include "levels/GroupClasses.h"
#include "levels/Names.h"
#include "levels/WaveScript.h"
#include "screens/TowerCard.h"
#include "screens/WavePreview.h"

namespace book {

namespace {

// Indexed by tab id; tabName returns "" for ids outside 0..kTabs-1.
constexpr const char* kTabNames[kTabs] = {"Towers", "Enemies", "Stones", "Rules"};

// The tabs across the top, the arrows at the sides, Back at the bottom left.
constexpr Zone kZones[kZoneCount] = {
    {kTabTowers, -380.0f, -210.0f, 252.0f, 302.0f, "Towers"},
    {kTabEnemies, -185.0f, -15.0f, 252.0f, 302.0f, "Enemies"},
    {kTabStones, 10.0f, 180.0f, 252.0f, 302.0f, "Stones"},
    {kTabRules, 205.0f, 375.0f, 252.0f, 302.0f, "Rules"},
    {kPrevious, -435.0f, -345.0f, -45.0f, 45.0f, ""},
    {kNext, 345.0f, 435.0f, -45.0f, 45.0f, ""},
    {kBack, -385.0f, -215.0f, -325.0f, -275.0f, "Back"},
};

// Lines of at most forty characters, so each fits the book's page.
constexpr RulePage kRuleText[] = {
    {"Build",
     {"Click a free build site, then a tower", "you can pay for. A site takes the six",
      "towers of its family. Rest the pointer", "on a choice to read its card first.", "", ""},
     Picture::Site},
    {"Upgrade and sell",
     {"Click a tower to upgrade or sell it.", "Each of its five levels hits harder,",
      "further or faster. Selling pays back", "part of the price and frees the site.", "", ""},
     Picture::Upgrade},
    {"Stones",
     {"Stones cover some build sites. Click", "one: the towers in range break it. It",
      "pays when it breaks and frees its site.", "Stones never hold a wave back.", "", ""},
     Picture::Stone},
    {"Focus and priorities",
     {"Click an enemy to turn the towers in", "range on it. The plate beside a tower's",
      "menu names its priority: Class, First,", "Last, Strong or Close. Each click on",
      "it moves to the next one.", ""},
     Picture::Priority},
    {"Lives and waves",
     {"Each enemy that gets out costs a life;", "with none left the mission is lost.",
      "Clear the last wave to win. The game is", "saved at every new wave: Continue on",
      "the main menu goes on from there.", ""},
     Picture::Lives},
    {"Calling early",
     {"When a wave has sent its last group,", "the button by the wave counter lights",
      "up and N works: the next wave comes at", "once. It pays $2 a second skipped, up",
      "to $60. No mission needs it to be won.", ""},
     Picture::CallWave},
    {"Speeds and keys",
     {"F or the speed button: the fast mode,", "2x, 4x or 8x. Space or P pauses, M",
      "mutes, N calls the next wave, B opens", "this book, Escape opens the menu or",
      "goes back.", ""},
     Picture::Speed},
    {"Medals",
     {"A mission won on a difficulty earns", "its medal: gold with no life lost,",
      "silver with half the lives or more", "left, bronze for any other win. Mission",
      "select shows the best of each.", ""},
     Picture::Medal},
};
// Taken from the array's size, so a page added to kRuleText is counted with no other change.
constexpr int32_t kRulePages = static_cast<int32_t>(sizeof kRuleText / sizeof kRuleText[0]);
// The page of keys, with the game controller in hand.
constexpr int32_t kKeysPage = 6;
// Stands in for the rule page at index kKeysPage when the game controller is in hand, so that
// index must stay on "Speeds and keys" in kRuleText.
constexpr RulePage kPadKeys = {"Speeds and buttons",
                               {"Y or the speed button: the fast mode,", "2x, 4x or 8x. Start opens the menu, Back",
                                "mutes, X calls the next wave, B goes", "back. The stick moves the pointer, the",
                                "D-pad jumps between sites, A clicks.", ""},
                               Picture::Speed};

// Appends one row of five per-level values, each multiplied by `factor`: with a factor of 100, a
// stored 0.5 shows as 50 with the unit "%".
void row(TowerPage& p, const char* label, const char* prefix, const char* unit, const float* values,
         float factor = 1.0f) {
    LevelRow& r = p.rows[p.rowCount++];
    r.label = label;
    r.prefix = prefix;
    r.unit = unit;
    for (int i = 0; i < 5; ++i) r.value[i] = values[i] * factor;
}

// Whether a script's group may send `kind` on some difficulty in wave `wave`.
bool groupSends(const waves::Group& g, int32_t wave, int32_t kind) {
    // A group whose class releases nothing never counts.
    if (waves::releasesNothing(g.groupClass)) return false;
    int32_t count = 0;
    // A group that yields no count for this wave, or a count of 0 or less, sends nothing.
    if (!waves::groupCount(g.groupClass, g.base.at(2), wave, count) || count <= 0) return false;
    int32_t kinds[30];
    // kindsOf fills `kinds` and returns how many it wrote; the loop only checks whether `kind` is
    // among them.
    const int32_t n = waves::kindsOf(g.groupClass, g.kind, kinds);
    for (int32_t i = 0; i < n; ++i)
        if (kinds[i] == kind) return true;
    return false;
}

bool scriptSends(const waves::MissionScript& s, int32_t kind) {
    for (const waves::Wave& w : s.waves) {
        // a replayed middle wave sends more the later it comes
        const bool replayed = s.repeatsMiddleWaves && w.number >= 11 && w.number <= 19;
        // With repeatsMiddleWaves set, waves 11..19 are tested at their number plus 0, 10, 20 and
        // 30 (wave 12 as 12, 22, 32 and 42); every other wave is tested once. Only groups 2, 4, 6
        // and 8 are checked.
        for (int32_t later = 0; later <= (replayed ? 30 : 0); later += 10)
            for (const waves::Group* g : {&w.group2, &w.group4, &w.group6, &w.group8})
                if (groupSends(*g, w.number + later, kind)) return true;
    }
    return false;
}

// Keeps at most 30 missions, in the order allScripts gives them, and skips null script entries;
// firstMission takes the first of this list.
void missionsOf(int32_t kind, MissionList& out) {
    out = MissionList{};
    for (const waves::MissionScript* s : waves::allScripts())
        if (s && out.count < 30 && scriptSends(*s, kind)) out.mission[out.count++] = s->missionId;
}

}  // namespace

const char* tabName(int32_t tab) { return tab >= 0 && tab < kTabs ? kTabNames[tab] : ""; }

// Twelve tower pages, one per class 0..11; one enemy page per entry of names::enemyKinds; one
// stone page; 0 for an unknown tab.
int32_t pageCount(int32_t tab) {
    switch (tab) {
        case kTowers: return 12;
        case kEnemies: return static_cast<int32_t>(names::enemyKinds().size());
        case kStones: return 1;
        case kRules: return kRulePages;
        default: return 0;
    }
}

// An id out of range gets the Back zone.
const Zone& zone(int32_t id) { return kZones[id >= 0 && id < kZoneCount ? id : kBack]; }

// Rows: cost, sell price, then one class-specific row, then range and reload. Class 1 gets a slow
// percentage plus a slow time that is the same at all five levels, so its page has six rows; class
// 7 shows freeze seconds. Every other class shows damage, labelled per tick unless its kind is
// Shot.
void towerPage(const CCGameWorld& w, int32_t cls, TowerPage& out) {
    out = TowerPage{};
    if (cls < 0 || cls >= 12) return;
    out.cls = cls;
    out.name = names::tower(cls);
    out.role = towercard::roleOf(cls);
    out.sites = cls < 6 ? "Built on the sites of the first family" : "Built on the sites of the second family";
    const TowerStats& s = w.towerStats;
    row(out, "Costs", "$", "", w.towerCost[cls]);
    row(out, "Sells for", "$", "", s.sell[cls]);
    const TowerKind kind = towerClassInfo(cls).kind;
    if (cls == 1) {
        row(out, "Slows to", "", "%", s.slowFactor, 100.0f);
        const float lasts[5] = {enemykinds::kSlowSeconds, enemykinds::kSlowSeconds, enemykinds::kSlowSeconds,
                                enemykinds::kSlowSeconds, enemykinds::kSlowSeconds};
        row(out, "Slow lasts", "", "s", lasts);
    } else if (cls == 7) {
        row(out, "Freezes for", "", "s", s.iceDuration);
    } else {
        row(out, kind == TowerKind::Shot ? "Damage" : "Damage/tick", "", "", s.damage[cls]);
    }
    row(out, "Range", "", "", s.range[cls]);
    row(out, "Reload", "", "s", s.interval[cls]);
}

// A page out of range falls back to the first enemy kind.
int32_t enemyOfPage(int32_t page) {
    const auto kinds = names::enemyKinds();
    if (page < 0 || page >= static_cast<int32_t>(kinds.size())) return kinds[0];
    return kinds[static_cast<std::size_t>(page)];
}

// An unknown kind leaves the page empty. unfreezable simply follows the boss trait. The two health
// figures scale the base health by waveScale(1) and waveScale(50).
void enemyPage(int32_t kind, EnemyPage& out) {
    out = EnemyPage{};
    const enemykinds::KindRow* row = enemykinds::kindRow(kind);
    if (!row) return;
    out.kind = kind;
    out.name = names::enemy(kind);
    const wavepreview::Traits t = wavepreview::traitsOf(kind);
    out.fast = t.fast;
    out.armoured = t.armoured;
    out.flying = t.flying;
    out.boss = t.boss;
    out.unfreezable = t.boss;
    out.hpFirstWave = row->baseHp * enemykinds::waveScale(1);
    out.hpLastWave = row->baseHp * enemykinds::waveScale(50);
    out.speed = row->speed;
    out.reward = row->reward;
    missionsOf(kind, out.missions);
}

// Joins the traits that are set, in fixed order, with ", ", and writes "walker" when none is set.
// Since unfreezable follows boss, a flying boss reads "Name: boss, flying, cannot be frozen". The
// strncat calls keep traits within its 96 bytes, and snprintf cuts the whole line to `size`.
void traitLine(const EnemyPage& e, char* out, int32_t size) {
    char traits[96] = "";
    auto add = [&traits](bool on, const char* word) {
        if (!on) return;
        if (traits[0] != '\0') std::strncat(traits, ", ", sizeof traits - std::strlen(traits) - 1);
        std::strncat(traits, word, sizeof traits - std::strlen(traits) - 1);
    };
    add(e.boss, "boss");
    add(e.fast, "fast");
    add(e.armoured, "armoured");
    add(e.flying, "flying");
    add(e.unfreezable, "cannot be frozen");
    if (traits[0] == '\0') std::snprintf(traits, sizeof traits, "walker");
    std::snprintf(out, static_cast<std::size_t>(size), "%s: %s", e.name, traits);
}

// index counts from kFirstStone; a kind with no stone row leaves the entry empty.
void stoneEntry(int32_t index, StoneEntry& out) {
    out = StoneEntry{};
    const int32_t kind = enemykinds::kFirstStone + index;
    const enemykinds::StoneRow* row = enemykinds::stoneRow(kind);
    if (!row) return;
    out.kind = kind;
    out.name = names::stone(kind);
    out.hp = row->defaultHp;
    out.reward = row->reward;
}

// A page out of range gives page 0.
const RulePage& rulePage(int32_t page, bool pad) {
    if (pad && page == kKeysPage) return kPadKeys;
    return kRuleText[page >= 0 && page < kRulePages ? page : 0];
}

// -1 when no script sends this kind.
int32_t firstMission(int32_t kind) {
    MissionList list;
    missionsOf(kind, list);
    return list.count > 0 ? list.mission[0] : -1;
}

}  // namespace book
