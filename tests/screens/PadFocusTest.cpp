#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/PadFocus.h"
#include "screens/PadFixture.h"

namespace {

using screentest::PadScreenTest;

SDL_GameControllerButton direction(char c) {
    switch (c) {
        case 'u': return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case 'd': return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case 'l': return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        default: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    }
}

// The focus starts on the screen's first button and walks its buttons in their rows and
// columns, wrapping at the ends; a dimmed button (Continue without a saved game) is passed by.
TEST_F(PadScreenTest, TheDPadWalksEachScreensButtons) {
    using namespace screens;
    struct Walk {
        int screen;
        const char* moves;  // u d l r
        std::vector<int> focus;  // where the focus starts, then where each move takes it
    };
    const Walk walks[] = {
        {CCGameApp::SCREEN_MAIN_MENU, "ddduu", {kButtonNewGame, kButtonHelp, kButtonQuit, kButtonNewGame, kButtonQuit, kButtonHelp}},
        {CCGameApp::SCREEN_MAIN_MENU, "rr", {kButtonNewGame, kButtonSettings, kButtonBook}},  // wrapping to the leftmost
        {CCGameApp::SCREEN_MISSION_SELECT, "rrrl", {kButtonEasy, kButtonNormal, kButtonHard, kButtonSelectBack, kButtonHard}},
        {CCGameApp::SCREEN_MISSION_SELECT, "urr", {kButtonEasy, kButtonMissionPrevious, kButtonMissionNext, kButtonMissionPrevious}},
        {CCGameApp::SCREEN_HELP, "rrd", {kButtonHelpPrevious, kButtonHelpNext, kButtonHelpPrevious, kButtonHelpBack}},
        {CCGameApp::SCREEN_MAIN_MENU, "dlr", {kButtonNewGame, kButtonHelp, kButtonBook, kButtonHelp}},
        {CCGameApp::SCREEN_SETTINGS, "ddddddu", {kButtonSettingRow, kButtonSettingRow + 4, kButtonSettingRow + 8, kButtonSettingRow + 12,
                                                 kButtonSettingRow + 16, kButtonSettingRow + 20, kButtonSettingsBack,
                                                 kButtonSettingRow + 20}},
        {CCGameApp::SCREEN_SETTINGS, "rr", {kButtonSettingRow, kButtonSettingRow + 1, kButtonSettingRow}},
    };
    for (const Walk& walk : walks) {
        // the focus belongs to the screen: another screen in between starts it again
        app->screenState = walk.screen == CCGameApp::SCREEN_HELP ? CCGameApp::SCREEN_SETTINGS : CCGameApp::SCREEN_HELP;
        padFrame();
        app->screenState = walk.screen;
        press(SDL_CONTROLLER_BUTTON_Y);  // any button takes the controller up
        std::vector<int> got{focused()};
        for (const char* m = walk.moves; *m; ++m) {
            press(direction(*m));
            got.push_back(focused());
        }
        EXPECT_EQ(got, walk.focus) << "screen " << walk.screen << " moves " << walk.moves;
    }
}

// The stick moves the focus too: once as it is pushed over, again only after it is held a while.
TEST_F(PadScreenTest, TheStickStepsTheFocusAndRepeatsWhenHeld) {
    press(SDL_CONTROLLER_BUTTON_Y);
    ASSERT_EQ(focused(), screens::kButtonNewGame);
    pad->stick(0.0f, 1.0f);
    padFrame();
    padFrame();
    EXPECT_EQ(focused(), screens::kButtonHelp);
    for (int i = 0; i < 10; ++i) padFrame();
    EXPECT_EQ(focused(), screens::kButtonHelp) << "no repeat yet";
    for (int i = 0; i < 12; ++i) padFrame();
    EXPECT_EQ(focused(), screens::kButtonQuit);
    pad->stick(0.0f, 0.0f);
    padFrame();
    pad->stick(0.0f, -1.0f);
    padFrame();
    padFrame();
    EXPECT_EQ(focused(), screens::kButtonHelp);
}

// A presses the button in focus, B goes back as Escape does, and the pause menu opened with
// Start has the focus on Resume, which A presses.
TEST_F(PadScreenTest, APressesTheFocusBGoesBackStartOpensThePauseMenu) {
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT);
    EXPECT_EQ(focused(), screens::kButtonEasy);
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MAIN_MENU);
    startPlaying(3);
    padFrame();
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(w().pauseMenuOpen, 1);
    EXPECT_EQ(focused(), screens::kButtonResume);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focused(), screens::kButtonRestart);
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(w().pauseMenuOpen, 0);
    EXPECT_EQ(app->padFocusIndex(), -1) << "in play the pointer, not a focus";
    press(SDL_CONTROLLER_BUTTON_START);
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(w().pauseMenuOpen, 0) << "B closes the pause menu";
}

}  // namespace
