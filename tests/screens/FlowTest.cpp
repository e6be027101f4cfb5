#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/waves/WaveDirector.h"
#include "save/Progress.h"
#include "save/Settings.h"
#include "save/SaveFiles.h"
#include "screens/PlayHud.h"
#include "screens/ResultBox.h"
#include "screens/Shortcuts.h"

namespace {

using Choice = CCGameApp::ResultChoice;

// The first wave waiting for the player, and the boxes that end a mission.
class Flow : public screentest::ScreenTest {
protected:
    int32_t walkersOut() const {
        int32_t n = 0;
        for (const CCEnemy_0* e : app->world->enemyList->activeEnemies) n += e->active == 1 && e->kind < 200;
        return n;
    }
    // The centre of the box's button that does `choice`; false when the box has none.
    bool buttonOf(Choice choice, float& x, float& y) {
        screens::ResultButton buttons[3];
        const int n = screens::resultButtons(*app, buttons);
        for (int i = 0; i < n; ++i) {
            if (buttons[i].choice != choice) continue;
            x = (buttons[i].face.x1 + buttons[i].face.x2) * 0.5f;
            y = (buttons[i].face.y1 + buttons[i].face.y2) * 0.5f;
            return true;
        }
        return false;
    }
};

// Only a player's own run with the setting on holds the first wave back; a continued game
// past the first wave goes on at once. While it waits the next-wave button is lit, and N
// starts the wave at once (its opening pause skipped) paying nothing.
TEST_F(Flow, TheFirstWaveWaitsInAPlayersOwnRunUntilStarted) {
    struct Case {
        const char* what;
        bool playersRun;
        bool setting;
        int32_t continuedWave;  // 0: a new mission
        bool waits;
    };
    const Case cases[] = {
        {"player's run", true, true, 0, true},
        {"player's run, setting off", true, false, 0, false},
        {"scripted run", false, true, 0, false},
        {"continued at wave 1", true, true, 1, true},
        {"continued at wave 3", true, true, 3, false},
    };
    for (const Case& c : cases) {
        app->setPlayersOwnRun(c.playersRun);
        Settings s;
        s.firstWaveWaits = c.setting;
        app->setSettings(s);
        startPlaying(0);
        if (c.continuedWave > 0) {
            // as the intro starts a loaded game
            w().currentWave = c.continuedWave;
            w().resumeSavedGame = 1;
            app->resetLevel();
        }
        const int32_t wave = w().currentWave;
        for (int i = 0; i < 600; ++i) frame();  // ten seconds: past any opening pause
        EXPECT_EQ(walkersOut() == 0, c.waits) << c.what;
        EXPECT_EQ(app->firstWaveWaiting(), c.waits) << c.what;
        if (!c.waits) continue;
        EXPECT_EQ(screens::callWaveButton(w()), w().callWaveImages[0]) << c.what << ": lit as Start";
        const int32_t money = w().money;
        key(shortcuts::kNextWave);
        EXPECT_FALSE(app->firstWaveWaiting()) << c.what;
        EXPECT_EQ(w().money, money) << c.what << ": no bonus";
        EXPECT_EQ(w().currentWave, wave) << c.what;
        EXPECT_EQ(w().waveDirector->state, 2) << c.what << ": releasing its first group";
        for (int i = 0; i < 120 && walkersOut() == 0; ++i) frame();
        EXPECT_GT(walkersOut(), 0) << c.what;
    }
}

// The settings screen's row switches the wait, keeps it in the file, and the next mission
// start follows it.
TEST_F(Flow, TheSettingsRowSwitchesTheWaitAndKeepsIt) {
    app->setPlayersOwnRun(true);
    app->setSettingsPath(savefiles::kSettingsFile);
    for (const bool on : {false, true}) {
        app->screenState = CCGameApp::SCREEN_SETTINGS;
        frame();
        click(150.0f, -230.0f);  // the switch of "First wave waits"
        EXPECT_EQ(app->settings().firstWaveWaits, on);
        EXPECT_EQ(Settings::read(savefiles::kSettingsFile).firstWaveWaits, on);
        startPlaying(0);
        EXPECT_EQ(app->firstWaveWaiting(), on);
    }
}

// Each button does what it says; Enter takes the first. Retry begins the mission afresh with
// its money and lives; Next mission opens the next one on the same difficulty; Missions leads
// to mission select as the old OK did.
TEST_F(Flow, TheResultBoxesButtonsLeadWhereTheySay) {
    struct Case {
        const char* what;
        bool won;
        Choice choice;
        bool byEnter;
        int32_t screen;
        int32_t mission;  // in play or on the card afterwards
    };
    const Case cases[] = {
        {"win, Next mission", true, Choice::NextMission, false, CCGameApp::SCREEN_MISSION_INTRO, 2},
        {"win, Enter", true, Choice::NextMission, true, CCGameApp::SCREEN_MISSION_INTRO, 2},
        {"win, Retry", true, Choice::Retry, false, CCGameApp::SCREEN_PLAYING, 1},
        {"win, Missions", true, Choice::Missions, false, CCGameApp::SCREEN_MISSION_SELECT, 1},
        {"loss, Retry", false, Choice::Retry, false, CCGameApp::SCREEN_PLAYING, 1},
        {"loss, Enter", false, Choice::Retry, true, CCGameApp::SCREEN_PLAYING, 1},
        {"loss, Missions", false, Choice::Missions, false, CCGameApp::SCREEN_MISSION_SELECT, 1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(writeCompleted(1));
        startPlaying(1);
        w().unlockedMission = 1;
        w().difficulty = 2;
        w().currentWave = 7;
        w().money = 999;
        if (c.won) {
            w().lives = 5;
            w().levelWon = 1;
        } else {
            w().lives = 0;
        }
        frame();
        float x = 0.0f, y = 0.0f;
        ASSERT_TRUE(buttonOf(c.choice, x, y)) << c.what;
        if (c.byEnter)
            key(shortcuts::kConfirm);
        else
            click(x, y);
        EXPECT_EQ(app->screenState, c.screen) << c.what;
        EXPECT_EQ(w().currentMission, c.mission) << c.what;
        EXPECT_EQ(w().levelWon, 0) << c.what;
        EXPECT_EQ(w().gameOver, 0) << c.what;
        EXPECT_EQ(w().unlockedMission, c.won ? 2 : 1) << c.what << ": a win opens the next mission";
        if (c.screen == CCGameApp::SCREEN_PLAYING) {
            EXPECT_EQ(w().money, w().startMoney[1]) << c.what;
            EXPECT_EQ(w().lives, w().startLives[1]) << c.what;
            EXPECT_EQ(w().currentWave, 1) << c.what;
        }
        if (c.screen == CCGameApp::SCREEN_MISSION_INTRO) {
            EXPECT_EQ(w().difficulty, 2) << c.what;
            for (int i = 0; i < 70 && app->screenState != CCGameApp::SCREEN_PLAYING; ++i) frame();
            EXPECT_EQ(w().lives, w().startLives[2]) << c.what;
        }
    }
}

// Next mission shows only when the win opens one: not after a campaign's last mission nor for
// a mission the player had not opened (started from the command line).
TEST_F(Flow, NextMissionShowsOnlyWhenTheWinOpensIt) {
    struct Case {
        int32_t mission;
        int32_t stored;
        int32_t next;
    };
    const Case cases[] = {{0, 0, 1}, {3, 3, 4}, {4, 4, 5}, {3, 1, -1}, {59, 1, -1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(writeCompleted(c.stored));
        startPlaying(c.mission);
        w().unlockedMission = c.stored;
        w().levelWon = 1;
        frame();
        EXPECT_EQ(app->nextMissionAfterWin(), c.next) << "mission " << c.mission;
        float x = 0.0f, y = 0.0f;
        EXPECT_EQ(buttonOf(Choice::NextMission, x, y), c.next >= 0) << "mission " << c.mission;
    }
}

}  // namespace
