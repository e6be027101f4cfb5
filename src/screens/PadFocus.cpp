#include "screens/PadFocus.h"

#include <cmath>

#include "app/CCGameApp.h"
#include "game/CCGameWorld.h"

namespace padfocus {

namespace {

// How far `b` lies from `a` along the direction, and across it.
void offsets(const screens::ScreenButton& a, const screens::ScreenButton& b, int direction, float& along,
             float& across) {
    const float dx = centreX(b) - centreX(a), dy = centreY(b) - centreY(a);
    const bool horizontal = direction == kRight || direction == kLeft;
    along = horizontal ? dx : dy;
    if (direction == kLeft || direction == kDown) along = -along;
    across = std::fabs(horizontal ? dy : dx);
}

}  // namespace

int buttons(const CCGameApp& app, screens::ScreenButton* out, int max) {
    const int n = screens::screenButtons(app, out, max);
    if (!app.world || app.screenState != CCGameApp::SCREEN_PLAYING) return n;
    // the box's buttons come first; the HUD behind it is not walked
    int kept = 0;
    for (int i = 0; i < n; ++i)
        if (out[i].id >= screens::kButtonResume && out[i].id <= screens::kButtonEndOk) out[kept++] = out[i];
    return kept;
}

int first(const screens::ScreenButton* list, int count) {
    for (int i = 0; i < count; ++i)
        if (list[i].enabled && (list[i].id == screens::kButtonNewGame || (list[i].id >= screens::kButtonEasy &&
                                                                          list[i].id <= screens::kButtonHard)))
            return i;
    for (int i = 0; i < count; ++i)
        if (list[i].enabled) return i;
    return -1;
}

int next(const screens::ScreenButton* list, int count, int from, int direction) {
    if (from < 0 || from >= count) return first(list, count);
    int best = -1, furthest = -1;
    float bestScore = 0.0f, furthestScore = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (i == from || !list[i].enabled) continue;
        float along = 0.0f, across = 0.0f;
        offsets(list[from], list[i], direction, along, across);
        if (along > 1.0f) {
            const float score = along + 2.0f * across;
            if (best < 0 || score < bestScore) {
                best = i;
                bestScore = score;
            }
        }
        // the wrap: furthest back, then nearest across
        const float back = -along - 2.0f * across;
        if (furthest < 0 || back > furthestScore) {
            furthest = i;
            furthestScore = back;
        }
    }
    if (best >= 0) return best;
    return furthest >= 0 ? furthest : from;
}

}  // namespace padfocus
