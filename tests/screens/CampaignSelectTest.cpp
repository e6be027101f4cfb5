// Mission select with its three campaigns: tabs and arrows, what shows before the first
// campaign is won, and a won mission's medal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "ScreenFixture.h"
#include "app/StateDump.h"
#include "graphics/GLRenderer.h"
#include "save/Campaigns.h"
#include "save/Progress.h"
#include "save/SaveFiles.h"
#include "screens/CampaignSelect.h"
#include "screens/Shortcuts.h"

namespace {

class CampaignSelect : public screentest::ScreenTest {
protected:
    static constexpr float kLeftArrowX = -390.0f, kRightArrowX = 390.0f, kButtonsY = -300.0f;

    void newGame() {
        click(0.0f, 100.0f);
        ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT);
    }
    void clickTab(int campaign) {
        const campaignselect::Zone z = campaignselect::tabZone(campaign);
        click(z.centreX, z.centreY);
    }
    // The quads of one drawing of the screen.
    int quadsDrawn() {
        app->draw();
        return GLRenderer::instance()->counters().quads;
    }
    nlohmann::json screen() { return nlohmann::json::parse(dumpState(*app))["screen"]; }
    static std::string progressText() {
        std::ifstream f(savefiles::kProgressFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

// The first campaign won, missions 5..7 and 50 won: the tabs switch to each campaign's
// furthest open mission, the arrows go round inside the campaign shown.
TEST_F(CampaignSelect, TabsAndArrowsShowTheMissionsOfEachCampaign) {
    ASSERT_TRUE(writeCompleted(5));
    std::ofstream("progress.txt") << "best 5 0 20 10\nbest 6 0 20 10\nbest 7 1 3 10\nbest 50 2 1 10\n";
    newGame();
    enum Press { Left, Right, Veldra, Frontier, Boards };
    struct Step {
        Press press;
        int32_t shown;
    };
    const Step steps[] = {
        {Right, 1},    {Left, 0},     {Left, 4},      {Right, 0},     {Frontier, 8}, {Right, 9},
        {Frontier, 9}, {Left, 8},     {Left, 7},      {Left, 6},      {Left, 5},     {Left, 19},
        {Right, 5},    {Boards, 51},  {Right, 52},    {Right, 53},    {Left, 52},    {Left, 51},
        {Left, 50},    {Left, 59},    {Right, 50},    {Veldra, 4},    {Right, 0},    {Boards, 51},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        switch (s.press) {
            case Left: click(kLeftArrowX, 0.0f); break;
            case Right: click(kRightArrowX, 0.0f); break;
            case Veldra: clickTab(0); break;
            case Frontier: clickTab(1); break;
            case Boards: clickTab(2); break;
        }
        EXPECT_EQ(w().currentMission, s.shown) << "step " << i;
    }
    EXPECT_EQ(uiClicks, 1 + static_cast<int>(std::size(steps))) << "New game, then every press clicks";

    // the furthest open card of the boards takes a difficulty; the one after it is locked
    EXPECT_EQ(screen()["campaign"], 2);
    EXPECT_EQ(screen()["missionLocked"], false);
    click(kRightArrowX, 0.0f);
    ASSERT_EQ(w().currentMission, 52);
    EXPECT_EQ(screen()["missionLocked"], true);
    click(100.0f, kButtonsY);
    EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT) << "a locked card starts nothing";
    click(kLeftArrowX, 0.0f);
    click(100.0f, kButtonsY);
    EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_INTRO);
    EXPECT_EQ(w().currentMission, 51);
    EXPECT_EQ(w().difficulty, 1);
}

// Until the first campaign is won mission select is the five-mission screen: the wins kept in
// the progress file draw nothing and the tabs' places do nothing; from the win on, the tabs,
// names, medals and totals show.
TEST_F(CampaignSelect, NothingNewShowsBeforeTheFirstCampaignIsWon) {
    ASSERT_TRUE(writeCompleted(4));
    newGame();
    const int plain = quadsDrawn();
    const nlohmann::json plainScreen = screen();

    std::ofstream("progress.txt") << "best 0 0 20 10\nbest 1 1 5 10\nbest 2 2 20 10\nbest 3 0 1 10\nbest 5 0 1 10\n";
    click(-300.0f, kButtonsY);  // Back, then New game reads the files again
    newGame();
    EXPECT_EQ(quadsDrawn(), plain);
    EXPECT_EQ(screen(), plainScreen) << "no campaign, no medals in the state either";
    for (int c = 0; c < 3; ++c) {
        clickTab(c);
        EXPECT_EQ(w().currentMission, 0);
    }
    for (int k = 0; k < 5; ++k) click(kRightArrowX, 0.0f);
    EXPECT_EQ(w().currentMission, 0) << "the arrows go round missions 0..4";

    ASSERT_TRUE(writeCompleted(5));
    click(-300.0f, kButtonsY);
    newGame();
    EXPECT_GT(quadsDrawn(), plain);
    const nlohmann::json s = screen();
    EXPECT_EQ(s["campaign"], 0);
    EXPECT_EQ(s["medals"], nlohmann::json::array({3, 0, 0}));
    EXPECT_EQ(s["medalsWon"], 5);
    clickTab(1);
    EXPECT_EQ(w().currentMission, 6) << "mission 5 won: 6 is the furthest open";
}

// A won mission goes into the progress file at once, with its lives and its game time at
// normal speed; its medal then shows on its card. A loss records nothing.
TEST_F(CampaignSelect, AWinIsRecordedOnceAndItsMedalShows) {
    ASSERT_TRUE(writeCompleted(5));
    app->readProgress();
    w().unlockedMission = 5;
    startPlaying(3);
    w().difficulty = 2;
    for (int f = 0; f < 100; ++f) frame();
    key(shortcuts::kSpeed);
    for (int f = 1; f < 100; ++f) frame();
    w().lives = 7;  // of 20
    w().levelWon = 1;
    frame();
    const std::string written = progressText();
    EXPECT_NE(written.find("\nbest 3 2 7 5.1\n"), std::string::npos)
        << "100 frames of 17 ms, then 100 at double speed:\n" << written;
    w().lives = 6;
    frame();
    EXPECT_EQ(progressText(), written) << "recorded once";
    click(2.0f, -52.0f);  // OK
    ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT);
    EXPECT_EQ(screen()["medals"], nlohmann::json::array({0, 0, 1}));

    startPlaying(8);
    w().lives = 0;
    w().gameOver = 1;
    w().levelWon = 1;  // the last life went as the last wave cleared
    frame();
    EXPECT_EQ(progressText(), written);
}

// After a mission of the frontier or the boards, won, lost or left through Quit and a new
// game, mission select opens on that mission's card in its campaign (a win with its medal).
TEST_F(CampaignSelect, AfterAMissionTheCardStaysOnTheMissionJustPlayed) {
    ASSERT_TRUE(writeCompleted(5));
    {
        std::ofstream progress("progress.txt");
        for (int m : {5, 6, 7, 8, 9, 10, 11, 50, 51}) progress << "best " << m << " 0 20 10\n";
    }
    enum End { Won, Lost, QuitThenNewGame };
    const struct {
        int32_t mission;
        End end;
    } rows[] = {{12, Lost}, {52, Lost}, {12, QuitThenNewGame}, {52, QuitThenNewGame}, {12, Won}, {52, Won}};
    for (const auto& r : rows) {
        const std::string what = "mission " + std::to_string(r.mission) + ", end " + std::to_string(r.end);
        newGame();
        startPlaying(r.mission);
        w().difficulty = 1;
        frame();
        switch (r.end) {
            case Won: w().levelWon = 1; frame(); click(2.0f, -52.0f); break;
            case Lost: w().gameOver = 1; frame(); click(2.0f, -52.0f); break;
            case QuitThenNewGame:
                key(shortcuts::kEscape);
                click(0.0f, -55.0f);
                ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MAIN_MENU) << what;
                newGame();
                break;
        }
        ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT) << what;
        EXPECT_EQ(w().currentMission, r.mission) << what;
        const nlohmann::json shown = screen();
        EXPECT_EQ(shown["campaign"], campaigns::of(r.mission)) << what;
        EXPECT_EQ(shown["medals"][1] != 0, r.end == Won) << what << ": " << shown.dump();
        click(-300.0f, kButtonsY);  // Back
        ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MAIN_MENU) << what;
    }
}

// A mission started from the command line records its win only when the player could have
// started it from mission select: a locked one leaves the progress and the unlock file alone.
TEST_F(CampaignSelect, OnlyAMissionThePlayerCouldStartRecordsItsWin) {
    const struct {
        int32_t unlockValue, mission;
        bool recorded;
        int32_t unlockAfter;
    } rows[] = {
        {0, 0, true, 1},   // the first mission is always open
        {0, 3, false, 0},  // not yet opened
        {0, 12, false, 0}, // the frontier is closed
        {5, 5, true, 5},   // open; a frontier win never moves the unlock value
        {5, 6, false, 5},  // mission 5 not won
    };
    for (const auto& r : rows) {
        const std::string what = "unlock " + std::to_string(r.unlockValue) + ", mission " + std::to_string(r.mission);
        std::filesystem::remove(savefiles::kProgressFile);
        ASSERT_TRUE(writeCompleted(r.unlockValue));
        // as the loading screen starts the mission of --mission
        app->readProgress();
        w().unlockedMission = readCompleted();
        startPlaying(r.mission);
        frame();
        w().levelWon = 1;
        frame();
        click(2.0f, -52.0f);  // OK
        ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT) << what;
        EXPECT_EQ(std::filesystem::exists(savefiles::kProgressFile), r.recorded) << what;
        EXPECT_EQ(readCompleted(), r.unlockAfter) << what;
        app->screenState = CCGameApp::SCREEN_MAIN_MENU;
    }
}

// A locked card names the mission that opens it as that mission's card names it: "Mission N"
// while the first campaign is all there is, its name once the campaigns show.
TEST_F(CampaignSelect, ALockedCardSaysWhichWinOpensIt) {
    const struct {
        int32_t unlockValue, mission;
        const char* line;
    } rows[] = {
        {0, 1, "Win Mission 1 to open"},
        {2, 4, "Win Mission 4 to open"},
        {5, 6, "Win Ashfall to open"},
        {4, 50, "Win Mission 5 to open"},
        {5, 53, "Win Highland Court to open"},
        {5, 0, ""},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(writeCompleted(r.unlockValue));
        app->screenState = CCGameApp::SCREEN_MAIN_MENU;
        newGame();
        w().currentMission = r.mission;
        EXPECT_EQ(campaignselect::lockedLine(*app, r.mission), r.line) << r.mission;
        EXPECT_EQ(screen()["missionLocked"], r.mission != 0) << r.mission;
    }
}

}  // namespace
