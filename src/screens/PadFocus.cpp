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
    // over play only a box's buttons are walked (the pause menu, an end box), never the HUD
    // behind it or a site menu
    int kept = 0;
    for (int i = 0; i < n; ++i)
        if (out[i].id < screens::kButtonHudMenu || (out[i].id >= screens::kButtonResume && out[i].id < screens::kButtonBuildChoice))
            out[kept++] = out[i];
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
    // The nearest button on the line that way, else (wrapping) the furthest on it the other
    // way; with none on the line, the nearest row (or column) of buttons that way and in it
    // the one least off the line, else the furthest row the other way.
    constexpr float kBand = 24.0f;
    const bool horizontal = direction == kRight || direction == kLeft;
    // buttons side by side with `from` (on its row for a move across, in its column for one up
    // or down) come before any other
    auto inLine = [&](const screens::ScreenButton& b) {
        const screens::ScreenButton& a = list[from];
        return horizontal ? b.bottom < a.top && b.top > a.bottom : b.left < a.right && b.right > a.left;
    };
    auto pick = [&](bool ahead, bool lined) {
        float edge = 0.0f;
        bool any = false;
        for (int i = 0; i < count; ++i) {
            if (i == from || !list[i].enabled || (lined && !inLine(list[i]))) continue;
            float along = 0.0f, across = 0.0f;
            offsets(list[from], list[i], direction, along, across);
            if (ahead && along <= 1.0f) continue;
            const float key = ahead ? along : -along;
            if (!any || (ahead ? key < edge : key > edge)) edge = key;
            any = true;
        }
        int best = -1;
        float bestAcross = 0.0f;
        for (int i = 0; any && i < count; ++i) {
            if (i == from || !list[i].enabled || (lined && !inLine(list[i]))) continue;
            float along = 0.0f, across = 0.0f;
            offsets(list[from], list[i], direction, along, across);
            if (ahead && along <= 1.0f) continue;
            const float key = ahead ? along : -along;
            if (ahead ? key > edge + kBand : key < edge - kBand) continue;
            if (best < 0 || across < bestAcross) {
                best = i;
                bestAcross = across;
            }
        }
        return best;
    };
    for (bool lined : {true, false})
        for (bool ahead : {true, false})
            if (const int to = pick(ahead, lined); to >= 0) return to;
    return from;
}

}  // namespace padfocus
