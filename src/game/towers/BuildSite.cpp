/*
 * A build site holds six towers, one of each class of its family, made with it and destroyed with
 * it. place stands all six on the centre at level 0. The built flag and kind then pick the one
 * tower that updates, draws, upgrades and reports its range and level. The menus are laid out
 * around the centre: menuShift moves a whole menu onto the screen and under the HUD, and menuPoint
 * and hits both go through it, so the drawn buttons and the clickable buttons stay in the same
 * place.
 */
#include "game/towers/BuildSite.h"

#include "game/state/HudZones.h"
#include "game/state/WorldState.h"
#include "game/towers/CCModel2DTower.h"
#include "game/towers/CCTowers.h"
#include "game/towers/TowerClassTable.h"
#include "graphics/GLRenderer.h"
#include "objects/CollisionCircle.h"

BuildSite::BuildSite(WorldState* w, int32_t firstClass_) : world(w), firstClass(firstClass_) {
    // With firstClass 6 the towers are classes 6..11, stored by class order at indices 0..5; the
    // loops below skip any null slot.
    for (int i = 0; i < 6; ++i) towers[i] = createTower(w, firstClass + i);
}

BuildSite::~BuildSite() {
    // The loop takes a reference so that each slot is nulled after its tower is destroyed.
    for (CCModel2DTower*& t : towers) {
        destroyTower(t);
        t = nullptr;
    }
}

void BuildSite::renew() {
    built = 0;
    siteId = 0;
    kind = 0;
    stoneKind = 0;
    rectX = rectW = rectY = rectH = 0.0f;
    centreX = centreY = 0.0f;
    targetLocked = 0;
    targetPriority = 0;
    for (CCModel2DTower* t : towers)
        if (t) t->renew();
}

void BuildSite::place(int32_t siteId_, int32_t kind_, int32_t stoneKind_, float x, float y, float w, float h) {
    // A stoneKind of 0 keeps the stone already set; only renew clears it.
    if (stoneKind_ != 0) stoneKind = stoneKind_;
    targetLocked = 0;
    built = 0;
    // The click rectangle is centred on the same point as the site's centre.
    rectX = centreX = x;
    rectY = centreY = y;
    rectW = w;
    rectH = h;
    kind = kind_;
    siteId = siteId_;
    for (CCModel2DTower* t : towers) {
        if (!t) continue;
        t->x = centreX;
        t->y = centreY;
        t->z = 0.0f;
        t->active = 1;
        t->angle = 0.0f;
        t->aimed = 0;
        t->speed = 3.0f;
        t->frameIndex = 0;
        t->level = 0;
        if (world) {
            AnimFrameSet* sets[5];
            // The frame sets are gathered for this tower's own type, one for each level 0..4.
            for (int level = 0; level < 5; ++level) sets[level] = world->towerModels[level][t->type];
            t->setFrameSets(sets);
        }
        t->target = nullptr;
        t->applyLevel();
        // The range circle stands on the tower from the start: the aimed single-shot classes
        // never move it in their updates, and targeting measures from it.
        t->updateCollisionCircle();
    }
}

CCModel2DTower* BuildSite::towerOfClass(int32_t cls) const {
    const int32_t i = cls - firstClass;
    // Example: with firstClass 6, class 8 gives index 2; class 3 gives -3, and so null.
    return (i >= 0 && i < 6) ? towers[i] : nullptr;
}

void BuildSite::update(float dt) {
    if (CCModel2DTower* t = builtTower()) t->update(dt);
}

void BuildSite::draw() {
    CCModel2DTower* t = builtTower();
    if (!t || !world) return;
    // Classes 2 and 8 are drawn as CCFireTower, and their ring is drawn before the base so the
    // base lies over it.
    if (kind == 2 || kind == 8) static_cast<CCFireTower*>(t)->drawRing();
    CCImage* base = world->towerImages.icon[kind];
    if (base) {
        const float s = towerClassInfo(kind).baseScale;
        GLRenderer::instance()->drawImage(base, centreX, centreY, 0.0f, s, s);
    }
    t->draw();
}

void BuildSite::drawLevelBadge() {
    const CCModel2DTower* t = builtTower();
    // A level outside 0..4 draws no badge.
    if (!t || !world || t->level < 0 || t->level >= 5) return;
    if (CCImage* badge = world->towerLevelImages[t->level])
        GLRenderer::instance()->drawImage(badge, centreX - 7.0f, centreY, 0.0f, 1.0f, 1.0f);
}

void BuildSite::upgradeTower() {
    if (CCModel2DTower* t = builtTower()) t->upgrade();
}

void BuildSite::resetTowers() {
    for (CCModel2DTower* t : towers)
        if (t) t->level = 0;
}

float BuildSite::builtRange() const {
    const CCModel2DTower* t = builtTower();
    // The radius of the built tower's range circle, or 0 for an empty site.
    return t ? t->rangeCircle->radius : 0.0f;
}

bool BuildSite::canUpgrade() const {
    const CCModel2DTower* t = builtTower();
    // Level 4 is the top level, so only levels 0..3 can upgrade.
    return t && t->level != 4;
}

int32_t BuildSite::builtLevel() const {
    const CCModel2DTower* t = builtTower();
    return t ? t->level : 0;
}

namespace {

// What a menu covers around the site's centre, pictures and prices included: the build
// menu's plate, and the upgrade button with its price above and the sell button with its
// price below.
struct MenuReach {
    float left, right, bottom, top;
};
constexpr MenuReach kBuildMenuReach{-78.0f, 78.0f, -72.0f, 72.0f};
constexpr MenuReach kUpgradeMenuReach{-24.0f, 34.0f, -78.0f, 84.0f};
// The screen; the HUD's top bar and wave strip are drawn over the menus.
constexpr float kScreenLeft = -512.0f, kScreenRight = 512.0f, kScreenBottom = -384.0f;

// Gives the shift that brings the span [low, high] inside [min, max], testing the low edge first;
// if the span is wider than the range, only the low edge is honoured. Example: low -530 and min
// -512 give +18.
float shiftInto(float low, float high, float min, float max) {
    if (low < min) return min - low;
    if (high > max) return max - high;
    return 0.0f;
}

}  // namespace

void BuildSite::menuShift(bool upgradeMenu, float& dx, float& dy) const {
    const MenuReach& m = upgradeMenu ? kUpgradeMenuReach : kBuildMenuReach;
    // Example: a site at centreX 480 with the build menu reaching 78 to the right gives high 558 >
    // 512, so dx is -46.
    dx = shiftInto(centreX + m.left, centreX + m.right, kScreenLeft, kScreenRight);
    // below the bar, and below the wave strip where the menu reaches under it
    const bool underStrip = centreX + dx + m.right > hudzones::kStripLeft && centreX + dx + m.left < hudzones::kStripRight;
    const float ceiling = underStrip ? hudzones::kStripBottom : hudzones::kBarBottom;
    // Example: an upgrade menu on a site at (400, 260) reaches up to 344 and overlaps the strip
    // across 376..434, so the ceiling is 288 and dy is -56.
    dy = shiftInto(centreY + m.bottom, centreY + m.top, kScreenBottom, ceiling);
}

void BuildSite::menuPoint(int32_t button, float& x, float& y) const {
    float dx = 0.0f, dy = 0.0f;
    // Buttons 6 and 7 (sell and upgrade) move with the upgrade menu's reach; buttons 0..5 move
    // with the build menu's reach.
    menuShift(button >= kSellButton, dx, dy);
    x = centreX + menuOffsets[button][0] + dx;
    y = centreY + menuOffsets[button][1] + dy;
}

bool BuildSite::hits(int32_t button, float px, float py) const {
    float cx = centreX, cy = centreY;
    float halfW = kButtonSize * 0.5f, halfH = kButtonSize * 0.5f;
    // Any negative button tests the site's own click rectangle; 0..7 test a 40 x 40 square on the
    // moved menu point; 8 and above never hit.
    if (button < 0) {
        cx = rectX;
        cy = rectY;
        halfW = rectW * 0.5f;
        halfH = rectH * 0.5f;
    } else if (button < 8) {
        menuPoint(button, cx, cy);
    } else {
        return false;
    }
    // The comparisons are strict, so a point exactly on an edge misses.
    return px > cx - halfW && px < cx + halfW && py > cy - halfH && py < cy + halfH;
}
