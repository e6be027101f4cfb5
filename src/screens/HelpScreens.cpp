// The four help pages: the twenty enemies, animated, and the twelve towers with a line each.
#include "game/CCGameWorld.h"
#include "graphics/CCImageSprite.h"
#include "screens/ButtonZones.h"
#include "screens/ScreenDraw.h"
#include "screens/Shortcuts.h"

using screens::clickIn;
using screens::drawAt;
using screens::pressIn;
using screens::text;

namespace {

constexpr int kPages = 4;

const char* const kTowerLines[12] = {
    "Gun Tower:      Single attack, Lower range, Lower damage",
    "Slower Tower:   Single attack, Lower range",
    "Fire Tower:     Bound attack, Lower range, Lower damage",
    "Missile Tower:  Single attack, Long range, Medium damage",
    "Electric Tower: Single attack, Lower range, High damage",
    "Laser Tower:    Bound attack, Lower range, High damage",
    "Gun Tower:       Single attack, Lower range, Lower damage",
    "Ice Tower:       Single attack, Lower range",
    "Fire Tower:      Bound attack, Lower range, Lower damage",
    "Missile Tower:   Single attack, Long range, High damage",
    "Lightning Tower: Single attack, Lower range, High damage",
    "Laser Tower:     Bound attack, Lower range, High damage",
};

using buttonzones::Zone;
bool pressed(const CCGameApp& app, const Zone& z) { return pressIn(app, z.x1, z.x2, z.y1, z.y2); }
bool clicked(const CCGameApp& app, const Zone& z) { return clickIn(app, z.x1, z.x2, z.y1, z.y2); }

void drawEnemyPage(const CCGameWorld& w, int firstKind, int animFrame) {
    for (int i = 0; i < 10; ++i) {
        const float x = -200.0f + 100.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? 70.0f : -70.0f;
        drawAt(w.enemyImages[firstKind + i][animFrame], x, y, 0.8f, 0.8f);
    }
}

void drawTowerPage(const CCGameWorld& w, int firstType) {
    for (int i = 0; i < 6; ++i) {
        const int type = firstType + i;
        const float y = 120.0f - 50.0f * static_cast<float>(i);
        drawAt(w.towerImages.icon[type], -210.0f, y, 0.5f, 0.5f);
        drawAt(w.towerImages.turret[type][0][0], -210.0f, y, 0.7f, 0.7f);
        text(w.fonts[0], kTowerLines[type], -180.0f, y + 10.0f);
    }
}

}  // namespace

void CCGameApp::updateHelp(float dt) {
    stateTimer += dt;
    if (stateTimer > 0.1f) {
        helpAnimFrame = helpAnimFrame >= 2 ? 0 : helpAnimFrame + 1;
        stateTimer = 0.0f;
    }
    // Back answers the press at once; the screen changes with the click that follows.
    if (pressed(*this, buttonzones::kHelpBack)) {
        world->uiClickSound = 1;
        buttonDown = 0;
    }
    if (clicked(*this, buttonzones::kHelpBack)) screenState = SCREEN_MAIN_MENU;
    if (keyHit(shortcuts::kEscape)) {
        world->uiClickSound = 1;
        screenState = SCREEN_MAIN_MENU;
    }
    if (pressed(*this, buttonzones::kHelpPrevious)) buttonDown = 0;
    if (clicked(*this, buttonzones::kHelpPrevious)) {
        world->uiClickSound = 1;
        helpPage = helpPage == 0 ? kPages - 1 : helpPage - 1;
    }
    if (pressed(*this, buttonzones::kHelpNext)) buttonDown = 0;
    if (clicked(*this, buttonzones::kHelpNext)) {
        world->uiClickSound = 1;
        helpPage = helpPage == kPages - 1 ? 0 : helpPage + 1;
    }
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
    const int frame = helpAnimFrame >= 0 && helpAnimFrame <= 2 ? helpAnimFrame : 0;
    switch (helpPage) {
        case 0: text(w.fonts[3], "Enemy", -30.0f, 200.0f); drawEnemyPage(w, 0, frame); break;
        case 1: text(w.fonts[3], "Enemy", -30.0f, 200.0f); drawEnemyPage(w, 10, frame); break;
        case 2: text(w.fonts[3], "Tower", -30.0f, 200.0f); drawTowerPage(w, 0); break;
        case 3: text(w.fonts[3], "Tower", -30.0f, 200.0f); drawTowerPage(w, 6); break;
        default: break;
    }
    screens::drawPointer(*this);
    GLRenderer::instance()->flush();
}
