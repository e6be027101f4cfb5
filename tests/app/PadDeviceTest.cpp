#include <gtest/gtest.h>

#include "app/InputDevices.h"
#include "support/VirtualPad.h"

namespace {

using platform::padQueue;

struct PadFixture : ::testing::Test {
    void SetUp() override { padQueue().clear(); }
    void TearDown() override { padQueue().clear(); }
    PadDevice pad;
};

// A controller's buttons, stick and plugging reach the game as the pad's state, and a press
// and release between two polls still counts as a press.
TEST_F(PadFixture, AVirtualControllersInputReachesThePad) {
    VirtualPad vp;
    if (!vp.ok()) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
    pad.poll();
    EXPECT_EQ(pad.driver, PadDevice::kNone) << "plugging in alone takes nothing";
    vp.press(SDL_CONTROLLER_BUTTON_A);
    vp.set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.poll();
    EXPECT_NE(pad.driver, PadDevice::kNone);
    EXPECT_TRUE(pad.used);
    EXPECT_TRUE(pad.hit(platform::PAD_A));
    EXPECT_FALSE(pad.held[platform::PAD_A]);
    EXPECT_TRUE(pad.held[platform::PAD_DPAD_LEFT]);
    pad.poll();
    EXPECT_FALSE(pad.hit(platform::PAD_A)) << "a press is seen in one poll only";
    EXPECT_FALSE(pad.hit(platform::PAD_DPAD_LEFT));
    vp.stick(1.0f, -0.5f);
    pad.poll();
    EXPECT_NEAR(pad.stickX, 1.0f, 1e-3);
    EXPECT_NEAR(pad.stickY, -0.5f, 1e-3);
    vp.unplug();
    pad.poll();
    EXPECT_TRUE(pad.lost);
    EXPECT_FALSE(pad.held[platform::PAD_DPAD_LEFT]) << "an unplugged controller holds nothing";
    EXPECT_EQ(pad.stickX, 0.0f);
    VirtualPad again;
    pad.poll();
    EXPECT_FALSE(pad.lost);
    EXPECT_TRUE(pad.pluggedBack);
}

// The first controller that sends input drives the game; another is not listened to until
// the first is unplugged, and then takes over with its first press.
TEST_F(PadFixture, TheFirstControllerToSendInputDrives) {
    VirtualPad first, second;
    if (!first.ok() || !second.ok()) GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
    second.press(SDL_CONTROLLER_BUTTON_B);
    first.press(SDL_CONTROLLER_BUTTON_A);
    pad.poll();
    EXPECT_TRUE(pad.hit(platform::PAD_B));
    EXPECT_FALSE(pad.hit(platform::PAD_A));
    second.unplug();
    first.press(SDL_CONTROLLER_BUTTON_X);
    pad.poll();
    EXPECT_TRUE(pad.hit(platform::PAD_X));
    EXPECT_FALSE(pad.lost) << "the other controller took over at once";
}

TEST(PadButtonNames, ScriptNamesAreSdlsNames) {
    struct Case {
        const char* name;
        int32_t button;
    };
    for (const Case& c : {Case{"a", platform::PAD_A}, Case{"back", platform::PAD_BACK},
                          Case{"leftshoulder", platform::PAD_LEFT_SHOULDER}, Case{"dpright", platform::PAD_DPAD_RIGHT},
                          Case{"A", -1}, Case{"guide", -1}, Case{"", -1}})
        EXPECT_EQ(platform::padButtonFromName(c.name), c.button) << c.name;
}

}  // namespace
