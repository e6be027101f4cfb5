// The menu pilot: what it presses for what the screen shows, and the whole loop in the real
// program, twice through the menus.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CCGameApp.h"
#include "app/autoplay/MenuPilot.h"

namespace {

namespace fs = std::filesystem;
using autoplay::MenuPilot;
using autoplay::PilotButton;
using autoplay::PilotView;

PilotView mainMenu() {
    PilotView v;
    v.screen = CCGameApp::SCREEN_MAIN_MENU;
    return v;
}
PilotView card(int32_t mission, bool open, bool tabs = false) {
    PilotView v;
    v.screen = CCGameApp::SCREEN_MISSION_SELECT;
    v.mission = mission;
    v.cardOpen = open;
    v.tabs = tabs;
    return v;
}
struct Play {
    bool fast = true, paused = false, menuOpen = false, endBox = false;
    long frames = 10;
};
PilotView play(Play p) {
    PilotView v;
    v.screen = CCGameApp::SCREEN_PLAYING;
    v.fast = p.fast;
    v.paused = p.paused;
    v.menuOpen = p.menuOpen;
    v.endBox = p.endBox;
    v.framesInPlay = p.frames;
    return v;
}

struct Step {
    PilotView view;
    PilotButton pressed;
    int done;  // missions counted after the step
};

void walk(MenuPilot& pilot, const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(pilot.step(steps[i].view), steps[i].pressed) << "step " << i;
        EXPECT_EQ(pilot.missionsDone(), steps[i].done) << "step " << i;
    }
}

// Main menu, mission select, play and the end box, twice; locked cards are passed over, the
// difficulties go round, a pause or the pause menu is undone, and after the last mission the
// pilot leaves by Back and Quit.
TEST(MenuPilot, GoesRoundTheMenusMissionAfterMission) {
    MenuPilot pilot(3);
    PilotView loading;
    loading.screen = CCGameApp::SCREEN_LOADING;
    PilotView intro;
    intro.screen = CCGameApp::SCREEN_MISSION_INTRO;
    walk(pilot, {
                    {loading, PilotButton::None, 0},
                    {mainMenu(), PilotButton::NewGame, 0},
                    {card(0, true), PilotButton::Easy, 0},
                    {intro, PilotButton::None, 0},
                    {play({.fast = false}), PilotButton::Speed, 0},
                    {play({}), PilotButton::Play, 0},
                    {play({.endBox = true}), PilotButton::EndOk, 1},
                    {card(0, true), PilotButton::NextCard, 1},
                    {card(1, false), PilotButton::NextCard, 1},
                    {card(2, true), PilotButton::Normal, 1},
                    {play({.paused = true}), PilotButton::Pause, 1},
                    {play({.menuOpen = true}), PilotButton::Resume, 1},
                    {play({.fast = false, .endBox = true}), PilotButton::EndOk, 2},
                    {card(2, true), PilotButton::NextCard, 2},
                    {card(3, true), PilotButton::Hard, 2},
                    {play({.endBox = true}), PilotButton::EndOk, 3},
                    {play({.endBox = true}), PilotButton::EndOk, 3},  // a box still up counts once
                    {card(3, true), PilotButton::Back, 3},
                    {mainMenu(), PilotButton::QuitGame, 3},
                });
    EXPECT_FALSE(pilot.stuck());
}

// Once the campaign tabs show, the round goes on from mission 4 into the frontier and from
// mission 19 into the boards by their tabs, and from mission 59 back to the first campaign;
// inside a campaign the right arrow passes the locked cards (a tab shows its furthest open card).
TEST(MenuPilot, GoesRoundTheThreeCampaignsByTabsAndArrows) {
    MenuPilot pilot(4);
    const PilotView end = play({.endBox = true});
    std::vector<Step> steps = {
        // the round starts at mission 0, wherever the card stands
        {card(2, true, true), PilotButton::NextCard, 0},
        {card(3, true, true), PilotButton::NextCard, 0},
        {card(4, true, true), PilotButton::NextCard, 0},
        {card(0, true, true), PilotButton::Easy, 0},
    };
    steps.push_back({end, PilotButton::EndOk, 1});
    for (int32_t m = 0; m < 4; ++m) steps.push_back({card(m, m == 0, true), PilotButton::NextCard, 1});
    steps.push_back({card(4, false, true), PilotButton::FrontierTab, 1});
    for (int32_t m = 7; m < 19; ++m) steps.push_back({card(m, m == 7, true), PilotButton::NextCard, 1});
    steps.push_back({card(19, false, true), PilotButton::NextCard, 1});
    steps.push_back({card(5, true, true), PilotButton::Normal, 1});
    steps.push_back({end, PilotButton::EndOk, 2});
    steps.push_back({card(5, true, true), PilotButton::NextCard, 2});
    for (int32_t m = 6; m < 19; ++m) steps.push_back({card(m, false, true), PilotButton::NextCard, 2});
    steps.push_back({card(19, false, true), PilotButton::BoardsTab, 2});
    steps.push_back({card(50, true, true), PilotButton::Hard, 2});
    steps.push_back({end, PilotButton::EndOk, 3});
    for (int32_t m = 50; m < 59; ++m) steps.push_back({card(m, m == 50, true), PilotButton::NextCard, 3});
    steps.push_back({card(59, false, true), PilotButton::VeldraTab, 3});
    steps.push_back({card(4, true, true), PilotButton::NextCard, 3});
    steps.push_back({card(0, true, true), PilotButton::Easy, 3});
    walk(pilot, steps);
    EXPECT_FALSE(pilot.stuck());
}

// With a frame budget a mission still in play is left through the pause menu's Quit, which
// leads to the main menu and New game.
TEST(MenuPilot, GivesUpThroughThePauseMenu) {
    MenuPilot pilot(2, 100);
    walk(pilot, {
                    {card(0, true), PilotButton::Easy, 0},
                    {play({.frames = 99}), PilotButton::Play, 0},
                    {play({.frames = 100}), PilotButton::Menu, 0},
                    {play({.menuOpen = true, .frames = 101}), PilotButton::QuitMission, 1},
                    {mainMenu(), PilotButton::NewGame, 1},
                    {card(0, true), PilotButton::NextCard, 1},
                    {card(1, true), PilotButton::Normal, 1},
                    {play({.paused = true, .frames = 300}), PilotButton::Pause, 1},
                    {play({.frames = 300}), PilotButton::Menu, 1},
                    {play({.menuOpen = true, .frames = 301}), PilotButton::QuitMission, 2},
                    {mainMenu(), PilotButton::QuitGame, 2},
                });
}

// Nothing open on mission select: after passing every card the pilot gives up and quits.
TEST(MenuPilot, EveryCardLockedEndsTheRun) {
    MenuPilot pilot(5);
    PilotButton b = PilotButton::NextCard;
    for (int i = 0; i < 1000 && b == PilotButton::NextCard; ++i) b = pilot.step(card(i % 5, false));
    EXPECT_EQ(b, PilotButton::Back);
    EXPECT_TRUE(pilot.stuck());
    EXPECT_EQ(pilot.step(mainMenu()), PilotButton::QuitGame);
    EXPECT_FALSE(pilot.passed());
}

TEST(MenuPilot, MemoryIsFlatWithinTwoMegabytesOrTwoPercent) {
    struct Case {
        long first, peak;
        bool flat;
    };
    const Case cases[] = {
        {100000, 100000, true},  {100000, 102048, true},  {100000, 102049, false},
        {500000, 510000, true},  {500000, 510001, false}, {100000, 90000, true},
        {100000, -1, true},      // one reading only
        {-1, 100000, false},     // no reading after the first mission
    };
    for (const Case& c : cases) EXPECT_EQ(MenuPilot::flat(c.first, c.peak), c.flat) << c.first << " " << c.peak;
    EXPECT_GT(MenuPilot::residentKb(), 0);
}

// The real program, headless: two missions through the menus, each left after 300 frames in
// play; the unlock file opens every mission. Each mission gets a line, the memory is read
// after both and judged, and the game ends by the main menu's Quit.
TEST(MenuPilot, TheProgramPlaysTwoMissionsThroughTheMenus) {
    const fs::path dir = fs::temp_directory_path() / ("bh_soak_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "savecompletedleveldatapack_1") << "59\n";
    const ProgramRun run = runCommand("cd '" + dir.string() + "' && BRINKHOLD_SOAK_GIVE_UP=300 '" BH_GAME_EXE
                                      "' --headless --soak 2 2>&1");
    fs::remove_all(dir);
    // two missions are too few to judge the memory by: the status only has to agree with the verdict
    const bool flat = run.output.find("soak: memory flat") != std::string::npos;
    ASSERT_EQ(run.status, flat ? 0 : 1) << run.output;
    const std::vector<std::string> expected = {
        "soak: 1/2: mission 0, difficulty 0: still playing", "soak: RSS after mission 1: ",
        "soak: 2/2: mission 1, difficulty 1: still playing", "soak: RSS after mission 2: ",
        "soak: memory ",
    };
    size_t at = 0;
    for (const std::string& line : expected) {
        at = run.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << "no '" << line << "' in order in:\n" << run.output;
    }
}

}  // namespace
