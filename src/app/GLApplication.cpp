#include "app/GLApplication.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/MessageBox.h"
#include "platform/PlainFile.h"

GLApplication::GLApplication(const char* name) : className(name) {
    std::memset(keys, 0, sizeof keys);
}

bool GLApplication::readScreenSetting(const char* path, bool* present) {
    if (present) *present = false;
    // No file means a window. Only a plain file is read: a named pipe in its place would
    // hold the game before its window opens.
    std::string why;
    platform::PlainFileStatus status;
    std::FILE* f = platform::openPlainStream(path, why, &status);
    if (!f) {
        if (status != platform::PlainFileStatus::Missing)
            std::fprintf(stderr, "brinkhold: cannot read '%s' (%s); starting in a window\n", path, why.c_str());
        return false;
    }
    if (present) *present = true;
    char line[64] = {0};
    bool full = false;
    if (std::fgets(line, sizeof line, f)) {
        std::string s(line);
        if (!s.empty() && s.back() == '\n') s.pop_back();
        // a file written on Windows ends its lines with CR LF; the CR is not part of the line
        if (!s.empty() && s.back() == '\r') s.pop_back();
        full = (s == "1");
    }
    std::fclose(f);
    return full;
}

bool GLApplication::startsFullscreen() const {
    bool screenFile = false;
    bool full = readScreenSetting("screen.txt", &screenFile);
    if (!screenFile) full = screenDefault_;
    if (screenOverride_ >= 0) full = screenOverride_ == 1;
    return full;
}

float GLApplication::expectedScale() const { return window.plannedScale(startsFullscreen()); }

int GLApplication::run() {
    // the command line wins, then "screen.txt" when there is one, then the player's settings
    fullscreenRequested = startsFullscreen();

    while (running) {
        if (!window.create(kTitle, className, fullscreenRequested, this)) {
            platform::messageBox("创建OpenGL窗口错误", "Error", platform::BoxIcon::Warning);
            running = false;
            beforeExit();
            continue;
        }
        window.hWnd->raise();
        // the window exists and is shown: frames may run
        active = true;

        bool quit = false;
        if (!init()) {
            requestQuit();
        } else {
            lastFrameTime = clock_->now();
            std::memset(keys, 0, sizeof keys);
            reshape(window.fullscreenWidth, window.fullscreenHeight);
        }
        while (!quit) {
            platform::Event e;
            if (window.hWnd && window.hWnd->pollEvent(e)) {
                if (e.type == platform::EventType::Quit) {
                    quit = true;
                    continue;
                }
                messageHandler(e);
            } else if (!active && !countedFrames()) {
                // a hidden or minimised window runs no frames until it is back; a look at the
                // window now and then catches a return whose event never came
                if (window.hWnd) {
                    window.hWnd->waitEvent(250);
                    if (window.hWnd->onScreen()) active = true;
                }
            } else {
                beforeFrame();
                runFrame();
            }
        }
        if (!running) beforeExit();
        uninit();
        window.destroy();
    }
    return 0;
}

void GLApplication::runFrame() {
    const uint32_t now = clock_->now();
    const uint32_t elapsed = now - lastFrameTime;
    processInput(0);
    update(elapsed);
    draw();
    afterDraw();
    window.swapBuffers();
    lastFrameTime = now;

    if (now - fpsTimer > 1000u) {
        fps = frameCount;
        frameCount = 0;
        fpsTimer = now;
    } else {
        ++frameCount;
    }

    const uint32_t spent = clock_->now() - now;
    if (static_cast<float>(spent) < FRAME_TIME_MS) {
        clock_->sleep(static_cast<uint32_t>(FRAME_TIME_MS - static_cast<float>(spent)));
    }
}

void GLApplication::requestQuit() {
    platform::Window::postQuit();
    running = false;
}

void GLApplication::setFullscreen(bool on) {
    fullscreenRequested = on;
    if (!window.hWnd || on == window.fullscreen) return;  // no window yet: the next one starts so
    if (!window.setFullscreen(on)) {
        platform::messageBox("模式转换失败.\n在窗口模式下运行.", "Error", platform::BoxIcon::Warning);
        fullscreenRequested = window.fullscreen;
    }
}

void GLApplication::requestFullscreenToggle() { platform::Window::postToggleFullscreen(); }

int GLApplication::messageHandler(const platform::Event& e) {
    using platform::EventType;
    switch (e.type) {
        case EventType::Moved:
            window.setX(e.a);
            window.setY(e.b);
            return 0;
        case EventType::Restored:
            // the window's size is its own: the picture keeps its size and is scaled into it
            active = true;
            return 0;
        case EventType::Minimized:
            active = false;
            return 0;
        case EventType::Resized:
            return 1;
        case EventType::Close:
            requestQuit();
            return 0;
        case EventType::KeyDown:
            if (e.a == kKeyF11 || (e.a == kKeyReturn && keys[kKeyAlt])) {
                // full screen on or off, whatever the screen; the game does not see the key
                if (!keys[e.a]) requestFullscreenToggle();
                keys[e.a] = 1;
                return 0;
            }
            if (e.a >= 0 && e.a < 256) {
                if (!keys[e.a]) keyDown(e.a);
                keys[e.a] = 1;
            }
            return 0;
        case EventType::KeyUp:
            if (e.a >= 0 && e.a < 256) keys[e.a] = 0;
            return 0;
        case EventType::ToggleFullscreen:
            // desktop full screen: the same window and context, only covering the display
            setFullscreen(!window.fullscreen);
            fullscreenSwitched();
            return 0;
        default:
            return 0;
    }
}
