#include "app/GLWindow.h"

#include <algorithm>

#include "platform/Headless.h"
#include "platform/MessageBox.h"
#include "platform/ViewTransform.h"

void GLWindow::sizeForDesktop(int w, int h, int32_t& width, int32_t& height) {
    if (w / 4 == h / 3 || w / 5 == h / 4) {
        width = 1024;
        height = 768;
    } else {
        // 16:9, 16:10 and every other desktop
        width = 1280;
        height = 768;
    }
}

void GLWindow::pictureFor(int w, int h, int32_t& width, int32_t& height) const {
    if (pictureWidth > 0) {
        width = pictureWidth;
        height = platform::kPictureHeight;
    } else if (followsDisplay) {
        width = platform::pictureWidthFor(w, h);
        height = platform::kPictureHeight;
    } else {
        sizeForDesktop(w, h, width, height);
    }
}

bool GLWindow::rememberedFits(int w, int h) const {
    if (rememberedWidth < windowedWidth / 4 || rememberedHeight < windowedHeight / 4) return false;
    if (rememberedWidth > w || rememberedHeight > h) return false;
    return rememberedX >= 0 && rememberedY >= 0 && rememberedX + rememberedWidth <= w && rememberedY + rememberedHeight <= h;
}

void GLWindow::planSize(int w, int h, int32_t& cw, int32_t& ch, int& px, int& py, int& ww, int& wh) const {
    pictureFor(w, h, cw, ch);
    // The window opens at the largest whole multiple of the picture that fits the usable
    // desktop, centred; a window larger than the desktop starts at its corner.
    int uw = w, uh = h;
    platform::usableDesktopSize(uw, uh);
    const int k = platform::wholeScaleFor(cw, ch, uw, uh);
    ww = cw * k, wh = ch * k;
    // a player's window takes most of the usable desktop at any scale, or where it was left
    if (followsDisplay) platform::firstWindowSize(cw, ch, uw, uh, ww, wh);
    px = std::max(0, (w - ww) / 2);
    py = std::max(0, (h - wh) / 2);
    if (followsDisplay && requestedWidth <= 0 && rememberedFits(w, h) && !platform::headless()) {
        px = rememberedX;
        py = rememberedY;
        ww = rememberedWidth;
        wh = rememberedHeight;
    }
    if (requestedWidth > 0 && requestedHeight > 0 && !platform::headless()) {
        ww = requestedWidth;
        wh = requestedHeight;
        px = std::max(0, (w - ww) / 2);
        py = std::max(0, (h - wh) / 2);
    }
}

float GLWindow::plannedScale(bool fullscreenFlag) const {
    int w = 1024, h = 768;
    if (platform::headless() || !platform::desktopSize(w, h)) return 1.0f;
    int32_t cw, ch;
    int px, py, ww, wh;
    planSize(w, h, cw, ch, px, py, ww, wh);
    if (fullscreenFlag) ww = w, wh = h;
    return platform::ViewTransform::fit(cw, ch, ww, wh, ww, wh).scale;
}

bool GLWindow::create(const char* title, const char*, bool fullscreenFlag, GLApplication*) {
    int w = 1024, h = 768;
    if (!platform::desktopSize(w, h)) return false;
    int32_t cw, ch;
    int px, py, ww, wh;
    planSize(w, h, cw, ch, px, py, ww, wh);
    windowedWidth = fullscreenWidth = cw;
    windowedHeight = fullscreenHeight = ch;
    // a headless run has no screen to fill: full screen is quietly ignored
    fullscreen = fullscreenFlag && !platform::headless();

    window_.setGameSize(cw, ch);
    if (!window_.create(title, px, py, ww, wh, false)) {
        destroy();
        return false;
    }
    hWnd = &window_;
    // full screen is entered once the window is on the desktop, the way a toggle enters it
    window_.show();
    if (fullscreen && !(changeDisplayMode() && window_.setFullscreen(true))) {
        platform::messageBox("模式转换失败.\n在窗口模式下运行.", "Error", platform::BoxIcon::Warning);
        fullscreen = false;
    }
    return true;
}

bool GLWindow::setFullscreen(bool on) {
    if (!hWnd) return false;
    if (on && !changeDisplayMode()) return false;
    if (!window_.setFullscreen(on)) return false;
    fullscreen = on;
    return true;
}

void GLWindow::destroy() {
    int x = 0, y = 0, cw = 0, ch = 0;
    if (window_.exists() && window_.windowedPlace(x, y, cw, ch)) {
        lastX = x;
        lastY = y;
        lastWidth = cw;
        lastHeight = ch;
    }
    if (window_.exists()) window_.destroy();
    hWnd = nullptr;
}

bool GLWindow::changeDisplayMode() {
    int w = 0, h = 0;
    return !platform::headless() && platform::desktopSize(w, h);
}

void GLWindow::swapBuffers() { window_.swapBuffers(); }
