// The screens before play: the loading picture and the main menu.
#include "app/CCGameApp.h"
#include "graphics/GLRenderer.h"
#include "world/CCGameWorld.h"

namespace {

// A click in the open rectangle (x1, x2) x (y1, y2), screen-centred.
bool inZone(const CCGameApp& app, float x1, float x2, float y1, float y2) {
    return app.mouseX > x1 && app.mouseX < x2 && app.mouseY > y1 && app.mouseY < y2;
}

void drawAt(CCImage* image, float x, float y) {
    if (image) GLRenderer::instance()->drawImage(image, x, y, 0.0f, 1.0f, 1.0f);
}

}  // namespace

void CCGameApp::updateLoading(float) {
    if (loadingFrames < 2) ++loadingFrames;
    if (loadingFrames == 2) {
        // the first frame has shown the loading picture; the whole load runs behind it
        world->loadAll();
        screenState = SCREEN_MAIN_MENU;
        world->gameMode = 1;
        loadingFrames = 3;
    }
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

void CCGameApp::updateMainMenu(float) {
    if (buttonReleased == 1 && inZone(*this, -242.0f, 264.0f, -359.0f, -230.0f)) {
        world->uiClickSound = 1;
        screenState = SCREEN_QUIT;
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
    drawAt(world->cursorImage, mouseX, mouseY);
    r->flush();
}
