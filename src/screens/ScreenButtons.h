#pragma once
// The buttons of the screen now shown: where each takes its click, what it is and whether it
// does anything now, in reading order (a box over the screen first, then top to bottom, left
// to right). The hover light and anything that walks the buttons read this one list.
class CCGameApp;

namespace screens {

// What a button is; a group of alike buttons counts up from its first id.
enum ButtonId : int {
    kButtonNone = 0,
    // main menu
    kButtonNewGame = 1, kButtonContinue, kButtonHelp, kButtonQuit, kButtonSettings, kButtonBook,
    // mission select: the campaign tabs (kButtonTab + campaign), the arrows, Back, the difficulties
    kButtonTab = 10,
    kButtonMissionPrevious = 20, kButtonMissionNext, kButtonSelectBack,
    kButtonEasy, kButtonNormal, kButtonHard,
    // settings: kButtonSettingRow + 4 * row + the row's control (0 "-" or the switch, 1 "+")
    kButtonSettingRow = 30, kButtonSettingsBack = 60,
    // help pages
    kButtonHelpPrevious = 70, kButtonHelpNext, kButtonHelpBack,
    // the play screen's HUD, left to right
    kButtonHudMenu = 80, kButtonHudPause, kButtonHudSpeed, kButtonHudSound, kButtonCallWave,
    // the pause menu and the end boxes
    kButtonResume = 90, kButtonRestart, kButtonQuitMission, kButtonEndOk, kButtonPauseBook,
    // a result box's buttons (they light themselves): Next mission, Retry, Missions
    kButtonResultNext = 95, kButtonResultRetry, kButtonResultMissions,
    // the open site menu: the six tower choices (kButtonBuildChoice + choice), upgrade, sell,
    // the target priority plate
    kButtonBuildChoice = 100, kButtonUpgrade = 110, kButtonSell, kButtonPriority,
    // the book: its tabs, the arrows and Back (kButtonBookZone + the book's zone)
    kButtonBookZone = 120,
};

// A button's click zone (screen-centred, y up: top > bottom), its id, and whether a click on
// it does anything now (a dimmed Continue, a locked mission's difficulties, a tower choice
// the mission does not offer, an upgrade past the last level).
struct ScreenButton {
    float left, top, right, bottom;
    int id;
    bool enabled;
};

// Fills `out` with up to `max` buttons of the current screen; returns how many.
int screenButtons(const CCGameApp& app, ScreenButton* out, int max);

// The index in `list` of the enabled button under (x, y), or -1.
int buttonAt(const ScreenButton* list, int count, float x, float y);

// Draws a button lit: a warm glow over its face and a bright rim. Used for the button under
// the pointer (and for any button that has the focus).
void drawLit(const CCGameApp& app, const ScreenButton& b);

// Lights the enabled button under the pointer, if any. Each screen calls it before drawing
// the pointer.
void drawHover(const CCGameApp& app);

}  // namespace screens
