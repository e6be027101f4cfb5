// The button list of each screen and the lit look of a button.
#include "screens/ScreenButtons.h"

#include <algorithm>

#include "app/CCGameApp.h"
#include "game/CCGameWorld.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "graphics/GLRenderer.h"
#include "save/Campaigns.h"
#include "screens/ButtonZones.h"
#include "screens/CampaignSelect.h"
#include "screens/PlayHud.h"
#include "screens/BookPages.h"
#include "screens/PriorityControl.h"
#include "screens/ResultBox.h"
#include "screens/ScreenDraw.h"
#include "screens/SettingsLayout.h"

namespace screens {

namespace {

// Collects buttons up to the caller's room.
struct Filler {
    ScreenButton* out;
    int max;
    // Keeps counting past `max`, so the real total is known; screenButtons clamps the return to
    // `max`.
    int count = 0;
    void add(float x1, float x2, float y1, float y2, int id, bool enabled = true) {
        // ScreenButton's order is left, top, right, bottom, so y2 goes in as the top and y1 as the
        // bottom.
        if (count < max) out[count] = {x1, y2, x2, y1, id, enabled};
        ++count;
    }
    // dx moves the zone sideways, used for the HUD's shifted buttons.
    void add(const buttonzones::Zone& z, int id, bool enabled = true, float dx = 0.0f) {
        add(z.x1 + dx, z.x2 + dx, z.y1, z.y2, id, enabled);
    }
};

void mainMenu(const CCGameApp& app, Filler& f) {
    f.add(settingslayout::kGear.x1, settingslayout::kGear.x2, settingslayout::kGear.y1, settingslayout::kGear.y2,
          kButtonSettings);
    f.add(buttonzones::kNewGame, kButtonNewGame);
    // A Continue that is not offered is still listed, so the order holds, but disabled, so
    // buttonAt skips it.
    f.add(buttonzones::kContinue, kButtonContinue, app.continueOffered());
    f.add(buttonzones::kMenuBook, kButtonBook);
    f.add(buttonzones::kHelp, kButtonHelp);
    f.add(buttonzones::kQuit, kButtonQuit);
}

void bookScreen(const CCGameApp& app, Filler& f) {
    for (int32_t id = 0; id < book::kZoneCount; ++id) {
        const book::Zone& z = book::zone(id);
        // a tab of one page has nowhere to turn to
        const bool arrow = z.id == book::kPrevious || z.id == book::kNext;
        if (arrow && book::pageCount(app.bookTab) < 2) continue;
        // The id is the book's own zone id offset by kButtonBookZone, so the book's zone can be
        // recovered by subtracting it.
        f.add(z.x1, z.x2, z.y1, z.y2, kButtonBookZone + static_cast<int>(z.id));
    }
}

void missionSelect(const CCGameApp& app, Filler& f) {
    if (app.campaignsShown()) {
        for (int c = 0; c < campaigns::kCount; ++c) {
            const campaignselect::Zone z = campaignselect::tabZone(c);
            f.add(z.x1, z.x2, z.y1, z.y2, kButtonTab + c);
        }
    }
    f.add(buttonzones::kSelectPrevious, kButtonMissionPrevious);
    f.add(buttonzones::kSelectNext, kButtonMissionNext);
    f.add(buttonzones::kSelectBack, kButtonSelectBack);
    // A locked mission keeps its three difficulty buttons listed but disabled. All three share the
    // row's bottom and top.
    const bool open = app.missionOpen(app.world->currentMission);
    for (int d = 0; d < 3; ++d) {
        const buttonzones::DifficultyButton& b = buttonzones::kDifficulties[d];
        f.add(b.x1, b.x2, buttonzones::kSelectRowBottom, buttonzones::kSelectRowTop, kButtonEasy + d, open);
    }
}

void settings(Filler& f) {
    using namespace settingslayout;
    int row = 0;
    for (const RowLayout& r : kRows) {
        int control = 0;
        for (const Control& c : controlsOf(r))
            f.add(c.x1, c.x2, r.y - kHalfHeight, r.y + kHalfHeight, kButtonSettingRow + 4 * row + control++);
        ++row;
    }
    f.add(kBack.x1, kBack.x2, kBack.y1, kBack.y2, kButtonSettingsBack);
}

void help(Filler& f) {
    f.add(buttonzones::kHelpPrevious, kButtonHelpPrevious);
    f.add(buttonzones::kHelpNext, kButtonHelpNext);
    f.add(buttonzones::kHelpBack, kButtonHelpBack);
}

// The open menu of a site list: its tower choices, or its upgrade, sell and priority plate.
template <class List>
void siteMenu(const CCGameWorld& w, const List* list, Filler& f) {
    // Nothing is added without a list, an open menu or a selected site.
    if (!list || list->menuState == 0 || !list->selectedSite) return;
    const BuildSite& s = *list->selectedSite;
    const float half = BuildSite::kButtonSize * 0.5f;
    auto around = [&](int32_t button, int id, bool enabled) {
        float x = 0.0f, y = 0.0f;
        s.menuPoint(button, x, y);
        f.add(x - half, x + half, y - half, y + half, id, enabled);
    };
    const int32_t m = w.currentMission;
    // Build choices only on an empty site in state 1; upgrade, priority and sell only on a built
    // site in state 2. Any other pairing adds nothing.
    if (list->menuState == 1 && s.built == 0) {
        for (int32_t i = 0; i < 6; ++i) {
            const int32_t c = s.firstClass + i;
            if (w.towerAvailable[m][c] != 1) continue;  // a choice the mission does not offer is not shown
            // A choice the player cannot afford stays listed but disabled.
            around(i, kButtonBuildChoice + i, w.canAfford(w.towerCost[c][0]));
        }
    } else if (list->menuState == 2 && s.built == 1) {
        if (s.canUpgrade()) around(BuildSite::kUpgradeButton, kButtonUpgrade, true);
        float x = 0.0f, y = 0.0f;
        prioritycontrol::centre(w, s, x, y);
        // The plate's click zone is its drawn size around its centre: 64 by 22.
        f.add(x - prioritycontrol::kWidth / 2.0f, x + prioritycontrol::kWidth / 2.0f,
              y - prioritycontrol::kHeight / 2.0f, y + prioritycontrol::kHeight / 2.0f, kButtonPriority);
        around(BuildSite::kSellButton, kButtonSell, true);
    }
}

void playing(const CCGameApp& app, Filler& f) {
    const CCGameWorld& w = *app.world;
    const bool endBox = w.gameOver == 1 || w.levelWon == 1;
    // a result box's buttons, the one Enter takes first
    ResultButton results[3];
    // Result buttons go first, so buttonAt prefers them where they overlap the HUD or the field.
    const int shown = resultButtons(app, results);
    for (int i = 0; i < shown; ++i) {
        const ResultZone& z = results[i].face;
        const int id = results[i].choice == CCGameApp::ResultChoice::NextMission ? kButtonResultNext
                       : results[i].choice == CCGameApp::ResultChoice::Retry     ? kButtonResultRetry
                                                                                 : kButtonResultMissions;
        f.add(z.x1, z.x2, z.y1, z.y2, id);
    }
    if (w.pauseMenuOpen == 1) {
        f.add(buttonzones::kResume, kButtonResume);
        f.add(buttonzones::kRestart, kButtonRestart);
        f.add(buttonzones::kQuitMission, kButtonQuitMission);
        f.add(buttonzones::kPauseBook, kButtonPauseBook);
    }
    const float l = hudLeftShift(w), r = hudRightShift(w);
    // The HUD menu button is disabled while an end box is up. The other HUD buttons stay enabled.
    f.add(buttonzones::kHudMenu, kButtonHudMenu, !endBox, l);
    f.add(buttonzones::kHudPause, kButtonHudPause, true, l);
    f.add(buttonzones::kHudSpeed, kButtonHudSpeed, true, l);
    f.add(buttonzones::kHudSound, kButtonHudSound, true, l);
    f.add(kCallWaveLeft + r, kCallWaveRight + r, kCallWaveBottom, kCallWaveTop, kButtonCallWave, callWaveReady(w));
    // Under an end box or the pause menu, no site menu is offered.
    if (endBox || w.pauseMenuOpen == 1) return;
    // the first family's menu takes the pointer first, as it takes clicks
    const int32_t m = w.currentMission;
    // Only one menu is listed: the first family's when it is open, otherwise the second's.
    if (w.towerListOf(m) && w.towerListOf(m)->menuState != 0)
        siteMenu(w, w.towerListOf(m), f);
    else
        siteMenu(w, w.tower2ListOf(m), f);
}

}  // namespace

int screenButtons(const CCGameApp& app, ScreenButton* out, int max) {
    // A missing world, a null `out` or no room gives 0. Screens not in the switch give 0 as well.
    if (!app.world || !out || max <= 0) return 0;
    Filler f{out, max};
    switch (app.screenState) {
        case CCGameApp::SCREEN_MAIN_MENU: mainMenu(app, f); break;
        case CCGameApp::SCREEN_MISSION_SELECT: missionSelect(app, f); break;
        case CCGameApp::SCREEN_SETTINGS: settings(f); break;
        case CCGameApp::SCREEN_HELP: help(f); break;
        case CCGameApp::SCREEN_PLAYING: playing(app, f); break;
        case CCGameApp::SCREEN_BOOK: bookScreen(app, f); break;
        default: break;
    }
    return std::min(f.count, max);
}

int buttonAt(const ScreenButton* list, int count, float x, float y) {
    for (int i = 0; i < count; ++i) {
        const ScreenButton& b = list[i];
        // The first enabled match in list order wins, and the zone's edges themselves do not
        // count.
        if (b.enabled && x > b.left && x < b.right && y > b.bottom && y < b.top) return i;
    }
    return -1;
}

void drawLit(const CCGameApp& app, const ScreenButton& b) {
    CCImage* white = app.world ? app.world->panelImage : nullptr;
    if (!white) return;
    // layers of warm light added over each other, each a little inside the last: bright on
    // the face, fading out at the zone's edge, with no hard line around it
    constexpr int kLayers = 5;
    // Five layers inset 0, 2.5, 5, 7.5 and 10, each added at alpha 0.06, so the middle gathers up
    // to 0.30.
    constexpr float kStep = 2.5f, kAlpha = 0.06f;
    GLRenderer* g = GLRenderer::instance();
    g->setBlendMode(0);
    white->setColor(1.0f, 0.84f, 0.52f, kAlpha);
    // For a 100x40 button the cut is 6.4. It shrinks by 0.6 per unit of inset: at inset 10 it is
    // 0.4, and it never goes below 0.
    const float cut = std::min(b.right - b.left, b.top - b.bottom) * 0.16f;
    for (int i = 0; i < kLayers; ++i) {
        const float in = kStep * static_cast<float>(i);
        // Layers stop once the inset would use up the button. A 20-wide button draws insets 0 to
        // 7.5 and stops at 10.
        if (b.right - b.left <= 2.0f * in || b.top - b.bottom <= 2.0f * in) break;
        fillCut(white, b.left + in, b.top - in, b.right - in, b.bottom + in, std::max(0.0f, cut - in * 0.6f));
    }
    g->setBlendMode(1);
    white->setColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void drawHover(const CCGameApp& app) {
    // with the controller in hand on a menu, the button in focus is the one lit (drawPointer)
    if (app.padPrompts() && app.padFocusScreen()) return;
    constexpr int kMax = 32;
    // Buttons past 32 are not listed, so they are never lit.
    ScreenButton list[kMax];
    const int n = screenButtons(app, list, kMax);
    const int i = buttonAt(list, n, app.mouseX, app.mouseY);
    // a result box lights its own buttons, in its own way
    const bool ownLight = i >= 0 && list[i].id >= kButtonResultNext && list[i].id <= kButtonResultMissions;
    if (i >= 0 && !ownLight) drawLit(app, list[i]);
}

}  // namespace screens
