#pragma once
#include <cstdint>

#include "platform/Events.h"

struct SDL_Window;

// One top-level window with an OpenGL 1.1 (compatibility) context, double-buffered.
namespace platform {

// In a headless run (platform/Headless.h) no video system is started: the desktop is
// 1024 x 768, no full-screen mode exists and a window is only its size and its event queue.

// Starts the video system once; false when there is no display.
bool initVideo();
// Size of the desktop in pixels; false when there is no display.
bool desktopSize(int& width, int& height);
// Whether the display offers a full-screen mode of this size.
bool displayModeAvailable(int width, int height, int bitsPerPixel);

class Window {
public:
    Window() = default;
    ~Window() { destroy(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window with a client area of width x height: full screen in that display
    // mode, or windowed at (x, y) (centred on the desktop when x or y is negative).
    // Makes its GL context current on the calling thread. A quit or switch posted before
    // (for an earlier window) is dropped.
    bool create(const char* title, int x, int y, int width, int height, bool fullscreen);
    // Destroys the context and the window; leaving full screen restores the desktop mode.
    void destroy();
    bool exists() const { return window_ != nullptr || headless_; }
    void swapBuffers();
    void clientSize(int& width, int& height) const;
    void show();
    void raise();

    // Takes the next window event, if any. Mouse events never come out here: they go to the
    // mouse queue (MouseQueue.h) while real mouse input is enabled.
    bool pollEvent(Event& out);
    // Blocks until some event is pending.
    void waitEvent();

    // Posts a Quit event (ends the frame loop) or a ToggleFullscreen event.
    static void postQuit();
    static void postToggleFullscreen();

    // Real mouse input: when on (the default), the window captures the mouse in relative mode
    // while it has the focus and the system cursor is hidden. Scripted runs turn it off.
    static void setRealMouse(bool on);

private:
    void captureMouse(bool on);
    // Hands the motion gathered since the last frame to the mouse queue.
    void flushMotion();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    int pendingDx_ = 0;
    int pendingDy_ = 0;
    // A headless run's window: only a size, and the quit and switch events posted to it.
    bool headless_ = false;
    int headlessWidth_ = 0;
    int headlessHeight_ = 0;
};

}  // namespace platform
