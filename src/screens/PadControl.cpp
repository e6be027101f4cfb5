// The game controller on every screen: on the menus a focus moves between the buttons and A
// presses the one in focus; in play the stick moves a pointer A clicks with, and the other
// buttons do what their keys do.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/InputDevices.h"
#include "game/CCGameWorld.h"
#include "save/Campaigns.h"
#include "screens/PadFocus.h"
#include "graphics/CCFont.h"
#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"
#include "screens/PadPointer.h"
#include "screens/ScreenDraw.h"
#include "screens/Shortcuts.h"

using platform::PadButton;

namespace {

// The pad buttons that stand in for a key, on every screen.
struct PadKey {
    PadButton button;
    int32_t key;
};
constexpr PadKey kPlayKeys[] = {
    {platform::PAD_X, shortcuts::kNextWave},
    {platform::PAD_Y, shortcuts::kSpeed},
    {platform::PAD_BACK, shortcuts::kMute},
};

}  // namespace

bool CCGameApp::padFocusScreen() const {
    if (!world) return false;
    if (screenState == SCREEN_PLAYING)
        return world->pauseMenuOpen == 1 || world->gameOver == 1 || world->levelWon == 1;
    return screenState == SCREEN_MAIN_MENU || screenState == SCREEN_MISSION_SELECT || screenState == SCREEN_HELP ||
           screenState == SCREEN_SETTINGS || screenState == SCREEN_BOOK;
}

void CCGameApp::padControl(int32_t& px, int32_t& py, bool& pressed) {
    PadDevice* pad = input ? input->pad : nullptr;
    MouseDevice* mouse = input ? input->mouse : nullptr;
    padFocusShown_ = false;
    if (!pad || !mouse || !world) return;
    padUnplugged(*pad);
    if (pad->driver == PadDevice::kNone) return;
    KeyboardDevice* keys = input->keyboard;
    if (padFocusScreen()) {
        padFocus(*pad, px, py, pressed);
        // B goes back as Escape does; Start also closes the pause menu it opened
        const bool start = screenState == SCREEN_PLAYING && pad->hit(platform::PAD_START);
        if ((pad->hit(platform::PAD_B) || start) && keys) keys->notePadPress(shortcuts::kEscape);
        return;
    }
    if (screenState != SCREEN_PLAYING) return;
    // The pointer: the stick moves it (kept in fractions of a pixel between frames, and taken
    // up again where the mouse left the cursor).
    if (static_cast<int32_t>(std::lround(padX_)) != px || static_cast<int32_t>(std::lround(padY_)) != py) {
        padX_ = static_cast<float>(px);
        padY_ = static_cast<float>(py);
    }
    const float cx = padX_ - static_cast<float>(world->viewWidth / 2);
    const float cy = static_cast<float>(world->viewHeight / 2) - padY_;
    float dx = 0.0f, dy = 0.0f;
    padpointer::step(pad->stickX, pad->stickY, padpointer::nearTarget(*world, cx, cy), dx, dy);
    padX_ += dx;
    padY_ += dy;
    // the D-pad snaps it to the next site, or the next choice of the open menu
    constexpr PadButton kDirections[4] = {platform::PAD_DPAD_RIGHT, platform::PAD_DPAD_UP, platform::PAD_DPAD_LEFT,
                                          platform::PAD_DPAD_DOWN};
    for (int d = 0; d < 4; ++d) {
        float tx = 0.0f, ty = 0.0f;
        if (!pad->hit(kDirections[d]) || !padpointer::snap(*world, cx, cy, d, tx, ty)) continue;
        padX_ = tx + static_cast<float>(world->viewWidth / 2);
        padY_ = static_cast<float>(world->viewHeight / 2) - ty;
        break;
    }
    mouse->place(static_cast<int32_t>(std::lround(padX_)), static_cast<int32_t>(std::lround(padY_)));
    mouse->cursor(px, py);
    padX_ = std::fmin(std::fmax(padX_, 0.0f), static_cast<float>(mouse->width));
    padY_ = std::fmin(std::fmax(padY_, 0.0f), static_cast<float>(mouse->height));
    if (pad->hit(platform::PAD_A)) pressed = true;
    if (pad->hit(platform::PAD_B)) padpointer::closeSiteMenu(*world);
    if (pad->hit(platform::PAD_LEFT_SHOULDER) || pad->hit(platform::PAD_RIGHT_SHOULDER))
        padpointer::cyclePriority(*world);
    if (!keys) return;
    if (pad->hit(platform::PAD_START)) keys->notePadPress(shortcuts::kEscape);
    for (const PadKey& k : kPlayKeys)
        if (pad->hit(k.button)) keys->notePadPress(k.key);
}

void CCGameApp::padUnplugged(const PadDevice& pad) {
    // The controller driving the game went: the game waits for it; plugged back, it goes on.
    const bool inPlay = screenState == SCREEN_PLAYING && world->gameOver == 0 && world->levelWon == 0;
    if (pad.lost && !padPaused_ && inPlay && world->paused == 0) {
        world->paused = 1;
        padPaused_ = true;
    }
    if (!pad.lost && padPaused_) {
        if (inPlay && world->paused == 1) world->paused = 0;
        padPaused_ = false;
    }
}

bool CCGameApp::padWaits() const {
    return padPaused_ && input && input->pad && input->pad->lost && world && world->paused == 1;
}

void CCGameApp::padFocus(const PadDevice& pad, int32_t& px, int32_t& py, bool& pressed) {
    constexpr int kMax = 32;
    screens::ScreenButton list[kMax];
    const int n = padfocus::buttons(*this, list, kMax);
    // a new screen, or a box opened over play: the focus starts again
    const int32_t owner = screenState * 4 + (world->pauseMenuOpen == 1 ? 1 : 0) +
                          (world->gameOver == 1 || world->levelWon == 1 ? 2 : 0);
    if (owner != padFocusOf_) {
        padFocusOf_ = owner;
        padFocusId_ = screens::kButtonNone;
    }
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (list[i].id == padFocusId_ && list[i].enabled) at = i;
    if (at < 0) at = padfocus::first(list, n);
    const int direction = padDirection(pad);
    if (direction >= 0 && at >= 0) at = padfocus::next(list, n, at, direction);
    padFocusId_ = at >= 0 ? list[at].id : screens::kButtonNone;
    padFocus_ = at;
    padFocusShown_ = input->padLast && at >= 0;
    if (padFocusShown_) {
        // the pointer rests on the button in focus: it lights as under the mouse, and A presses it
        input->mouse->place(static_cast<int32_t>(padfocus::centreX(list[at])) + world->viewWidth / 2,
                            world->viewHeight / 2 - static_cast<int32_t>(padfocus::centreY(list[at])));
        input->mouse->cursor(px, py);
        if (pad.hit(platform::PAD_A)) pressed = true;
    }
    // the shoulders go through the campaign tabs
    const bool left = pad.hit(platform::PAD_LEFT_SHOULDER), right = pad.hit(platform::PAD_RIGHT_SHOULDER);
    if (screenState == SCREEN_MISSION_SELECT && campaignsShown() && (left || right)) {
        const int shown = std::max(0, campaigns::of(world->currentMission));
        pressCampaignTab((shown + (right ? 1 : campaigns::kCount - 1)) % campaigns::kCount);
    }
    // and through the book's tabs
    if (screenState == SCREEN_BOOK && (left || right)) pressBookTab((bookTab + (right ? 1 : 3)) % 4);
}

int CCGameApp::padDirection(const PadDevice& pad) {
    constexpr PadButton kDirections[4] = {platform::PAD_DPAD_RIGHT, platform::PAD_DPAD_UP, platform::PAD_DPAD_LEFT,
                                          platform::PAD_DPAD_DOWN};
    for (int d = 0; d < 4; ++d)
        if (pad.hit(kDirections[d])) return d;
    // the stick pushed well over: one step, then after a wait a step every few frames
    constexpr float kPush = 0.6f;
    constexpr int32_t kFirstRepeat = 20, kRepeat = 8;
    int stick = -1;
    if (std::fabs(pad.stickX) >= std::fabs(pad.stickY)) {
        if (pad.stickX > kPush) stick = padfocus::kRight;
        if (pad.stickX < -kPush) stick = padfocus::kLeft;
    } else {
        if (pad.stickY > kPush) stick = padfocus::kDown;
        if (pad.stickY < -kPush) stick = padfocus::kUp;
    }
    if (stick != padStickDirection_) {
        padStickDirection_ = stick;
        padStickFrames_ = 0;
        return stick;
    }
    if (stick < 0) return -1;
    ++padStickFrames_;
    if (padStickFrames_ >= kFirstRepeat && (padStickFrames_ - kFirstRepeat) % kRepeat == 0) return stick;
    return -1;
}

void screens::drawPointer(const CCGameApp& app) {
    if (!app.world) return;
    if (!app.padPrompts()) {
        drawAt(app.world->cursorImage, app.mouseX, app.mouseY);
        return;
    }
    if (app.padFocusScreen()) {
        constexpr int kMax = 32;
        ScreenButton list[kMax];
        const int n = padfocus::buttons(app, list, kMax);
        const int at = app.padFocusIndex();
        if (at >= 0 && at < n) drawLit(app, list[at]);
        return;
    }
    if (app.padWaits()) return;  // the plate says what to do; nothing to point at
    CCImage* pointer = CCImageManager::instance().findImage("pad_pointer");
    drawAt(pointer ? pointer : app.world->cursorImage, app.mouseX, app.mouseY);
}

void screens::drawPadWait(const CCGameApp& app) {
    if (!app.padWaits()) return;
    const CCGameWorld& w = *app.world;
    drawAt(w.pauseWindowImage, 0.0f, 0.0f);
    auto centred = [](CCFont* font, const char* line, float top) {
        if (font) text(font, line, -font->advance * 0.5f * static_cast<float>(std::strlen(line)), top);
    };
    centred(w.fonts[4], "Controller lost", 50.0f);
    centred(w.fonts[2], "The game waits.", -5.0f);
    centred(w.fonts[2], "Connect it to go on.", -35.0f);
}
