/*
 * Checks that the screen-button list agrees with what clicks do. `enter` sets up one of several
 * places (screens, or play states set by flags), and `listed` copies what `screens::screenButtons`
 * reports for that state. One test clicks the middle of each enabled button and expects some
 * visible effect. The other checks that buttons that do nothing are listed as off and that
 * `screens::buttonAt` does not light them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ScreenFixture.h"
#include "screens/PlayHud.h"
#include "screens/ScreenButtons.h"

namespace {

using screens::ScreenButton;

// `LockedMission` is mission select on mission 3, while `MissionSelect` uses mission 0; `GameOver`
// and `Paused` only set their flags on a fresh level, with no frame run.
enum class Place { MainMenu, MissionSelect, LockedMission, Settings, Help, Play, PauseMenu, GameOver, Paused };

class ScreenButtons : public screentest::ScreenTest {
protected:
    void enter(Place p) {
        switch (p) {
            case Place::MainMenu: show(CCGameApp::SCREEN_MAIN_MENU); break;
            case Place::MissionSelect: show(CCGameApp::SCREEN_MISSION_SELECT); w().currentMission = 0; break;
            case Place::LockedMission: show(CCGameApp::SCREEN_MISSION_SELECT); w().currentMission = 3; break;
            case Place::Settings: show(CCGameApp::SCREEN_SETTINGS); break;
            case Place::Help: show(CCGameApp::SCREEN_HELP); break;
            case Place::Play:
                // on until the next wave may be called
                startPlaying(0);
                // The pointer at (1000, 1000) maps to pixel (1512, -616), outside the 1024 x 768
                // view, so it hovers no button; the loop gives up after 3000 frames.
                for (int k = 0; k < 3000 && !screens::callWaveReady(w()); ++k) frame(1000.0f, 1000.0f);
                break;
            // The menu is opened through `pressMenuButton`, and the frame after it serves the
            // press.
            case Place::PauseMenu: startPlaying(0); frame(); app->pressMenuButton(); frame(); break;
            case Place::GameOver: startPlaying(0); w().gameOver = 1; break;
            case Place::Paused: startPlaying(0); w().paused = 1; break;
        }
    }
    // At most 64 buttons are kept; `n` is the count `screenButtons` wrote into `b`.
    std::vector<ScreenButton> listed() const {
        ScreenButton b[64];
        const int n = screens::screenButtons(*app, b, 64);
        return {b, b + n};
    }

private:
    // One frame with the pointer off the view, so the new screen runs once before its buttons are
    // listed.
    void show(int32_t screen) {
        app->screenState = screen;
        frame(1000.0f, 1000.0f);
    }
};

// A click in the middle of every enabled button the list names is taken by its screen: it
// sounds, switches the sound, or changes the screen. So the list and the clicks agree.
TEST_F(ScreenButtons, EveryEnabledButtonTakesAClickInItsMiddle) {
    for (Place p : {Place::MainMenu, Place::MissionSelect, Place::Settings, Place::Help, Place::Play, Place::PauseMenu}) {
        enter(p);
        const std::vector<ScreenButton> buttons = listed();
        ASSERT_FALSE(buttons.empty()) << static_cast<int>(p);
        for (const ScreenButton& b : buttons) {
            if (!b.enabled) continue;
            // Each button gets a fresh `enter`, because the previous click may have left this
            // place.
            enter(p);
            for (int k = 0; k < 12; ++k) frame(1000.0f, 1000.0f);  // well away from every button
            const int32_t screenBefore = app->screenState;
            const int clicksBefore = uiClicks;
            click((b.left + b.right) / 2.0f, (b.top + b.bottom) / 2.0f);
            // Muting raises no click sound, so its request counts as taken.
            const bool taken = uiClicks > clicksBefore || app->screenState != screenBefore || w().muteRequest == 1;
            EXPECT_TRUE(taken) << "place " << static_cast<int>(p) << ", button " << b.id;
            // Cleared so the next button cannot pass on this one's mute request.
            w().muteRequest = 0;
        }
    }
}

// Buttons that do nothing now are listed as off and never lit under the pointer.
TEST_F(ScreenButtons, ButtonsThatDoNothingNowAreNotLit) {
    struct Case {
        const char* name;
        Place place;
        int id;
        bool enabled;
    };
    const Case cases[] = {
        {"Continue without a saved game", Place::MainMenu, screens::kButtonContinue, false},
        {"New Game", Place::MainMenu, screens::kButtonNewGame, true},
        {"a locked mission's Easy", Place::LockedMission, screens::kButtonEasy, false},
        {"the open mission's Hard", Place::MissionSelect, screens::kButtonHard, true},
        {"the HUD's menu under the Game Over box", Place::GameOver, screens::kButtonHudMenu, false},
        {"the next wave while paused", Place::Paused, screens::kButtonCallWave, false},
        {"the next wave in play", Place::Play, screens::kButtonCallWave, true},
    };
    for (const Case& c : cases) {
        enter(c.place);
        const std::vector<ScreenButton> buttons = listed();
        const ScreenButton* found = nullptr;
        // If an id repeats, the last match is the one checked.
        for (const ScreenButton& b : buttons)
            if (b.id == c.id) found = &b;
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->enabled, c.enabled) << c.name;
        const float x = (found->left + found->right) / 2.0f, y = (found->top + found->bottom) / 2.0f;
        // A disabled button passes when nothing is lit or a different id is lit.
        const int lit = screens::buttonAt(buttons.data(), static_cast<int>(buttons.size()), x, y);
        EXPECT_EQ(lit >= 0 && buttons[lit].id == c.id, c.enabled) << c.name;
    }
}

}  // namespace
