// The build-site lists of both families: sites, the build / upgrade / sell menu and the
// level start. One implementation, made for the two site classes at the end.
#include "game/towers/BuildSiteList.h"

#include <cmath>
#include <cstdio>

#include "game/enemies/CCEnemy_0_List.h"
#include "game/state/WorldState.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "graphics/CCFont.h"
#include "graphics/GLRenderer.h"

namespace {

// Index 20 of flashImages, a white frame tinted to draw the range wedges.
constexpr int kWhite3 = 20;  // world flash frame of the range circle
// Positions inside a site's towers array: 4 and 5 hold the bolt and beam towers of either family
// (classes 4/5 or 10/11).
constexpr int kElectricIndex = 4, kLaserIndex = 5;

void drawAt(CCImage* image, float x, float y, float scale = 1.0f) {
    if (image) GLRenderer::instance()->drawImage(image, x, y, 0.0f, scale, scale);
}

// "$price" in the small font with its top-left corner at (x, y).
void drawPrice(WorldState* w, float price, float x, float y) {
    CCFont* font = w->fonts[0];
    if (!font) return;
    char text[24];
    // The price is truncated toward zero by the int cast, so 74.9 shows as $74.
    std::snprintf(text, sizeof text, "$%d", static_cast<int>(price));
    font->drawText(text, x, y);
}

bool offered(const WorldState* w, int32_t cls) {
    const int32_t m = w->currentMission;
    // A class is offered only when the current mission row exists and its availability entry is
    // exactly 1.
    return m >= 0 && m < WorldState::kMissionRows && cls >= 0 && cls < 12 && w->towerAvailable[m][cls] == 1;
}

}  // namespace

template <class Site>
BuildSiteList<Site>::BuildSiteList(WorldState* w, int32_t capacity)
    : world(w), pool_(capacity > 0 ? static_cast<std::size_t>(capacity) : 0, [w] { return new Site(w); }) {}

template <class Site>
void BuildSiteList<Site>::addSite(int32_t siteId, int32_t kind, int32_t stoneKind, float x, float y, float w,
                                  float h) {
    // When the pool is used up, spawn gives null and the site is not added.
    Site* s = pool_.spawn(ObjectPool<Site>::Take::Last);
    if (s) s->place(siteId, kind, stoneKind, x, y, w, h);
}

template <class Site>
void BuildSiteList<Site>::removeAllSites() {
    menuState = 0;
    selectedSite = nullptr;
    clickX = clickY = 0.0f;
    // From the last to the first, so that the sites come out of the pool again in the same
    // order.
    for (std::size_t i = pool_.active().size(); i-- > 0;) {
        // Each site is renewed before it goes back, so it comes out of the pool later empty and
        // without a stone.
        pool_.active()[i]->renew();
        pool_.retireAt(i);
    }
}

template <class Site>
void BuildSiteList<Site>::update(float dt) {
    const std::vector<Site*>& all = sites();
    // Sites update from the last to the first.
    for (std::size_t i = all.size(); i-- > 0;) all[i]->update(dt);
}

template <class Site>
void BuildSiteList<Site>::drawSites() {
    // kFamily (1 or 2) picks the empty plate of the family.
    CCImage* empty = world ? world->towerGroupBackImages[Site::kFamily - 1] : nullptr;
    for (Site* s : sites()) {
        // An empty site shows only its family's plate, at half scale.
        if (s->built == 1)
            s->draw();
        else
            drawAt(empty, s->centreX, s->centreY, 0.5f);
    }
}

template <class Site>
void BuildSiteList<Site>::drawLevelBadges() {
    for (Site* s : sites()) s->drawLevelBadge();
}

// ---- Clicks ----

template <class Site>
void BuildSiteList<Site>::handleClick() {
    // menuState 0 means no menu is open, 1 means the build menu is open and 2 means the upgrade
    // and sell menu is open; any other value just closes the menu.
    switch (menuState) {
        case 0: clickClosed(); break;
        case 1: clickBuildMenu(); break;
        case 2: clickUpgradeMenu(); break;
        default: menuState = 0; break;
    }
}

template <class Site>
void BuildSiteList<Site>::clickClosed() {
    for (Site* s : sites()) {
        if (!s->hits(-1, clickX, clickY)) continue;
        selectedSite = s;  // a later site under the click wins
        // The site's built flag picks which menu opens; a click on no site leaves menuState at 0
        // and keeps the last selectedSite.
        menuState = s->built == 1 ? 2 : 1;
    }
}

template <class Site>
void BuildSiteList<Site>::clickBuildMenu() {
    Site* s = selectedSite;
    if (s && world) {
        for (int32_t i = 0; i < 6; ++i) {
            const int32_t c = Site::kFirstClass + i;
            const float price = world->towerCost[c][0];
            // A button is skipped when its class is not offered, the click misses it, or the money
            // is short. Buttons are tested in order, and the break allows at most one build per
            // click.
            if (!offered(world, c) || !s->hits(i, clickX, clickY) || !world->canAfford(price)) continue;
            world->towerBuildSound = 1;
            s->built = 1;
            s->targetLocked = 0;  // a lock left here binds no new tower
            s->kind = c;
            // The chosen tower becomes the built one at the level it already has, 0 after place or
            // resetTowers.
            if (CCModel2DTower* t = s->towerOfClass(c)) t->applyLevel();
            world->spend(price);
            break;
        }
    }
    // Any click in the build menu closes it, whether or not a tower was built.
    menuState = 0;
}

template <class Site>
void BuildSiteList<Site>::clickUpgradeMenu() {
    Site* s = selectedSite;
    const CCModel2DTower* t = s ? s->builtTower() : nullptr;
    if (!t || !world) {
        menuState = 0;
        return;
    }
    // The level is read before any change, so the upgrade pays towerCost[kind][level + 1] (level 2
    // pays the entry for level 3) and the sell refunds at the current level.
    const int32_t level = t->level;
    // canUpgrade is tested before the cost is read, so level + 1 never goes past 4.
    if (s->hits(Site::kUpgradeButton, clickX, clickY) && s->canUpgrade() &&
        world->canAfford(world->towerCost[s->kind][level + 1])) {
        world->towerUpgradeSound = 1;
        world->spend(world->towerCost[s->kind][level + 1]);
        s->upgradeTower();  // the menu stays open
    } else if (s->hits(Site::kSellButton, clickX, clickY)) {
        world->towerSellSound = 1;
        // The refund goes through earn, so it counts in moneyEarned and stops at kMaxMoney.
        world->earn(world->towerStats.sell[s->kind][level]);
        // All six towers return to level 0, not only the one that was built.
        s->resetTowers();
        s->built = 0;
        s->targetLocked = 0;  // the lock goes with the tower
        s->targetPriority = 0;  // a tower built here again starts on its class's rule
        menuState = 0;
    } else {
        menuState = 0;
    }
}

// ---- The open menu ----

template <class Site>
void BuildSiteList<Site>::draw() {
    if (!world || !selectedSite) return;
    // The menu state and the site's built flag must agree; a menu left over from before, such as
    // the build menu on a site now built, draws nothing.
    if (menuState == 1 && selectedSite->built == 0)
        drawBuildMenu();
    else if (menuState == 2 && selectedSite->built == 1)
        drawUpgradeMenu();
}

template <class Site>
void BuildSiteList<Site>::drawBuildMenu() {
    const Site* s = selectedSite;
    const WorldState::TowerImages& img = world->towerImages;
    float dx = 0.0f, dy = 0.0f;
    s->menuShift(false, dx, dy);
    // The plate is drawn at the moved centre, the same point the buttons are laid out from.
    drawAt(world->boxImage, s->centreX + dx, s->centreY + dy);
    for (int32_t i = 0; i < 6; ++i) {
        const int32_t c = Site::kFirstClass + i;
        if (!offered(world, c)) continue;
        float px = 0.0f, py = 0.0f;
        s->menuPoint(i, px, py);
        const float price = world->towerCost[c][0];
        // Offered classes the player cannot pay for are still shown, with their disabled pictures.
        if (world->canAfford(price)) {
            drawAt(img.icon[c], px, py, 0.5f);
            drawAt(img.turret[c][0][0], px, py, 0.7f);
        } else {
            drawAt(img.iconDisabled[c], px, py, 0.5f);
            drawAt(img.disabledBase[c], px, py, 0.7f);
        }
        drawAt(world->moneyBarImage, px, py - 26.0f);
        drawPrice(world, price, px - 16.0f, py - 19.0f);
    }
}

template <class Site>
void BuildSiteList<Site>::drawUpgradeMenu() {
    const Site* s = selectedSite;
    const CCModel2DTower* t = s->builtTower();
    if (!t) return;
    // The range circle is drawn first, so the buttons lie over it.
    drawRangeCircle(s->centreX, s->centreY, s->builtRange());
    if (s->canUpgrade()) {
        float ux = 0.0f, uy = 0.0f;
        s->menuPoint(Site::kUpgradeButton, ux, uy);
        // The canUpgrade guard above keeps level + 1 within 0..4.
        const float price = world->towerCost[s->kind][t->level + 1];
        drawAt(world->buildMenuImages[world->canAfford(price) ? 0 : 1], ux, uy);
        drawAt(world->moneyBarImage, ux, uy + 27.0f);
        drawPrice(world, price, ux - 16.0f, uy + 34.0f);
    }
    float sx = 0.0f, sy = 0.0f;
    s->menuPoint(Site::kSellButton, sx, sy);
    drawAt(world->buildMenuImages[2], sx, sy);
    drawAt(world->moneyBarImage, sx, sy - 26.0f);
    drawAt(world->moneyBarImage, sx, sy - 26.0f);
    // The sell price shown is the one the sell click refunds: the entry for the current level.
    drawPrice(world, world->towerStats.sell[s->kind][t->level], sx - 16.0f, sy - 18.0f);
}

template <class Site>
void BuildSiteList<Site>::drawRangeCircle(float cx, float cy, float r) {
    // The circle is 36 wedges of 10 degrees each. Each quad has two corners on the centre and two
    // on the rim, so it draws as a triangle; i = 0 spans 0..10 degrees.
    for (int i = 0; i < 36; ++i) {
        TowerQuad& q = rangeQuads[i];
        const float a0 = static_cast<float>(10 * i) * CCSprite::kDegToRad;
        const float a1 = static_cast<float>(10 * i + 10) * CCSprite::kDegToRad;
        q.px[0] = q.px[1] = cx;
        q.py[0] = q.py[1] = cy;
        q.px[2] = cx + std::cos(a0) * r;
        q.py[2] = cy + std::sin(a0) * r;
        q.px[3] = cx + std::cos(a1) * r;
        q.py[3] = cy + std::sin(a1) * r;
    }
    CCImage* white = world->flashImages[kWhite3];
    GLRenderer* g = GLRenderer::instance();
    // The wedges are drawn with blend mode 0 and no texture filter; both are set back to mode 1
    // and filtering afterwards.
    g->setBlendMode(0);
    g->setTextureFilter(false);
    if (white) {
        white->setColor(0.6f, 0.5f, 0.9f, 1.0f);
        for (const TowerQuad& q : rangeQuads)
            g->drawImageQuad(white, q.px[0], q.py[0], q.px[1], q.py[1], q.px[2], q.py[2], q.px[3], q.py[3]);
    }
    g->setTextureFilter(true);
    g->setBlendMode(1);
}

// ---- Level start, fast mode, locks and saves ----

template <class Site>
void BuildSiteList<Site>::resetForLevel() {
    // A menu of the last game does not take the new game's first press.
    menuState = 0;
    selectedSite = nullptr;
    for (Site* s : sites()) {
        s->targetLocked = 0;
        s->targetPriority = 0;
        s->built = 0;
        // Clearing the electric and laser flags keeps a bolt or beam left over from the last game
        // from blocking those towers.
        if (s->towers[kElectricIndex]) s->towers[kElectricIndex]->bolting = 0;
        if (s->towers[kLaserIndex]) s->towers[kLaserIndex]->beaming = 0;
        s->resetTowers();
        // The enemies of the last game are gone: no tower keeps aiming at one, and no ring
        // of the last game burns on when a Fire tower is built here again.
        for (CCModel2DTower* t : s->towers) {
            if (!t) continue;
            t->target = nullptr;
            t->ringActive = 0;
            t->frameIndex = 0;
        }
        // Each site with a stone gets it back as an obstacle at the centre of its click rectangle
        // at every level start.
        if (s->stoneKind != 0 && world && world->enemyList)
            world->enemyList->placeObstacle(s->stoneKind, s->rectX, s->rectY, 0.0f);
    }
}

template <class Site>
void BuildSiteList<Site>::scaleIntervals(float factor) {
    // Every tower of every site is scaled, built or not, along with the family's fire ring phases
    // in the shared towerStats. Entering (0.5) and leaving (2.0) must alternate; being powers of
    // two, the pair brings the float values back exactly.
    for (Site* s : sites())
        for (CCModel2DTower* t : s->towers)
            if (t) t->fireInterval *= factor;
    if (!world) return;
    // The first family scales ringPhaseA and the second scales ringPhaseB.
    float* phases = Site::kFirstClass == 0 ? world->towerStats.ringPhaseA : world->towerStats.ringPhaseB;
    for (int i = 0; i < 3; ++i) phases[i] *= factor;
}

template <class Site>
void BuildSiteList<Site>::enterFastMode() {
    scaleIntervals(0.5f);
}

template <class Site>
void BuildSiteList<Site>::leaveFastMode() {
    scaleIntervals(2.0f);
}

template <class Site>
void BuildSiteList<Site>::clearTargetLocks() {
    // Only the locks are cleared; target priorities stay as they are.
    for (Site* s : sites()) s->targetLocked = 0;
}

template <class Site>
void BuildSiteList<Site>::exportBuiltSites(std::vector<std::string>& out) const {
    // Three strings are written for each built site: its id, its class and its level. Empty sites
    // write nothing.
    for (const Site* s : sites()) {
        if (s->built != 1) continue;
        out.push_back(std::to_string(s->siteId));
        out.push_back(std::to_string(s->kind));
        out.push_back(std::to_string(s->builtLevel()));
    }
}

template <class Site>
bool BuildSiteList<Site>::restoreSite(int32_t siteId, int32_t kind, int32_t level) {
    // A level outside 0..4 is refused before any site is searched.
    if (level < 0 || level > 4) return false;
    for (Site* s : sites()) {
        if (s->siteId != siteId) continue;
        // The first site with this id decides the result: a class outside this family gives false
        // and changes nothing.
        CCModel2DTower* t = s->towerOfClass(kind);
        if (!t) return false;
        s->built = 1;
        s->kind = kind;
        // The saved level is set before applyLevel, so the tower starts at that level; the site
        // keeps its place.
        t->level = level;
        t->applyLevel();
        return true;
    }
    return false;
}

// The two families are the only instantiations, so the template's definitions can stay in this
// file.
template class BuildSiteList<CCActiveTower>;
template class BuildSiteList<CCActiveTower_2>;
