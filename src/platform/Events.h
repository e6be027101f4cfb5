#pragma once
#include <cstdint>

// Window events as the application's message handler sees them.
namespace platform {

enum class EventType {
    None,
    Quit,              // ends the current window's frame loop (posted by postQuit)
    Close,             // the user closed the window (or the process was asked to end)
    Moved,             // a = x, b = y of the window
    Restored,          // shown or restored: a = client width, b = client height
    Minimized,
    Resized,           // a = client width, b = client height
    KeyDown,           // a = key code (see Keys.h)
    KeyUp,             // a = key code
    ToggleFullscreen,  // posted by postToggleFullscreen
    FocusGained,
    FocusLost,
    Other,
};

struct Event {
    EventType type = EventType::None;
    int32_t a = 0;
    int32_t b = 0;
};

}  // namespace platform
