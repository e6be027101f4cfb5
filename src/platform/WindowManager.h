#pragma once

struct SDL_Window;

namespace platform {

// Whether the desktop of the window has a window manager to put it in full screen. An X
// display without one (a bare virtual display, a kiosk) ignores full-screen requests, so the
// window then covers the display itself. Other systems always have one.
bool windowManagerPresent(SDL_Window* window);

}  // namespace platform
