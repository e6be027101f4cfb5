/*
 * Tests the application framework without the game: a fake clock and an app that records every
 * call the framework makes. Frame pacing, the frames-per-second counter and event handling are
 * checked one frame at a time through runFrame and messageHandler. Window sizing and the screen
 * setting file are checked against tables. The RealWindow tests open a real window with a GL
 * context and go through run(), with a fixed-step clock and requests issued from update, so each
 * run ends after a known frame.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/GLApplication.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace {

// A clock the test drives: each frame's work takes `workMs`, sleeps advance time exactly.
struct FakeClock : FrameClock {
    // Starts at 1000, which the FpsCounter test counts its frame times from.
    uint32_t t = 1000;
    std::vector<uint32_t> sleeps;
    uint32_t now() override { return t; }
    // Each sleep is recorded and advances time by exactly its length, so a frame's elapsed time is
    // its simulated work plus its sleep.
    void sleep(uint32_t ms) override {
        sleeps.push_back(ms);
        t += ms;
    }
};

// Records the calls the framework makes.
struct RecordingApp : GLApplication {
    // When set, update advances this clock by workMs, which stands for the time a frame's work
    // takes; when null, time only moves through sleeps.
    FakeClock* clock = nullptr;
    uint32_t workMs = 0;
    std::vector<uint32_t> elapsed;
    std::vector<std::string> calls;
    // -1 never matches, because frames counts up from 1, so without a number no toggle or quit is
    // ever requested.
    int framesBeforeToggle = -1;
    int framesBeforeQuit = -1;
    int frames = 0;

    RecordingApp() : GLApplication("OpenGL") {}
    bool init() override { calls.push_back("init"); return true; }
    void uninit() override { calls.push_back("uninit"); }
    // The elapsed time is recorded before the work is added, so each entry is the gap the
    // framework measured since the previous frame began.
    void update(uint32_t ms) override {
        elapsed.push_back(ms);
        if (clock) clock->t += workMs;
        ++frames;
        if (frames == framesBeforeToggle) requestFullscreenToggle();
        if (frames == framesBeforeQuit) requestQuit();
    }
    void processInput(int32_t) override {}
    void draw() override {}
    void reshape(int32_t w, int32_t h) override {
        calls.push_back("reshape " + std::to_string(w) + "x" + std::to_string(h));
    }
};

// Each row is a desktop size and the client size expected for it: 4:3 and 5:4 desktops get
// 1024x768, and every wider shape in the table gets 1280x768, whatever the desktop's own size.
TEST(GLWindowSize, DesktopShapesChooseTheClientSize) {
    struct Row { int w, h, cw, ch; };
    const Row rows[] = {
        {1024, 768, 1024, 768},   // 4:3
        {1600, 1200, 1024, 768},  // 4:3
        {1280, 1024, 1024, 768},  // 5:4
        {1920, 1080, 1280, 768},  // 16:9
        {1366, 768, 1280, 768},   // near 16:9 (85 = 85)
        {1680, 1050, 1280, 768},  // 16:10
        {2560, 1080, 1280, 768},  // anything else
    };
    for (const Row& r : rows) {
        int32_t w = 0, h = 0;
        GLWindow::sizeForDesktop(r.w, r.h, w, h);
        EXPECT_EQ(w, r.cw) << r.w << "x" << r.h;
        EXPECT_EQ(h, r.ch) << r.w << "x" << r.h;
    }
}

// The height is 768 on every row. A run that follows the display gets a width that follows the
// desktop's shape (1920x1080 gives 1366), runs that don't follow keep the fixed widths, and an
// asked --picture-width wins in both cases. The HUD is anchored whenever the display is followed
// or a width was asked.
TEST(GLWindowSize, APlayersPictureFollowsTheDesktopAndOtherRunsKeepTheFixedShapes) {
    struct Row {
        bool follows;
        int32_t asked;  // --picture-width
        int w, h, cw;
    };
    const Row rows[] = {
        {false, 0, 1920, 1080, 1280}, {false, 0, 1280, 800, 1280}, {false, 0, 1024, 768, 1024},  // scripts, as always
        {true, 0, 1920, 1080, 1366},  {true, 0, 1280, 800, 1230},  {true, 0, 1024, 768, 1024},
        {true, 0, 2560, 1080, 1792},  {false, 1500, 1024, 768, 1500}, {true, 1100, 2560, 1440, 1100},
    };
    for (const Row& r : rows) {
        GLWindow window;
        window.followsDisplay = r.follows;
        window.pictureWidth = r.asked;
        int32_t w = 0, h = 0;
        window.pictureFor(r.w, r.h, w, h);
        EXPECT_EQ(w, r.cw) << r.follows << " " << r.asked << " " << r.w << "x" << r.h;
        EXPECT_EQ(h, 768);
        EXPECT_EQ(window.anchorsHud(), r.follows || r.asked > 0);
    }
}

// A remembered window counts only when it is set, lies wholly inside the 2560x1440 desktop and is
// not smaller than a quarter of the picture; a rectangle past the right or left edge, a zero size
// or a 200x100 window is refused.
TEST(GLWindowSize, TheRememberedPlaceCountsOnlyWhileItLiesOnTheDesktop) {
    struct Row { int32_t x, y, w, h; bool fits; };
    const Row rows[] = {
        {100, 50, 2000, 1100, true}, {0, 0, 2560, 1440, true},
        {2000, 50, 2000, 1100, false},  // off the right edge (a display gone)
        {-10, 50, 800, 600, false},     {100, 50, 0, 0, false},  // none
        {100, 50, 200, 100, false},     // smaller than a quarter picture
    };
    for (const Row& r : rows) {
        GLWindow window;
        window.windowedWidth = 1366;
        window.rememberedX = r.x;
        window.rememberedY = r.y;
        window.rememberedWidth = r.w;
        window.rememberedHeight = r.h;
        EXPECT_EQ(window.rememberedFits(2560, 1440), r.fits) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

// The file must begin with exactly the character 1, followed by nothing, a newline or CRLF; a
// trailing space, a leading zero, an empty file, a 1 on a later line or any other digit all mean
// windowed, and so does a missing file.
TEST(ScreenSetting, OnlyAFirstLineOfExactlyOneAsksForFullScreen) {
    struct Case { const char* content; bool full; };
    const Case cases[] = {
        {"1", true}, {"1\n", true}, {"1\r\n", true}, {"1\nwhatever\n", true},
        {"1 ", false}, {"01", false}, {"", false}, {"0\n1\n", false}, {"2", false},
    };
    const char* path = "screen_test.txt";
    for (const Case& c : cases) {
        std::FILE* f = std::fopen(path, "w");
        ASSERT_NE(f, nullptr);
        std::fputs(c.content, f);
        std::fclose(f);
        EXPECT_EQ(GLApplication::readScreenSetting(path), c.full) << "'" << c.content << "'";
    }
    std::remove(path);
    EXPECT_FALSE(GLApplication::readScreenSetting("no_such_screen.txt"));
}

// lastFrameTime is set to the clock so the first frame sees 0 ms. A frame lasts about 16.67 ms: 3
// ms of work leaves 13.67, which is cut to a 13 ms sleep; 20 ms of work leaves nothing, so there
// is no sleep; 16 ms leaves 0.67, which is cut to a sleep of 0 that is still made.
TEST(FramePacing, ShortFramesSleepTheTruncatedRemainderLongOnesNone) {
    FakeClock clock;
    RecordingApp app;
    app.clock = &clock;
    app.setFrameClock(&clock);
    app.lastFrameTime = clock.t;

    app.workMs = 3;
    app.runFrame();
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0], 13u);

    app.workMs = 20;
    app.runFrame();
    EXPECT_EQ(clock.sleeps.size(), 1u) << "a 20 ms frame does not sleep";
    app.workMs = 16;
    app.runFrame();
    ASSERT_EQ(clock.sleeps.size(), 2u);
    EXPECT_EQ(clock.sleeps[1], 0u) << "16.67 - 16 truncates to 0";

    ASSERT_EQ(app.elapsed.size(), 3u);
    EXPECT_EQ(app.elapsed[0], 0u);
    EXPECT_EQ(app.elapsed[1], 16u) << "3 ms of work plus the 13 ms sleep";
    EXPECT_EQ(app.elapsed[2], 20u) << "nothing is made up after a long frame";
}

// The repeating 17, 17, 16 adds up to 50 ms every three frames, an average of 16.67 ms, so the
// fixed step keeps sixty frames a second without fractions.
TEST(FramePacing, FixedStepClockRunsSeventeenSeventeenSixteen) {
    FixedStepFrameClock clock;
    RecordingApp app;
    app.setFrameClock(&clock);
    app.lastFrameTime = clock.now();
    for (int i = 0; i < 7; ++i) app.runFrame();
    const std::vector<uint32_t> want = {0, 17, 17, 16, 17, 17, 16};
    EXPECT_EQ(app.elapsed, want);
}

// With 100 ms frames starting at 1000, the twelfth frame starts at 2100, more than a second after
// fpsTimer. It sets fps to the 11 frames counted before it and resets frameCount to 0.
TEST(FpsCounter, TheFrameThatClosesASecondIsNotCounted) {
    FakeClock clock;
    RecordingApp app;
    app.clock = &clock;
    app.workMs = 100;
    app.setFrameClock(&clock);
    app.fpsTimer = clock.t;
    app.lastFrameTime = clock.t;
    for (int i = 0; i < 12; ++i) app.runFrame();
    // frames start at 1000, 1100, ..., 2100: the eleven up to 2000 are counted, the one at
    // 2100 (more than 1000 ms after the start) closes the second without being counted
    EXPECT_EQ(app.fps, 11);
    EXPECT_EQ(app.frameCount, 0);
}

TEST(MessageHandler, WindowEventsUpdateTheFramework) {
    using platform::Event;
    using platform::EventType;
    RecordingApp app;
    app.active = true;

    app.messageHandler(Event{EventType::KeyDown, 'A', 0});
    app.messageHandler(Event{EventType::KeyDown, 300, 0});
    // Codes of 300 and -1 both fall outside the 256 key slots, so the loop below checks that
    // neither one marked any other slot.
    app.messageHandler(Event{EventType::KeyDown, -1, 0});
    EXPECT_EQ(app.keys['A'], 1);
    int others = 0;
    for (int k = 0; k < 256; ++k) others += k != 'A' && app.keys[k];
    EXPECT_EQ(others, 0) << "codes of 256 and more are ignored";
    app.messageHandler(Event{EventType::KeyUp, 'A', 0});
    EXPECT_EQ(app.keys['A'], 0);

    app.messageHandler(Event{EventType::Moved, 40, 50});
    EXPECT_EQ(app.window.windowX, 40);
    EXPECT_EQ(app.window.windowY, 50);
    // A fullscreen window stays in place, so a move reported then must not overwrite the windowed
    // position saved before.
    app.window.fullscreen = true;
    app.messageHandler(Event{EventType::Moved, 7, 8});
    EXPECT_EQ(app.window.windowX, 40) << "moves are ignored while full screen";
    app.window.fullscreen = false;

    app.messageHandler(Event{EventType::Minimized, 0, 0});
    EXPECT_FALSE(app.active);
    const int32_t pictureWidth = app.window.windowedWidth;
    // The restore reports a 1280x768 window, but windowedWidth is the picture's width and must not
    // take the window's size.
    app.messageHandler(Event{EventType::Restored, 1280, 768});
    EXPECT_TRUE(app.active);
    EXPECT_EQ(app.window.windowedWidth, pictureWidth) << "the picture keeps its size in any window";

    app.messageHandler(Event{EventType::ToggleFullscreen, 0, 0});
    EXPECT_TRUE(app.running) << "a toggle never ends the program";
    app.messageHandler(Event{EventType::Close, 0, 0});
    EXPECT_FALSE(app.running);
}

// A single frame runs before minimising; with no work, its 16 ms sleep is the only time that
// passes. Five seconds then go by without frames, and the first frame after the restore gets the
// whole gap of 5016 ms, with no cap.
TEST(MessageHandler, FirstFrameAfterRestoreReceivesTheWholeGap) {
    FakeClock clock;
    RecordingApp app;
    app.clock = &clock;
    app.setFrameClock(&clock);
    app.lastFrameTime = clock.t;
    app.runFrame();
    app.messageHandler(platform::Event{platform::EventType::Minimized, 0, 0});
    EXPECT_FALSE(app.active);
    clock.t += 5000;  // no frames run while minimised
    app.messageHandler(platform::Event{platform::EventType::Restored, 1024, 768});
    app.runFrame();
    EXPECT_EQ(app.elapsed.back(), 16u + 5000u);
}

// A real window with a real GL context (under the virtual display in test runs).
TEST(RealWindow, RunsTogglesAndQuitsInOrder) {
    platform::MessageBoxCapture boxes;
    RecordingApp app;
    FixedStepFrameClock clock;
    app.setFrameClock(&clock);
    app.setScreenOverride(0);
    app.framesBeforeToggle = 3;
    app.framesBeforeQuit = 6;
    // Toggle at frame 3 and quit at frame 6; frames may go beyond 6 before the quit takes effect,
    // so only a lower bound is checked.
    ASSERT_EQ(app.run(), 0);
    // full screen is the desktop's own mode, entered in place: one window, one init
    ASSERT_EQ(app.calls.size(), 3u);
    EXPECT_EQ(app.calls[0], "init");
    EXPECT_EQ(app.calls[1].rfind("reshape ", 0), 0u);
    EXPECT_EQ(app.calls[2], "uninit");
    EXPECT_GE(app.frames, 6);
    EXPECT_TRUE(app.fullscreenRequested);
    EXPECT_TRUE(boxes.boxes().empty()) << "every display has its desktop mode";
}

// F11 and Alt+Enter switch full screen at any time; the window then covers the desktop and
// the picture is scaled into it, and the game's own keys never see the switch.
struct ToggleKeysApp : RecordingApp {
    std::vector<bool> fullscreen;
    std::vector<int> drawableWidth, drawableHeight;
    std::vector<int32_t> gameKeys;
    void update(uint32_t ms) override {
        RecordingApp::update(ms);
        fullscreen.push_back(window.fullscreen);
        const platform::ViewTransform& v = window.hWnd->view();
        drawableWidth.push_back(v.drawableWidth);
        drawableHeight.push_back(v.drawableHeight);
        using platform::Event;
        using platform::EventType;
        if (frames == 3) messageHandler(Event{EventType::KeyDown, kKeyF11, 0});
        if (frames == 4) messageHandler(Event{EventType::KeyUp, kKeyF11, 0});
        if (frames == 40) {
            messageHandler(Event{EventType::KeyDown, kKeyAlt, 0});
            messageHandler(Event{EventType::KeyDown, kKeyReturn, 0});
        }
        if (frames == 80) requestQuit();
    }
    void keyDown(int32_t code) override { gameKeys.push_back(code); }
};

TEST(RealWindow, F11AndAltEnterSwitchFullScreenInPlace) {
    platform::MessageBoxCapture boxes;
    ToggleKeysApp app;
    FixedStepFrameClock clock;
    app.setFrameClock(&clock);
    app.setScreenOverride(0);
    ASSERT_EQ(app.run(), 0);
    // Entry i belongs to frame i + 1: index 1 is before the F11 press, 30 and 38 come after it,
    // and 79 comes after Alt+Enter.
    ASSERT_EQ(app.fullscreen.size(), 80u);
    int dw = 0, dh = 0;
    ASSERT_TRUE(platform::desktopSize(dw, dh));
    EXPECT_FALSE(app.fullscreen[1]);
    EXPECT_TRUE(app.fullscreen[30]);
    EXPECT_EQ(app.drawableWidth[38], dw) << "full screen covers the desktop";
    EXPECT_EQ(app.drawableHeight[38], dh);
    EXPECT_FALSE(app.fullscreen[79]);
    EXPECT_EQ(app.drawableWidth[79], app.window.windowedWidth) << "back to the window it left";
    EXPECT_EQ(app.calls.size(), 3u) << "init, reshape, uninit: no second window";
    EXPECT_EQ(app.gameKeys, std::vector<int32_t>{GLApplication::kKeyAlt}) << "F11 and Enter went to the switch";
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(RealWindow, AQuitLeftOverFromAnEarlierWindowDoesNotEndTheNext) {
    // Closing a window can ask to quit twice; the second request outlives that window.
    platform::Window::postQuit();
    RecordingApp app;
    FixedStepFrameClock clock;
    app.setFrameClock(&clock);
    app.setScreenOverride(0);
    app.framesBeforeQuit = 3;
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(app.frames, 3);
    EXPECT_EQ(app.calls.size(), 3u) << "one window: init, reshape, uninit";
}

struct ClearingApp : RecordingApp {
    unsigned char pixel[4] = {0, 0, 0, 0};
    // glFinish makes sure the clear is done before the pixel is read back; the quit then ends the
    // run after this first draw.
    void draw() override {
        glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        requestQuit();
    }
};

TEST(RealWindow, ClearsAndReadsAPixelBack) {
    ClearingApp app;
    FixedStepFrameClock clock;
    app.setFrameClock(&clock);
    app.setScreenOverride(0);
    ASSERT_EQ(app.run(), 0);
    EXPECT_EQ(app.pixel[0], 255);
    EXPECT_EQ(app.pixel[1], 0);
    EXPECT_EQ(app.pixel[2], 0);
    // The width depends on the test machine's desktop shape, one of the two client widths from
    // sizeForDesktop; the height is 768 in both cases.
    EXPECT_TRUE(app.window.windowedWidth == 1024 || app.window.windowedWidth == 1280);
    EXPECT_EQ(app.window.windowedHeight, 768);
}

}  // namespace
