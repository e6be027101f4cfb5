#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "game/effects/CCRewardList.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/waves/WaveDirector.h"
#include "save/SaveFiles.h"
#include "screens/LossFeedback.h"
#include "screens/PlayHud.h"
#include "screens/Shortcuts.h"

namespace {

using PlayScreen = screentest::ScreenTest;

// Points inside the HUD buttons.
constexpr float kBarY = 349.0f;
constexpr float kPauseX = -302.0f, kSpeedX = -252.0f, kMenuX = -353.0f;

// Fast mode as the enemy list and the wave director see it.
bool everythingFast(const CCGameWorld& w) {
    return w.enemyList->pool.front()->speedFactor == 2.0f &&
           w.waveDirector->durations[1] == w.waveDirector->baseDurations[1] / 2.0f;
}
bool everythingNormal(const CCGameWorld& w) {
    return w.enemyList->pool.front()->speedFactor == 1.0f &&
           w.waveDirector->durations[1] == w.waveDirector->baseDurations[1];
}

TEST_F(PlayScreen, ThePauseButtonTogglesAndItsIconAlternates) {
    startPlaying();
    CCImage* const stop = w().hudButtonImages[3];
    CCImage* const resume = w().hudButtonImages[0];
    ASSERT_NE(stop, resume);
    EXPECT_EQ(screens::hudButtons(w()).pause, stop);

    click(kPauseX, kBarY);
    EXPECT_EQ(w().paused, 1);
    EXPECT_EQ(w().uiClickSound, 1);
    EXPECT_EQ(screens::hudButtons(w()).pause, resume);

    click(kPauseX, kBarY);
    EXPECT_EQ(w().paused, 0) << "a click while paused resumes play";
    EXPECT_EQ(screens::hudButtons(w()).pause, stop);
}

TEST_F(PlayScreen, OpeningThePauseMenuInFastModeReturnsEverythingToNormalSpeed) {
    startPlaying();
    click(kSpeedX, kBarY);
    ASSERT_EQ(w().doubleSpeed, 1);
    ASSERT_TRUE(everythingFast(w()));
    EXPECT_EQ(screens::hudButtons(w()).speed, w().hudButtonImages[2]);

    click(kMenuX, kBarY);
    EXPECT_EQ(w().pauseMenuOpen, 1);
    EXPECT_EQ(w().doubleSpeed, 0);
    EXPECT_EQ(w().normalSpeedRequest, 0) << "served in the same frame, before the menu shows";
    EXPECT_TRUE(everythingNormal(w()));
}

TEST_F(PlayScreen, LivesOutInFastModeEndsFastModeAndEveryGameOverIsHeard) {
    startPlaying();
    for (int game = 0; game < 2; ++game) {
        click(kSpeedX, kBarY);
        ASSERT_TRUE(everythingFast(w()));
        w().lives = 0;
        frame();
        EXPECT_EQ(w().gameOver, 1);
        EXPECT_EQ(w().gameOverSound, 1) << "game " << game;
        EXPECT_EQ(w().doubleSpeed, 0);
        EXPECT_EQ(w().normalSpeedRequest, 1) << "served by the next frame";
        EXPECT_TRUE(everythingFast(w()));
        frame();
        EXPECT_EQ(w().gameOverSound, 0) << "raised once per Game Over";
        EXPECT_TRUE(everythingNormal(w()));

        click(0.0f, 0.0f);  // OK
        EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT);
        EXPECT_EQ(w().gameOver, 0);
        // the next mission goes through its intro
        app->screenState = CCGameApp::SCREEN_MISSION_INTRO;
        for (int f = 0; f < 70 && app->screenState != CCGameApp::SCREEN_PLAYING; ++f) frame();
        ASSERT_EQ(app->screenState, CCGameApp::SCREEN_PLAYING);
    }
}

TEST_F(PlayScreen, EachPauseMenuButtonTakesOnlyItsOwnClick) {
    struct Case {
        const char* name;
        float x, y;
        bool menuOpen;
        bool restarted;
        int32_t screen;
    };
    const Case cases[] = {
        {"Resume", 0.0f, 50.0f, false, false, CCGameApp::SCREEN_PLAYING},
        {"Restart", 0.0f, 0.0f, false, true, CCGameApp::SCREEN_PLAYING},
        {"Quit", 0.0f, -55.0f, false, true, CCGameApp::SCREEN_MAIN_MENU},
        {"beside", 100.0f, 50.0f, true, false, CCGameApp::SCREEN_PLAYING},
        {"between", 0.0f, 24.0f, true, false, CCGameApp::SCREEN_PLAYING},
    };
    for (const Case& c : cases) {
        startPlaying();
        click(kMenuX, kBarY);
        ASSERT_EQ(w().pauseMenuOpen, 1);
        w().money = 12345;
        click(c.x, c.y);
        EXPECT_EQ(w().musicStopRequest, c.screen == CCGameApp::SCREEN_MAIN_MENU ? 1 : 0) << c.name;
        if (app->screenState == CCGameApp::SCREEN_PLAYING) frame(0.0f, 50.0f);  // onto Resume, no press
        EXPECT_EQ(w().pauseMenuOpen, c.menuOpen ? 1 : 0) << c.name;
        EXPECT_EQ(w().money != 12345, c.restarted) << c.name;
        EXPECT_EQ(app->screenState, c.screen) << c.name;
        app->screenState = CCGameApp::SCREEN_PLAYING;
    }
}

TEST_F(PlayScreen, ThePressGoesToAnOpenMenuElseAnEnemyElseTheSites) {
    startPlaying(0);
    CCActiveTowerList& sites = *w().towerListOf(0);
    const BuildSite* stone = nullptr;
    const BuildSite* free = nullptr;
    for (const BuildSite* s : sites.sites()) {
        if (s->stoneKind != 0 && !stone) stone = s;
        if (s->stoneKind == 0 && !free) free = s;
    }
    ASSERT_TRUE(stone && free) << "mission 0 has covered and free sites";

    // a press on a stone selects it and does not reach the sites
    frame(stone->centreX, stone->centreY, true);
    frame(stone->centreX, stone->centreY);
    ASSERT_NE(w().enemyList->selected, nullptr);
    EXPECT_EQ(w().enemyList->selected->kind, stone->stoneKind);
    EXPECT_EQ(sites.menuState, 0);
    EXPECT_EQ(w().tower2ListOf(0)->menuState, 0);

    // a press on a free site opens its build menu
    frame(free->centreX, free->centreY, true);
    EXPECT_EQ(sites.menuState, 1);
    EXPECT_EQ(sites.selectedSite, free);
    frame(free->centreX, free->centreY);

    // with the menu open, a press on the stone is the menu's, not the enemy list's
    w().enemyList->selected = nullptr;
    frame(stone->centreX, stone->centreY, true);
    EXPECT_EQ(w().enemyList->selected, nullptr);
}

TEST_F(PlayScreen, TheGameOverZoneReachesUpWhileTheWinZoneStopsBelowTheMiddle) {
    struct Case {
        bool lost;
        float y;
        bool left;
    };
    const Case cases[] = {
        {true, 18.0f, true}, {true, -84.0f, true}, {true, 19.0f, false},
        {false, -20.0f, true}, {false, -19.0f, false}, {false, 0.0f, false},
    };
    for (const Case& c : cases) {
        startPlaying();
        if (c.lost)
            w().lives = 0;
        else
            w().levelWon = 1;
        frame();
        click(0.0f, c.y);
        EXPECT_EQ(app->screenState == CCGameApp::SCREEN_MISSION_SELECT, c.left)
            << (c.lost ? "Game Over" : "win") << " box, y = " << c.y;
    }
}

// While an end box shows, neither the menu button nor Escape opens the pause menu, whose
// buttons would lie hidden under the box's OK; a level start closes a menu left open.
TEST_F(PlayScreen, TheEndBoxesKeepThePauseMenuShut) {
    struct Case {
        bool lost;
        bool byKey;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        const char* what = c.lost ? (c.byKey ? "Game Over, Escape" : "Game Over, menu button")
                                  : (c.byKey ? "win, Escape" : "win, menu button");
        ASSERT_TRUE(writeCompleted(0));
        startPlaying(0);
        w().unlockedMission = 0;
        if (c.lost)
            w().lives = 0;
        else
            w().levelWon = 1;
        frame();
        if (c.byKey)
            key(shortcuts::kEscape);
        else
            click(kMenuX, kBarY);
        EXPECT_EQ(w().pauseMenuOpen, 0) << what;
        click(0.0f, -60.0f);  // the box's OK, where the menu's Quit lies
        EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT) << what;
        EXPECT_EQ(w().unlockedMission, c.lost ? 0 : 1) << what;
    }
    w().pauseMenuOpen = 1;
    app->resetLevel();
    EXPECT_EQ(w().pauseMenuOpen, 0) << "a level start closes the pause menu";
}

// The last life lost in the frame the field clears: no wave ends and nothing is saved, the
// Game Over takes it alone, and lives stop at 0 however many walkers got out.
TEST_F(PlayScreen, TheLastLifeLostAsTheFieldClearsIsALossAtZeroLives) {
    for (const bool lastWave : {false, true}) {
        std::filesystem::remove(savefiles::kGameFile);
        startPlaying(0);
        const int32_t wave = lastWave ? w().waveCount : 5;
        w().currentWave = wave;
        w().waveDirector->state = WaveDirector::kWaitingForClearField;
        w().lives = 1;
        for (int i = 0; i < 2; ++i) {  // two walkers go out in the same frame
            w().enemyList->spawn(0, 1);
            w().enemyList->activeEnemies.back()->active = 0;
        }
        frame();
        EXPECT_EQ(w().lives, 0) << "last wave " << lastWave;
        EXPECT_EQ(w().currentWave, wave) << "last wave " << lastWave;
        EXPECT_FALSE(hasSavedGame()) << "last wave " << lastWave;
        frame();
        EXPECT_EQ(w().gameOver, 1) << "last wave " << lastWave;
        EXPECT_EQ(w().levelWon, 0) << "last wave " << lastWave;
        EXPECT_EQ(w().levelWonSound, 0) << "last wave " << lastWave;
    }
}

// A restart starts the mission afresh: the bonuses still waiting on the board and a walker
// at the exit belong to the game that ended, and none of them pays, costs or sounds.
TEST_F(PlayScreen, ARestartStartsWithTheMissionsMoneyAndLivesAndNoSoundOfTheOldGame) {
    startPlaying(0);
    click(kMenuX, kBarY);
    ASSERT_EQ(w().pauseMenuOpen, 1);
    w().rewardList->spawn(0, 0.0f, 0.0f);
    w().rewardList->spawn(1, 40.0f, 0.0f);
    w().rewardList->update(0.5f);
    // mission 0's road ends with a run along +x to (348, -220)
    w().enemyList->spawn(0, 1);
    CCEnemy_0* out = w().enemyList->activeEnemies.back();
    out->lifeTime = 1.0f;
    out->waypointIndex = 13;
    out->x = 347.9f;
    out->y = -220.0f;
    w().money = 77;
    w().lives = 3;
    click(0.0f, 0.0f);  // Restart
    ASSERT_EQ(w().pauseMenuOpen, 0);
    EXPECT_EQ(w().money, w().startMoney[0]);
    EXPECT_EQ(w().lives, w().startLives[0]);
    EXPECT_EQ(w().rewardSound, 0);
    EXPECT_EQ(w().enemyEscapeSound, 0);
}

// A mission started with fewer lives than the last one ended with shows no lost life: the
// Lives flash and the exit marker start afresh at every level start, through the intro.
TEST_F(PlayScreen, AMissionWithFewerLivesThanTheLastShowsNoLossAtItsStart) {
    auto playThroughIntro = [this](int32_t mission) {
        w().currentMission = mission;
        w().resumeSavedGame = 0;
        app->screenState = CCGameApp::SCREEN_MISSION_INTRO;
        for (int i = 0; i < 120 && app->screenState != CCGameApp::SCREEN_PLAYING; ++i) frame();
        ASSERT_EQ(app->screenState, CCGameApp::SCREEN_PLAYING);
        frame();
    };
    playThroughIntro(55);
    ASSERT_GT(w().lives, w().startLives[0]) << "the board starts with more lives";
    playThroughIntro(0);
    EXPECT_EQ(w().lives, w().startLives[0]);
    EXPECT_EQ(lossfeedback::livesFlash(lossfeedback::playState()), 0.0f);
    EXPECT_EQ(lossfeedback::exitScale(lossfeedback::playState()), 1.0f);
}

// The speed button and its key in one frame cancel out: every list stays at the speed the
// button shows, from either speed.
TEST_F(PlayScreen, TheSpeedButtonAndItsKeyInOneFrameCancelOut) {
    startPlaying();
    for (const bool fast : {false, true}) {
        if (fast) click(kSpeedX, kBarY);
        ASSERT_EQ(w().doubleSpeed, fast ? 1 : 0);
        frame(kSpeedX, kBarY, true);
        app->press(shortcuts::kSpeed);
        frame(kSpeedX, kBarY);
        EXPECT_EQ(w().doubleSpeed, fast ? 1 : 0) << "fast " << fast;
        EXPECT_TRUE(fast ? everythingFast(w()) : everythingNormal(w())) << "fast " << fast;
        frame();
        EXPECT_TRUE(fast ? everythingFast(w()) : everythingNormal(w())) << "fast " << fast;
    }
}

TEST_F(PlayScreen, WinningTheHighestOpenMissionUnlocksTheNextOnly) {
    struct Case {
        int32_t mission;
        int32_t stored;
        int32_t unlocked;
    };
    const Case cases[] = {{0, 0, 1}, {2, 2, 3}, {1, 3, 3}, {4, 4, 5}, {53, 2, 2}};
    for (const Case& c : cases) {
        ASSERT_TRUE(writeCompleted(c.stored));
        startPlaying(c.mission);
        w().unlockedMission = c.stored;
        w().levelWon = 1;
        click(0.0f, -40.0f);
        EXPECT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT);
        EXPECT_EQ(w().unlockedMission, c.unlocked) << "mission " << c.mission;
        EXPECT_EQ(readCompleted(), c.unlocked);
    }
}

TEST_F(PlayScreen, AWinRemovesTheSavedGameALossKeepsItAndTheMenuSaysWhichIsWhich) {
    struct Case {
        bool won;
        bool saveKept;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        startPlaying(1);
        w().currentWave = w().waveCount;
        ASSERT_TRUE(saveGame(w()));  // the last wave's save
        if (c.won) {
            // the last wave's field is clear
            w().enemyList->clear();
            w().enemyList->update(1.0f);
            w().waveDirector->state = WaveDirector::kWaitingForClearField;
        } else {
            w().lives = 0;
        }
        frame();
        ASSERT_EQ(c.won ? w().levelWon : w().gameOver, 1);
        EXPECT_EQ(hasSavedGame(), c.saveKept) << (c.won ? "won" : "lost");
        click(0.0f, -60.0f);  // OK
        ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT);
        click(-300.0f, -300.0f);  // Back
        ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MAIN_MENU);
        EXPECT_EQ(app->continueOffered(), c.saveKept) << (c.won ? "won" : "lost");
    }
}

TEST_F(PlayScreen, MissionSelectAfterAMissionBeyondTheListShowsAMissionOfTheList) {
    ASSERT_TRUE(writeCompleted(2));
    // through the Game Over box
    startPlaying(55);
    w().unlockedMission = 2;
    w().lives = 0;
    frame();
    click(0.0f, -60.0f);
    ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT);
    EXPECT_EQ(w().currentMission, 2) << "the furthest mission the player may start";
    // through the pause menu's Quit and New game
    startPlaying(55);
    click(kMenuX, kBarY);
    click(0.0f, -55.0f);
    ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MAIN_MENU);
    click(0.0f, 100.0f);
    ASSERT_EQ(app->screenState, CCGameApp::SCREEN_MISSION_SELECT);
    EXPECT_EQ(w().currentMission, 2);
    EXPECT_GE(w().unlockedMission, w().currentMission) << "not a locked card";
}

}  // namespace
