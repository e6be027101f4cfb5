#pragma once
#include <cstdint>

#include "platform/Gamepad.h"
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
    // A pad button stands in for the key: it goes down like one, but the keyboard was not used.
    void notePadPress(int32_t code);
    // A key of the keyboard itself went down before the last poll.
    bool typed() const { return typed_; }

private:
    uint8_t pending_[256];
    bool typedPending_ = false;
    bool typed_ = false;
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
    // Puts the cursor at (x, y) without a record (the pad's pointer), clamped to the picture.
    void place(int32_t x, int32_t y);
    int32_t placements = 0;  // how often place moved the cursor
    // Some record (a motion, a position, a button) was read during the last poll.
    bool used = false;
    // A left-button press was read during the last poll.
    bool leftPressed() const;
    // The press read during the last poll continues a double click.
    bool leftPressRepeats() const;
};

// The game controller: its records of the pad queue, read every frame. The first controller
// that sends input drives the game; the others are not listened to until it is unplugged.
class PadDevice {
public:
    static constexpr int32_t kNone = -1000;

    bool held[platform::PAD_BUTTON_COUNT] = {};
    bool pressed[platform::PAD_BUTTON_COUNT] = {};  // went down before this poll, after the last
    float stickX = 0.0f;  // the left stick, -1..1 each, y down positive
    float stickY = 0.0f;
    int32_t driver = kNone;  // the controller that drives the game
    bool lost = false;       // the driving controller was unplugged and none came back yet
    bool pluggedBack = false;  // during the last poll a controller came after one was lost
    bool used = false;       // the driving controller sent input during the last poll

    void poll();
    // Forgets every button and the stick (the records still queued are read later).
    void reset();
    bool hit(int32_t button) const { return button >= 0 && button < platform::PAD_BUTTON_COUNT && pressed[button]; }
};

class InputDevices {
public:
    enum : int32_t { KEYBOARD = 1, MOUSE = 2, PAD = 4 };

    KeyboardDevice* keyboard = nullptr;
    MouseDevice* mouse = nullptr;
    PadDevice* pad = nullptr;
    bool directInput = false;  // the input system is up
    // The game controller was used after the mouse and the keyboard: the prompts show its
    // buttons, and its pointer is drawn.
    bool padLast = false;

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
