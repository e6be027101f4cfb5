#pragma once
#include <cstdint>

#include "app/FrameClock.h"
#include "app/GLWindow.h"
#include "platform/Events.h"

// The window framework: one window with an OpenGL context, the event pump and a frame loop
// paced at 60 frames per second. The game derives from it and fills in the frame operations.
class GLApplication {
public:
    // Target length of one frame: the single-precision value of 1000 / 60.
    static constexpr float FRAME_TIME_MS = 1000.0f / 60.0f;
    static constexpr const char* kTitle = "Brinkhold : The Veldra v1.0";

    int32_t fps = 0;
    int32_t frameCount = 0;
    uint32_t fpsTimer = 0;
    uint8_t keys[256];
    GLWindow window;
    bool running = true;
    const char* className;
    bool fullscreenRequested = true;
    bool active = false;
    uint32_t lastFrameTime = 0;

    explicit GLApplication(const char* className);
    virtual ~GLApplication() = default;
    GLApplication(const GLApplication&) = delete;
    GLApplication& operator=(const GLApplication&) = delete;

    virtual bool init() = 0;
    virtual void uninit() = 0;
    virtual void update(uint32_t elapsedMs) = 0;
    virtual void processInput(int32_t flags) = 0;
    virtual void draw() = 0;
    virtual void reshape(int32_t width, int32_t height) = 0;

    // The whole life of the program: windows, frames, shutdown. Returns 0.
    int run();
    void requestQuit();
    void requestFullscreenToggle();

    // Handles one window event; returns what the window procedure would return.
    int messageHandler(const platform::Event& e);
    // One frame: input, update, draw, swap, fps counter and pacing.
    void runFrame();

    // Whether the first window is full screen: the command line, else "screen.txt", else the
    // player's settings.
    bool startsFullscreen() const;
    // The scale the first window will show the picture at (see GLWindow::plannedScale).
    float expectedScale() const;

    // Where "screen.txt" is read; the first line "1" asks for full screen. `present` tells
    // whether there was a file to read.
    static bool readScreenSetting(const char* path, bool* present = nullptr);

    // The time source (the system clock unless replaced; not owned).
    void setFrameClock(FrameClock* clock) { clock_ = clock; }
    FrameClock& frameClock() { return *clock_; }
    // A run on counted frames (a replaced clock: scripts, tests) plays every frame whether its
    // window shows or not: nothing outside it can stop its frames.
    bool countedFrames() const { return clock_ != &systemClock_; }
    // Overrides "screen.txt" when set (command-line options): 1 full screen, 0 windowed.
    void setScreenOverride(int mode) { screenOverride_ = mode; }
    // The mode used when there is no "screen.txt" (the player's settings).
    void setScreenDefault(bool fullscreen) { screenDefault_ = fullscreen; }
    // The window's client size instead of the whole multiple of the picture (--window-size).
    void setWindowSize(int width, int height) {
        window.requestedWidth = width;
        window.requestedHeight = height;
    }
    // Full screen on or off in place, now; a refusal is shown and the window stays.
    void setFullscreen(bool on);
    // Whether the game is full screen: the window's mode, or before there is a window the
    // mode the next one is made in.
    bool fullscreenInForce() const { return window.hWnd ? window.fullscreen : fullscreenRequested; }
    // The keys that toggle full screen at any time: F11, and Enter with Alt held.
    static constexpr int32_t kKeyF11 = 0x7A;
    static constexpr int32_t kKeyReturn = 0x0D;
    static constexpr int32_t kKeyAlt = 0x12;

protected:
    // Called once per pass of the inner loop before frames run; lets a derived application
    // feed scripted input. Does nothing by default.
    virtual void beforeFrame() {}
    // Called after draw, before the buffers are swapped (the frame is still readable).
    virtual void afterDraw() {}
    // Called once as the program ends (whatever ended it), before the last uninit.
    virtual void beforeExit() {}
    // A key went down (not a repeat of a key held down). Does nothing by default.
    virtual void keyDown(int32_t code) { (void)code; }
    // The full-screen keys (F11, Alt+Enter) have been served: fullscreenInForce tells the
    // mode now. Does nothing by default.
    virtual void fullscreenSwitched() {}

private:
    SystemFrameClock systemClock_;
    FrameClock* clock_ = &systemClock_;
    int screenOverride_ = -1;
    bool screenDefault_ = false;
};
