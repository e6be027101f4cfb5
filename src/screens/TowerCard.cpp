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

void describe(const CCGameWorld& w, int32_t cls, int32_t level, Mode mode, Card& out) {
    out = Card{};
    if (cls < 0 || cls >= 12) return;
    const int32_t L = clampLevel(level);
    const bool up = mode == Mode::Upgrade && L < 4;
    const Numbers a = numbersOf(w, cls, L, mode);
    const Numbers b = up ? numbersOf(w, cls, L + 1, mode) : a;
    std::snprintf(out.title, sizeof out.title, "%s", nameOf(cls));
    std::snprintf(out.role, sizeof out.role, "%s", roleOf(cls));
    if (up)
        std::snprintf(out.level, sizeof out.level, "Level %d, upgrade to %d", L + 1, L + 2);
    else
        std::snprintf(out.level, sizeof out.level, "Level %d", L + 1);

    // a row of two values: the next one only where it differs as shown; no row for nothing
    auto row = [&](Icon icon, const char* label, float va, float vb, const char* unit) {
        if (out.rowCount >= kMaxRows || (va == 0.0f && vb == 0.0f)) return;
        Row& r = out.rows[out.rowCount++];
        r.icon = icon;
        std::snprintf(r.label, sizeof r.label, "%s", label);
        char n[12];
        number(n, sizeof n, va);
        std::snprintf(r.value, sizeof r.value, "%s%s", n, unit);
        number(n, sizeof n, vb);
        std::snprintf(r.next, sizeof r.next, "%s%s", n, unit);
        if (std::strcmp(r.value, r.next) == 0) r.next[0] = '\0';
    };

    if (mode == Mode::Sell) {
        out.price.icon = Icon::Price;
        std::snprintf(out.price.label, sizeof out.price.label, "Sells for");
        std::snprintf(out.price.value, sizeof out.price.value, "$%d", static_cast<int>(a.price));
        return;
    }
    const TowerClassInfo& info = towerClassInfo(cls);
    switch (info.kind) {
        case TowerKind::Shot:
            if (cls == 1) {
                row(Icon::Slow, "Slows walkers to", a.slowFactor * 100.0f, b.slowFactor * 100.0f, "%");
                row(Icon::Slow, "Slow lasts", a.slowSeconds, b.slowSeconds, " s");
            } else if (cls == 7) {
                row(Icon::Freeze, "Freezes for", a.stunSeconds, b.stunSeconds, " s");
            } else if (a.shotsPerVolley > 1) {
                row(Icon::Damage, "Damage a missile", a.damage, b.damage, "");
                row(Icon::Damage, "Missiles a volley", static_cast<float>(a.shotsPerVolley),
                    static_cast<float>(b.shotsPerVolley), "");
            } else {
                row(Icon::Damage, "Damage a shot", a.damage, b.damage, "");
            }
            break;
        // what one ring, bolt or beam burns in all
        case TowerKind::Ring: row(Icon::Burn, "Burns a ring", a.burst, b.burst, ""); break;
        case TowerKind::Bolt: row(Icon::Burn, "Burns a bolt", a.burst, b.burst, ""); break;
        case TowerKind::Beam: row(Icon::Burn, "Burns a beam", a.burst, b.burst, ""); break;
    }
    row(Icon::Damage, "Damage a second", a.damagePerSecond, b.damagePerSecond, "");
    row(Icon::Range, "Range", a.range, b.range, "");
    // a slow rate reads better as the wait between two
    struct RateWords {
        const char* perSecond;
        const char* every;
    };
    const RateWords words = info.kind == TowerKind::Ring   ? RateWords{"Rings a second", "A ring every"}
                            : info.kind == TowerKind::Bolt ? RateWords{"Bolts a second", "A bolt every"}
                            : info.kind == TowerKind::Beam ? RateWords{"Beams a second", "A beam every"}
                            : a.shotsPerVolley > 1         ? RateWords{"Volleys a second", "A volley every"}
                                                           : RateWords{"Shots a second", "A shot every"};
    if (a.shotsPerSecond >= 1.0f)
        row(Icon::Rate, words.perSecond, a.shotsPerSecond, b.shotsPerSecond, "");
    else
        row(Icon::Rate, words.every,
            a.shotsPerSecond > 0.0f ? 1.0f / a.shotsPerSecond : 0.0f,
            b.shotsPerSecond > 0.0f ? 1.0f / b.shotsPerSecond : 0.0f, " s");
    const Numbers& cost = up ? b : a;
    out.price.icon = Icon::Price;
    std::snprintf(out.price.label, sizeof out.price.label, "%s", mode == Mode::Build ? "Price" : "Upgrade");
    std::snprintf(out.price.value, sizeof out.price.value, "$%d", static_cast<int>(cost.price));
    out.cost = static_cast<int32_t>(cost.price);
}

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

}  // namespace towercard
