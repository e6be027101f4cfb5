#include "screens/LossFeedback.h"

#include <algorithm>
#include <cmath>

#include "game/CCGameWorld.h"
#include "graphics/GLRenderer.h"
#include "screens/PlayHud.h"

namespace lossfeedback {

namespace {
constexpr float kBlink = 0.3f;     // one blink: lit for half of it
constexpr float kPulses = 3.0f;    // swells of the exit marker during one showing
constexpr float kPi = 3.1415927f;
}  // namespace

State& playState() {
    static State state;
    return state;
}

void update(State& s, int32_t lives, float dt) {
    if (s.timer > 0.0f) s.timer = std::max(0.0f, s.timer - dt);
    if (s.lastLives >= 0 && lives < s.lastLives) s.timer = kSeconds;
    if (lives > s.lastLives) s.timer = 0.0f;  // a new level: nothing was lost
    s.lastLives = lives;
}

void reset(State& s) { s = State{}; }

float livesFlash(const State& s) {
    if (s.timer <= 0.0f) return 0.0f;
    const float shown = kSeconds - s.timer;
    return std::fmod(shown, kBlink) < kBlink * 0.5f ? 1.0f : 0.0f;
}

float exitScale(const State& s) {
    if (s.timer <= 0.0f) return 1.0f;
    const float shown = kSeconds - s.timer;
    return 1.0f + 0.6f * std::fabs(std::sin(shown / kSeconds * kPulses * kPi));
}

void drawLivesFlash(CCGameWorld& w, const State& s) {
    if (livesFlash(s) <= 0.0f) return;
    CCImage* white = w.panelImage;
    if (!white) return;
    // over the Lives text of the top bar, red enough to tint it
    white->setColor(1.0f, 0.1f, 0.05f, 0.55f);
    const float r = screens::hudRightShift(w);
    GLRenderer::instance()->drawImageQuad(white, 212.0f + r, 364.0f, 338.0f + r, 364.0f, 212.0f + r, 336.0f, 338.0f + r,
                                          336.0f);
}

}  // namespace lossfeedback
