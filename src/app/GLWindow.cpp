#include "app/GLWindow.h"

#include "platform/Headless.h"
#include "platform/MessageBox.h"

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

bool GLWindow::create(const char* title, const char*, bool fullscreenFlag, GLApplication*) {
    int w = 1024, h = 768;
    if (!platform::desktopSize(w, h)) return false;
    int32_t cw, ch;
    sizeForDesktop(w, h, cw, ch);
    windowedWidth = fullscreenWidth = cw;
    windowedHeight = fullscreenHeight = ch;
    // a headless run has no screen to fill: full screen is quietly ignored
    fullscreen = fullscreenFlag && !platform::headless();

    if (fullscreen && !changeDisplayMode()) {
        platform::messageBox("模式转换失败.\n在窗口模式下运行.", "Error", platform::BoxIcon::Warning);
        fullscreen = false;
    }
    int px = 0, py = 0;
    if (!fullscreen) {
        // centred on the desktop; a window larger than the desktop starts at its corner
        px = (w - width()) / 2;
        py = (h - height()) / 2;
        if (px < 0) px = 0;
        if (py < 0) py = 0;
    }
    if (!window_.create(title, px, py, width(), height(), fullscreen)) {
        destroy();
        return false;
    }
    hWnd = &window_;
    window_.show();
    return true;
}

void GLWindow::destroy() {
    if (window_.exists()) window_.destroy();
    hWnd = nullptr;
}

bool GLWindow::changeDisplayMode() {
    return platform::displayModeAvailable(width(), height(), bitsPerPixel);
}

void GLWindow::swapBuffers() { window_.swapBuffers(); }
