#include <gtest/gtest.h>

#include <cmath>

#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "screens/PadFixture.h"
#include "screens/PlayCalls.h"

namespace {

using screentest::PadScreenTest;

// The pointer the stick moves in play, from the middle of a board with nothing on it: a
// table of stick positions (y down) and frames held, and where the pointer stands after
// (screen-centred, y up). The speed grows with the square of the push beyond a dead zone.
TEST_F(PadScreenTest, TheStickMovesThePointerFasterTheFurtherItIsPushed) {
    startPlaying(3);
    w().towerListOf(3)->removeAllSites();
    w().tower2ListOf(3)->removeAllSites();
    playcalls::emptyEnemies(w());
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);  // takes the controller up; nothing to snap to
    struct Case {
        float x, y;
        int frames;
        float toX, toY;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 10, 120.0f, 0.0f},       // a full push: 12 pixels a frame
        {0.0f, -1.0f, 5, 0.0f, 60.0f},        // up
        {0.5f, 0.0f, 10, 18.0f, 0.0f},        // half a push goes far slower
        {0.1f, 0.1f, 30, 0.0f, 0.0f},         // inside the dead zone: nothing
        {-0.7071f, 0.7071f, 4, -34.0f, -34.0f},  // a full push on the diagonal
    };
    for (const Case& c : cases) {
        app->input->mouse->place(512, 384);
        // read on the frame it is pushed, the stick moves the pointer from the next frame on,
        // up to the frame that reads it let go
        pad->stick(c.x, c.y);
        for (int i = 0; i < c.frames; ++i) padFrame();
        pad->stick(0.0f, 0.0f);
        padFrame();
        padFrame();
        EXPECT_EQ(app->mouseX, c.toX) << c.x << ", " << c.y;
        EXPECT_EQ(app->mouseY, c.toY) << c.x << ", " << c.y;
    }
}

// Over a build site the pointer slows down, so the site is easy to hit; the D-pad snaps the
// pointer to the next site that way, and in an open site menu to the next choice.
TEST_F(PadScreenTest, ThePointerSlowsOverSitesAndSnapsToThem) {
    startPlaying(3);
    playcalls::emptyEnemies(w());
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    auto onSite = [&] {
        for (const BuildSite* s : w().towerListOf(3)->sites())
            if (s->centreX == app->mouseX && s->centreY == app->mouseY) return true;
        return false;
    };
    EXPECT_TRUE(onSite());
    EXPECT_GT(app->mouseX, 0.0f) << "to the right of the middle";
    const BuildSite* site = w().towerListOf(3)->sites().front();
    const float sx = site->centreX, sy = site->centreY;
    // stand on a site and push right for three frames: 4.8 pixels a frame
    app->input->mouse->place(static_cast<int32_t>(sx) + 512, 384 - static_cast<int32_t>(sy));
    pad->stick(1.0f, 0.0f);
    for (int i = 0; i < 3; ++i) padFrame();
    pad->stick(0.0f, 0.0f);
    padFrame();
    padFrame();
    EXPECT_EQ(app->mouseX, sx + 14.0f);
    // A opens the site's menu; the D-pad then walks its choices, which show their cards
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_TRUE(onSite());
    const float atX = app->mouseX, atY = app->mouseY;
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(w().towerListOf(3)->menuState + w().tower2ListOf(3)->menuState, 0) << atX << ", " << atY;
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_GT(app->mouseY, atY) << "on a choice above the site";
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(w().towerListOf(3)->menuState + w().tower2ListOf(3)->menuState, 0) << "B closes the menu";
}

// The controller that drives the game is unplugged during play: the game pauses and says so;
// plugged back in, it goes on by itself.
TEST_F(PadScreenTest, UnpluggingPausesAndPluggingBackGoesOn) {
    startPlaying(3);
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_EQ(w().paused, 0);
    pad->unplug();
    padFrame();
    padFrame();
    EXPECT_EQ(w().paused, 1);
    EXPECT_TRUE(app->padWaits());
    VirtualPad again;
    padFrame();
    padFrame();
    EXPECT_EQ(w().paused, 0);
    EXPECT_FALSE(app->padWaits());
    // a game the player paused stays paused through an unplugging
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    app->pressPauseButton();
    again.unplug();
    padFrame();
    padFrame();
    VirtualPad third;
    padFrame();
    padFrame();
    EXPECT_EQ(w().paused, 1);
}

}  // namespace
