// The tower card's plate: the picture and name, what the tower does, its rows of numbers with
// their icons, and the price.
#include <algorithm>
#include <cstring>

#include "game/CCGameWorld.h"
#include "game/towers/BuildSite.h"
#include "graphics/CCFont.h"
#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"
#include "screens/ScreenDraw.h"
#include "screens/TowerCard.h"

namespace towercard {

namespace {

constexpr float kPad = 10.0f;
constexpr float kPicture = 44.0f;    // the tower's picture, in its slot
constexpr float kSmallLine = 16.0f;  // a line of the small font
constexpr float kRole = 22.0f;       // the line of what it does, and the space under it
constexpr float kRule = 9.0f;        // a thin gold line between the parts, with its space
constexpr float kRowHeight = 21.0f;
constexpr float kIcon = 18.0f;
constexpr float kIconGap = 6.0f;
constexpr float kValueGap = 14.0f;   // at least this between a label and its value
constexpr float kArrow = 16.0f;      // the arrow between a value and the next

// The frames of the row icons, in the order of Icon.
constexpr const char* kIconFrames[kIconCount] = {"icon_card_damage", "icon_card_range", "icon_card_rate",
                                                 "icon_card_burn",   "icon_card_slow",  "icon_card_freeze",
                                                 "icon_card_price"};

float widthOf(const CCFont* font, const char* s) {
    return font ? font->widthOf(s) : 8.0f * static_cast<float>(std::strlen(s));
}

float valueWidth(const CCFont* font, const Row& r) {
    return widthOf(font, r.value) + (r.next[0] ? kArrow + widthOf(font, r.next) : 0.0f);
}

float rowWidth(const CCFont* font, const Row& r) {
    return kIcon + kIconGap + widthOf(font, r.label) + kValueGap + valueWidth(font, r);
}

void quad(CCImage* white, float l, float t, float r, float b) {
    GLRenderer::instance()->drawImageQuad(white, l, t, r, t, l, b, r, b);
}

// A small arrow pointing right, centred on (x, y).
void arrow(CCImage* white, float x, float y) {
    GLRenderer* g = GLRenderer::instance();
    white->setColor(0.55f, 0.95f, 0.5f, 1.0f);
    quad(white, x - 6.0f, y + 1.0f, x + 1.0f, y - 1.0f);
    g->drawImageQuad(white, x + 1.0f, y + 4.5f, x + 6.0f, y, x + 1.0f, y - 4.5f, x + 6.0f, y);
}

// One row: its icon, its label, and its value at the right edge (now -> next in green).
void drawRow(CCGameWorld& w, const Row& r, float left, float right, float top, bool price, int32_t cost = 0) {
    CCFont* font = w.fonts[0];
    if (!font) return;
    const float textTop = top - (kRowHeight - kSmallLine) / 2.0f;
    screens::drawAt(CCImageManager::instance().findImage(kIconFrames[static_cast<int>(r.icon)]), left + kIcon / 2.0f,
                    top - kRowHeight / 2.0f);
    font->drawText(r.label, left + kIcon + kIconGap, textTop, 0.93f, 0.89f, 0.8f, 1.0f);
    float x = right - valueWidth(font, r);
    if (price) {
        // a price the purse cannot meet shows red
        const bool shortOf = cost > 0 && !w.canAfford(static_cast<float>(cost));
        font->drawText(r.value, x, textTop, 1.0f, shortOf ? 0.45f : 0.84f, shortOf ? 0.4f : 0.42f, 1.0f);
        return;
    }
    font->drawText(r.value, x, textTop, 1.0f, 1.0f, 1.0f, r.next[0] ? 0.75f : 1.0f);
    if (!r.next[0]) return;
    x += widthOf(font, r.value);
    arrow(w.panelImage, x + kArrow / 2.0f, top - kRowHeight / 2.0f);
    font->drawText(r.next, x + kArrow, textTop, 0.55f, 1.0f, 0.5f, 1.0f);
}

// A thin gold line across the card.
void rule(CCImage* white, float left, float right, float y) {
    white->setColor(0.86f, 0.68f, 0.34f, 0.55f);
    quad(white, left, y + 0.5f, right, y - 0.5f);
}

}  // namespace

float cardWidth(const CCGameWorld& w, const Card& c) {
    const CCFont* small = w.fonts[0];
    float inner = kPicture + kPad + std::max(widthOf(w.titleFont, c.title), widthOf(small, c.level));
    inner = std::max(inner, widthOf(small, c.role));
    for (int32_t i = 0; i < c.rowCount; ++i) inner = std::max(inner, rowWidth(small, c.rows[i]));
    inner = std::max(inner, rowWidth(small, c.price));
    return inner + 2.0f * kPad;
}

float cardHeight(const Card& c) {
    const float rows = c.rowCount > 0 ? kRule + kRowHeight * static_cast<float>(c.rowCount) : 0.0f;
    return kPad + kPicture + kRole + rows + kRule + kRowHeight + kPad - 4.0f;
}

void drawCard(CCGameWorld& w, float px, float py) {
    Hover h;
    if (!hoveredChoice(w, px, py, h)) return;
    CCImage* white = w.panelImage;
    CCFont* small = w.fonts[0];
    if (!white || !small) return;
    Card c;
    describe(w, h.cls, h.level, h.mode, c);
    const Rect r = placeCard(h.site->centreX, h.site->centreY, cardWidth(w, c), cardHeight(c));
    // the plate: its shadow, a dark line, a gold rim, the dark face and a lighter head
    white->setColor(0.0f, 0.0f, 0.0f, 0.4f);
    screens::fillCut(white, r.left + 4.0f, r.top - 4.0f, r.right + 4.0f, r.bottom - 4.0f, 6.0f);
    white->setColor(0.1f, 0.07f, 0.04f, 1.0f);
    screens::fillCut(white, r.left - 3.0f, r.top + 3.0f, r.right + 3.0f, r.bottom - 3.0f, 6.0f);
    white->setColor(0.86f, 0.66f, 0.3f, 1.0f);
    screens::fillCut(white, r.left - 2.0f, r.top + 2.0f, r.right + 2.0f, r.bottom - 2.0f, 5.0f);
    white->setColor(0.09f, 0.075f, 0.065f, 0.96f);
    screens::fillCut(white, r.left, r.top, r.right, r.bottom, 4.0f);
    white->setColor(0.17f, 0.135f, 0.1f, 1.0f);
    screens::fillCut(white, r.left, r.top, r.right, r.top - kPad - kPicture - 4.0f, 4.0f);

    // the tower's picture in its slot, the name in the serif, the level under it
    const float left = r.left + kPad, right = r.right - kPad;
    const float slotX = left + kPicture / 2.0f, slotY = r.top - kPad - kPicture / 2.0f + 2.0f;
    white->setColor(0.05f, 0.04f, 0.035f, 1.0f);
    screens::fillCut(white, left, slotY + kPicture / 2.0f, left + kPicture, slotY - kPicture / 2.0f, 5.0f);
    const int32_t shownLevel = h.mode == Mode::Upgrade ? std::min(h.level + 1, 4) : h.level;
    screens::drawAt(w.towerImages.icon[h.cls], slotX, slotY, 0.5f, 0.5f);
    screens::drawAt(w.towerImages.turret[h.cls][shownLevel][0], slotX, slotY, 0.7f, 0.7f);
    const float textLeft = left + kPicture + kPad;
    if (w.titleFont) w.titleFont->drawText(c.title, textLeft, r.top - kPad + 1.0f);
    small->drawText(c.level, textLeft, r.top - kPad - 25.0f, 0.86f, 0.74f, 0.5f, 1.0f);

    float y = r.top - kPad - kPicture - 4.0f - 5.0f;
    small->drawText(c.role, left, y, 0.98f, 0.94f, 0.84f, 1.0f);
    y -= kRole;
    if (c.rowCount > 0) {
        rule(white, left, right, y + 3.0f);
        y -= kRule - 3.0f;
        for (int32_t i = 0; i < c.rowCount; ++i, y -= kRowHeight) drawRow(w, c.rows[i], left, right, y, false);
    }
    rule(white, left, right, y - 2.0f);
    y -= kRule - 3.0f;
    drawRow(w, c.price, left, right, y, true, c.cost);
    white->setColor(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace towercard
