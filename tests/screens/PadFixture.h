#pragma once
// The screen fixture with a mouse and a game controller made by SDL in software.
#include <memory>

#include "screens/PadFocus.h"
#include "screens/ScreenFixture.h"
#include "support/VirtualPad.h"

namespace screentest {

// The app with a mouse and a game controller, run frame by frame as the frame loop runs it:
// the pointer and the controller first, then the screen.
class PadScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (!app) return;
        platform::padQueue().clear();
        app->input->release();
        app->input->create(nullptr, InputDevices::KEYBOARD | InputDevices::MOUSE | InputDevices::PAD);
        pad = std::make_unique<VirtualPad>();
        if (!pad->ok()) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
    }
    void TearDown() override {
        pad.reset();
        platform::padQueue().clear();
        ScreenTest::TearDown();
    }
    void padFrame() {
        app->processInput(0);
        app->update(17);
    }
    void press(SDL_GameControllerButton b) {
        pad->press(b);
        // the frame loop reads the controller, then the pointer presses, then the click lands;
        // the frame after it shows the focus on the screen it led to
        for (int i = 0; i < 4; ++i) padFrame();
    }
    // The id of the button in focus, kButtonNone without one.
    int focused() {
        screens::ScreenButton list[32];
        const int n = padfocus::buttons(*app, list, 32);
        const int at = app->padFocusIndex();
        return at >= 0 && at < n ? list[at].id : screens::kButtonNone;
    }
    std::unique_ptr<VirtualPad> pad;
};

}  // namespace screentest
