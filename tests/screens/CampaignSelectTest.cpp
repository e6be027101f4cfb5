// Mission select with its three campaigns: tabs and arrows, what shows before the first
// campaign is won, and a won mission's medal.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "ScreenFixture.h"
#include "app/StateDump.h"
#include "graphics/GLRenderer.h"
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

}  // namespace
