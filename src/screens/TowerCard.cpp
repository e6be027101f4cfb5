// The tower card and the range preview of the site menu.
#include "screens/TowerCard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/FrameSteps.h"
#include "game/CCGameWorld.h"
#include "game/enemies/EnemyKinds.h"
#include "game/state/HudZones.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/TowerClassTable.h"
#include "graphics/CCFont.h"
#include "graphics/GLRenderer.h"
#include "levels/Names.h"
#include "objects/CCSprite.h"

namespace towercard {

namespace {

constexpr float kFramesPerSecond = 60.0f;
constexpr int kRangeFrame = 20;  // the range circle's frame: a faint fill with a bright rim
constexpr float kScreenHalfW = 512.0f, kScreenHalfH = 384.0f;
constexpr float kMargin = 4.0f;
// The menu around a site reaches 65 px to each side (the outer choices and their buttons)
// and about 85 px up and down (the upgrade and sell prices).
constexpr float kMenuHalfW = 65.0f, kMenuHalfH = 85.0f;
constexpr float kGap = 8.0f;
constexpr float kPad = 8.0f;
constexpr float kLineHeight = 17.0f;
constexpr float kCharWidth = 8.0f;  // the small font's advance

// What each class does, in a line (its name is in the name table).
constexpr const char* kRoles[12] = {
    "Quick shots at the foe in front",
    "Its shots slow enemies down",
    "A ring of fire burns all in range",
    "A heavy missile at one foe",
    "A bolt that burns in quick ticks",
    "A beam that hurts all in its line",
    "Rapid shots at the foe in front",
    "Freezes walkers, not bosses",
    "A wheel of fire burns all in range",
    "Four missiles in every volley",
    "Lightning striking in quick ticks",
    "A long beam through all in line",
};

int32_t clampLevel(int32_t level) { return level < 0 ? 0 : (level > 4 ? 4 : level); }

// A value as the card shows it: whole numbers plain, small ones with two decimals.
void number(char* out, std::size_t size, float v) {
    const float r = std::round(v);
    if (std::fabs(v - r) < 0.005f)
        std::snprintf(out, size, "%d", static_cast<int>(r));
    else if (std::fabs(v) < 1.0f)
        std::snprintf(out, size, "%.2f", static_cast<double>(v));
    else
        std::snprintf(out, size, "%.1f", static_cast<double>(v));
}

// "Label: a unit", or "Label: a to b unit" on an upgrade card whose value changes.
void pairLine(char* out, const char* label, float a, float b, bool upgrade, const char* unit) {
    char va[16], vb[16];
    number(va, sizeof va, a);
    number(vb, sizeof vb, b);
    if (upgrade)
        std::snprintf(out, kLineChars, "%s %s to %s%s", label, va, vb, unit);
    else
        std::snprintf(out, kLineChars, "%s %s%s", label, va, unit);
}

template <class List>
bool hoverIn(List* list, const CCGameWorld& w, float px, float py, Hover& out) {
    if (!list || list->menuState == 0 || !list->selectedSite) return false;
    const BuildSite* s = list->selectedSite;
    if (list->menuState == 1 && s->built == 0) {
        for (int32_t i = 0; i < 6; ++i) {
            const int32_t c = s->firstClass + i;
            if (w.towerAvailable[w.currentMission][c] != 1 || !s->hits(i, px, py)) continue;
            out = {s, c, 0, Mode::Build};
            return true;
        }
        return false;
    }
    if (list->menuState == 2 && s->built == 1) {
        const int32_t level = s->builtLevel();
        if (s->canUpgrade() && s->hits(BuildSite::kUpgradeButton, px, py)) {
            out = {s, s->kind, level, Mode::Upgrade};
            return true;
        }
        if (s->hits(BuildSite::kSellButton, px, py)) {
            out = {s, s->kind, level, Mode::Sell};
            return true;
        }
    }
    return false;
}

void drawPanel(CCImage* white, const Rect& r, float red, float green, float blue, float alpha) {
    white->setColor(red, green, blue, alpha);
    GLRenderer::instance()->drawImageQuad(white, r.left, r.top, r.right, r.top, r.left, r.bottom, r.right, r.bottom);
}

}  // namespace

const char* nameOf(int32_t cls) { return names::tower(cls); }
const char* roleOf(int32_t cls) { return cls >= 0 && cls < 12 ? kRoles[cls] : ""; }

Numbers numbersOf(const CCGameWorld& w, int32_t cls, int32_t level, Mode mode) {
    Numbers n;
    if (cls < 0 || cls >= 12) return n;
    const int32_t L = clampLevel(level);
    const TowerStats& s = w.towerStats;
    switch (mode) {
        case Mode::Build: n.price = w.towerCost[cls][0]; break;
        case Mode::Upgrade: n.price = w.towerCost[cls][L]; break;
        case Mode::Sell: n.price = s.sell[cls][L]; break;
    }
    n.range = s.range[cls][L];
    // A tower fires on the first frame its timer has passed its interval: every rate below
    // counts whole frames, so the card's "a second" is what a stone in range really loses.
    const float cycleFrames = framesToPass(s.interval[cls][L]);
    n.shotsPerSecond = kFramesPerSecond / cycleFrames;
    const TowerClassInfo& info = towerClassInfo(cls);
    const bool secondFamily = cls >= 6;
    n.damage = s.damage[cls][L];
    float burstFrames = 0.0f;  // frames of one bolt, beam or ring that burn
    switch (info.kind) {
        case TowerKind::Shot:
            n.damage = 0.0f;
            if (cls == 1) {
                n.slowFactor = s.slowFactor[L];
                n.slowSeconds = enemykinds::kSlowSeconds;
            } else if (cls == 7) {
                n.stunSeconds = s.iceDuration[L];
            } else {
                n.damage = s.damage[cls][L];
                n.shotsPerVolley = info.fourCorners ? 4 : 1;
                n.burst = n.damage * static_cast<float>(n.shotsPerVolley);
            }
            break;
        case TowerKind::Ring: {
            // a ring burns from the frame after it lights until the frame its last phase ends;
            // fast mode halves the phases, and the card tells the normal pace
            const float* phases = secondFamily ? s.ringPhaseB : s.ringPhaseA;
            const float fast = w.doubleSpeed == 1 ? 2.0f : 1.0f;
            n.activeSeconds = (phases[0] + phases[1] + phases[2]) * fast;
            burstFrames = framesToPass(phases[0] * fast) + framesToPass(phases[1] * fast) +
                          framesToPass(phases[2] * fast) - 1.0f;
            break;
        }
        case TowerKind::Bolt:
            // a tick on every frame the tick timer passes, up to the frame the bolt ends
            n.activeSeconds = s.boltDuration[0];
            burstFrames = std::floor(framesToPass(s.boltDuration[0]) / framesToPass(s.boltTick[0]));
            break;
        case TowerKind::Beam:
            // the beam burns from the frame after it goes out until the frame before it ends
            n.activeSeconds = s.laserDuration[secondFamily ? 1 : 0][0];
            burstFrames = framesToPass(n.activeSeconds) - 1.0f;
            break;
    }
    if (info.kind != TowerKind::Shot) n.burst = n.damage * burstFrames;
    n.damagePerSecond = n.burst * n.shotsPerSecond;
    return n;
}

void describe(const CCGameWorld& w, int32_t cls, int32_t level, Mode mode, Text& out) {
    out = Text{};
    if (cls < 0 || cls >= 12) return;
    const int32_t L = clampLevel(level);
    const bool up = mode == Mode::Upgrade && L < 4;
    const Numbers a = numbersOf(w, cls, L, mode);
    const Numbers b = up ? numbersOf(w, cls, L + 1, mode) : a;
    // the longest card has seven lines; a further line would overwrite the last
    auto line = [&out]() -> char* {
        if (out.lineCount < kMaxLines) ++out.lineCount;
        return out.lines[out.lineCount - 1];
    };

    if (up)
        std::snprintf(line(), kLineChars, "%s  Lv %d to %d", nameOf(cls), L + 1, L + 2);
    else
        std::snprintf(line(), kLineChars, "%s  Lv %d", nameOf(cls), L + 1);
    std::snprintf(line(), kLineChars, "%s", roleOf(cls));
    if (mode == Mode::Sell) {
        std::snprintf(line(), kLineChars, "Selling returns $%d", static_cast<int>(a.price));
        return;
    }

    const TowerClassInfo& info = towerClassInfo(cls);
    char unit[24];
    switch (info.kind) {
        case TowerKind::Shot:
            if (cls == 1) {
                pairLine(line(), "Slows to", a.slowFactor * 100.0f, b.slowFactor * 100.0f, up, "% speed");
                pairLine(line(), "Slow lasts", a.slowSeconds, b.slowSeconds, false, " s");
            } else if (cls == 7) {
                pairLine(line(), "Freezes for", a.stunSeconds, b.stunSeconds, up, " s");
            } else {
                if (a.shotsPerVolley > 1)
                    std::snprintf(unit, sizeof unit, " x %d a volley", a.shotsPerVolley);
                else
                    std::snprintf(unit, sizeof unit, " a shot");
                pairLine(line(), "Damage", a.damage, b.damage, up, unit);
                pairLine(line(), "Per second", a.damagePerSecond, b.damagePerSecond, up, "");
            }
            break;
        // the burst of one ring, bolt or beam, then the steady rate the towers' cards share
        case TowerKind::Ring:
            std::snprintf(unit, sizeof unit, " in %g s", static_cast<double>(a.activeSeconds));
            pairLine(line(), "Ring burns", a.burst, b.burst, up, unit);
            pairLine(line(), "Per second", a.damagePerSecond, b.damagePerSecond, up, ", all in range");
            break;
        case TowerKind::Bolt:
            std::snprintf(unit, sizeof unit, " in %g s", static_cast<double>(a.activeSeconds));
            pairLine(line(), "Bolt burns", a.burst, b.burst, up, unit);
            pairLine(line(), "Per second", a.damagePerSecond, b.damagePerSecond, up, "");
            break;
        case TowerKind::Beam:
            std::snprintf(unit, sizeof unit, " in %g s", static_cast<double>(a.activeSeconds));
            pairLine(line(), "Beam burns", a.burst, b.burst, up, unit);
            pairLine(line(), "Per second", a.damagePerSecond, b.damagePerSecond, up, ", all in line");
            break;
    }
    pairLine(line(), "Range", a.range, b.range, up, " px");
    const bool ring = info.kind == TowerKind::Ring;
    pairLine(line(), ring ? "Rings a second" : "Shots a second", a.shotsPerSecond, b.shotsPerSecond, up, "");
    const Numbers& cost = up ? b : a;
    std::snprintf(line(), kLineChars, "%s $%d", mode == Mode::Build ? "Price" : "Upgrade", static_cast<int>(cost.price));
}

float cardWidth(const Text& t) {
    std::size_t longest = 0;
    for (int32_t i = 0; i < t.lineCount; ++i) longest = std::max(longest, std::strlen(t.lines[i]));
    return static_cast<float>(longest) * kCharWidth + 2.0f * kPad;
}

float cardHeight(const Text& t) { return static_cast<float>(t.lineCount) * kLineHeight + 2.0f * kPad; }

Rect placeCard(float cx, float cy, float width, float height) {
    const float left = kMargin - kScreenHalfW, right = kScreenHalfW - kMargin;
    const float bottom = kMargin - kScreenHalfH;
    Rect r{};
    // beside the menu: to the right where it fits, else to the left
    r.left = cx + kMenuHalfW + kGap;
    if (r.left + width > right) r.left = cx - kMenuHalfW - kGap - width;
    if (r.left < left) r.left = left;  // no room on either side: keep it on the screen
    r.right = r.left + width;
    // level with the menu's top, moved to stay between the HUD (the top bar, and the wave
    // strip where the card reaches under it) and the screen's foot
    const bool underStrip = r.right > hudzones::kStripLeft && r.left < hudzones::kStripRight;
    const float top = (underStrip ? hudzones::kStripBottom : hudzones::kBarBottom) - kMargin;
    r.top = cy + kMenuHalfH;
    if (r.top > top) r.top = top;
    if (r.top - height < bottom) r.top = bottom + height;
    r.bottom = r.top - height;
    return r;
}

bool hoveredChoice(const CCGameWorld& w, float px, float py, Hover& out) {
    const int32_t m = w.currentMission;
    if (m < 0 || m >= CCGameWorld::kMissionRows) return false;
    // the first family's menu takes the pointer first, as it takes clicks
    if (w.towerListOf(m) && w.towerListOf(m)->menuState != 0) return hoverIn(w.towerListOf(m), w, px, py, out);
    return hoverIn(w.tower2ListOf(m), w, px, py, out);
}

void drawRangePreview(CCGameWorld& w, float px, float py) {
    Hover h;
    if (!hoveredChoice(w, px, py, h) || h.mode == Mode::Sell) return;
    CCImage* white = w.flashImages[kRangeFrame];
    if (!white) return;
    const int32_t level = h.mode == Mode::Upgrade ? h.level + 1 : 0;
    const float r = w.towerStats.range[h.cls][clampLevel(level)];
    const float cx = h.site->centreX, cy = h.site->centreY;
    // 36 wedges, like the built tower's circle, lighter: the tower is not there yet
    white->setColor(0.55f, 0.95f, 0.6f, 0.9f);
    GLRenderer* g = GLRenderer::instance();
    for (int i = 0; i < 36; ++i) {
        const float a0 = static_cast<float>(10 * i) * CCSprite::kDegToRad;
        const float a1 = static_cast<float>(10 * i + 10) * CCSprite::kDegToRad;
        g->drawImageQuad(white, cx, cy, cx, cy, cx + std::cos(a0) * r, cy + std::sin(a0) * r, cx + std::cos(a1) * r,
                         cy + std::sin(a1) * r);
    }
}

void drawCard(CCGameWorld& w, float px, float py) {
    Hover h;
    if (!hoveredChoice(w, px, py, h)) return;
    CCImage* white = w.panelImage;
    CCFont* font = w.fonts[0];
    if (!white || !font) return;
    Text t;
    describe(w, h.cls, h.level, h.mode, t);
    const Rect r = placeCard(h.site->centreX, h.site->centreY, cardWidth(t), cardHeight(t));
    drawPanel(white, {r.left - 1.0f, r.top + 1.0f, r.right + 1.0f, r.bottom - 1.0f}, 0.85f, 0.75f, 0.45f, 0.9f);
    drawPanel(white, r, 0.08f, 0.07f, 0.1f, 0.88f);
    float y = r.top - kPad;
    for (int32_t i = 0; i < t.lineCount; ++i, y -= kLineHeight) font->drawText(t.lines[i], r.left + kPad, y);
}

}  // namespace towercard
