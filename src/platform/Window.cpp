#include "platform/Window.h"

#include <SDL.h>

#include "platform/Headless.h"
#include "platform/Keys.h"
#include "platform/MouseQueue.h"

namespace platform {

namespace {
bool g_videoTried = false;
bool g_videoOk = false;
bool g_realMouse = true;
Uint32 g_userEvent = static_cast<Uint32>(-1);

enum UserCode { USER_QUIT = 1, USER_TOGGLE_FULLSCREEN = 2 };

// The quit and switch events of a headless run, in the order posted.
struct HeadlessQueue {
    static constexpr int kCapacity = 16;
    int codes[kCapacity] = {};
    int count = 0;
    void push(int code) {
        if (count < kCapacity) codes[count++] = code;
    }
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
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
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
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    width = mode.w;
    height = mode.h;
    return true;
}

bool displayModeAvailable(int width, int height, int bitsPerPixel) {
    if (headless()) return false;
    if (!initVideo()) return false;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        if (mode.w == width && mode.h == height &&
            static_cast<int>(SDL_BITSPERPIXEL(mode.format)) + 8 >= bitsPerPixel)
            return true;
    }
    return false;
}

bool Window::create(const char* title, int x, int y, int width, int height, bool fullscreen) {
    destroy();
    if (headless()) {
        g_headlessQueue.count = 0;  // meant for an earlier window
        headless_ = true;
        headlessWidth_ = width;
        headlessHeight_ = height;
        mouseQueue().clear();
        return true;
    }
    if (!initVideo()) return false;
    // A quit or switch still queued was meant for an earlier window (closing one can ask to
    // quit twice); it must not end this one.
    SDL_FlushEvent(g_userEvent);
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    int px = x < 0 ? SDL_WINDOWPOS_CENTERED : x;
    int py = y < 0 ? SDL_WINDOWPOS_CENTERED : y;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN;
        px = py = 0;
    }
    window_ = SDL_CreateWindow(title, px, py, width, height, flags);
    if (!window_) return false;
    if (fullscreen) {
        SDL_DisplayMode want{};
        want.w = width;
        want.h = height;
        SDL_DisplayMode got;
        if (SDL_GetClosestDisplayMode(0, &want, &got)) SDL_SetWindowDisplayMode(window_, &got);
    }
    fullscreen_ = fullscreen;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0) {
        destroy();
        return false;
    }
    // Frames are paced by sleeping, not by the display's refresh.
    SDL_GL_SetSwapInterval(0);
    mouseQueue().clear();
    return true;
}

void Window::show() {
    if (!window_) return;
    SDL_ShowWindow(window_);
}

void Window::raise() {
    if (window_) SDL_RaiseWindow(window_);
}

void Window::destroy() {
    if (headless_) {
        headless_ = false;
        mouseQueue().unacquire();
        return;
    }
    if (!window_) return;
    captureMouse(false);
    if (context_) {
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

void Window::clientSize(int& width, int& height) const {
    width = height = 0;
    if (headless_) {
        width = headlessWidth_;
        height = headlessHeight_;
    }
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void Window::captureMouse(bool on) {
    if (!g_realMouse) return;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
}

void Window::setRealMouse(bool on) {
    g_realMouse = on;
    if (!on) mouseQueue().setInputAvailable(true);
}

bool Window::pollEvent(Event& out) {
    if (headless_) {
        int code = 0;
        if (!g_headlessQueue.pop(code)) return false;
        out = Event{};
        out.type = code == USER_QUIT ? EventType::Quit : EventType::ToggleFullscreen;
        return true;
    }
    SDL_Event e;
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
                // Motion between two frames is gathered into one movement, so a mouse that
                // reports hundreds of times a second does not fill the 16 records a frame reads
                // and drag the cursor behind the hand.
                if (g_realMouse && mouseQueue().acquired()) {
                    pendingDx_ += e.motion.xrel;
                    pendingDy_ += e.motion.yrel;
                }
                continue;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                flushMotion();
                if (g_realMouse && mouseQueue().acquired() && e.button.button == SDL_BUTTON_LEFT)
                    mouseQueue().pushButton(e.type == SDL_MOUSEBUTTONDOWN);
                continue;
            case SDL_WINDOWEVENT:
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
                        clientSize(out.a, out.b);
                        return true;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        out.type = EventType::Minimized;
                        return true;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        out.type = EventType::Resized;
                        out.a = e.window.data1;
                        out.b = e.window.data2;
                        return true;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (g_realMouse) {
                            mouseQueue().setInputAvailable(true);
                            captureMouse(true);
                        }
                        out.type = EventType::FocusGained;
                        return true;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (g_realMouse) {
                            captureMouse(false);
                            pendingDx_ = pendingDy_ = 0;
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
                continue;
        }
    }
    flushMotion();
    return false;
}

void Window::flushMotion() {
    if (pendingDx_ != 0 || pendingDy_ != 0) mouseQueue().pushMotion(pendingDx_, pendingDy_);
    pendingDx_ = pendingDy_ = 0;
}

void Window::waitEvent() {
    if (!headless() && initVideo()) SDL_WaitEvent(nullptr);
}

void Window::postQuit() { postUser(USER_QUIT); }
void Window::postToggleFullscreen() { postUser(USER_TOGGLE_FULLSCREEN); }

}  // namespace platform
