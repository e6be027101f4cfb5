#pragma once
#include <cstdint>

#include "platform/Window.h"

class GLApplication;

// The game's one window and its OpenGL context, windowed or full screen. The width and
// height pairs are the game's picture (the space it draws in and reads the pointer in); the
// window itself may have any size, the picture scaled into it.
class GLWindow {
public:
    int32_t windowedWidth = 1024;
    int32_t windowedHeight = 768;
    int32_t fullscreenWidth = 1024;
    int32_t fullscreenHeight = 768;
    platform::Window* hWnd = nullptr;  // the window while it exists
    int32_t windowX = 0;
    int32_t windowY = 0;
    int32_t bitsPerPixel = 32;
    bool fullscreen = false;
    // The window's client size when set (--window-size); otherwise the largest whole
    // multiple of the picture that fits the usable desktop.
    int32_t requestedWidth = 0;
    int32_t requestedHeight = 0;
    // A player's run: the picture takes the desktop's shape (pictureWidthFor) and the first
    // window takes most of the usable desktop, or the place remembered from the last run.
    // Off (scripted, headless and autoplayed runs), the picture keeps the two fixed shapes of
    // sizeForDesktop and the window its whole multiple.
    bool followsDisplay = false;
    // The picture's width when set (--picture-width), in any run.
    int32_t pictureWidth = 0;
    // The window's place and client size from the last run (width 0: none); taken when it
    // still lies on the desktop.
    int32_t rememberedX = 0, rememberedY = 0, rememberedWidth = 0, rememberedHeight = 0;
    // The windowed place and client size as the window was destroyed (width 0: none yet).
    int32_t lastX = 0, lastY = 0, lastWidth = 0, lastHeight = 0;

    // The client size for a desktop of w x h (integer division, first match wins):
    // 4:3 and 5:4 desktops get 1024 x 768, every other 1280 x 768.
    static void sizeForDesktop(int w, int h, int32_t& width, int32_t& height);
    // The picture for a desktop of w x h under the settings above.
    void pictureFor(int w, int h, int32_t& width, int32_t& height) const;
    // Whether the place remembered covers a window of at least a quarter picture inside a
    // desktop of w x h.
    bool rememberedFits(int w, int h) const;
    // Whether the picture is wider than the fixed shapes would make it on purpose: the HUD
    // then sits at the picture's corners.
    bool anchorsHud() const { return followsDisplay || pictureWidth > 0; }

    // The scale (window pixels per game pixel) a window made now would show the picture at,
    // full screen or not, before it is made (1 for a headless run); the art set is picked
    // ahead from it.
    float plannedScale(bool fullscreenFlag) const;

    bool create(const char* title, const char* className, bool fullscreenFlag, GLApplication* owner);
    void destroy();
    // Whether full screen is there to enter: the desktop's own mode, so any display has it.
    bool changeDisplayMode();
    // Enters or leaves full screen in place; false when the system refused (the window
    // stays as it was).
    bool setFullscreen(bool on);
    void swapBuffers();

    int32_t width() const { return fullscreen ? fullscreenWidth : windowedWidth; }
    int32_t height() const { return fullscreen ? fullscreenHeight : windowedHeight; }
    void setWidth(int32_t w) { (fullscreen ? fullscreenWidth : windowedWidth) = w; }
    void setHeight(int32_t h) { (fullscreen ? fullscreenHeight : windowedHeight) = h; }
    int32_t x() const { return fullscreen ? 0 : windowX; }
    int32_t y() const { return fullscreen ? 0 : windowY; }
    void setX(int32_t v) { if (!fullscreen) windowX = v; }
    void setY(int32_t v) { if (!fullscreen) windowY = v; }
    platform::Window* handle() const { return hWnd; }

private:
    // The picture (cw x ch) and the window's place (px, py) and client size (ww x wh) for a
    // desktop of w x h.
    void planSize(int w, int h, int32_t& cw, int32_t& ch, int& px, int& py, int& ww, int& wh) const;

    platform::Window window_;
};
