#pragma once
#include <cstdint>

#include "platform/MouseQueue.h"

namespace platform { class Window; }

// The keyboard, read every frame: the keys held down, and the keys that went down since the
// poll before (the play, help and mission select screens have shortcuts).
class KeyboardDevice {
public:
    uint8_t state[256];
    uint8_t pressed[256];  // 1: the key went down before this poll and after the last one

    KeyboardDevice();
    bool poll();
    void unacquire();
    // A key went down (from the window's key events, or a script's key).
    void notePress(int32_t code);

private:
    uint8_t pending_[256];
};

// The mouse: buffered motion and button records, at most 16 taken per poll, and a software
// cursor in the game's pixels, clamped to its picture. A real pointer's records carry its
// position; a script's carry relative motion.
class MouseDevice {
public:
    static constexpr int kEventsPerPoll = 16;

    int32_t width = 0;
    int32_t height = 0;
    platform::MouseQueue* device;
    platform::MouseRecord events[kEventsPerPoll];
    int32_t cursorX = 0;
    int32_t cursorY = 0;

    // The cursor starts at the centre of a client area of width x height.
    MouseDevice(platform::MouseQueue& queue, int32_t clientWidth, int32_t clientHeight);
    bool poll();
    void unacquire();
    void cursor(int32_t& x, int32_t& y) const { x = cursorX; y = cursorY; }
    // A left-button press was read during the last poll.
    bool leftPressed() const;
    // The press read during the last poll continues a double click.
    bool leftPressRepeats() const;
};

class InputDevices {
public:
    enum : int32_t { KEYBOARD = 1, MOUSE = 2 };

    KeyboardDevice* keyboard = nullptr;
    MouseDevice* mouse = nullptr;
    void* joystick = nullptr;  // no third device in this game
    bool directInput = false;  // the input system is up

    InputDevices();
    ~InputDevices() { release(); }
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    // Creates the devices of the mask for the window; the cursor moves over the game's
    // picture (a null window gives 1024 x 768).
    bool create(platform::Window* window, int32_t mask);
    void poll();
    void release();
};

// The input set created last (recorded on construction, not otherwise used).
extern InputDevices* g_currentInput;
