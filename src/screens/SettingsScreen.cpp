// The settings screen, reached from the gear of the main menu: the two volumes, full screen,
// the fast speed, the hints and whether a mission's first wave waits for the player, each
// changed by a click and kept at once (full screen also by F11 and Alt+Enter, anywhere). Back
// (or Escape) returns to the main menu.
#include <cstdio>
#include <cstring>

#include "game/CCGameWorld.h"
#include "graphics/CCImageManager.h"
#include "graphics/CCImageSprite.h"
#include "screens/FirstHints.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenDraw.h"
#include "screens/SettingsLayout.h"
#include "screens/Shortcuts.h"

using screens::clickIn;
using screens::drawAt;
using screens::text;
using namespace settingslayout;

namespace {

constexpr int32_t kVolumeStep = 10;

int32_t stepVolume(int32_t v, int step) {
    v += step * kVolumeStep;
    return v < 0 ? 0 : (v > 100 ? 100 : v);
}

// What a click on a row's control does to the settings.
Settings changed(const Settings& s, Row row, int step) {
    Settings n = s;
    switch (row) {
        case Row::Music: n.musicVolume = stepVolume(n.musicVolume, step); break;
        case Row::Effects: n.effectsVolume = stepVolume(n.effectsVolume, step); break;
        case Row::Fullscreen: n.fullscreen = !n.fullscreen; break;
        case Row::FastSpeed: n.fastSpeed = Settings::nextFastSpeed(n.fastSpeed, step); break;
        case Row::Hints: n.showHints = !n.showHints; break;
        case Row::FirstWave: n.firstWaveWaits = !n.firstWaveWaits; break;
    }
    return n;
}

void valueText(const Settings& s, Row row, char* out, size_t size) {
    switch (row) {
        case Row::Music: std::snprintf(out, size, "%d%%", s.musicVolume); break;
        case Row::Effects: std::snprintf(out, size, "%d%%", s.effectsVolume); break;
        case Row::Fullscreen: std::snprintf(out, size, "%s", s.fullscreen ? "On" : "Off"); break;
        case Row::FastSpeed: std::snprintf(out, size, "%dx", s.fastSpeed); break;
        case Row::Hints: std::snprintf(out, size, "%s", s.showHints ? "On" : "Off"); break;
        case Row::FirstWave: std::snprintf(out, size, "%s", s.firstWaveWaits ? "On" : "Off"); break;
    }
}

}  // namespace

void CCGameApp::updateSettings(float) {
    // the screen shows the window as it is (a switch may have been refused)
    adoptScreenMode();
    if (clickIn(*this, kBack.x1, kBack.x2, kBack.y1, kBack.y2) || keyHit(shortcuts::kEscape)) {
        world->uiClickSound = 1;
        screenState = SCREEN_MAIN_MENU;
    }
    for (const RowLayout& r : kRows) {
        for (const Control& c : controlsOf(r)) {
            if (!clickIn(*this, c.x1, c.x2, r.y - kHalfHeight, r.y + kHalfHeight)) continue;
            world->uiClickSound = 1;
            changeSettings(changed(settings_, r.row, c.step));
        }
    }
    buttonReleased = 0;
}

void CCGameApp::drawSettings() {
    GLRenderer* r = GLRenderer::instance();
    screens::beginFrame();
    r->setTextureFilter(false);
    if (world->menuBackSprite) world->menuBackSprite->draw();
    CCImageManager& images = CCImageManager::instance();
    CCImage* button = images.findImage("button_1");
    drawAt(images.findImage("button_3"), 10.0f, 287.0f);
    text(world->fonts[3], "Settings", -58.0f, 300.0f);
    char value[16];
    for (const RowLayout& row : kRows) {
        text(world->fonts[3], row.label, kLabelX, row.y + 12.0f);
        for (const Control& c : controlsOf(row)) {
            const float cx = (c.x1 + c.x2) / 2.0f;
            drawAt(button, cx, row.y, (c.x2 - c.x1) / kButtonWidth, 1.0f);
            if (c.step != 0) text(world->fonts[3], c.step < 0 ? "-" : "+", cx - 8.0f, row.y + 12.0f);
        }
        // the value in the middle of its row's controls
        valueText(settings_, row.row, value, sizeof value);
        text(world->fonts[3], value, kValueCentreX - kValueCharWidth * 0.5f * static_cast<float>(std::strlen(value)),
             row.y + 12.0f);
    }
    drawAt(button, (kBack.x1 + kBack.x2) / 2.0f, (kBack.y1 + kBack.y2) / 2.0f);
    text(world->fonts[3], "Back", -30.0f, -288.0f);
    screens::drawHover(*this);
    screens::drawPointer(*this);
    r->flush();
}

// A setting changed on this screen takes effect at once and is stored.
void CCGameApp::changeSettings(const Settings& s) {
    const bool fullscreenChanged = s.fullscreen != settings_.fullscreen;
    const bool hintsChanged = s.showHints != settings_.showHints;
    const bool speedChanged = s.fastSpeed != settings_.fastSpeed;
    settings_ = s;
    if (speedChanged) setFastSpeed(s.fastSpeed);
    if (hintsChanged) firsthints::setShown(hintsAllowed_ && s.showHints);
    applyVolumes();
    if (fullscreenChanged) {
        setFullscreen(s.fullscreen);
        settings_.fullscreen = fullscreenInForce();  // a refused switch stays off
    }
    storeSettings();
}

void CCGameApp::adoptScreenMode() {
    if (settings_.fullscreen == fullscreenInForce()) return;
    settings_.fullscreen = fullscreenInForce();
    storeSettings();
}

void CCGameApp::storeSettings() const {
    if (!settingsPath_.empty() && !settings_.write(settingsPath_.c_str()))
        std::fprintf(stderr, "brinkhold: the settings could not be stored in '%s'\n", settingsPath_.c_str());
}
