/*
 * Draws and works the target-priority plate beside a built site whose list has its upgrade menu
 * open (menuState 2), and the card that explains the priorities while the pointer rests on that
 * plate. Every placement goes through centre, so the zone that takes a press is the one that is
 * drawn. A press on the plate moves the site to its next priority and reports the press as used.
 */
#include "screens/PriorityControl.h"

#include <algorithm>
#include <cstring>

#include "game/towers/BuildSite.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/TowerClassTable.h"
#include "graphics/GLRenderer.h"
#include "screens/TowerCard.h"
#include "game/towers/TargetPriority.h"
#include "screens/ScreenDraw.h"
#include "game/CCGameWorld.h"

namespace prioritycontrol {

void centre(const CCGameWorld& w, const BuildSite& site, float& x, float& y) {
    // A view width of 0 or less counts as 1024. The plate sits left of the site by kOffsetX unless
    // its left edge would pass the view's left edge; then it goes right.
    const float halfView = static_cast<float>(w.viewWidth > 0 ? w.viewWidth : 1024) / 2.0f;
    const bool leftOff = site.centreX - kOffsetX - kWidth / 2.0f < -halfView;
    x = site.centreX + (leftOff ? kOffsetX : -kOffsetX);
    // level with the site, moved up or down with its menu (off an edge, from under the HUD)
    float dx = 0.0f, dy = 0.0f;
    // Only dy of the menu's shift is used; x comes from the left-or-right test above.
    site.menuShift(true, dx, dy);
    y = site.centreY + dy;
}

bool over(const CCGameWorld& w, const BuildSite& site, float px, float py) {
    if (site.built != 1) return false;
    float x = 0.0f, y = 0.0f;
    centre(w, site, x, y);
    // The comparisons are strict, so the plate's border lines lie outside the zone; an unbuilt
    // site never has a plate.
    return px > x - kWidth / 2.0f && px < x + kWidth / 2.0f && py > y - kHeight / 2.0f && py < y + kHeight / 2.0f;
}

bool press(const CCGameWorld& w, BuildSite& site, float px, float py) {
    if (!over(w, site, px, py)) return false;
    site.targetPriority = priority::next(site.targetPriority);
    return true;
}

void draw(CCGameWorld& w, const BuildSite& site) {
    if (site.built != 1) return;
    float x = 0.0f, y = 0.0f;
    centre(w, site, x, y);
    screens::drawAt(w.priorityImage, x, y);
    CCFont* font = w.fonts[0];
    if (!font) return;
    const char* name = priority::label(site.targetPriority);
    // The name is centred on a fixed advance per character.
    const float width = font->advance * static_cast<float>(std::strlen(name));
    font->drawText(name, x - width / 2.0f, y + 7.0f);
}

namespace {

// What each priority picks among the enemies in range, in the plate's order; the class's own
// rule is told by the tower's kind.
constexpr const char* kPicks[priority::kCount] = {
    nullptr,
    "the one furthest along the road",
    "the one least far along the road",
    "the one with the most hit points",
    "the one nearest the tower",
};
constexpr const char* kRuleFurthest = "its own rule: the one furthest along";
constexpr const char* kRuleSlowing = "its own rule: the one slowed least";
constexpr const char* kRuleRing = "its own rule: all in its ring";

constexpr float kPad = 10.0f, kLine = 18.0f, kLabelWidth = 64.0f, kTitle = 30.0f;

template <class List>
const BuildSite* upgradeSite(const List* list) {
    // A site counts only while its list shows the upgrade menu and the site is built, the same
    // test draw makes.
    return list && list->menuState == 2 && list->selectedSite && list->selectedSite->built == 1 ? list->selectedSite
                                                                                                  : nullptr;
}

}  // namespace

PickCard pickCard(const BuildSite& site) {
    PickCard c{};
    const TowerKind kind = towerClassInfo(site.kind).kind;
    const bool slowing = kind == TowerKind::Shot && towerClassInfo(site.kind).shotLevelAdd > 0;
    for (int p = 0; p < kPickLines; ++p) {
        c.labels[p] = priority::label(p);
        c.picks[p] = kPicks[p];
    }
    // Ring is tested first; a Shot class with a positive shotLevelAdd gets the slowing rule, and
    // every other class the furthest-along rule.
    c.picks[priority::kClassRule] = kind == TowerKind::Ring ? kRuleRing : slowing ? kRuleSlowing : kRuleFurthest;
    c.current = site.targetPriority >= 0 && site.targetPriority < kPickLines ? site.targetPriority : 0;
    return c;
}

void drawCard(CCGameWorld& w, float px, float py) {
    const int32_t m = w.currentMission;
    const BuildSite* site = upgradeSite(w.towerListOf(m));
    // The second list is asked only when the first has no upgrade site.
    if (!site) site = upgradeSite(w.tower2ListOf(m));
    CCImage* white = w.panelImage;
    CCFont* small = w.fonts[0];
    if (!site || !white || !small || !over(w, *site, px, py)) return;
    const PickCard c = pickCard(*site);
    float inner = 0.0f;
    // The width follows the longest pick after the 64-wide label column; a pick 200 wide gives 264
    // inside and 284 overall.
    for (int p = 0; p < kPickLines; ++p) inner = std::max(inner, kLabelWidth + small->widthOf(c.picks[p]));
    // The extra line leaves room for the closing hint.
    const float width = inner + 2.0f * kPad, height = kTitle + kLine * (kPickLines + 1) + 2.0f * kPad;
    const towercard::Rect r = towercard::placeCard(site->centreX, site->centreY, width, height);
    // Three cut-corner fills, back to front: a shadow 4 down and right, a gold rim 2 outside, then
    // the dark body.
    white->setColor(0.0f, 0.0f, 0.0f, 0.4f);
    screens::fillCut(white, r.left + 4.0f, r.top - 4.0f, r.right + 4.0f, r.bottom - 4.0f, 6.0f);
    white->setColor(0.86f, 0.66f, 0.3f, 1.0f);
    screens::fillCut(white, r.left - 2.0f, r.top + 2.0f, r.right + 2.0f, r.bottom - 2.0f, 5.0f);
    white->setColor(0.09f, 0.075f, 0.065f, 0.96f);
    screens::fillCut(white, r.left, r.top, r.right, r.bottom, 4.0f);
    const float left = r.left + kPad;
    float y = r.top - kPad + 1.0f;
    if (w.titleFont) w.titleFont->drawText("What it aims at", left, y);
    y -= kTitle;
    for (int p = 0; p < kPickLines; ++p, y -= kLine) {
        const bool now = p == c.current;
        if (now) {
            // the tower's own priority on a lighter band
            white->setColor(0.86f, 0.66f, 0.3f, 0.22f);
            GLRenderer::instance()->drawImageQuad(white, r.left + 3.0f, y + 1.0f, r.right - 3.0f, y + 1.0f, r.left + 3.0f,
                                                  y - kLine + 2.0f, r.right - 3.0f, y - kLine + 2.0f);
        }
        small->drawText(c.labels[p], left, y, 1.0f, now ? 0.86f : 0.78f, now ? 0.45f : 0.6f, 1.0f);
        small->drawText(c.picks[p], left + kLabelWidth, y, 0.95f, 0.92f, 0.85f, now ? 1.0f : 0.8f);
    }
    small->drawText("Click the plate for the next one", left, y - 3.0f, 0.7f, 0.68f, 0.62f, 1.0f);
    // The tint goes back to white for the panel image's other uses.
    white->setColor(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace prioritycontrol
