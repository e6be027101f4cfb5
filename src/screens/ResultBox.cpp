/*
 * Draws the box that ends a mission and carries out its buttons. resultButtons builds the button
 * row from the world's gameOver and levelWon flags, so drawing, hover and clicks all see the same
 * buttons. resultButtonAt finds the button under a point, checking faces before kept zones.
 * drawResultBox darkens the field, draws the win or Game Over plate, then the buttons with their
 * hover light and a hint under the first. CCGameApp::pressResult carries out a choice, unlocking
 * progress on a qualifying win, and clears both flags last, which closes the box.
 */
#include "screens/ResultBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game/CCGameWorld.h"
#include "graphics/CCImageManager.h"
#include "save/Campaigns.h"
#include "screens/LossFeedback.h"
#include "screens/PlayCalls.h"
#include "screens/Prompts.h"
#include "screens/ScreenDraw.h"
#include "screens/Shortcuts.h"

namespace screens {

namespace {

using Choice = CCGameApp::ResultChoice;

// The row of buttons stands where the old boxes' OK stood; Missions keeps that OK's zone
// (on a Game Over it reached up into the box).
constexpr float kRowY = -60.0f;
// Each face is 236 wide and 58 tall, centred on kRowY. On a win the faces sit at -248, 0 and 248,
// leaving a 12-unit gap between them; on a Game Over they sit at -126 and 126, spanning -244..-8
// and 8..244.
constexpr float kFaceHalfWidth = 118.0f, kFaceHalfHeight = 29.0f;
constexpr float kWinStep = 248.0f, kLossStep = 126.0f;
// Kept zones for Missions. They reach above the row's top (-31). Faces are tested first, so on a
// Game Over a point at (-40, -60) lies in kLossOk but still goes to Retry's face (-244..-8).
constexpr ResultZone kWinOk = {-70.0f, 75.0f, -85.0f, -19.0f};
constexpr ResultZone kLossOk = {-70.0f, 75.0f, -85.0f, 19.0f};
// Its comparisons are strict, so no point is ever inside this zero-size zone.
constexpr ResultZone kNone = {0.0f, 0.0f, 0.0f, 0.0f};

// The plates: the win's holds the medal and three rows, the Game Over's one line.
constexpr ResultZone kWinPlate = {-394.0f, 394.0f, -136.0f, 232.0f};
constexpr ResultZone kLossPlate = {-276.0f, 276.0f, -136.0f, 152.0f};
// The size of the frame's corner, in art pixels and in screen units alike. A plate narrower or
// shorter than twice this (44) would give its middle a negative size.
constexpr float kPlateBorder = 22.0f;

// Faces are stretched only across, by 236 / 180, about 1.31. Their height stays at the art's own.
constexpr float kButtonArtWidth = 180.0f;

ResultZone faceAt(float x) {
    return {x - kFaceHalfWidth, x + kFaceHalfWidth, kRowY - kFaceHalfHeight, kRowY + kFaceHalfHeight};
}

// The left offset that centres `s` when every character takes `advance`. For example, "Retry" with
// an advance of 10 starts at -25.
float centreX(const CCFont* f, const char* s) { return -f->advance * 0.5f * static_cast<float>(std::strlen(s)); }

void centred(CCFont* f, const char* s, float cx, float top, float r = 1.0f, float g = 1.0f, float b = 1.0f) {
    if (f) f->drawText(s, cx + centreX(f, s), top, r, g, b, 1.0f);
}

// A rectangle of the plain white square, tinted.
void fill(CCImage* white, const ResultZone& z, float r, float g, float b, float a) {
    // Returns early without the image. The colour is set back to white afterwards so later draws
    // of the same shared image are not tinted.
    if (!white) return;
    white->setColor(r, g, b, a);
    GLRenderer::instance()->drawImageQuad(white, z.x1, z.y2, z.x2, z.y2, z.x1, z.y1, z.x2, z.y1);
    white->setColor(1.0f, 1.0f, 1.0f, 1.0f);
}

// The part (x1, x2) x (y1, y2) of `art` (its own pixels, from its centre, y up) stretched over
// the zone.
void drawPart(const CCImage* art, float x1, float x2, float y1, float y2, const ResultZone& to) {
    // Converts the centre-based, y-up part into the art's offsets from its left and top edges: w/2
    // + x1 across, h/2 - y2 down. With 200x100 art and the part (-100..-78, 28..50), the part
    // starts at offset (0, 0): the top-left corner.
    CCImage part(art->texture, art->x + x1 + art->w * 0.5f, art->y + art->h * 0.5f - y2, x2 - x1, y2 - y1);
    part.centreAnchor();
    // The part is centred on the zone and scaled by the zone's size over the part's, so each axis
    // can stretch differently.
    drawAt(&part, (to.x1 + to.x2) * 0.5f, (to.y1 + to.y2) * 0.5f, (to.x2 - to.x1) / (x2 - x1), (to.y2 - to.y1) / (y2 - y1));
}

// The menu window's frame around the zone: its corners as they are, its edges and middle
// stretched.
void drawPlate(const CCImage* art, const ResultZone& z) {
    if (!art || !art->texture) return;
    const float b = kPlateBorder, hw = art->w * 0.5f, hh = art->h * 0.5f;
    // Three cuts split the art into a 3x3 grid, and the same cuts are made on the zone. Corner
    // cells are b by b in both, so they are drawn at scale 1; edge cells stretch along one axis,
    // and the middle along both.
    const float xs[4] = {-hw, -hw + b, hw - b, hw}, ys[4] = {-hh, -hh + b, hh - b, hh};
    const float tx[4] = {z.x1, z.x1 + b, z.x2 - b, z.x2}, ty[4] = {z.y1, z.y1 + b, z.y2 - b, z.y2};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) drawPart(art, xs[i], xs[i + 1], ys[j], ys[j + 1], {tx[i], tx[i + 1], ty[j], ty[j + 1]});
}

void minutesAndSeconds(double seconds, char* out, std::size_t size) {
    // Negative times show as 0:00, and fractions are dropped. For example, 125.9 seconds gives
    // "2:05".
    const long whole = static_cast<long>(std::max(0.0, seconds));
    std::snprintf(out, size, "%ld:%02ld", whole / 60, whole % 60);
}

const char* medalName(Medal m) {
    switch (m) {
        case Medal::Gold: return "Gold medal";
        case Medal::Silver: return "Silver medal";
        case Medal::Bronze: return "Bronze medal";
        // Medal::None and any other value get an empty name.
        default: return "";
    }
}

// A row of the win's results: the label at the left, the value ending at the right.
void resultRow(CCFont* f, const char* label, const char* value, float top, float r = 1.0f, float g = 1.0f, float b = 1.0f) {
    if (!f) return;
    constexpr float kLabelX = -60.0f, kValueRight = 300.0f;
    f->drawText(label, kLabelX, top, 0.85f, 0.78f, 0.62f, 1.0f);
    // Right-aligned: a value of "3/20" with an advance of 12 starts at 300 - 48 = 252.
    f->drawText(value, kValueRight - f->advance * static_cast<float>(std::strlen(value)), top, r, g, b, 1.0f);
}

void drawWin(CCGameApp& app) {
    CCGameWorld& w = *app.world;
    const int32_t m = w.currentMission;
    // A mission index outside the table gives 0 starting lives, so the row reads "n/0".
    const int32_t start = m >= 0 && m < CCGameWorld::kMissionRows ? w.startLives[m] : 0;
    drawPlate(w.pauseWindowImage, kWinPlate);
    centred(w.fonts[4], "Victory!", 0.0f, 212.0f, 1.0f, 0.86f, 0.4f);
    centred(w.fonts[2], campaigns::missionName(m), 0.0f, 170.0f, 0.92f, 0.88f, 0.8f);
    fill(w.panelImage, {-350.0f, 350.0f, 142.0f, 144.0f}, 0.85f, 0.7f, 0.35f, 0.6f);

    const Medal medal = medalFor(w.lives, start);
    if (medal != Medal::None) {
        // The medal's enum value less one picks its picture. None is excluded above, so the index
        // never goes to -1.
        drawAt(w.medalImages[static_cast<int>(medal) - 1], -220.0f, 72.0f, 2.0f, 2.0f);
        centred(w.fonts[1], medalName(medal), -220.0f, 18.0f, 0.95f, 0.88f, 0.7f);
    }
    char lives[24], time[24], best[40];
    std::snprintf(lives, sizeof lives, "%d/%d", static_cast<int>(w.lives), static_cast<int>(start));
    minutesAndSeconds(app.missionSeconds, time, sizeof time);
    resultRow(w.fonts[2], "Lives left", lives, 118.0f);
    resultRow(w.fonts[2], "Time", time, 86.0f);
    const MissionResult& before = app.bestBeforeWin();
    // Compared against the best from before this win. With a best of 15 lives in 3:10, a win with
    // 15 lives in 2:50 shows "New best!". A win with the same lives in equal or more time shows
    // the old best instead. No earlier win shows "First win!".
    const bool improved = !before.won() || w.lives > before.lives ||
                          (w.lives == before.lives && static_cast<float>(app.missionSeconds) < before.seconds);
    if (before.won() && !improved) {
        char t[24];
        minutesAndSeconds(before.seconds, t, sizeof t);
        std::snprintf(best, sizeof best, "%d/%d  %s", static_cast<int>(before.lives), static_cast<int>(start), t);
        resultRow(w.fonts[2], "Best", best, 54.0f);
    } else {
        resultRow(w.fonts[2], "Best", before.won() ? "New best!" : "First win!", 54.0f, 0.55f, 0.95f, 0.45f);
    }
}

void drawLoss(CCGameApp& app) {
    CCGameWorld& w = *app.world;
    drawPlate(w.pauseWindowImage, kLossPlate);
    centred(w.fonts[4], "Game Over", 0.0f, 132.0f, 1.0f, 0.55f, 0.4f);
    centred(w.fonts[2], campaigns::missionName(w.currentMission), 0.0f, 90.0f, 0.92f, 0.88f, 0.8f);
    fill(w.panelImage, {-220.0f, 220.0f, 62.0f, 64.0f}, 0.85f, 0.7f, 0.35f, 0.6f);
    char reached[40];
    // Both numbers are shown as the world holds them.
    std::snprintf(reached, sizeof reached, "Reached wave %d of %d", static_cast<int>(w.currentWave),
                  static_cast<int>(w.waveCount));
    centred(w.fonts[2], reached, 0.0f, 38.0f);
}

}  // namespace

int resultButtons(const CCGameApp& app, ResultButton (&out)[3]) {
    const CCGameWorld* w = app.world;
    if (!w) return 0;
    // gameOver is checked first, so if both flags are set the Game Over buttons win.
    if (w->gameOver == 1) {
        out[0] = {Choice::Retry, "Retry", faceAt(-kLossStep), kNone};
        out[1] = {Choice::Missions, "Missions", faceAt(kLossStep), kLossOk};
        return 2;
    }
    if (w->levelWon != 1) return 0;
    int n = 0;
    // Next mission comes first only when one can be played. Otherwise Retry is first, which is the
    // button Enter takes.
    if (app.nextMissionAfterWin() >= 0) out[n++] = {Choice::NextMission, "Next mission", faceAt(kWinStep), kNone};
    out[n++] = {Choice::Retry, "Retry", faceAt(-kWinStep), kNone};
    out[n++] = {Choice::Missions, "Missions", faceAt(0.0f), kWinOk};
    return n;
}

const ResultButton* resultButtonAt(const ResultButton* buttons, int count, float x, float y) {
    for (int i = 0; i < count; ++i)
        if (buttons[i].face.contains(x, y)) return &buttons[i];
    // The second pass runs only when no face matched, so a kept zone never steals a click from a
    // neighbouring face.
    for (int i = 0; i < count; ++i)
        if (buttons[i].kept.contains(x, y)) return &buttons[i];
    return nullptr;
}

void drawResultBox(CCGameApp& app) {
    CCGameWorld& w = *app.world;
    ResultButton buttons[3];
    const int count = resultButtons(app, buttons);
    // No box means no veil and no buttons are drawn.
    if (count == 0) return;
    // the field darkens behind the box (drawn over, whatever blending the field left set)
    GLRenderer::instance()->setBlendMode(1);
    // The veil widens with hudShift so it covers the whole field on wider screens.
    const float halfWidth = 514.0f + static_cast<float>(w.hudShift), halfHeight = 386.0f;
    fill(w.panelImage, {-halfWidth, halfWidth, -halfHeight, halfHeight}, 0.0f, 0.0f, 0.0f, 0.7f);
    if (w.gameOver == 1)
        drawLoss(app);
    else
        drawWin(app);
    // Uses the same hit test as the clicks, so the lit button is the one a click would take.
    const ResultButton* hovered = resultButtonAt(buttons, count, app.mouseX, app.mouseY);
    for (int i = 0; i < count; ++i) {
        const ResultButton& b = buttons[i];
        const float cx = (b.face.x1 + b.face.x2) * 0.5f;
        const bool lit = &b == hovered;
        CCImage* face = w.buttonImages[lit ? 1 : 0];
        const float scaleX = (b.face.x2 - b.face.x1) / kButtonArtWidth;
        drawAt(face, cx, kRowY, scaleX, 1.0f);
        if (lit && face) {
            // lit under the pointer: the face once more, added in warm light
            GLRenderer::instance()->setBlendMode(0);
            face->setColor(1.0f, 0.85f, 0.5f, 0.35f);
            drawAt(face, cx, kRowY, scaleX, 1.0f);
            face->setColor(1.0f, 1.0f, 1.0f, 1.0f);
            // Normal blending is restored before the label and the next face are drawn.
            GLRenderer::instance()->setBlendMode(1);
        }
        centred(w.fonts[3], b.label, cx, kRowY + 13.0f, lit ? 1.0f : 0.93f, lit ? 1.0f : 0.93f, lit ? 0.85f : 0.93f);
        // the first button is Enter's
        // (A with the controller in hand)
        if (i == 0 && app.padPrompts() && w.fonts[0]) {
            const char* mark = prompts::padMark(prompts::kConfirm);
            prompts::draw(*w.fonts[0], mark, cx - prompts::width(*w.fonts[0], mark) * 0.5f, kRowY - 36.0f);
        } else if (i == 0) {
            centred(w.fonts[0], shortcuts::kConfirmName, cx, kRowY - 36.0f, 0.85f, 0.78f, 0.62f);
        }
    }
}

}  // namespace screens

int32_t CCGameApp::nextMissionAfterWin() const {
    // Returns -1 when there is no win, when the mission belongs to no campaign, or when the last
    // mission of any campaign but the first was won.
    if (!world || world->levelWon != 1) return -1;
    const int32_t m = world->currentMission;
    const int c = campaigns::of(m);
    if (c < 0) return -1;
    const Campaign& own = campaigns::campaign(c);
    // the first campaign leads on to the frontier
    const int32_t next = m < own.last ? m + 1 : (c == 0 ? campaigns::campaign(1).first : -1);
    if (next < 0) return -1;
    // the win opens the next of the first missions as the box closes
    int32_t unlock = world->unlockedMission;
    // Counts the unlock this win will make, because unlockAfterWin only runs in pressResult. For
    // example, with unlockedMission 4 and open mission 4 won, unlock becomes 5, so mission 5 is
    // offered already.
    if (m >= world->firstMission && m <= world->lastMission && missionOpen(m)) unlock = std::max(unlock, m + 1);
    return campaigns::open(next, unlock, progress) ? next : -1;
}

void CCGameApp::pressResult(ResultChoice choice) {
    const bool won = world->levelWon == 1, lost = world->gameOver == 1;
    if (!won && !lost) return;
    const int32_t next = nextMissionAfterWin();
    // An unusable choice returns before the click sound and before any state changes.
    if (choice == ResultChoice::NextMission && next < 0) return;
    world->uiClickSound = 1;
    // winning the highest mission open unlocks the next one (a mission beyond those offered,
    // or one not yet open started from the command line, leaves the player's progress alone)
    const bool unlocks = won && world->currentMission >= world->firstMission &&
                         world->currentMission <= world->lastMission && missionOpen(world->currentMission);
    switch (choice) {
        case ResultChoice::Missions:
            screenState = SCREEN_MISSION_SELECT;
            stopMissionMusic();
            resetLevel();
            if (unlocks) playcalls::unlockAfterWin(*world);
            // Only on a loss.
            if (lost) world->gameOverSoundArmed = 0;
            break;
        case ResultChoice::Retry:
            if (unlocks) playcalls::unlockAfterWin(*world);
            // Cleared before resetLevel so the retry starts fresh rather than from a saved game.
            world->resumeSavedGame = 0;
            resetLevel();
            lossfeedback::reset(lossfeedback::playState());
            break;
        case ResultChoice::NextMission:
            stopMissionMusic();
            if (unlocks) playcalls::unlockAfterWin(*world);
            // The mission is set before startMission, which starts the one held in currentMission.
            world->currentMission = next;
            world->resumeSavedGame = 0;
            startMission(world->difficulty);
            break;
    }
    // Cleared for every choice. resultButtons then returns 0, so the box and its buttons are gone
    // from the next frame.
    world->gameOver = 0;
    world->levelWon = 0;
}
