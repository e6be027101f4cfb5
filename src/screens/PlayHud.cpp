// The play screen's picture: the map and its markers, the objects in painter's order, the
// HUD, the pause menu, the end boxes and the pointer.
#include <cmath>
#include <cstdio>

#include "game/CCGameWorld.h"
#include "game/waves/WaveDirector.h"
#include "graphics/CCImageManager.h"
#include "graphics/CCImageSprite.h"
#include "levels/PathTable.h"
#include "screens/BoardMarkers.h"
#include "screens/FirstHints.h"
#include "screens/HudFeedback.h"
#include "screens/LossFeedback.h"
#include "screens/PlayCalls.h"
#include "screens/PlayHud.h"
#include "screens/ResultBox.h"
#include "screens/PriorityControl.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenDraw.h"
#include "screens/Shortcuts.h"
#include "screens/TowerCard.h"
#include "screens/WavePreview.h"

using screens::drawAt;
using screens::text;

namespace {

// The top bar's centre height, shared by the counters, the HUD buttons and kCallWaveY.
constexpr float kBarY = 350.0f;
constexpr float kButtonScale = 0.8f;
// hudButtonImages: continue, double, double now, stop, sound, no sound, option
enum HudImage { kContinue, kDouble, kDoubleNow, kStop, kSound, kNoSound, kOption };

// anim holds the four marker cyclers: entry fire, exit fire, entry arrow, exit arrow.
// updatePlaying keeps each frame in 0..2, so kExitGates and the image arrays stay in range.
void drawMarkers(const CCGameWorld& w, const CCGameApp::Cycler (&anim)[4]) {
    const int32_t m = w.currentMission;
    if (!w.pathTable) return;
    // the exit marker swells for a moment when an enemy gets out
    const float exit = lossfeedback::exitScale(lossfeedback::playState());
    // Missions with their own rows in the path table get fire markers. The others use the raised
    // board's gates, and a mission that has neither draws nothing.
    if (PathTable::hasMarkers(m)) {
        const PathTable& p = *w.pathTable;
        drawAt(w.fireImages[anim[0].frame], p.entryX[m], p.entryY[m]);
        // Arrows are drawn 0.4 wide and 0.8 tall, turned by the table's angle; only the exit fire
        // takes the swell scale.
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
    // The exit gate is looked up by name in the image manager on every draw.
    drawAt(CCImageManager::instance().findImage(kExitGates[anim[1].frame]), b.exitX, b.exitY, exit, exit);
    drawAt(w.arrowImages[anim[3].frame], b.exitArrowX, b.exitArrowY, 0.4f, 0.8f, b.exitArrowAngle);
}

// While the first wave waits, the next-wave button glows and a plate under it says what it
// does now, with its key.
void drawStartCue(const CCGameWorld& w, float time) {
    CCImage* button = w.callWaveImages[0];
    CCImage* white = w.panelImage;
    if (!button || !white) return;
    const float x = screens::kCallWaveX + screens::hudRightShift(w), y = screens::kCallWaveY;
    // pulse swings between 0 and 1 about every 1.57 s (sin at 4 rad/s). It drives the glow, its
    // alpha and the plate's rim together.
    const float pulse = 0.5f + 0.5f * std::sin(time * 4.0f);
    GLRenderer* g = GLRenderer::instance();
    g->setBlendMode(0);
    // With kCallWaveScale 0.6 the glow runs from 0.66 to 0.78, always larger than the plain
    // button; its alpha runs from 0.45 to 0.9.
    const float glow = screens::kCallWaveScale * (1.1f + 0.2f * pulse);
    button->setColor(1.0f, 0.85f, 0.35f, 0.45f + 0.45f * pulse);
    drawAt(button, x, y, glow, glow);
    button->setColor(1.0f, 1.0f, 1.0f, 1.0f);
    g->setBlendMode(1);
    // the plate: "Start" and the key in a small cap
    CCFont* font = w.fonts[1];
    CCFont* small = w.fonts[0];
    if (!font || !small) return;
    constexpr float kTop = 322.0f, kBottom = 294.0f;
    // Five advances for the five letters of Start; the cap is one small advance plus 10. For
    // example, advances of 10 and 8 give 50 and 18.
    const float textWidth = font->advance * 5.0f, capWidth = small->advance + 10.0f;
    // its right edge under the button's, clear of the wave preview at the right
    const float right = screens::kCallWaveRight + screens::hudRightShift(w), left = right - (textWidth + capWidth + 22.0f);
    auto quad = [&](float x1, float x2, float y1, float y2, float r, float gr, float b, float a) {
        white->setColor(r, gr, b, a);
        g->drawImageQuad(white, x1, y2, x2, y2, x1, y1, x2, y1);
    };
    // The four quads are drawn back to front: a 1 px rim with a pulsing alpha, the dark plate, the
    // cap's light edge, then its dark face 1 px inside. With right 204 and widths 50 and 18, left
    // is 114 and capLeft is 180.
    quad(left - 1.0f, right + 1.0f, kBottom - 1.0f, kTop + 1.0f, 0.95f, 0.8f, 0.35f, 0.6f + 0.4f * pulse);
    quad(left, right, kBottom, kTop, 0.1f, 0.08f, 0.05f, 0.92f);
    const float capLeft = right - capWidth - 6.0f;
    quad(capLeft, capLeft + capWidth, kBottom + 4.0f, kTop - 4.0f, 0.85f, 0.78f, 0.62f, 1.0f);
    quad(capLeft + 1.0f, capLeft + capWidth - 1.0f, kBottom + 5.0f, kTop - 5.0f, 0.22f, 0.18f, 0.12f, 1.0f);
    // The panel image is shared, so its tint goes back to white before anything else draws it.
    white->setColor(1.0f, 1.0f, 1.0f, 1.0f);
    font->drawText("Start", left + 8.0f, kTop - 4.0f, 1.0f, 0.9f, 0.55f, 1.0f);
    small->drawText(shortcuts::kNextWaveName, capLeft + 5.0f, kTop - 6.0f, 1.0f, 0.9f, 0.55f, 1.0f);
}

void drawHud(const CCGameWorld& w, float time) {
    // l is always -r, so on a wide picture the two groups move apart by the same amount.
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
    // The cue is drawn after the button, so its glow lies over it, and only while the director
    // waits for the first wave.
    if (w.waveDirector && w.waveDirector->waitsForStart) drawStartCue(w, time);
}

void drawPauseMenu(const CCGameWorld& w) {
    // the window stretched down around its fourth button, the book's
    drawAt(w.pauseWindowImage, 0.0f, -35.0f, 1.0f, 1.25f);
    // Four plates 50 apart, from y 40 down to -110; each label sits 13 above its plate's centre.
    for (float y : {40.0f, -10.0f, -60.0f, -110.0f}) drawAt(w.pauseButtonImages[0], 0.0f, y, 1.0f, 0.95f);
    text(w.fonts[3], "Resume", -47.0f, 53.0f);
    text(w.fonts[3], "Restart", -55.0f, 3.0f);
    text(w.fonts[3], "Quit", -30.0f, -47.0f);
    text(w.fonts[3], "Book", -34.0f, -97.0f);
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
    // snprintf cuts each counter at 23 characters plus the terminator; the money goes through long
    // to match %ld.
    std::snprintf(c.money, sizeof c.money, "$ %ld", static_cast<long>(w.money));
    std::snprintf(c.wave, sizeof c.wave, "Wave %d/%d", static_cast<int>(w.currentWave), static_cast<int>(w.waveCount));
    std::snprintf(c.lives, sizeof c.lives, "Lives %d", static_cast<int>(w.lives));
    return c;
}

// One hudShift moves the two groups in opposite directions; a shift of 128 gives -128 and +128.
float screens::hudLeftShift(const CCGameWorld& w) { return -static_cast<float>(w.hudShift); }
float screens::hudRightShift(const CCGameWorld& w) { return static_cast<float>(w.hudShift); }

bool screens::callWaveReady(const CCGameWorld& w) {
    // These are the same tests pressCallWaveButton makes, so a lit button is one that a click can
    // use.
    return w.waveDirector && w.waveDirector->canCallNextWave() && w.paused == 0 && w.pauseMenuOpen == 0 &&
           w.gameOver == 0 && w.levelWon == 0;
}

CCImage* screens::callWaveButton(const CCGameWorld& w) { return w.callWaveImages[callWaveReady(w) ? 0 : 1]; }

void CCGameApp::drawPlaying() {
    CCGameWorld& w = *world;
    screens::beginFrame();
    // Painter's order, each layer over the last: map, markers, rewards, sites, projectile list 2,
    // enemies, range preview, menus, badges, the other projectiles, pop-ups, explosions, then the
    // HUD and its cards, the pause menu, the result box and, last, the pointer.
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
    hudfeedback::drawPaused(w);
    drawHud(w, static_cast<float>(gameTime()));
    lossfeedback::drawLivesFlash(w, lossfeedback::playState());
    wavepreview::draw(w, mouseX, mouseY);
    hudfeedback::drawOverHud(w, hudfeedback::playState());
    towercard::drawCard(w, mouseX, mouseY);
    prioritycontrol::drawCard(w, mouseX, mouseY);
    firsthints::draw(w, padPrompts());
    if (w.pauseMenuOpen == 1) drawPauseMenu(w);
    screens::drawResultBox(*this);
    screens::drawPadWait(*this);
    screens::drawHover(*this);
    screens::drawPointer(*this);
    GLRenderer::instance()->flush();
}
