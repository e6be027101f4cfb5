/*
 * Draws what the HUD shows beside its buttons and keeps the little state it needs between frames.
 * Each frame, update reads the app's screen buttons, finds the HUD button under the pointer and
 * times how long the pointer rests there; it also counts down the rising pay after a call, which
 * called starts. drawOverHud uses that State to draw the speed label, the rising "+$N" and the
 * tooltip, in that order. The tooltip's words come from tipOf, which reads the world's pause,
 * speed and sound flags and the early-call bonus; the key comes from keyOf, or from padMarkOf when
 * the controller was used last.
 */
#include "screens/HudFeedback.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/CCGameApp.h"
#include "game/CCGameWorld.h"
#include "game/waves/EarlyCall.h"
#include "game/waves/WaveDirector.h"
#include "graphics/CCFont.h"
#include "graphics/GLRenderer.h"
#include "screens/ButtonZones.h"
#include "screens/PlayHud.h"
#include "screens/Prompts.h"
#include "screens/ScreenButtons.h"

namespace hudfeedback {

namespace {

// The keys of the HUD buttons, as the tooltips write them (one table, so other prompts can
// take their place).
struct KeyWords {
    int id;
    const char* key;
};
// Searched by id in keyOf; an id missing from this table gets "" as its key.
constexpr KeyWords kKeys[] = {
    {screens::kButtonHudMenu, "Esc"},  {screens::kButtonHudPause, "Space"}, {screens::kButtonHudSpeed, "F"},
    {screens::kButtonHudSound, "M"}, {screens::kButtonCallWave, "N"},
};

// The controller's mark of a HUD button, "" for one it has no button for.
const char* padMarkOf(int id) {
    // Pause has no case, so it gets "": drawTip then gives it no cap at all (keyW 0), only its
    // name.
    switch (id) {
        case screens::kButtonHudMenu: return prompts::padMark(prompts::kMenu);
        case screens::kButtonHudSpeed: return prompts::padMark(prompts::kSpeed);
        case screens::kButtonHudSound: return prompts::padMark(prompts::kSound);
        case screens::kButtonCallWave: return prompts::padMark(prompts::kCallWave);
        default: return "";
    }
}

constexpr float kPad = 7.0f;
constexpr float kLine = 17.0f;
constexpr float kGap = 6.0f;      // between the name and the key cap
constexpr float kCapPad = 4.0f;   // inside the key cap
constexpr float kTipTop = 322.0f;  // just under the top bar
constexpr float kRise = 26.0f;     // how far "+$N" rises

void quad(CCImage* white, float l, float t, float r, float b) {
    GLRenderer::instance()->drawImageQuad(white, l, t, r, t, l, b, r, b);
}

// A plate: a thin gold rim round a dark fill.
void plate(CCImage* white, float l, float t, float r, float b) {
    white->setColor(0.0f, 0.0f, 0.0f, 0.35f);
    // The shadow is offset 3 px right and down and drawn first, so the rim and the fill cover it;
    // the rim is 1 px wider than the fill on every side.
    quad(white, l + 3.0f, t - 3.0f, r + 3.0f, b - 3.0f);  // its shadow
    white->setColor(0.86f, 0.68f, 0.34f, 0.95f);
    quad(white, l - 1.0f, t + 1.0f, r + 1.0f, b - 1.0f);
    white->setColor(0.09f, 0.075f, 0.06f, 0.94f);
    quad(white, l, t, r, b);
}

// The centre of a HUD button on the bar, as drawn now.
bool hudButtonCentre(const CCGameWorld& w, int id, float& x) {
    // Only x is returned, because every tip hangs at kTipTop. For the four bar buttons it is the
    // middle of the zone, moved by the left shift; the call button has its own x and the right
    // shift. Any other id gives false, and drawTip then draws nothing.
    const float l = screens::hudLeftShift(w);
    const buttonzones::Zone* z = nullptr;
    switch (id) {
        case screens::kButtonHudMenu: z = &buttonzones::kHudMenu; break;
        case screens::kButtonHudPause: z = &buttonzones::kHudPause; break;
        case screens::kButtonHudSpeed: z = &buttonzones::kHudSpeed; break;
        case screens::kButtonHudSound: z = &buttonzones::kHudSound; break;
        case screens::kButtonCallWave: x = screens::kCallWaveX + screens::hudRightShift(w); return true;
        default: return false;
    }
    x = (z->x1 + z->x2) / 2.0f + l;
    return true;
}

int32_t callPayNow(const CCGameWorld& w) {
    if (!w.waveDirector) return 0;
    // No director means no pay; otherwise the pay is the early-call bonus for the seconds a call
    // now would skip.
    return earlycall::bonusFor(earlycall::secondsSkipped(w, *w.waveDirector));
}

void drawTip(CCGameWorld& w, const State& s) {
    Tip tip{};
    float cx = 0.0f;
    CCImage* white = w.panelImage;
    CCFont* font = w.fonts[0];
    // no tip while a call's pay rises from under the button
    if (s.restingOn == 0 || s.restSeconds < kRestSeconds || s.callSeconds > 0.0f || !white || !font ||
        !tipOf(w, s.restingOn, tip) ||
        !hudButtonCentre(w, s.restingOn, cx))
        return;
    // with the controller in hand the key cap gives way to the button's face (none for pause,
    // which the controller reaches through its menu)
    const char* mark = s.pad ? padMarkOf(s.restingOn) : nullptr;
    const float nameW = font->widthOf(tip.name);
    // Three cases: a controller mark with text takes its drawn width, an empty mark takes 0, and a
    // keyboard key takes its text width plus 4 px on each side for the cap.
    const float keyW = mark ? (mark[0] ? prompts::width(*font, mark) : 0.0f) : font->widthOf(tip.key) + 2.0f * kCapPad;
    const float detailW = font->widthOf(tip.detail);
    // Example: with name 40, key 30 and no detail, the width is max(40 + 6 + 30, 0) + 14 = 90.
    const float width = std::max(nameW + kGap + keyW, detailW) + 2.0f * kPad;
    // One line gives 17 + 14 - 2 = 29 px; with a detail line it gives 46 px.
    const float height = (tip.detail[0] ? 2.0f : 1.0f) * kLine + 2.0f * kPad - 2.0f;
    // under the button, kept on the picture
    const float half = static_cast<float>(w.viewWidth > 0 ? w.viewWidth : 1024) / 2.0f;
    // Keeps the plate 4 px inside the view. With half 512, width 90 and cx 500, cx - 45 = 455 is
    // over 512 - 4 - 90 = 418, so left becomes 418.
    float left = std::clamp(cx - width / 2.0f, 4.0f - half, half - 4.0f - width);
    const float top = kTipTop, bottom = top - height;
    plate(white, left, top, left + width, bottom);
    float y = top - kPad + 1.0f;
    font->drawText(tip.name, left + kPad, y);
    // the key in a small cap of its own
    const float capLeft = left + kPad + nameW + kGap;
    if (mark) {
        prompts::draw(*font, mark, capLeft, y);
        if (tip.detail[0]) font->drawText(tip.detail, left + kPad, y - kLine, 0.6f, 1.0f, 0.55f, 1.0f);
        // Restores white so later draws with the shared panel image are not tinted.
        white->setColor(1.0f, 1.0f, 1.0f, 1.0f);
        return;
    }
    white->setColor(0.86f, 0.68f, 0.34f, 0.9f);
    // The cap: a gold rim, then a dark fill 1 px inside it, both one text line tall.
    quad(white, capLeft, y + 1.0f, capLeft + keyW, y - kLine + 2.0f);
    white->setColor(0.2f, 0.16f, 0.11f, 1.0f);
    quad(white, capLeft + 1.0f, y, capLeft + keyW - 1.0f, y - kLine + 3.0f);
    font->drawText(tip.key, capLeft + kCapPad, y, 1.0f, 0.86f, 0.5f, 1.0f);
    if (tip.detail[0]) font->drawText(tip.detail, left + kPad, y - kLine, 0.6f, 1.0f, 0.55f, 1.0f);
    white->setColor(1.0f, 1.0f, 1.0f, 1.0f);
}

// The speed the fast button gives, on its lower right corner (the lit 4x and 8x pictures
// carry their own).
void drawSpeedLabel(CCGameWorld& w) {
    CCFont* font = w.fonts[0];
    // When fast speed is on at 4x or 8x, the lit picture already shows the speed. Otherwise the
    // label shows 4 or 8 when fastSpeed is one of them, and "2x" for any other value.
    if (!font || (w.doubleSpeed == 1 && (w.fastSpeed == 4 || w.fastSpeed == 8))) return;
    char label[8];
    std::snprintf(label, sizeof label, "%dx", static_cast<int>(w.fastSpeed == 4 || w.fastSpeed == 8 ? w.fastSpeed : 2));
    // Right-aligned to the speed zone's right edge (plus 1 px), moved with the bar.
    const float x = buttonzones::kHudSpeed.x2 + screens::hudLeftShift(w) - font->widthOf(label) + 1.0f;
    const bool on = w.doubleSpeed == 1;
    font->drawText(label, x, buttonzones::kBarBottom + 13.0f, 1.0f, on ? 0.86f : 0.95f, on ? 0.45f : 0.9f, 1.0f);
}

void drawCallPay(CCGameWorld& w, const State& s) {
    CCFont* font = w.fonts[1];
    if (!font || s.callSeconds <= 0.0f || s.callBonus <= 0) return;
    char text[16];
    std::snprintf(text, sizeof text, "+$%d", static_cast<int>(s.callBonus));
    const float done = 1.0f - s.callSeconds / kCallSeconds;  // 0 at the call, 1 at the end
    const float x = screens::kCallWaveX + screens::hudRightShift(w) - font->widthOf(text) / 2.0f;
    // The pay rises: at the call it sits kRise (26) below its end, at bottom - 36, and it ends at
    // bottom - 10.
    const float y = screens::kCallWaveBottom - 10.0f - kRise * (1.0f - done);
    // Fully opaque for the first 70% of the rise, then fading to zero; at done 0.85 the alpha is
    // 0.5.
    const float alpha = done < 0.7f ? 1.0f : (1.0f - done) / 0.3f;
    font->drawText(text, x, y, 0.7f, 1.0f, 0.5f, alpha);
}

}  // namespace

State& playState() {
    static State state;
    return state;
}

void reset(State& s) { s = State{}; }

void update(State& s, const CCGameApp& app, float dt) {
    // Read every frame, so the tooltip switches between key caps and controller marks as soon as
    // the input changes.
    s.pad = app.padPrompts();
    constexpr int kMax = 32;
    screens::ScreenButton list[kMax];
    const int n = screens::screenButtons(app, list, kMax);
    int on = 0;
    for (int i = 0; i < n; ++i) {
        const screens::ScreenButton& b = list[i];
        // Only ids from the menu button to the call button count. The pointer must be strictly
        // inside the edges, and if buttons overlap the last one in the list wins.
        const bool hud = b.id >= screens::kButtonHudMenu && b.id <= screens::kButtonCallWave;
        if (hud && app.mouseX > b.left && app.mouseX < b.right && app.mouseY > b.bottom && app.mouseY < b.top) on = b.id;
    }
    // Moving to another button, or off all of them, restarts the rest timer; resting on the same
    // button adds up dt until kRestSeconds lets the tip show.
    if (on != s.restingOn) {
        s.restingOn = on;
        s.restSeconds = 0.0f;
    } else if (on != 0) {
        s.restSeconds += dt;
    }
    if (s.callSeconds > 0.0f) s.callSeconds = std::max(0.0f, s.callSeconds - dt);
}

void called(State& s, int32_t bonus) {
    s.callBonus = bonus;
    // A pay of zero or less starts no rise, so drawCallPay shows nothing.
    s.callSeconds = bonus > 0 ? kCallSeconds : 0.0f;
}

const char* keyOf(int id) {
    for (const KeyWords& k : kKeys)
        if (k.id == id) return k.key;
    return "";
}

bool tipOf(const CCGameWorld& w, int id, Tip& out) {
    // Clearing leaves detail empty for every button except the call button, and drawTip's height
    // and second line depend on that.
    out = Tip{};
    const char* name = nullptr;
    switch (id) {
        case screens::kButtonHudMenu: name = "Menu"; break;
        // The names say what a press would do now: a paused game offers "Resume", a muted one
        // "Sound on".
        case screens::kButtonHudPause: name = w.paused == 1 ? "Resume" : "Pause"; break;
        case screens::kButtonHudSpeed: name = w.doubleSpeed == 1 ? "Normal speed" : "Fast speed"; break;
        case screens::kButtonHudSound: name = w.soundMuted == 1 ? "Sound on" : "Sound off"; break;
        case screens::kButtonCallWave: name = "Next wave"; break;
        default: return false;
    }
    std::snprintf(out.name, sizeof out.name, "%s", name);
    std::snprintf(out.key, sizeof out.key, "%s", keyOf(id));
    if (id == screens::kButtonCallWave) {
        // Three details: wave not ready yet, ready with the pay a call would give, or ready with
        // no pay.
        if (!screens::callWaveReady(w))
            std::snprintf(out.detail, sizeof out.detail, "Not yet: this wave is still coming");
        else if (const int32_t pay = callPayNow(w); pay > 0)
            std::snprintf(out.detail, sizeof out.detail, "Call it now for +$%d", static_cast<int>(pay));
        else
            std::snprintf(out.detail, sizeof out.detail, "Call it now");
    }
    return true;
}

void drawPaused(CCGameWorld& w) {
    CCImage* white = w.panelImage;
    // The dimmed field and the plate only show while paused with the pause menu closed.
    if (w.paused != 1 || w.pauseMenuOpen == 1 || !white) return;
    const float half = static_cast<float>(w.viewWidth > 0 ? w.viewWidth : 1024) / 2.0f;
    white->setColor(0.02f, 0.02f, 0.05f, 0.5f);
    quad(white, -half, 384.0f, half, -384.0f);
    CCFont* title = w.fonts[4];
    CCFont* small = w.fonts[0];
    if (!title || !small) return;
    // "Paused" and how to go on, on a plate in the middle of the field
    const char* word = "Paused";
    char line[64];
    std::snprintf(line, sizeof line, "Press %s or the pause button to go on", keyOf(screens::kButtonHudPause));
    // The plate fits the wider of the title and the line, with 18 px more on each side.
    const float plateHalf = std::max(title->widthOf(word), small->widthOf(line)) / 2.0f + 18.0f;
    plate(white, -plateHalf, 56.0f, plateHalf, -8.0f);
    white->setColor(1.0f, 1.0f, 1.0f, 1.0f);
    title->drawText(word, -title->widthOf(word) / 2.0f, 46.0f);
    small->drawText(line, -small->widthOf(line) / 2.0f, 12.0f, 0.92f, 0.88f, 0.8f, 1.0f);
}

void drawOverHud(CCGameWorld& w, const State& s) {
    // The tooltip is drawn last, so it lies over the label and the rising pay.
    drawSpeedLabel(w);
    drawCallPay(w, s);
    drawTip(w, s);
}

}  // namespace hudfeedback
