// The four help pages: the twenty enemies, animated and named (the pointer on one tells its
// traits), and the twelve towers with a line each.
#include <cstring>

#include "game/CCGameWorld.h"
#include "graphics/CCImageSprite.h"
#include "levels/Names.h"
#include "screens/BookPages.h"
#include "screens/ButtonZones.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenDraw.h"
#include "screens/Shortcuts.h"

using screens::clickIn;
using screens::drawAt;
using screens::pressIn;
using screens::text;

namespace {

// Two enemy pages, then two tower pages; updateHelp wraps helpPage through 0..3 and drawHelp
// switches on it.
constexpr int kPages = 4;

// What each class does, after its name.
const char* const kTowerLines[12] = {
    "Single attack, Lower range, Lower damage", "Single attack, Lower range",
    "Bound attack, Lower range, Lower damage",  "Single attack, Long range, Medium damage",
    "Single attack, Lower range, High damage",  "Bound attack, Lower range, High damage",
    "Single attack, Lower range, Lower damage", "Single attack, Lower range",
    "Bound attack, Lower range, Lower damage",  "Single attack, Long range, High damage",
    "Single attack, Lower range, High damage",  "Bound attack, Lower range, High damage",
};
constexpr float kNameWidth = 14.0f * 8.0f;  // the longest name and a gap, in the small font

// An enemy of a page: its picture's centre.
float enemyX(int i) { return -200.0f + 100.0f * static_cast<float>(i % 5); }
// The first five pictures of a page form the top row at y 70 and the other five the row at -70;
// with the columns at -200..200, step 100, index 7 sits at (0, -70).
float enemyY(int i) { return i < 5 ? 70.0f : -70.0f; }
constexpr float kEnemyHalf = 40.0f;  // the pointer within this of a picture's centre rests on it

// A name centred under its picture, split at its last space onto two lines when too wide.
void nameUnder(CCFont* f, const char* name, float cx, float top) {
    if (!f) return;
    char first[40];
    std::snprintf(first, sizeof first, "%s", name);
    const char* second = "";
    // The name is too wide when advance times its length is over 92 px; with an advance of 8, a
    // name of 12 or more characters splits. A name with no space stays on one line.
    if (f->advance * static_cast<float>(std::strlen(first)) > 92.0f) {
        if (char* space = std::strrchr(first, ' ')) {
            *space = '\0';
            // The second line points into the original name, just past the space that was cut in
            // the copy.
            second = name + (space - first) + 1;
        }
    }
    // Both lines are always drawn; without a split the second is "" and only moves top down by 14.
    for (const char* line : {static_cast<const char*>(first), second}) {
        f->drawText(line, cx - f->advance * static_cast<float>(std::strlen(line)) * 0.5f, top);
        top -= 14.0f;
    }
}

using buttonzones::Zone;
bool pressed(const CCGameApp& app, const Zone& z) { return pressIn(app, z.x1, z.x2, z.y1, z.y2); }
bool clicked(const CCGameApp& app, const Zone& z) { return clickIn(app, z.x1, z.x2, z.y1, z.y2); }

void drawEnemyPage(const CCGameWorld& w, int firstKind, int animFrame, float px, float py) {
    for (int i = 0; i < 10; ++i) {
        // The images are indexed by enemy kind, then by animation frame; firstKind 0 or 10 covers
        // kinds 0..19 over the two pages.
        drawAt(w.enemyImages[firstKind + i][animFrame], enemyX(i), enemyY(i), 0.8f, 0.8f);
        nameUnder(w.fonts[0], names::enemy(firstKind + i), enemyX(i), enemyY(i) - 36.0f);
    }
    // the pointer on a picture: the kind's traits on a plate under the title
    for (int i = 0; i < 10; ++i) {
        // The pointer must lie in the 80 px square round a centre; the break below means only the
        // first picture hit gets the traits plate.
        if (px < enemyX(i) - kEnemyHalf || px > enemyX(i) + kEnemyHalf || py < enemyY(i) - kEnemyHalf ||
            py > enemyY(i) + kEnemyHalf)
            continue;
        book::EnemyPage e;
        book::enemyPage(firstKind + i, e);
        char line[128];
        book::traitLine(e, line, sizeof line);
        // The width is estimated at 8 px per character, not measured with the font; the plate adds
        // 10 px on each side.
        const float width = 8.0f * static_cast<float>(std::strlen(line));
        if (w.panelImage) {
            w.panelImage->setColor(0.08f, 0.06f, 0.05f, 0.85f);
            const float l = -width * 0.5f - 10.0f, r = width * 0.5f + 10.0f, t = 148.0f, b = 122.0f;
            GLRenderer::instance()->drawImageQuad(w.panelImage, l, t, r, t, l, b, r, b);
            // Restores white so later draws with the shared panel image are not tinted.
            w.panelImage->setColor(1.0f, 1.0f, 1.0f, 1.0f);
        }
        text(w.fonts[0], line, -width * 0.5f, 143.0f);
        break;
    }
}

void drawTowerPage(const CCGameWorld& w, int firstType) {
    for (int i = 0; i < 6; ++i) {
        const int type = firstType + i;
        // Six rows 50 px apart, from y 120 down to -130.
        const float y = 120.0f - 50.0f * static_cast<float>(i);
        drawAt(w.towerImages.icon[type], -210.0f, y, 0.5f, 0.5f);
        // The turret's first frame is drawn at 0.7 over the icon at half size, both centred at the
        // same spot.
        drawAt(w.towerImages.turret[type][0][0], -210.0f, y, 0.7f, 0.7f);
        text(w.fonts[0], names::tower(type), -180.0f, y + 10.0f);
        // The line column starts kNameWidth (112 px) right of the name.
        text(w.fonts[0], kTowerLines[type], -180.0f + kNameWidth, y + 10.0f);
    }
}

}  // namespace

void CCGameApp::updateHelp(float dt) {
    stateTimer += dt;
    if (stateTimer > 0.1f) {
        // Frames cycle 0, 1, 2 once stateTimer passes 0.1 s; resetting the timer to 0 drops the
        // overshoot.
        helpAnimFrame = helpAnimFrame >= 2 ? 0 : helpAnimFrame + 1;
        stateTimer = 0.0f;
    }
    // Back answers the press at once; the screen changes with the click that follows.
    if (pressed(*this, buttonzones::kHelpBack)) {
        world->uiClickSound = 1;
        buttonDown = 0;
    }
    if (clicked(*this, buttonzones::kHelpBack)) screenState = SCREEN_MAIN_MENU;
    // Escape leaves at once, with no press and click pair needed.
    if (keyHit(shortcuts::kEscape)) {
        world->uiClickSound = 1;
        screenState = SCREEN_MAIN_MENU;
    }
    if (pressed(*this, buttonzones::kHelpPrevious)) buttonDown = 0;
    if (clicked(*this, buttonzones::kHelpPrevious)) {
        world->uiClickSound = 1;
        // Pages wrap: Previous on page 0 goes to page 3, and Next on page 3 goes back to page 0.
        helpPage = helpPage == 0 ? kPages - 1 : helpPage - 1;
    }
    if (pressed(*this, buttonzones::kHelpNext)) buttonDown = 0;
    if (clicked(*this, buttonzones::kHelpNext)) {
        world->uiClickSound = 1;
        helpPage = helpPage == kPages - 1 ? 0 : helpPage + 1;
    }
    // Cleared once every zone on this screen has checked it.
    buttonReleased = 0;
}

void CCGameApp::drawHelp() {
    screens::beginFrame();
    const CCGameWorld& w = *world;
    if (w.menuBackSprite) w.menuBackSprite->draw();
    drawAt(w.buttonImages[0], 0.0f, -200.0f);
    text(w.fonts[2], "BACK", -23.0f, -193.0f);
    drawAt(w.arrowLeftImage, -292.0f, 0.0f);
    drawAt(w.arrowRightImage, 292.0f, 0.0f);
    drawAt(w.buttonImages[2], 8.0f, 186.0f);
    // Any helpAnimFrame outside 0..2 falls back to 0 before it indexes the enemy images.
    const int frame = helpAnimFrame >= 0 && helpAnimFrame <= 2 ? helpAnimFrame : 0;
    switch (helpPage) {
        case 0: text(w.fonts[3], "Enemy", -30.0f, 200.0f); drawEnemyPage(w, 0, frame, mouseX, mouseY); break;
        case 1: text(w.fonts[3], "Enemy", -30.0f, 200.0f); drawEnemyPage(w, 10, frame, mouseX, mouseY); break;
        case 2: text(w.fonts[3], "Tower", -30.0f, 200.0f); drawTowerPage(w, 0); break;
        case 3: text(w.fonts[3], "Tower", -30.0f, 200.0f); drawTowerPage(w, 6); break;
        default: break;
    }
    char counter[16];
    // For example, helpPage 2 shows "3 / 4".
    std::snprintf(counter, sizeof counter, "%d / %d", helpPage + 1, kPages);
    text(w.fonts[1], counter, 130.0f, -190.0f);
    screens::drawHover(*this);
    screens::drawPointer(*this);
    GLRenderer::instance()->flush();
}
