/*
 * Turns the platform's keyboard state, buffered mouse records and pad queue into one snapshot per
 * frame for the game. Each device's poll first clears the previous frame's edges, then takes what
 * arrived since: the keyboard moves the presses noted between polls into pressed, the mouse reads
 * up to 16 records and moves a clamped cursor, and the pad drains its whole queue, following only
 * the controller that drives it. InputDevices creates the devices named by the mask, polls them in
 * a fixed order, derives padLast from which device was used, and frees them in release.
 */
#include "app/InputDevices.h"

#include <cstring>

#include "platform/Keys.h"
#include "platform/Window.h"

InputDevices* g_currentInput = nullptr;

// All three arrays start zeroed, so the first poll reports no key held or pressed.
KeyboardDevice::KeyboardDevice() {
    std::memset(state, 0, sizeof state);
    std::memset(pressed, 0, sizeof pressed);
    std::memset(pending_, 0, sizeof pending_);
}

// Presses noted since the last poll become this frame's pressed set and pending_ starts empty
// again, so a key tapped and released between two polls still shows as pressed for exactly one
// frame, even though state no longer holds it.
bool KeyboardDevice::poll() {
    platform::keyboardState(state);
    typed_ = typedPending_;
    typedPending_ = false;
    std::memcpy(pressed, pending_, sizeof pressed);
    std::memset(pending_, 0, sizeof pending_);
    return true;
}

// Only the key arrays are cleared; typed_ and typedPending_ keep their values.
void KeyboardDevice::unacquire() {
    std::memset(state, 0, sizeof state);
    std::memset(pressed, 0, sizeof pressed);
    std::memset(pending_, 0, sizeof pending_);
}

// A code outside 0..255 is not stored in pending_ but still counts as typing: notePress(300) only
// sets typedPending_.
void KeyboardDevice::notePress(int32_t code) {
    if (code >= 0 && code < 256) pending_[code] = 1;
    typedPending_ = true;
}

// Unlike notePress, typedPending_ is left alone, so a pad button standing in for a key does not
// make InputDevices::poll clear padLast.
void KeyboardDevice::notePadPress(int32_t code) {
    if (code >= 0 && code < 256) pending_[code] = 1;
}

// A failed acquire here is retried by every poll.
MouseDevice::MouseDevice(platform::MouseQueue& queue, int32_t clientWidth, int32_t clientHeight)
    : width(clientWidth), height(clientHeight), device(&queue) {
    cursorX = width / 2;
    cursorY = height / 2;
    for (auto& r : events) r = platform::MouseRecord{};
    device->acquire();
}

// Clearing events first means leftPressed and leftPressRepeats see only this poll's records. The
// result is false only when the queue cannot be acquired, with events empty and used false;
// records beyond kEventsPerPoll stay queued for the next poll.
bool MouseDevice::poll() {
    for (auto& r : events) r = platform::MouseRecord{};
    used = false;
    if (!device->acquired() && !device->acquire()) return false;
    for (int slot = 0; slot < kEventsPerPoll; ++slot) {
        if (!device->pop(events[slot])) break;
        used = true;
        const platform::MouseRecord& r = events[slot];
        if (r.offset == platform::MOUSE_X) cursorX += r.data;
        if (r.offset == platform::MOUSE_Y) cursorY += r.data;
        // a real pointer reports where it stands, mapped into the game's picture
        if (r.offset == platform::MOUSE_AT_X) cursorX = r.data;
        if (r.offset == platform::MOUSE_AT_Y) cursorY = r.data;
        // The clamp runs after every record, so the cursor stays within 0..width and 0..height
        // inclusive: width 1024, cursorX 1000 and a relative 50 give 1024, not 1050.
        if (cursorX < 0) cursorX = 0;
        if (cursorX > width) cursorX = width;
        if (cursorY < 0) cursorY = 0;
        if (cursorY > height) cursorY = height;
    }
    return true;
}

// Clamps like poll, but counts placements only when the cursor actually moves, so a reader
// comparing placements can tell that the cursor moved without a mouse record.
void MouseDevice::place(int32_t x, int32_t y) {
    x = x < 0 ? 0 : (x > width ? width : x);
    y = y < 0 ? 0 : (y > height ? height : y);
    if (x == cursorX && y == cursorY) return;
    cursorX = x;
    cursorY = y;
    ++placements;
}

void MouseDevice::unacquire() { device->unacquire(); }

// A button-0 record with bit 0x80 set is a press; it repeats only when MOUSE_CLICK_REPEATS is also
// set in the same record.
bool MouseDevice::leftPressRepeats() const {
    for (const platform::MouseRecord& r : events)
        if (r.offset == platform::MOUSE_BUTTON0 && (r.data & 0x80) && (r.data & platform::MOUSE_CLICK_REPEATS))
            return true;
    return false;
}

bool MouseDevice::leftPressed() const {
    for (const platform::MouseRecord& r : events)
        if (r.offset == platform::MOUSE_BUTTON0 && (r.data & 0x80)) return true;
    return false;
}

void PadDevice::reset() {
    for (int i = 0; i < platform::PAD_BUTTON_COUNT; ++i) held[i] = pressed[i] = false;
    stickX = stickY = 0.0f;
}

// pressed and the per-poll flags are cleared before reading, while held and the stick keep their
// values from earlier polls.
void PadDevice::poll() {
    for (bool& p : pressed) p = false;
    used = false;
    pluggedBack = false;
    platform::PadRecord r;
    while (platform::padQueue().pop(r)) {
        // An Added record matters only after a loss: it sets pluggedBack but chooses no driver,
        // which waits for the next active input.
        if (r.kind == platform::PadRecordKind::Added) {
            if (lost) {
                lost = false;
                pluggedBack = true;
            }
            continue;
        }
        // Removing a controller that is not the driver changes nothing.
        if (r.kind == platform::PadRecordKind::Removed) {
            if (r.device == driver) {
                driver = kNone;
                lost = true;
                reset();
            }
            continue;
        }
        // a controller takes the game with a press or a push of its stick
        const bool active = (r.kind == platform::PadRecordKind::Button && r.down) ||
                            (r.kind == platform::PadRecordKind::Stick && (r.x * r.x + r.y * r.y) > 0.25f);
        // The stick counts only beyond a radius of 0.5 (squared length over 0.25): (0.4, 0.3)
        // gives exactly 0.25 and does not take the game.
        if (driver == kNone && active) {
            driver = r.device;
            if (lost) {
                lost = false;
                pluggedBack = true;
            }
        }
        // Records from every controller but the driver are dropped here, after the driver may just
        // have been chosen from this very record.
        if (r.device != driver) continue;
        used = used || active;
        if (r.kind == platform::PadRecordKind::Stick) {
            stickX = r.x;
            stickY = r.y;
        } else if (r.button >= 0 && r.button < platform::PAD_BUTTON_COUNT) {
            // pressed is set only on an up-to-down edge, so repeated down records for a button
            // already held do not count twice.
            if (r.down && !held[r.button]) pressed[r.button] = true;
            held[r.button] = r.down;
        }
    }
}

InputDevices::InputDevices() { g_currentInput = this; }

// Every call sets directInput and returns true; without a live window the mouse cursor gets a 1024
// x 768 area.
bool InputDevices::create(platform::Window* window, int32_t mask) {
    keyboard = nullptr;
    mouse = nullptr;
    pad = nullptr;
    directInput = true;
    if (mask & KEYBOARD) keyboard = new KeyboardDevice();
    if (mask & MOUSE) {
        int w = 1024, h = 768;
        if (window && window->exists()) window->gameSize(w, h);
        mouse = new MouseDevice(platform::mouseQueue(), w, h);
    }
    if (mask & PAD) pad = new PadDevice();
    return true;
}

// The pad is polled before padLast is checked against keyboard and mouse, so when both kinds are
// used in one frame the keyboard or mouse wins and padLast ends false.
void InputDevices::poll() {
    if (keyboard) keyboard->poll();
    if (mouse) mouse->poll();
    if (pad) {
        pad->poll();
        if (pad->used) padLast = true;
    }
    // the prompts follow the device used last
    if ((keyboard && keyboard->typed()) || (mouse && mouse->used)) padLast = false;
}

// Devices are unacquired before deletion, and the pointers are nulled so the destructor's release
// after an explicit one deletes nothing twice.
void InputDevices::release() {
    if (keyboard) keyboard->unacquire();
    if (mouse) mouse->unacquire();
    delete keyboard;
    keyboard = nullptr;
    delete mouse;
    mouse = nullptr;
    delete pad;
    pad = nullptr;
    directInput = false;
}
