#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <nlohmann/json.hpp>

#include "ScreenFixture.h"
#include "app/InputDevices.h"
#include "app/StateDump.h"
#include "platform/MouseQueue.h"
#include "save/SaveFiles.h"

namespace {

using MenuScreens = screentest::ScreenTest;

constexpr float kLeftArrowX = -390.0f, kRightArrowX = 390.0f;
constexpr float kButtonsY = -300.0f;

TEST_F(MenuScreens, MissionSelectCyclesAndLockedMissionsRefuseToStart) {
    click(0.0f, 100.0f);  // new game
    ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT);
    ASSERT_EQ(w().unlockedMission, 0);

    click(kLeftArrowX, 0.0f);
    EXPECT_EQ(w().currentMission, 4) << "left from the first mission shows the last";
    click(kRightArrowX, 0.0f);
    EXPECT_EQ(w().currentMission, 0) << "right from the last shows the first";
    w().currentMission = 53;  // started from the command line
    click(kRightArrowX, 0.0f);
    EXPECT_EQ(w().currentMission, 0) << "the arrows lead back into the missions offered";
    w().currentMission = 53;
    click(kLeftArrowX, 0.0f);
    EXPECT_EQ(w().currentMission, 4);
    click(kRightArrowX, 0.0f);
    click(kRightArrowX, 0.0f);
    ASSERT_EQ(w().currentMission, 1);
    const auto dump = nlohmann::json::parse(dumpState(*app));
    EXPECT_EQ(dump["screen"]["selectedMission"], 1);
    EXPECT_EQ(dump["screen"]["missionLocked"], true);

    for (float x : {-100.0f, 100.0f, 300.0f}) {
        click(x, kButtonsY);
        EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT) << "disabled button at x = " << x;
        EXPECT_EQ(w().musicStartRequest, 0);
    }

    click(kLeftArrowX, 0.0f);
    click(300.0f, kButtonsY);  // Hard on the open mission
    EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_INTRO);
    EXPECT_EQ(w().difficulty, 2);
    EXPECT_EQ(w().musicStartRequest, 1);
}

TEST_F(MenuScreens, BackFromMissionSelectAndTheMainMenuZones) {
    struct Case {
        float y;
        int32_t screen;
    };
    // without a save file, continue does nothing at all
    const Case cases[] = {{100.0f, CCGameApp::SCREEN_MISSION_SELECT},
                          {0.0f, CCGameApp::SCREEN_MAIN_MENU},
                          {-150.0f, CCGameApp::SCREEN_HELP},
                          {-300.0f, CCGameApp::SCREEN_QUIT}};
    for (const Case& c : cases) {
        app->screenState = CCGameApp::SCREEN_MAIN_MENU;
        w().uiClickSound = 0;
        frame(0.0f, c.y, true);
        frame(0.0f, c.y);
        EXPECT_EQ(app->screenState, c.screen) << "y = " << c.y;
        EXPECT_EQ(w().uiClickSound, c.screen == CCGameApp::SCREEN_MAIN_MENU ? 0 : 1) << "y = " << c.y;
    }
    app->screenState = CCGameApp::SCREEN_MISSION_SELECT;
    click(-300.0f, kButtonsY);
    EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MAIN_MENU);
}

TEST_F(MenuScreens, ContinueWithAFileThatHoldsNoGameOpensMissionSelect) {
    std::ofstream(savefiles::kGameFile) << "\n";
    ASSERT_TRUE(writeCompleted(3));
    click(0.0f, 0.0f);
    EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT);
    EXPECT_EQ(w().resumeSavedGame, 0);
    EXPECT_EQ(w().unlockedMission, 3);
    EXPECT_EQ(w().uiClickSound, 1);
}

TEST_F(MenuScreens, HelpArrowsCycleThroughTheFourPages) {
    app->screenState = CCGameApp::SCREEN_HELP;
    const int32_t leftPages[] = {3, 2, 1, 0};
    for (int32_t page : leftPages) {
        click(-290.0f, 0.0f);
        EXPECT_EQ(app->helpPage, page);
    }
    const int32_t rightPages[] = {1, 2, 3, 0};
    for (int32_t page : rightPages) {
        click(290.0f, 0.0f);
        EXPECT_EQ(app->helpPage, page);
    }
}

TEST_F(MenuScreens, PressingHelpBackClicksAtOnceAndLeavesOnTheNextFrame) {
    app->screenState = CCGameApp::SCREEN_HELP;
    frame(0.0f, -200.0f, true);
    EXPECT_EQ(w().uiClickSound, 1) << "the click sound answers the press";
    EXPECT_EQ(app->buttonDown, 0);
    EXPECT_EQ(app->screenState, CCGameApp::SCREEN_HELP);
    frame(0.0f, -200.0f);  // still held: the click comes now
    EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MAIN_MENU);
}

TEST_F(MenuScreens, TheIntroLastsJustOverASecondOfFrames) {
    app->screenState = CCGameApp::SCREEN_MISSION_INTRO;
    int frames = 0;
    while (app->screenState == CCGameApp::SCREEN_MISSION_INTRO && frames < 200) {
        frame();
        ++frames;
    }
    EXPECT_EQ(app->screenState, CCGameApp::SCREEN_PLAYING);
    EXPECT_EQ(frames, 59) << "17 ms frames: the first past 1.0 s";
    EXPECT_EQ(app->stateTimer, 0.0f);
}

// In a player's own run full screen is one setting: F11 (or Alt+Enter), the settings screen and
// the next change of anything else all agree, and the file has every change at once.
TEST_F(MenuScreens, FullScreenIsOneSettingWhereverItIsSwitched) {
    app->setSettingsPath("settings");
    app->fullscreenRequested = false;  // as the start makes it from the settings
    auto stored = [] {
        std::ifstream f("settings");
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    auto switchKey = [this] { app->messageHandler(platform::Event{platform::EventType::ToggleFullscreen, 0, 0}); };
    enum Step { Key, GearThenFrame, SwitchRow, MusicDown };
    const struct {
        Step step;
        bool fullscreen;
        const char* file;
    } steps[] = {
        {Key, true, "music 100\neffects 100\nfullscreen 1\nfast-speed 2\nhints 1\nfirst-wave-waits 1\npicture-scaling 0\n"},
        {GearThenFrame, true, "music 100\neffects 100\nfullscreen 1\nfast-speed 2\nhints 1\nfirst-wave-waits 1\npicture-scaling 0\n"},
        {SwitchRow, false, "music 100\neffects 100\nfullscreen 0\nfast-speed 2\nhints 1\nfirst-wave-waits 1\npicture-scaling 0\n"},
        {Key, true, "music 100\neffects 100\nfullscreen 1\nfast-speed 2\nhints 1\nfirst-wave-waits 1\npicture-scaling 0\n"},
        {MusicDown, true, "music 90\neffects 100\nfullscreen 1\nfast-speed 2\nhints 1\nfirst-wave-waits 1\npicture-scaling 0\n"},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        switch (steps[i].step) {
            case Key: switchKey(); break;
            case GearThenFrame:
                click(448.0f, 328.0f);
                ASSERT_EQ(app->screenState, CCGameApp::SCREEN_SETTINGS);
                frame();
                break;
            case SwitchRow: click(150.0f, 10.0f); break;
            case MusicDown: click(49.0f, 170.0f); break;
        }
        EXPECT_EQ(app->fullscreenInForce(), steps[i].fullscreen) << "step " << i;
        EXPECT_EQ(app->settings().fullscreen, steps[i].fullscreen) << "step " << i;
        EXPECT_EQ(stored(), steps[i].file) << "step " << i;
    }
}

// The second click of a double click whose first click changed the screen is not taken by the
// next screen (settings' Back lies where the main menu's Quit is); a double click on one screen
// and two single clicks still count twice.
TEST_F(MenuScreens, TheSecondClickOfADoubleClickNeverActsOnTheNextScreen) {
    app->input->release();
    app->input->create(nullptr, InputDevices::KEYBOARD | InputDevices::MOUSE);
    platform::MouseQueue& queue = platform::mouseQueue();
    // the frame loop's order: the pointer of the last poll, then the screen's update
    auto frames = [this](int n) {
        for (int i = 0; i < n; ++i) {
            app->processInput(0);
            app->update(17);
        }
    };
    auto clickAt = [&](float x, float y, bool repeats) {
        queue.pushPosition(screentest::pixelX(x), screentest::pixelY(y));
        queue.pushButton(true, repeats);
        frames(1);
        queue.pushButton(false);
        frames(2);  // the press is read, then the click acts
    };
    const struct {
        int32_t screen;
        float x, y;
        bool secondRepeats;
        int thirdClicks;  // clicks going on in the same series after the second
        int32_t screenAfter, helpPageAfter;
    } rows[] = {
        {CCGameApp::SCREEN_SETTINGS, 0.0f, -300.0f, true, 0, CCGameApp::SCREEN_MAIN_MENU, 0},
        {CCGameApp::SCREEN_SETTINGS, 0.0f, -300.0f, false, 0, CCGameApp::SCREEN_QUIT, 0},
        {CCGameApp::SCREEN_HELP, 290.0f, 0.0f, true, 0, CCGameApp::SCREEN_HELP, 2},
        // a third click is made on the screen it meets, like any later click
        {CCGameApp::SCREEN_SETTINGS, 0.0f, -300.0f, true, 1, CCGameApp::SCREEN_QUIT, 0},
    };
    for (const auto& r : rows) {
        app->screenState = r.screen;
        app->helpPage = 0;
        frames(1);
        clickAt(r.x, r.y, false);
        clickAt(r.x, r.y, r.secondRepeats);
        for (int i = 0; i < r.thirdClicks; ++i) clickAt(r.x, r.y, true);
        EXPECT_EQ(app->screenState, r.screenAfter) << "screen " << r.screen << ", repeats " << r.secondRepeats;
        EXPECT_EQ(app->helpPage, r.helpPageAfter) << "screen " << r.screen;
    }
}

}  // namespace
