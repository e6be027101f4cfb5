#pragma once
// A game controller made by SDL in software (no hardware): attached, its buttons pressed and
// its stick pushed, its events taken into the game's pad queue as the window would take them.
#include <SDL.h>

#include "platform/Gamepad.h"

class VirtualPad {
public:
    // Attaches a controller with the usual buttons and axes; ok() tells whether SDL made it.
    VirtualPad() {
        // the test's window (if any) has no focus: a controller's input must still count
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (!platform::initGamepads()) return;
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ < 0) return;
        joystick_ = SDL_JoystickOpen(index_);
        take();
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool ok() const { return joystick_ != nullptr; }

    // A button (SDL's) goes down or up.
    void set(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
        take();
    }
    void press(SDL_GameControllerButton b) {
        set(b, true);
        set(b, false);
    }
    // The left stick at (x, y), each -1..1, y down positive.
    void stick(float x, float y) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767.0f));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y * 32767.0f));
        take();
    }
    void unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
        take();
    }

private:
    static void take() {
        SDL_JoystickUpdate();
        platform::pollGamepads();
    }
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};
