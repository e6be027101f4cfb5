#pragma once
#include <memory>

#include "graphics/GLRenderer.h"
#include "platform/Window.h"

namespace testsupport {

// One hidden 1024 x 768 window with a current GL context and the renderer set up for it,
// made on first use and kept for the whole test program. False when there is no display.
inline bool ensureGLContext() {
    static std::unique_ptr<platform::Window> window;
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto w = std::make_unique<platform::Window>();
        if (platform::initVideo() && w->create("t", -1, -1, 1024, 768, false)) {
            window = std::move(w);
            GLRenderer::create(1024, 768);
        }
    }
    return window != nullptr;
}

}  // namespace testsupport
