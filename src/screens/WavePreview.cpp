// The next wave's enemies on the HUD, from the wave script alone.
#include "screens/WavePreview.h"

#include <cstdio>
#include <cstring>

#include "game/CCGameWorld.h"
#include "game/enemies/EnemyKinds.h"
#include "graphics/CCFont.h"
#include "graphics/GLRenderer.h"
#include "levels/GroupClasses.h"
#include "levels/WaveScript.h"
#include "screens/PlayHud.h"

namespace wavepreview {

namespace {

constexpr float kFastSpeed = 80.0f;    // pixels a second and more
constexpr float kArmouredHp = 700.0f;  // hit points of the tough walkers and up

// Our names of the thirty walking kinds; bosses are their kind's lord. The fliers pass over
// the ground but walk the same road.
struct KindWords {
    const char* name;
    bool flying;
};
constexpr KindWords kKinds[30] = {
    {"Footman", false},       {"Scout", false},           {"Raider", false},
    {"Iron Crawler", false},  {"Bulwark", false},         {"Juggernaut", false},
    {"Wasp", true},           {"Hornet", true},           {"Kestrel", true},
    {"Ogre", false},          {"Brigand", false},         {"Marauder", false},
    {"Reaver", false},        {"Steel Beetle", false},    {"Siege Tortoise", false},
    {"Iron Colossus", false}, {"Swift", true},            {"Falcon", true},
    {"Harrier", true},        {"Troll", false},           {"Scout Flier", true},
    {"Swarm Drone", true},    {"Armoured Crawler", false}, {"Plated Machine", false},
    {"Skirmisher", false},    {"Courier", false},         {"Shield Walker", false},
    {"Heavy Flier", true},    {"Siege Engine", false},    {"Shadow Swarm", true},
};
constexpr const char* kBossNames[20] = {
    "Footman Lord", "Scout Lord",  "Raider Lord",   "Crawler Lord",  "Bulwark Lord",
    "Juggernaut Lord", "Wasp Queen", "Hornet Queen", "Kestrel Queen", "Ogre Lord",
    "Brigand Lord", "Marauder Lord", "Reaver Lord", "Beetle Lord",   "Tortoise Lord",
    "Colossus Lord", "Swift Queen", "Falcon Queen", "Harrier Queen", "Troll Lord",
};
constexpr const char* kBoardBosses[3] = {"Mother of Fliers", "Armoured Hauler", "Great Siege Engine"};

// The family a mixed group draws from.
const char* familyOf(int32_t groupClass) {
    switch (groupClass) {
        case 5: case 6: case 7: return "Mixed fliers";
        case 26: case 27: case 28: return "Mixed flier bosses";
        case 9: case 10: case 11: return "Mixed armour";
        case 30: case 31: case 32: return "Mixed armoured bosses";
        case 13: return "Mixed heavies";
        case 17: case 18: case 19: return "Mixed walkers";
        case 34: case 35: case 36: return "Mixed walker bosses";
        case 22: case 23: case 24: return "Mixed bosses";
        default: return "Mixed enemies";
    }
}

// The first outcome and whether there is more than one kind.
int32_t distinctKinds(int32_t groupClass, int32_t fixedKind, int32_t kinds[30]) {
    int32_t all[30];
    const int32_t n = waves::kindsOf(groupClass, fixedKind, all);
    int32_t distinct = 0;
    for (int32_t i = 0; i < n; ++i) {
        bool seen = false;
        for (int32_t j = 0; j < distinct; ++j) seen = seen || kinds[j] == all[i];
        if (!seen) kinds[distinct++] = all[i];
    }
    return distinct;
}

// Layout of the strip under the top bar, right-aligned.
constexpr float kStripRight = 506.0f;
constexpr float kStripTop = 324.0f;
constexpr float kStripHeight = 36.0f;
constexpr float kEntryWidth = 58.0f;
constexpr float kIconSize = 30.0f;
constexpr float kCharWidth = 8.0f;

void drawPanel(CCImage* white, float l, float t, float r, float b, float red, float green, float blue, float a) {
    white->setColor(red, green, blue, a);
    GLRenderer::instance()->drawImageQuad(white, l, t, r, t, l, b, r, b);
}

CCImage* iconOf(const CCGameWorld& w, int32_t kind) {
    int32_t look = kind >= 100 ? kind - 100 : kind;
    if (look < 0 || look >= 30) return nullptr;
    if (!w.enemyImages[look][0]) {
        const enemykinds::KindRow* row = enemykinds::kindRow(kind);
        look = row ? row->fallbackLook : 0;
    }
    return look >= 0 && look < 30 ? w.enemyImages[look][0] : nullptr;
}

}  // namespace

bool previewOf(int32_t mission, int32_t wave, int32_t difficulty, Preview& out) {
    out = Preview{};
    const waves::MissionScript* script = waves::scriptFor(mission);
    const waves::Wave* row = script ? waves::waveOf(*script, wave) : nullptr;
    if (!row) return false;
    out.wave = wave;
    for (const waves::Group* g : {&row->group2, &row->group4, &row->group6, &row->group8}) {
        if (waves::releasesNothing(g->groupClass)) continue;
        int32_t count = 0;
        if (!waves::groupCount(g->groupClass, g->base.at(difficulty), wave, count) || count <= 0) continue;
        int32_t kinds[30];
        const int32_t distinct = distinctKinds(g->groupClass, g->kind, kinds);
        if (distinct == 0) continue;
        Entry e;
        e.kind = kinds[0];
        e.count = count;
        e.groupClass = g->groupClass;
        e.mixed = distinct > 1;
        e.boss = waves::isBossClass(g->groupClass);
        bool merged = false;
        for (int32_t i = 0; i < out.count && !merged; ++i) {
            Entry& o = out.entries[i];
            const bool same = e.mixed ? (o.mixed && o.groupClass == e.groupClass) : (!o.mixed && o.kind == e.kind);
            if (same) {
                o.count += e.count;
                merged = true;
            }
        }
        if (!merged) out.entries[out.count++] = e;
    }
    return true;
}

const char* enemyName(int32_t kind) {
    if (kind >= 0 && kind < 30) return kKinds[kind].name;
    if (kind >= 100 && kind < 120) return kBossNames[kind - 100];
    if (kind >= 120 && kind < 123) return kBoardBosses[kind - 120];
    return "Unknown";
}

Traits traitsOf(int32_t kind) {
    Traits t;
    const enemykinds::KindRow* row = enemykinds::kindRow(kind);
    if (!row) return t;
    t.boss = kind >= 100;
    const int32_t look = t.boss ? (kind >= 120 ? row->fallbackLook : kind - 100) : kind;
    t.flying = look >= 0 && look < 30 && kKinds[look].flying;
    t.fast = row->speed >= kFastSpeed;
    t.armoured = !t.boss && row->baseHp >= kArmouredHp;
    if (kind == 121 || kind == 122) t.armoured = true;  // the board's plated bosses
    return t;
}

void describe(const Entry& e, char* out, int32_t size) {
    Traits t = traitsOf(e.kind);
    const char* name = enemyName(e.kind);
    if (e.mixed) {
        // a family has the traits all of its kinds share
        int32_t kinds[30];
        const int32_t n = distinctKinds(e.groupClass, e.kind, kinds);
        for (int32_t i = 1; i < n; ++i) {
            const Traits o = traitsOf(kinds[i]);
            t.fast = t.fast && o.fast;
            t.armoured = t.armoured && o.armoured;
            t.flying = t.flying && o.flying;
            t.boss = t.boss && o.boss;
        }
        name = familyOf(e.groupClass);
    }
    char traits[64] = "";
    auto add = [&traits](bool on, const char* word) {
        if (!on) return;
        if (traits[0] != '\0') std::strncat(traits, ", ", sizeof traits - std::strlen(traits) - 1);
        std::strncat(traits, word, sizeof traits - std::strlen(traits) - 1);
    };
    add(t.boss, "boss");
    add(t.fast, "fast");
    add(t.armoured, "armoured");
    add(t.flying, "flying");
    if (traits[0] == '\0') std::snprintf(traits, sizeof traits, "walker");
    std::snprintf(out, static_cast<std::size_t>(size), "%s x%d: %s", name, e.count, traits);
}

void draw(CCGameWorld& w, float px, float py) {
    CCImage* white = w.panelImage;
    CCFont* font = w.fonts[0];
    if (!white || !font) return;
    char label[32];
    Preview p;
    const bool last = w.currentWave >= w.waveCount;
    if (last)
        std::snprintf(label, sizeof label, "Last wave");
    else if (previewOf(w.currentMission, w.currentWave + 1, w.difficulty, p))
        std::snprintf(label, sizeof label, "Next: wave %d", static_cast<int>(p.wave));
    else
        return;

    const float labelWidth = static_cast<float>(std::strlen(label)) * kCharWidth + 12.0f;
    // on a wide picture the strip keeps to the top-right corner
    const float stripRight = kStripRight + screens::hudRightShift(w);
    const float left = stripRight - labelWidth - kEntryWidth * static_cast<float>(p.count);
    const float bottom = kStripTop - kStripHeight;
    drawPanel(white, left - 4.0f, kStripTop, stripRight + 2.0f, bottom, 0.08f, 0.07f, 0.1f, 0.7f);
    font->drawText(label, left + 2.0f, kStripTop - 11.0f);

    GLRenderer* g = GLRenderer::instance();
    int32_t hovered = -1;
    float x = left + labelWidth;
    for (int32_t i = 0; i < p.count; ++i, x += kEntryWidth) {
        const Entry& e = p.entries[i];
        const float cx = x + kIconSize * 0.5f, cy = kStripTop - kStripHeight * 0.5f;
        if (e.boss)  // a boss stands on a red square
            drawPanel(white, cx - 16.0f, cy + 16.0f, cx + 16.0f, cy - 16.0f, 0.85f, 0.1f, 0.1f, 0.85f);
        const float scale = e.boss ? 0.36f : 0.3f;
        if (CCImage* icon = iconOf(w, e.kind)) g->drawImage(icon, cx, cy, 0.0f, scale, scale);
        char count[16];
        std::snprintf(count, sizeof count, e.mixed ? "x%d?" : "x%d", static_cast<int>(e.count));
        font->drawText(count, x + kIconSize + 1.0f, kStripTop - 11.0f);
        if (px > x && px < x + kEntryWidth && py < kStripTop && py > bottom) hovered = i;
    }
    if (hovered < 0) return;
    char line[96];
    describe(p.entries[hovered], line, sizeof line);
    const float width = static_cast<float>(std::strlen(line)) * kCharWidth + 12.0f;
    const float right = stripRight + 2.0f;
    drawPanel(white, right - width, bottom - 2.0f, right, bottom - 24.0f, 0.08f, 0.07f, 0.1f, 0.88f);
    font->drawText(line, right - width + 6.0f, bottom - 6.0f);
}

}  // namespace wavepreview
