// The next wave's enemies on the HUD, from the wave script alone.
#include "screens/WavePreview.h"

#include <cstdio>
#include <cstring>

#include "game/CCGameWorld.h"
#include "game/enemies/EnemyKinds.h"
#include "game/state/HudZones.h"
#include "game/waves/WaveDirector.h"
#include "graphics/CCFont.h"
#include "graphics/GLRenderer.h"
#include "levels/GroupClasses.h"
#include "levels/Names.h"
#include "levels/WaveScript.h"
#include "screens/PlayHud.h"

namespace wavepreview {

namespace {

constexpr float kFastSpeed = 80.0f;  // pixels a second and more
constexpr float kToughHp = 700.0f;   // hit points of the heavy walkers and up

// The family a mixed group draws from, named for what all of its kinds are (the quick family
// mixes wings with wheels and claws, and the boss families 26-28 and 30-32 mix fliers with
// walkers, so they are only bosses).
const char* familyOf(int32_t groupClass) {
    switch (groupClass) {
        case 5: case 6: case 7: return "Mixed racers";
        case 9: case 10: case 11: return "Mixed armour";
        case 13: return "Mixed heavies";
        case 17: case 18: case 19: return "Mixed walkers";
        case 34: case 35: case 36: return "Mixed walker bosses";
        case 22: case 23: case 24: case 26: case 27: case 28: case 30: case 31: case 32: return "Mixed bosses";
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

// Layout of the strip under the top bar, right-aligned: the label, then an icon and its count
// for each group, each entry wide enough that its count stays clear of the next icon.
constexpr float kStripRight = hudzones::kStripRight - 2.0f;
constexpr float kStripTop = hudzones::kStripTop;
constexpr float kStripHeight = hudzones::kStripTop - hudzones::kStripBottom;
constexpr float kEntryWidth = 58.0f;
constexpr float kIconSize = 30.0f;
constexpr float kCountGap = 6.0f;  // between a count and the next entry's boss square
constexpr float kCharWidth = 8.0f;

void countText(const Entry& e, char* out, std::size_t size) {
    std::snprintf(out, size, e.mixed ? "x%d?" : "x%d", static_cast<int>(e.count));
}

// Whether the current wave of the mission being played has sent anything yet: a group that has
// released fewer than its script's count (a quiet group's releases send nothing).
bool releasedAny(const CCGameWorld& w, const WaveDirector& d) {
    if (d.state == WaveDirector::kSetUp) return false;
    const waves::MissionScript* script = waves::scriptFor(w.currentMission);
    const waves::Wave* row = script ? waves::waveOf(*script, w.currentWave) : nullptr;
    if (!row) return true;
    const waves::Group* groups[4] = {&row->group2, &row->group4, &row->group6, &row->group8};
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t slot = 2 + 2 * i;
        if (waves::releasesNothing(d.groupClass[slot])) continue;
        int32_t full = 0;
        if (!waves::groupCount(d.groupClass[slot], groups[i]->base.at(w.difficulty), w.currentWave, full)) continue;
        if (d.groupCount[slot] < full) return true;
    }
    return false;
}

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
    const char* name = names::enemy(kind);
    return name[0] != '\0' ? name : "Unknown";
}

Traits traitsOf(int32_t kind) {
    Traits t;
    const enemykinds::KindRow* row = enemykinds::kindRow(kind);
    if (!row) return t;
    t.boss = kind >= 100;
    // a boss wears its kind's picture, and what the picture shows is what the player is told
    t.flying = names::flies(kind);
    t.armoured = names::armoured(kind);
    t.fast = row->speed >= kFastSpeed;
    t.tough = !t.boss && !t.armoured && row->baseHp >= kToughHp;
    return t;
}

void describe(const Entry& e, char* out, int32_t size) {
    Traits t = traitsOf(e.kind);
    const char* name = enemyName(e.kind);
    bool ground = !t.flying;  // every kind told walks on the ground
    if (e.mixed) {
        // a family has the traits all of its kinds share
        int32_t kinds[30];
        const int32_t n = distinctKinds(e.groupClass, e.kind, kinds);
        for (int32_t i = 1; i < n; ++i) {
            const Traits o = traitsOf(kinds[i]);
            t.fast = t.fast && o.fast;
            t.armoured = t.armoured && o.armoured;
            t.tough = t.tough && o.tough;
            t.flying = t.flying && o.flying;
            t.boss = t.boss && o.boss;
            ground = ground && !o.flying;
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
    add(t.tough, "tough");
    add(t.flying, "flying");
    if (traits[0] == '\0') std::snprintf(traits, sizeof traits, ground ? "walker" : "mixed kinds");
    std::snprintf(out, static_cast<std::size_t>(size), "%s x%d: %s", name, e.count, traits);
}

int32_t shownWave(const CCGameWorld& w) {
    if (w.waveDirector && !releasedAny(w, *w.waveDirector)) return w.currentWave;
    return w.currentWave + 1;
}

Layout layoutOf(const char* label, const Preview& p, float rightShift) {
    Layout l;
    l.labelWidth = static_cast<float>(std::strlen(label)) * kCharWidth + 12.0f;
    float width = l.labelWidth;
    for (int32_t i = 0; i < p.count; ++i) {
        char count[16];
        countText(p.entries[i], count, sizeof count);
        const float needed = kIconSize + 1.0f + static_cast<float>(std::strlen(count)) * kCharWidth + kCountGap;
        l.entryWidth[i] = needed > kEntryWidth ? needed : kEntryWidth;
        width += l.entryWidth[i];
    }
    l.left = kStripRight + rightShift - width;
    float x = l.left + l.labelWidth;
    for (int32_t i = 0; i < p.count; ++i) {
        l.entryLeft[i] = x;
        x += l.entryWidth[i];
    }
    l.panelLeft = l.left - 4.0f;
    l.panelRight = kStripRight + rightShift + 2.0f;
    l.top = kStripTop;
    l.bottom = kStripTop - kStripHeight;
    return l;
}

bool labelOf(const CCGameWorld& w, char* label, std::size_t size, Preview& p) {
    p = Preview{};
    const int32_t wave = shownWave(w);
    if (wave > w.waveCount) {
        std::snprintf(label, size, "Last wave");
        return true;
    }
    if (!previewOf(w.currentMission, wave, w.difficulty, p)) return false;
    std::snprintf(label, size, "Next: wave %d", static_cast<int>(p.wave));
    return true;
}

void draw(CCGameWorld& w, float px, float py) {
    CCImage* white = w.panelImage;
    CCFont* font = w.fonts[0];
    if (!white || !font) return;
    char label[32];
    Preview p;
    if (!labelOf(w, label, sizeof label, p)) return;

    // on a wide picture the strip keeps to the top-right corner
    const Layout l = layoutOf(label, p, screens::hudRightShift(w));
    drawPanel(white, l.panelLeft, l.top, l.panelRight, l.bottom, 0.08f, 0.07f, 0.1f, 0.7f);
    font->drawText(label, l.left + 2.0f, kStripTop - 11.0f);

    GLRenderer* g = GLRenderer::instance();
    int32_t hovered = -1;
    for (int32_t i = 0; i < p.count; ++i) {
        const Entry& e = p.entries[i];
        const float x = l.entryLeft[i];
        const float cx = x + kIconSize * 0.5f, cy = kStripTop - kStripHeight * 0.5f;
        if (e.boss)  // a boss stands on a red square
            drawPanel(white, cx - 16.0f, cy + 16.0f, cx + 16.0f, cy - 16.0f, 0.85f, 0.1f, 0.1f, 0.85f);
        const float scale = e.boss ? 0.36f : 0.3f;
        if (CCImage* icon = iconOf(w, e.kind)) g->drawImage(icon, cx, cy, 0.0f, scale, scale);
        char count[16];
        countText(e, count, sizeof count);
        font->drawText(count, x + kIconSize + 1.0f, kStripTop - 11.0f);
        if (px > x && px < x + l.entryWidth[i] && py < kStripTop && py > l.bottom) hovered = i;
    }
    if (hovered < 0) return;
    char line[96];
    describe(p.entries[hovered], line, sizeof line);
    const float width = static_cast<float>(std::strlen(line)) * kCharWidth + 12.0f;
    const float right = l.panelRight;
    drawPanel(white, right - width, l.bottom - 2.0f, right, l.bottom - 24.0f, 0.08f, 0.07f, 0.1f, 0.88f);
    font->drawText(line, right - width + 6.0f, l.bottom - 6.0f);
}

}  // namespace wavepreview
