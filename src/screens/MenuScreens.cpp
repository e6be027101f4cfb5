// The screens before play: the loading picture, the main menu and the mission intro.
#include <algorithm>
#include <cmath>

#include "game/CCGameWorld.h"
#include "graphics/CCImageManager.h"
#include "graphics/CCImageSprite.h"
#include "save/Campaigns.h"
#include "screens/ButtonZones.h"
#include "screens/HudFeedback.h"
#include "screens/LossFeedback.h"
#include "screens/PlayCalls.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenDraw.h"
#include "screens/SettingsLayout.h"
#include "screens/Shortcuts.h"

using screens::clickIn;
using screens::drawAt;
using settingslayout::kGear;

void CCGameApp::updateLoading(float) {
    if (loadingFrames < 2) ++loadingFrames;
    if (loadingFrames == 2) {
        // the first frame has shown the loading picture; the whole load runs behind it
        world->loadAll();
        readProgress();
        screenState = SCREEN_MAIN_MENU;
        world->gameMode = 1;
        loadingFrames = 3;
        // a mission asked for on the command line starts as if chosen on mission select
        if (startMission_ >= 0 && startMission_ < CCGameWorld::kMissionRows) {
            world->resumeSavedGame = 0;
            world->unlockedMission = playcalls::readCompleted();
            world->currentMission = startMission_;
            startMission(startDifficulty_);
            startMission_ = -1;
        }
    }
    dropPointer();
}

void CCGameApp::enterScreen() {
    if (!world || screenState == enteredScreen_) return;
    enteredScreen_ = screenState;
    if (screenState == SCREEN_MAIN_MENU) {
        // Continue is dimmed when it has no game to resume (none saved, or the mission won).
        continueOffered_ = playcalls::savedGameLoads(*world);
    } else if (screenState == SCREEN_MISSION_SELECT) {
        // The card stays on the mission just played when its campaign shows; after one beyond
        // them (started from the command line) it shows the furthest mission of the list the
        // player may start.
        CCGameWorld& w = *world;
        const int campaign = campaigns::of(w.currentMission);
        if (campaign < 0 || (campaign > 0 && !campaignsShown())) w.currentMission = std::clamp(w.unlockedMission, w.firstMission, w.lastMission);
    }
}

void CCGameApp::dropPointer() {
    // Nothing here takes a click, and the next screen must not act on one made here.
    buttonHeld = 0;
    buttonDown = 0;
    buttonDrag = 0;
    buttonReleased = 0;
}

void CCGameApp::drawLoading() {
    GLRenderer* r = GLRenderer::instance();
    r->beginFrame2D();
    r->setBlendMode(1);
    r->setColorArray(true);
    drawAt(world->menuBackImage, 0.0f, 0.0f);
    drawAt(world->loadingImage, 0.0f, 0.0f);
    r->flush();
}

namespace {

using buttonzones::kMenuLeft;
using buttonzones::kMenuRight;
constexpr float kContinueBottom = buttonzones::kContinue.y1, kContinueTop = buttonzones::kContinue.y2;
// The picture's button faces lie this far inside their zones.
constexpr float kFaceInsetX = 4.0f, kFaceInsetY = 10.0f;

// The book's plate beside Help, drawn over the picture's dark woods.
// A wooden plate of the game's buttons, at its own size (a scaled one would draw differently
// from the sharp art set than from the normal one).
using buttonzones::kBookX;
using buttonzones::kBookY;

// The faces' rounded corners: their radius is this share of a face's height.
constexpr float kFaceCornerShare = 0.28f;

// Draws the rectangle (x1, x2) x (y1, y2) of `picture` (drawn centred on the screen) again over
// itself, darkened: the button there looks off. A strip of one pixel row at a time through
// the corners follows their rounding, so the board around the face keeps its own colour.
void drawDimmed(const CCImage* picture, float x1, float x2, float y1, float y2) {
    if (!picture || !picture->texture) return;
    const float radius = (y2 - y1) * kFaceCornerShare;
    const float rows = std::ceil(radius);
    auto strip = [&](float sx1, float sx2, float sy1, float sy2) {
        const float left = picture->x + sx1 + picture->w * 0.5f;
        const float top = picture->y + picture->h * 0.5f - sy2;
        CCImage part(picture->texture, left, top, sx2 - sx1, sy2 - sy1);
        part.centreAnchor();
        part.setColor(0.42f, 0.42f, 0.42f, 1.0f);
        drawAt(&part, (sx1 + sx2) * 0.5f, (sy1 + sy2) * 0.5f);
    };
    strip(x1, x2, y1 + rows, y2 - rows);
    for (float row = 0.0f; row < rows; row += 1.0f) {
        // from the corners' centres to this row's middle
        const float dy = std::max(0.0f, radius - row - 0.5f);
        const float inset = std::round(radius - std::sqrt(radius * radius - dy * dy));
        strip(x1 + inset, x2 - inset, y2 - row - 1.0f, y2 - row);
        strip(x1 + inset, x2 - inset, y1 + row, y1 + row + 1.0f);
    }
}

}  // namespace

void CCGameApp::updateMainMenu(float) {
    using namespace buttonzones;
    auto clicked = [this](const Zone& z) { return clickIn(*this, z.x1, z.x2, z.y1, z.y2); };
    if (clicked(kNewGame)) {
        // new game
        world->uiClickSound = 1;
        screenState = SCREEN_MISSION_SELECT;
        world->resumeSavedGame = 0;
        resetLevel();
        world->unlockedMission = playcalls::readCompleted();
        readProgress();
    } else if (clicked(kContinue)) {
        // continue: only with a save file
        if (playcalls::hasSavedGame()) {
            world->uiClickSound = 1;
            playcalls::emptyEnemies(*world);
            if (playcalls::loadGame(*world)) {
                screenState = SCREEN_MISSION_INTRO;
                world->resumeSavedGame = 1;
                world->musicStartRequest = 1;
            } else {
                screenState = SCREEN_MISSION_SELECT;
                world->resumeSavedGame = 0;
            }
            world->unlockedMission = playcalls::readCompleted();
            readProgress();
        }
    } else if (clicked(kHelp)) {
        world->uiClickSound = 1;
        screenState = SCREEN_HELP;
    } else if (clicked(kQuit)) {
        world->uiClickSound = 1;
        screenState = SCREEN_QUIT;
    } else if (clickIn(*this, kGear.x1, kGear.x2, kGear.y1, kGear.y2)) {
        world->uiClickSound = 1;
        screenState = SCREEN_SETTINGS;
    } else if (clickIn(*this, buttonzones::kMenuBook.x1, buttonzones::kMenuBook.x2, buttonzones::kMenuBook.y1,
                       buttonzones::kMenuBook.y2) || keyHit(shortcuts::kBook)) {
        openBook();
    }
    buttonReleased = 0;
}

void CCGameApp::drawMainMenu() {
    GLRenderer* r = GLRenderer::instance();
    r->beginFrame2D();
    r->setLighting(0);
    r->setBlendMode(1);
    r->setColorArray(true);
    r->setTextureFilter(false);
    drawAt(world->mainMenuImage, 0.0f, 0.0f);
    if (!continueOffered_)
        drawDimmed(world->mainMenuImage, kMenuLeft + kFaceInsetX, kMenuRight - kFaceInsetX,
                   kContinueBottom + kFaceInsetY, kContinueTop - kFaceInsetY);
    drawAt(CCImageManager::instance().findImage("icon_gear"), settingslayout::kGearX, settingslayout::kGearY);
    drawAt(world->buttonImages[0], kBookX, kBookY);
    screens::text(world->fonts[3], "Book", kBookX - 34.0f, kBookY + 12.0f);
    screens::drawHover(*this);
    screens::drawPointer(*this);
    r->flush();
}

void CCGameApp::updateIntro(float dt) {
    // the level starts anew on every frame of the intro (a resumed game keeps its state)
    resetLevel();
    lossfeedback::reset(lossfeedback::playState());
    hudfeedback::reset(hudfeedback::playState());
    stateTimer += dt;
    if (stateTimer > 1.0f) {
        screenState = SCREEN_PLAYING;
        stateTimer = 0.0f;
    }
    dropPointer();
}

void CCGameApp::drawIntro() {
    GLRenderer* r = GLRenderer::instance();
    r->beginFrame2D();
    r->setBlendMode(1);
    r->setColorArray(true);
    if (world->menuBackSprite) world->menuBackSprite->draw();
    drawAt(world->loadingImage, 0.0f, 0.0f);
    r->flush();
}
