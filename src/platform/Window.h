#pragma once
#include <cstdint>

#include "platform/Events.h"
#include "platform/ViewTransform.h"

struct SDL_Window;

// One top-level window with an OpenGL 1.1 (compatibility) context, double-buffered.
namespace platform {

// In a headless run (platform/Headless.h) no video system is started: the desktop is
// 1024 x 768, no full-screen mode exists and a window is only its size and its event queue.
//
// Full screen is the desktop's own mode (no mode switch): the window covers the display and
// the game's picture is scaled into it like into any window.

// Starts the video system once; false when there is no display.
bool initVideo();
// Size of the desktop in pixels; false when there is no display.
bool desktopSize(int& width, int& height);
// The part of the desktop a window may use (without panels and docks); the whole desktop
// when the system does not say.
bool usableDesktopSize(int& width, int& height);
// Whether the display offers a full-screen mode of this size.
bool displayModeAvailable(int width, int height, int bitsPerPixel);

class Window {
public:
    Window() = default;
    ~Window() { destroy(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates a resizable window with a client area of width x height at (x, y) (centred on
    // the desktop when x or y is negative), or covering the desktop when full screen (it
    // keeps width x height for when it leaves full screen). Makes its GL context current on
    // the calling thread. A quit or switch posted before (for an earlier window) is dropped.
    bool create(const char* title, int x, int y, int width, int height, bool fullscreen);
    // The game's picture size, scaled into the window (1024 x 768 unless set).
    void setGameSize(int width, int height);
    void gameSize(int& width, int& height) const;
    // Enters or leaves desktop full screen in place; false when the system refused.
    bool setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // Where the game's picture lies in the window now.
    const ViewTransform& view() const { return view_; }
    // Destroys the context and the window; leaving full screen restores the desktop mode.
    void destroy();
    bool exists() const { return window_ != nullptr || headless_; }
    void swapBuffers();
    void clientSize(int& width, int& height) const;
    // The window's place on the desktop and its client size when windowed (the ones it goes
    // back to when it is full screen now); false for a headless window or none.
    bool windowedPlace(int& x, int& y, int& width, int& height) const;
    // The client area in pixels (larger than clientSize on a HiDPI screen).
    void drawableSize(int& width, int& height) const;
    void show();
    void raise();

    // Takes the next window event, if any. Mouse events never come out here: they go to the
    // mouse queue (MouseQueue.h) while real mouse input is enabled.
    bool pollEvent(Event& out);
    // Blocks until some event is pending, or at most `timeoutMs`.
    void waitEvent(int timeoutMs);
    // True while the window is on the screen (neither hidden nor minimised).
    bool onScreen() const;

    // Posts a Quit event (ends the frame loop) or a ToggleFullscreen event.
    static void postQuit();
    static void postToggleFullscreen();

    // Real mouse input: when on (the default), the pointer's positions over the window go
    // to the mouse queue mapped into the game's picture, the system cursor is hidden over
    // the window (the game draws its own) and, while the window has the focus, the pointer
    // is held inside the picture. Scripted runs turn it off.
    static void setRealMouse(bool on);

private:
    void captureMouse(bool on);
    // Recomputes the picture's placement after a change of size or mode.
    void refreshView();
    // Hands the pointer position gathered since the last frame to the mouse queue.
    void flushMotion();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool focused_ = false;
    int windowedX_ = 0, windowedY_ = 0;  // the window before it entered full screen
    int windowedWidth_ = 0, windowedHeight_ = 0;
    int gameWidth_ = 1024;
    int gameHeight_ = 768;
    ViewTransform view_;
    bool pointerMoved_ = false;  // a position waits in pointerX_, pointerY_ (window units)
    int pointerX_ = 0;
    int pointerY_ = 0;
    // A headless run's window: only a size, and the quit and switch events posted to it.
    bool headless_ = false;
    int headlessWidth_ = 0;
    int headlessHeight_ = 0;
};

}  // namespace platform
