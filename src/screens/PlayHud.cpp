// The play screen's picture: the map and its markers, the objects in painter's order, the
// HUD, the pause menu, the end boxes and the pointer.
#include <cstdio>

#include "game/CCGameWorld.h"
#include "game/waves/WaveDirector.h"
#include "graphics/CCImageManager.h"
#include "graphics/CCImageSprite.h"
#include "levels/PathTable.h"
#include "screens/BoardMarkers.h"
#include "screens/FirstHints.h"
#include "screens/LossFeedback.h"
#include "screens/PlayCalls.h"
#include "screens/PlayHud.h"
#include "screens/ScreenDraw.h"
#include "screens/TowerCard.h"
#include "screens/WavePreview.h"

using screens::drawAt;
using screens::text;

namespace {

constexpr float kBarY = 350.0f;
constexpr float kButtonScale = 0.8f;
// hudButtonImages: continue, double, double now, stop, sound, no sound, option
enum HudImage { kContinue, kDouble, kDoubleNow, kStop, kSound, kNoSound, kOption };

void drawMarkers(const CCGameWorld& w, const CCGameApp::Cycler (&anim)[4]) {
    const int32_t m = w.currentMission;
    if (!w.pathTable) return;
    // the exit marker swells for a moment when an enemy gets out
    const float exit = lossfeedback::exitScale(lossfeedback::playState());
    if (PathTable::hasMarkers(m)) {
        const PathTable& p = *w.pathTable;
        drawAt(w.fireImages[anim[0].frame], p.entryX[m], p.entryY[m]);
        drawAt(w.arrowImages[anim[2].frame], p.entryArrowX[m], p.entryArrowY[m], 0.4f, 0.8f, p.entryArrowAngle[m]);
        drawAt(w.fireImages[anim[1].frame], p.exitX[m], p.exitY[m], exit, exit);
        drawAt(w.arrowImages[anim[3].frame], p.exitArrowX[m], p.exitArrowY[m], 0.4f, 0.8f, p.exitArrowAngle[m]);
        return;
    }
    // the raised board's entry and exit gates, each with its arrow
    boardmarkers::Markers b{};
    if (!boardmarkers::markersOf(*w.pathTable, m, b)) return;
    drawAt(w.boardGateImages[anim[0].frame], b.entryX, b.entryY);
    drawAt(w.arrowImages[anim[2].frame], b.entryArrowX, b.entryArrowY, 0.4f, 0.8f, b.entryArrowAngle);
    static constexpr const char* kExitGates[3] = {"board_exit1", "board_exit2", "board_exit3"};
    drawAt(CCImageManager::instance().findImage(kExitGates[anim[1].frame]), b.exitX, b.exitY, exit, exit);
    drawAt(w.arrowImages[anim[3].frame], b.exitArrowX, b.exitArrowY, 0.4f, 0.8f, b.exitArrowAngle);
}

void drawHud(const CCGameWorld& w) {
    const float l = screens::hudLeftShift(w), r = screens::hudRightShift(w);
    const screens::HudCounters c = screens::hudCounters(w);
    drawAt(w.displayBarImage, -90.0f + l, kBarY);
    text(w.fonts[1], c.money, -130.0f + l, 360.0f);
    drawAt(w.displayBar2Image, 92.0f + r, kBarY);
    text(w.fonts[1], c.wave, 24.0f + r, 360.0f);
    drawAt(w.displayBarImage, 275.0f + r, kBarY);
    text(w.fonts[1], c.lives, 220.0f + r, 360.0f);

    const float s = kButtonScale;
    const screens::HudButtons b = screens::hudButtons(w);
    drawAt(b.menu, -350.0f + l, kBarY, s, s);
    drawAt(b.pause, -300.0f + l, kBarY, s, s);
    drawAt(b.speed, -250.0f + l, kBarY, s, s);
    drawAt(b.sound, -200.0f + l, kBarY, s, s);
    drawAt(screens::callWaveButton(w), screens::kCallWaveX + r, screens::kCallWaveY, screens::kCallWaveScale,
           screens::kCallWaveScale);
}

void drawPauseMenu(const CCGameWorld& w) {
    drawAt(w.pauseWindowImage, 0.0f, 0.0f);
    for (float y : {40.0f, -10.0f, -60.0f}) drawAt(w.pauseButtonImages[0], 0.0f, y, 1.0f, 0.95f);
    text(w.fonts[3], "Resume", -47.0f, 53.0f);
    text(w.fonts[3], "Restart", -55.0f, 3.0f);
    text(w.fonts[3], "Quit", -30.0f, -47.0f);
}

// The Game Over and win boxes differ only in their texts.
struct EndBox {
    CCFont* okFont;
    float okX, okY;
    const char* title;
    float titleX;
};

void drawEndBox(const CCGameWorld& w, const EndBox& box) {
    drawAt(w.pauseWindowImage, 0.0f, 0.0f);
    drawAt(w.buttonImages[0], 0.0f, -60.0f);
    text(box.okFont, "OK", box.okX, box.okY);
    text(w.fonts[4], box.title, box.titleX, 50.0f);
}

}  // namespace

screens::HudButtons screens::hudButtons(const CCGameWorld& w) {
    // the lit speed button names the fast speed above the default 2x
    CCImage* speed = w.hudButtonImages[w.doubleSpeed == 1 ? kDoubleNow : kDouble];
    if (w.doubleSpeed == 1 && w.fastSpeed == 4) speed = w.fastSpeedImages[0];
    if (w.doubleSpeed == 1 && w.fastSpeed == 8) speed = w.fastSpeedImages[1];
    return {w.hudButtonImages[kOption], w.hudButtonImages[w.paused == 1 ? kContinue : kStop], speed,
            w.hudButtonImages[w.soundMuted == 1 ? kNoSound : kSound]};
}

screens::HudCounters screens::hudCounters(const CCGameWorld& w) {
    HudCounters c{};
    std::snprintf(c.money, sizeof c.money, "$ %ld", static_cast<long>(w.money));
    std::snprintf(c.wave, sizeof c.wave, "Wave %d/%d", static_cast<int>(w.currentWave), static_cast<int>(w.waveCount));
    std::snprintf(c.lives, sizeof c.lives, "Lives %d", static_cast<int>(w.lives));
    return c;
}

float screens::hudLeftShift(const CCGameWorld& w) { return -static_cast<float>(w.hudShift); }
float screens::hudRightShift(const CCGameWorld& w) { return static_cast<float>(w.hudShift); }

bool screens::callWaveReady(const CCGameWorld& w) {
    return w.waveDirector && w.waveDirector->canCallNextWave() && w.paused == 0 && w.pauseMenuOpen == 0 &&
           w.gameOver == 0 && w.levelWon == 0;
}

CCImage* screens::callWaveButton(const CCGameWorld& w) { return w.callWaveImages[callWaveReady(w) ? 0 : 1]; }

void CCGameApp::drawPlaying() {
    CCGameWorld& w = *world;
    screens::beginFrame();
    if (w.levelBackground) w.levelBackground->draw();
    drawMarkers(w, anim);
    playcalls::drawRewards(w);
    playcalls::drawSites(w);
    playcalls::drawProjectiles(w, 2);
    if (playcalls::haveEnemies(w)) playcalls::drawEnemies(w);
    towercard::drawRangePreview(w, mouseX, mouseY);
    playcalls::drawSiteMenus(w);
    playcalls::drawLevelBadges(w);
    // projectile list 8 is not drawn
    for (int list : {0, 1, 3, 4, 5, 6, 7, 9, 10, 11}) playcalls::drawProjectiles(w, list);
    playcalls::drawMoneyPopups(w);
    playcalls::drawExplosions(w);
    drawHud(w);
    lossfeedback::drawLivesFlash(w, lossfeedback::playState());
    wavepreview::draw(w, mouseX, mouseY);
    towercard::drawCard(w, mouseX, mouseY);
    firsthints::draw(w, padPrompts());
    if (w.pauseMenuOpen == 1) drawPauseMenu(w);
    if (w.gameOver == 1) drawEndBox(w, {w.fonts[3], -12.0f, -47.0f, "Game Over", -72.0f});
    if (w.levelWon == 1) drawEndBox(w, {w.fonts[2], -15.0f, -50.0f, "Congratulations!", -125.0f});
    screens::drawPadWait(*this);
    screens::drawPointer(*this);
    GLRenderer::instance()->flush();
}
