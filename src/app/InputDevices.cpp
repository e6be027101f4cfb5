#include "app/InputDevices.h"

#include <cstring>

#include "platform/Keys.h"
#include "platform/Window.h"

InputDevices* g_currentInput = nullptr;

KeyboardDevice::KeyboardDevice() {
    std::memset(state, 0, sizeof state);
    std::memset(pressed, 0, sizeof pressed);
    std::memset(pending_, 0, sizeof pending_);
}

bool KeyboardDevice::poll() {
    platform::keyboardState(state);
    std::memcpy(pressed, pending_, sizeof pressed);
    std::memset(pending_, 0, sizeof pending_);
    return true;
}

void KeyboardDevice::unacquire() {
    std::memset(state, 0, sizeof state);
    std::memset(pressed, 0, sizeof pressed);
    std::memset(pending_, 0, sizeof pending_);
}

void KeyboardDevice::notePress(int32_t code) {
    if (code >= 0 && code < 256) pending_[code] = 1;
}

MouseDevice::MouseDevice(platform::MouseQueue& queue, int32_t clientWidth, int32_t clientHeight)
    : width(clientWidth), height(clientHeight), device(&queue) {
    cursorX = width / 2;
    cursorY = height / 2;
    for (auto& r : events) r = platform::MouseRecord{};
    device->acquire();
}

bool MouseDevice::poll() {
    for (auto& r : events) r = platform::MouseRecord{};
    if (!device->acquired() && !device->acquire()) return false;
    for (int slot = 0; slot < kEventsPerPoll; ++slot) {
        if (!device->pop(events[slot])) break;
        const platform::MouseRecord& r = events[slot];
        if (r.offset == platform::MOUSE_X) cursorX += r.data;
        if (r.offset == platform::MOUSE_Y) cursorY += r.data;
        // a real pointer reports where it stands, mapped into the game's picture
        if (r.offset == platform::MOUSE_AT_X) cursorX = r.data;
        if (r.offset == platform::MOUSE_AT_Y) cursorY = r.data;
        if (cursorX < 0) cursorX = 0;
        if (cursorX > width) cursorX = width;
        if (cursorY < 0) cursorY = 0;
        if (cursorY > height) cursorY = height;
    }
    return true;
}

void MouseDevice::unacquire() { device->unacquire(); }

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

InputDevices::InputDevices() { g_currentInput = this; }

bool InputDevices::create(platform::Window* window, int32_t mask) {
    keyboard = nullptr;
    mouse = nullptr;
    joystick = nullptr;
    directInput = true;
    if (mask & KEYBOARD) keyboard = new KeyboardDevice();
    if (mask & MOUSE) {
        int w = 1024, h = 768;
        if (window && window->exists()) window->gameSize(w, h);
        mouse = new MouseDevice(platform::mouseQueue(), w, h);
    }
    return true;
}

void InputDevices::poll() {
    if (keyboard) keyboard->poll();
    if (mouse) mouse->poll();
}

void InputDevices::release() {
    if (keyboard) keyboard->unacquire();
    if (mouse) mouse->unacquire();
    delete keyboard;
    keyboard = nullptr;
    delete mouse;
    mouse = nullptr;
    directInput = false;
}
