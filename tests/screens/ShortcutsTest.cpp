#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "screens/Shortcuts.h"

namespace {

using Shortcuts = screentest::ScreenTest;

// What a button or its key may change, read right after the frame that served it, and the
// click sounds raised on the way.
struct Outcome {
    int32_t screen, paused, doubleSpeed, pauseMenuOpen, muteRequest, unmuteRequest, uiClicks;
    int32_t helpPage;
    bool operator==(const Outcome&) const = default;
};

Outcome outcome(const CCGameApp& app, int uiClicks) {
    const CCGameWorld& w = *app.world;
    return {app.screenState, w.paused, w.doubleSpeed, w.pauseMenuOpen, w.muteRequest, w.unmuteRequest,
            uiClicks, app.helpPage};
}

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "{screen " << o.screen << " paused " << o.paused << " fast " << o.doubleSpeed << " menu "
              << o.pauseMenuOpen << " mute " << o.muteRequest << "/" << o.unmuteRequest << " click "
              << o.uiClicks << " page " << o.helpPage << "}";
}

struct Case {
    const char* name;
    int32_t screen;
    int32_t key;
    float x, y;  // the button
    // the state before: a second press (of the same key or button) comes first when set
    bool twice;
};

TEST_F(Shortcuts, EachKeyDoesWhatItsButtonDoes) {
    using shortcuts::kEscape;
    const Case cases[] = {
        {"Space pauses", CCGameApp::SCREEN_PLAYING, shortcuts::kPause, -302.0f, 349.0f, false},
        {"Space resumes", CCGameApp::SCREEN_PLAYING, shortcuts::kPause, -302.0f, 349.0f, true},
        {"P pauses", CCGameApp::SCREEN_PLAYING, shortcuts::kPauseAlt, -302.0f, 349.0f, false},
        {"F speeds up", CCGameApp::SCREEN_PLAYING, shortcuts::kSpeed, -252.0f, 349.0f, false},
        {"F slows down", CCGameApp::SCREEN_PLAYING, shortcuts::kSpeed, -252.0f, 349.0f, true},
        {"M mutes", CCGameApp::SCREEN_PLAYING, shortcuts::kMute, -201.0f, 349.0f, false},
        {"Escape opens the menu", CCGameApp::SCREEN_PLAYING, kEscape, -353.0f, 349.0f, false},
        {"Escape resumes", CCGameApp::SCREEN_PLAYING, kEscape, 0.0f, 50.0f, true},
        {"Escape leaves help", CCGameApp::SCREEN_HELP, kEscape, 0.0f, -200.0f, false},
        {"Escape leaves mission select", CCGameApp::SCREEN_MISSION_SELECT, kEscape, -300.0f, -300.0f, false},
    };
    for (const Case& c : cases) {
        Outcome results[2];
        for (int byKey = 0; byKey < 2; ++byKey) {
            startPlaying();
            w().soundMuted = w().muteRequest = w().unmuteRequest = 0;
            w().doubleSpeed = w().pauseMenuOpen = 0;
            app->screenState = c.screen;
            app->helpPage = 2;
            uiClicks = 0;
            // "twice": the first action of the pair, by the other means (Escape's second
            // use follows the menu button)
            if (c.twice) {
                if (c.key == kEscape)
                    click(-353.0f, 349.0f);
                else
                    click(c.x, c.y);
            }
            if (byKey)
                key(c.key);
            else
                click(c.x, c.y);
            results[byKey] = outcome(*app, uiClicks);
        }
        EXPECT_EQ(results[1], results[0]) << c.name;
        EXPECT_EQ(results[1].uiClicks, c.key == shortcuts::kMute ? 0 : c.twice ? 2 : 1) << c.name;
    }
}

TEST_F(Shortcuts, OneEscapeOpensThePauseMenuAndTheNextClosesIt) {
    startPlaying();
    key(shortcuts::kEscape);
    EXPECT_EQ(w().pauseMenuOpen, 1);
    key(shortcuts::kEscape);
    EXPECT_EQ(w().pauseMenuOpen, 0);
}

TEST_F(Shortcuts, AKeyHeldDownActsOnce) {
    startPlaying();
    const platform::Event down{platform::EventType::KeyDown, shortcuts::kPause, 0};
    app->messageHandler(down);
    frame();
    EXPECT_EQ(w().paused, 1);
    app->messageHandler(down);  // the system's repeat while the key is held
    frame();
    EXPECT_EQ(w().paused, 1);
}

}  // namespace
