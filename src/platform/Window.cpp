/*
 * Wraps one SDL window and its GL context. It turns SDL's event stream into the game's Event
 * values and routes pointer positions and the left button into the mouse queue in game pixels.
 * initVideo starts SDL once and registers the user event type that postQuit and
 * postToggleFullscreen push. In a headless run those posts go to a small in-process queue instead,
 * and the window is only a size. refreshView rebuilds view_ after each size or mode change, and
 * both pointer mapping and pointer confinement read view_.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Gamepad.h"
#include "platform/Headless.h"
#include "platform/Keys.h"
#include "platform/MouseQueue.h"
#include "platform/WindowManager.h"

namespace platform {

namespace {
// Set on the first initVideo call whether or not it succeeds, so a failed start is never retried
// and later calls return the same g_videoOk.
bool g_videoTried = false;
bool g_videoOk = false;
bool g_realMouse = true;
// The SDL event type for quit and switch requests; it stays (Uint32)-1 until initVideo registers
// one.
Uint32 g_userEvent = static_cast<Uint32>(-1);

enum UserCode { USER_QUIT = 1, USER_TOGGLE_FULLSCREEN = 2 };

// The quit and switch events of a headless run, in the order posted.
struct HeadlessQueue {
    static constexpr int kCapacity = 16;
    int codes[kCapacity] = {};
    int count = 0;
    // A push onto a full queue is dropped without notice, so at most 16 requests wait.
    void push(int code) {
        if (count < kCapacity) codes[count++] = code;
    }
    // First in, first out: the oldest code is returned and the rest shift down one place.
    bool pop(int& code) {
        if (count == 0) return false;
        code = codes[0];
        for (int i = 1; i < count; ++i) codes[i - 1] = codes[i];
        --count;
        return true;
    }
};
HeadlessQueue g_headlessQueue;

void postUser(int code) {
    if (headless()) {
        g_headlessQueue.push(code);
        return;
    }
    // Without a working video system the request is dropped.
    if (!initVideo()) return;
    SDL_Event e{};
    e.type = g_userEvent;
    e.user.code = code;
    SDL_PushEvent(&e);
}
}  // namespace

bool initVideo() {
    if (!g_videoTried) {
        g_videoTried = true;
        // A value of 0 keeps SDL's own SIGINT and SIGTERM handlers. Those turn an interrupt into
        // SDL_QUIT, which pollEvent reports as Close.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
        // Relative mouse mode is not emulated by warping the pointer.
        SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_MODE_WARP, "0");
        g_videoOk = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (g_videoOk) g_userEvent = SDL_RegisterEvents(1);
    }
    return g_videoOk;
}

bool desktopSize(int& width, int& height) {
    if (headless()) {
        width = kHeadlessWidth;
        height = kHeadlessHeight;
        return true;
    }
    if (!initVideo()) return false;
    SDL_DisplayMode mode;
    // Only display 0 is asked, so with several monitors this is the first one's desktop mode.
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    width = mode.w;
    height = mode.h;
    return true;
}

bool usableDesktopSize(int& width, int& height) {
    if (!desktopSize(width, height)) return false;
    if (headless()) return true;
    SDL_Rect r;
    // The usable bounds replace the full size only when SDL reports them and they are non-empty;
    // otherwise the desktop size from above stands.
    if (SDL_GetDisplayUsableBounds(0, &r) == 0 && r.w > 0 && r.h > 0) {
        width = r.w;
        height = r.h;
    }
    return true;
}

bool displayModeAvailable(int width, int height, int bitsPerPixel) {
    if (headless()) return false;
    if (!initVideo()) return false;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        // SDL counts only the used bits, so a 24-bit XRGB mode reports 24, and the +8 lets it
        // satisfy a 32-bit request (24 + 8 = 32).
        if (mode.w == width && mode.h == height &&
            static_cast<int>(SDL_BITSPERPIXEL(mode.format)) + 8 >= bitsPerPixel)
            return true;
    }
    return false;
}

bool Window::create(const char* title, int x, int y, int width, int height, bool fullscreen) {
    // Destroying first lets create be called again on the same object. In headless mode the size
    // is only recorded and view_ is computed from it.
    destroy();
    if (headless()) {
        g_headlessQueue.count = 0;  // meant for an earlier window
        headless_ = true;
        headlessWidth_ = width;
        headlessHeight_ = height;
        refreshView();
        mouseQueue().clear();
        return true;
    }
    if (!initVideo()) return false;
    initGamepads();
    // A quit or switch still queued was meant for an earlier window (closing one can ask to
    // quit twice); it must not end this one.
    SDL_FlushEvent(g_userEvent);
    // GL attributes apply to windows and contexts made after they are set, so they are reset and
    // set here, before SDL_CreateWindow.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);

    // The window is created hidden; show() puts it on screen.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const int px = x < 0 ? SDL_WINDOWPOS_CENTERED : x;
    const int py = y < 0 ? SDL_WINDOWPOS_CENTERED : y;
    window_ = SDL_CreateWindow(title, px, py, width, height, flags);
    if (!window_) return false;
    // a window too small to show anything is not useful
    SDL_SetWindowMinimumSize(window_, std::max(1, gameWidth_ / 4), std::max(1, gameHeight_ / 4));
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0) {
        destroy();
        return false;
    }
    // Frames are paced by sleeping, not by the display's refresh.
    SDL_GL_SetSwapInterval(0);
    // Cleared first so setFullscreen(true) does not return early on an equal value, and so it
    // saves the new window's place as the one to go back to.
    fullscreen_ = false;
    if (fullscreen && !setFullscreen(true)) {
        destroy();
        return false;
    }
    refreshView();
    mouseQueue().clear();
    return true;
}

void Window::setGameSize(int width, int height) {
    gameWidth_ = std::max(width, 1);
    gameHeight_ = std::max(height, 1);
    refreshView();
}

void Window::gameSize(int& width, int& height) const {
    width = gameWidth_;
    height = gameHeight_;
}

bool Window::setFullscreen(bool on) {
    // A headless window has no full screen: turning it off succeeds and turning it on fails.
    if (headless_) return !on;
    if (!window_) return false;
    if (on == fullscreen_) return true;
    if (on) {
        // Saved only on entering, so leaving goes back to the windowed place from before full
        // screen.
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    }
    if (!windowManagerPresent(window_)) {
        // Nobody to ask: the window covers its display itself, without a border.
        SDL_Rect b;
        // The display bounds are fetched before the border is dropped, so a failed query leaves
        // the window unchanged. A negative display index falls back to display 0.
        if (on && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &b) != 0) return false;
        SDL_SetWindowBordered(window_, on ? SDL_FALSE : SDL_TRUE);
        if (on) {
            SDL_SetWindowPosition(window_, b.x, b.y);
            SDL_SetWindowSize(window_, b.w, b.h);
        }
    } else if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return false;
    }
    // windowedWidth_ stays 0 until a first entry into full screen saves a place, so nothing is
    // restored before that.
    if (!on && windowedWidth_ > 0) {
        // The window goes back to where and how large it was, also on a desktop without a
        // window manager to restore it.
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
    fullscreen_ = on;
    refreshView();
    return true;
}

void Window::refreshView() {
    // With neither a window nor a headless size, the window and drawable default to the game size,
    // which gives scale 1 and no bars.
    int ww = gameWidth_, wh = gameHeight_, dw = gameWidth_, dh = gameHeight_;
    if (window_) {
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
    } else if (headless_) {
        ww = dw = headlessWidth_;
        wh = dh = headlessHeight_;
    }
    view_ = ViewTransform::fit(gameWidth_, gameHeight_, ww, wh, dw, dh);
    // A focused window's pointer confinement is set again from the new view_, because the picture
    // rectangle may have moved.
    if (focused_) captureMouse(true);
}

void Window::show() {
    if (!window_) return;
    SDL_ShowWindow(window_);
    // the game draws its own pointer over the window
    if (g_realMouse) SDL_ShowCursor(SDL_DISABLE);
    // The sizes are read again now that the window is shown.
    refreshView();
}

void Window::raise() {
    if (window_) SDL_RaiseWindow(window_);
}

void Window::destroy() {
    focused_ = false;
    pointerMoved_ = false;
    // A headless window has no SDL objects, so only the flag and the mouse queue's hold are given
    // up.
    if (headless_) {
        headless_ = false;
        mouseQueue().unacquire();
        return;
    }
    if (!window_) return;
    // The cursor and its confinement are released while the window still exists.
    captureMouse(false);
    if (context_) {
        // The context is made non-current before it is deleted.
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        context_ = nullptr;
    }
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    fullscreen_ = false;
    mouseQueue().unacquire();
}

void Window::swapBuffers() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void Window::drawableSize(int& width, int& height) const {
    // Both sizes are zero when there is no window and the run is not headless; a headless run
    // reports its recorded size.
    width = height = 0;
    if (headless_) {
        width = headlessWidth_;
        height = headlessHeight_;
    }
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::clientSize(int& width, int& height) const {
    width = height = 0;
    if (headless_) {
        width = headlessWidth_;
        height = headlessHeight_;
    }
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

bool Window::windowedPlace(int& x, int& y, int& width, int& height) const {
    if (!window_) return false;
    if (fullscreen_) {
        // Only setFullscreen saves a windowed place; without one there is nothing to report.
        if (windowedWidth_ <= 0) return false;
        x = windowedX_;
        y = windowedY_;
        width = windowedWidth_;
        height = windowedHeight_;
        return true;
    }
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &width, &height);
    return width > 0 && height > 0;
}

void Window::captureMouse(bool on) {
    if (!g_realMouse || !window_) return;
    // The game draws its own pointer over the window; while the window has the focus the
    // desktop's pointer is held inside the picture, so it never rests on a black bar.
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
    if (on) {
        SDL_Rect r;
        view_.pictureInWindow(r.x, r.y, r.w, r.h);
        // The rectangle is in window units from pictureInWindow and follows view_ as it is at the
        // time of the call.
        SDL_SetWindowMouseRect(window_, &r);
    } else {
        SDL_SetWindowMouseRect(window_, nullptr);
    }
}

void Window::setRealMouse(bool on) {
    g_realMouse = on;
    // Focus changes touch the queue's availability only while real mouse is on, so switching it
    // off marks input available and it stays so.
    if (!on) mouseQueue().setInputAvailable(true);
}

bool Window::pollEvent(Event& out) {
    if (headless_) {
        int code = 0;
        // Only posted codes come out, and any code other than USER_QUIT reads as ToggleFullscreen.
        if (!g_headlessQueue.pop(code)) return false;
        out = Event{};
        out.type = code == USER_QUIT ? EventType::Quit : EventType::ToggleFullscreen;
        return true;
    }
    SDL_Event e;
    // Events that give the caller nothing (mouse, gamepad, other windows) are used up and the loop
    // goes on, so one call may drain many SDL events before it returns one.
    while (SDL_PollEvent(&e)) {
        out = Event{};
        switch (e.type) {
            case SDL_QUIT:
                out.type = EventType::Close;
                return true;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                out.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
                out.a = keyCodeFromScancode(e.key.keysym.scancode);
                return true;
            case SDL_MOUSEMOTION:
                // Only the last position between two frames counts, so a mouse that reports
                // hundreds of times a second does not fill the 16 records a frame reads and
                // drag the cursor behind the hand.
                if (g_realMouse && mouseQueue().acquired()) {
                    pointerMoved_ = true;
                    pointerX_ = e.motion.x;
                    pointerY_ = e.motion.y;
                }
                continue;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Only the left button reaches the queue, and only while real mouse is on and the
                // queue is acquired; other buttons are dropped.
                if (g_realMouse && mouseQueue().acquired() && e.button.button == SDL_BUTTON_LEFT) {
                    // the press lands where the button was, even without a motion before it
                    pointerMoved_ = true;
                    pointerX_ = e.button.x;
                    pointerY_ = e.button.y;
                    // The position is pushed before the button, so the queue holds where the press
                    // happened ahead of the press itself.
                    flushMotion();
                    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    // A double click is flagged only on the press, when SDL counts two or more
                    // clicks.
                    mouseQueue().pushButton(down, down && e.button.clicks >= 2);
                }
                continue;
            case SDL_WINDOWEVENT:
                // Events of other windows are skipped.
                if (!window_ || e.window.windowID != SDL_GetWindowID(window_)) continue;
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        out.type = EventType::Close;
                        return true;
                    case SDL_WINDOWEVENT_MOVED:
                        out.type = EventType::Moved;
                        out.a = e.window.data1;
                        out.b = e.window.data2;
                        return true;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        out.type = EventType::Restored;
                        // The new client size in window units goes out in a and b.
                        clientSize(out.a, out.b);
                        return true;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        out.type = EventType::Minimized;
                        return true;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // view_ is rebuilt before the caller sees Resized, so a pointer mapped
                        // after it already uses the new placement.
                        refreshView();
                        out.type = EventType::Resized;
                        out.a = e.window.data1;
                        out.b = e.window.data2;
                        return true;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focused_ = true;
                        if (g_realMouse) {
                            mouseQueue().setInputAvailable(true);
                            captureMouse(true);
                            // the game's pointer starts where the desktop's stands
                            int mx = 0, my = 0;
                            // SDL_GetMouseState gives window units, the same units flushMotion
                            // maps from.
                            SDL_GetMouseState(&mx, &my);
                            pointerMoved_ = true;
                            pointerX_ = mx;
                            pointerY_ = my;
                        }
                        out.type = EventType::FocusGained;
                        return true;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focused_ = false;
                        if (g_realMouse) {
                            captureMouse(false);
                            // The pending position is dropped, so no stale point is pushed while
                            // another window has the focus.
                            pointerMoved_ = false;
                            mouseQueue().unacquire();
                            mouseQueue().setInputAvailable(false);
                        }
                        out.type = EventType::FocusLost;
                        return true;
                    default:
                        out.type = EventType::Other;
                        return true;
                }
            default:
                if (e.type == g_userEvent) {
                    out.type = e.user.code == USER_QUIT ? EventType::Quit : EventType::ToggleFullscreen;
                    return true;
                }
                // Any other event type is offered to the gamepad code.
                takeGamepadEvent(e);
                continue;
        }
    }
    // Reached only when SDL's queue is empty. The last gathered position is handed over once here,
    // so motion reaches the mouse queue once per drained poll, plus once before each left-button
    // event.
    flushMotion();
    return false;
}

void Window::flushMotion() {
    if (!pointerMoved_) return;
    pointerMoved_ = false;
    int gx = 0, gy = 0;
    // Window units are turned into game pixels through the current view_ and held to the picture's
    // edges.
    view_.windowToGame(pointerX_, pointerY_, gx, gy);
    mouseQueue().pushPosition(gx, gy);
}

void Window::waitEvent(int timeoutMs) {
    // A headless run returns at once instead of blocking.
    if (!headless() && initVideo()) SDL_WaitEventTimeout(nullptr, timeoutMs);
}

bool Window::onScreen() const {
    if (headless_) return true;
    if (!window_) return false;
    // A hidden or minimised window counts as off screen.
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::postQuit() { postUser(USER_QUIT); }
void Window::postToggleFullscreen() { postUser(USER_TOGGLE_FULLSCREEN); }

}  // namespace platform
