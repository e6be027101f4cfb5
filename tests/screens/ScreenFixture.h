#pragma once
// An application over a loaded world on the fixture art, driven frame by frame without a
// window: the pointer and keys are fed as the frame loop would feed them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CCGameApp.h"
#include "app/InputDevices.h"
#include "game/CCGameWorld.h"
#include "game/WorldTestSupport.h"
#include "objects/Random.h"
#include "platform/Events.h"

namespace screentest {

// Screen-centred (x, y) as a client pixel of the 1024 x 768 test view.
inline int32_t pixelX(float x) { return static_cast<int32_t>(x) + 512; }
inline int32_t pixelY(float y) { return 384 - static_cast<int32_t>(y); }

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!worldtest::ensureContext()) GTEST_SKIP() << "no display";
        // the save files live in the working directory
        oldDir_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("bh_screens_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        art_ = std::make_unique<worldtest::FixtureArt>();
        rng::reset();
        app = std::make_unique<App>();
        app->world = new CCGameWorld();
        app->world->loadAll();
        app->world->gameMode = 1;
        app->input = new InputDevices();
        app->input->create(nullptr, InputDevices::KEYBOARD);
        app->screenState = CCGameApp::SCREEN_MAIN_MENU;
    }
    void TearDown() override {
        if (app) {
            delete app->world;
            app->world = nullptr;
            delete app->input;
            app->input = nullptr;
            app.reset();
        }
        art_.reset();
        if (!oldDir_.empty()) std::filesystem::current_path(oldDir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The app with its key hook reachable.
    struct App : CCGameApp {
        App() : CCGameApp("OpenGL") {}
        void press(int32_t code) {
            messageHandler(platform::Event{platform::EventType::KeyDown, code, 0});
            messageHandler(platform::Event{platform::EventType::KeyUp, code, 0});
        }
    };

    CCGameWorld& w() { return *app->world; }

    // One frame with the pointer at (x, y), pressed or not.
    void frame(float x = 0.0f, float y = 0.0f, bool pressed = false) {
        app->applyPointer(pixelX(x), pixelY(y), pressed, 1024, 768);
        app->update(17);
        // a raised request is served (and cleared) at the start of the next frame
        if (w().uiClickSound == 1) ++uiClicks;
    }
    // A press at (x, y): the press frame, then the click frame.
    void click(float x, float y) {
        frame(x, y, true);
        frame(x, y, false);
    }
    // A key goes down and up before the next frame.
    void key(int32_t code) {
        app->press(code);
        frame(app->mouseX, app->mouseY);
    }
    // Straight into play on mission `m`, as after the intro.
    void startPlaying(int32_t m = 0) {
        w().currentMission = m;
        w().resumeSavedGame = 0;
        app->resetLevel();
        app->screenState = CCGameApp::SCREEN_PLAYING;
    }

    std::unique_ptr<App> app;
    int uiClicks = 0;  // click sounds raised so far

private:
    std::unique_ptr<worldtest::FixtureArt> art_;
    std::filesystem::path oldDir_;
    std::filesystem::path dir_;
};

}  // namespace screentest
