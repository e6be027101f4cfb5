/*
 * Decides whether a window's X11 display has a window manager. setFullscreen uses the answer to
 * choose between asking for desktop full screen and covering the display itself. The test is
 * whether the root window's _NET_SUPPORTING_WM_CHECK property holds a single window.
 */
#include "platform/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

bool windowManagerPresent(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Any case it cannot check (no window, no X11 info, another backend) counts as having a
    // manager.
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // A window manager that follows the desktop conventions names its own window on the root.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // True asks only for an atom that already exists, so None means nothing on the display has
    // named it.
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &items, &after, &data);
    const bool present = status == Success && type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return present;
#else
    (void)window;
    return true;
#endif
}

}  // namespace platform
