#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "game/waves/EarlyCall.h"
#include "game/waves/WaveDirector.h"
#include "screens/HudFeedback.h"
#include "screens/PlayHud.h"
#include "screens/ScreenButtons.h"
#include "screens/Shortcuts.h"

namespace {

using HudFeedback = screentest::ScreenTest;

// The next-wave tooltip tells what a call pays at this moment, and the call pays exactly that
// and shows it rising from the button; before a call is possible it says so.
TEST_F(HudFeedback, TheNextWaveTipTellsWhatACallPaysNow) {
    startPlaying(0);
    hudfeedback::Tip tip{};
    ASSERT_TRUE(hudfeedback::tipOf(w(), screens::kButtonCallWave, tip));
    EXPECT_EQ(std::string(tip.name), "Next wave");
    EXPECT_EQ(std::string(tip.key), "N");
    int k = 0;
    for (; k < 3000 && !screens::callWaveReady(w()); ++k) frame(1000.0f, 1000.0f);
    ASSERT_TRUE(screens::callWaveReady(w()));
    // on while walkers are on the road, so the pay changes from frame to frame
    for (int i = 0; i < 40; ++i) frame(1000.0f, 1000.0f);
    const int32_t pay = earlycall::bonusFor(earlycall::secondsSkipped(w(), *w().waveDirector));
    ASSERT_GT(pay, 0);
    ASSERT_TRUE(hudfeedback::tipOf(w(), screens::kButtonCallWave, tip));
    EXPECT_EQ(std::string(tip.detail), "Call it now for +$" + std::to_string(pay));

    const int32_t before = w().money;
    key(shortcuts::kNextWave);
    EXPECT_EQ(w().money - before, pay);
    EXPECT_EQ(hudfeedback::playState().callBonus, pay);
    EXPECT_GT(hudfeedback::playState().callSeconds, 0.0f);

    w().paused = 1;
    ASSERT_TRUE(hudfeedback::tipOf(w(), screens::kButtonCallWave, tip));
    EXPECT_EQ(std::string(tip.detail).find('$'), std::string::npos) << tip.detail;
}

// A tooltip waits for the pointer to rest on a HUD button, and names the button as it stands.
TEST_F(HudFeedback, ATipShowsAfterARestAndNamesTheButtonAsItStands) {
    startPlaying(0);
    frame(-302.0f, 349.0f);  // onto the pause button
    EXPECT_EQ(hudfeedback::playState().restingOn, screens::kButtonHudPause);
    EXPECT_LT(hudfeedback::playState().restSeconds, hudfeedback::kRestSeconds);
    for (int i = 0; i < 30; ++i) frame(-302.0f, 349.0f);
    EXPECT_GE(hudfeedback::playState().restSeconds, hudfeedback::kRestSeconds);
    frame(-252.0f, 349.0f);  // on to the speed button: the rest starts again
    EXPECT_EQ(hudfeedback::playState().restingOn, screens::kButtonHudSpeed);
    EXPECT_LT(hudfeedback::playState().restSeconds, hudfeedback::kRestSeconds);

    struct Case {
        int id;
        int32_t paused, fast, muted;
        const char* name;
        const char* key;
    };
    const Case cases[] = {
        {screens::kButtonHudMenu, 0, 0, 0, "Menu", "Esc"},
        {screens::kButtonHudPause, 0, 0, 0, "Pause", "Space"},
        {screens::kButtonHudPause, 1, 0, 0, "Resume", "Space"},
        {screens::kButtonHudSpeed, 0, 0, 0, "Fast speed", "F"},
        {screens::kButtonHudSpeed, 0, 1, 0, "Normal speed", "F"},
        {screens::kButtonHudSound, 0, 0, 0, "Sound off", "M"},
        {screens::kButtonHudSound, 0, 0, 1, "Sound on", "M"},
    };
    for (const Case& c : cases) {
        w().paused = c.paused;
        w().doubleSpeed = c.fast;
        w().soundMuted = c.muted;
        hudfeedback::Tip tip{};
        ASSERT_TRUE(hudfeedback::tipOf(w(), c.id, tip));
        EXPECT_EQ(std::string(tip.name), c.name);
        EXPECT_EQ(std::string(tip.key), c.key);
    }
}

}  // namespace
