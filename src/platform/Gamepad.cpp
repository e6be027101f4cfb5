/*
 * Turns SDL controller events into PadRecords in the process's ring queue. takeGamepadEvent opens
 * controllers as they are added, closes them when removed, maps SDL buttons to PadButton indices
 * through kButtons, and keeps each controller's left stick in g_sticks so every stick record
 * carries both axes. The listed joystick events are consumed without records. pollGamepads drains
 * SDL's events from SDL_JOYAXISMOTION up to 0xFF past it, and does nothing unless initGamepads
 * succeeded.
 */
#include "platform/Gamepad.h"

#include <SDL.h>

#include <cstring>

#include "platform/Headless.h"

namespace platform {

namespace {

struct ButtonName {
    const char* name;
    SDL_GameControllerButton sdl;
};
// In the order of PadButton.
constexpr ButtonName kButtons[PAD_BUTTON_COUNT] = {
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"x", SDL_CONTROLLER_BUTTON_X},
    {"y", SDL_CONTROLLER_BUTTON_Y},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"leftshoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"rightshoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"dpup", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"dpdown", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"dpleft", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"dpright", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

// -1 for any SDL button not in kButtons; takeGamepadEvent then drops the event.
int32_t fromSdl(int sdlButton) {
    for (int32_t i = 0; i < PAD_BUTTON_COUNT; ++i)
        if (kButtons[i].sdl == sdlButton) return i;
    return -1;
}

// Kept apart so a failed start is not tried again.
bool g_padsTried = false;
bool g_padsOk = false;
// The left stick of each controller as last reported (SDL reports one axis at a time).
constexpr int kMaxPads = 8;
struct StickOf {
    int32_t device = -1;
    float x = 0.0f;
    float y = 0.0f;
};
StickOf g_sticks[kMaxPads];

// The device's own slot, else a free one claimed with the stick centred; null when all eight are
// taken, and that pad's axis events are then ignored.
StickOf* stickOf(int32_t device) {
    for (StickOf& s : g_sticks)
        if (s.device == device) return &s;
    for (StickOf& s : g_sticks)
        if (s.device < 0) {
            s = StickOf{device, 0.0f, 0.0f};
            return &s;
        }
    return nullptr;
}

// Negative values divide by 32768 and positive by 32767, so both extremes reach exactly -1 and 1.
float axisValue(Sint16 v) { return v < 0 ? static_cast<float>(v) / 32768.0f : static_cast<float>(v) / 32767.0f; }

}  // namespace

int32_t padButtonFromName(const char* name) {
    if (!name) return -1;
    for (int32_t i = 0; i < PAD_BUTTON_COUNT; ++i)
        if (std::strcmp(kButtons[i].name, name) == 0) return i;
    return -1;
}

void PadQueue::push(const PadRecord& r) {
    // When full, the oldest record is dropped by moving the head, so the newest always fits.
    if (count_ == kCapacity) {
        head_ = (head_ + 1) % kCapacity;
        --count_;
    }
    // The tail slot wraps: head 510 with 5 records writes slot 3.
    ring_[(head_ + count_) % kCapacity] = r;
    ++count_;
}

void PadQueue::pushButton(int32_t device, int32_t button, bool down) {
    PadRecord r;
    r.kind = PadRecordKind::Button;
    r.device = device;
    r.button = button;
    r.down = down;
    push(r);
}

void PadQueue::pushStick(int32_t device, float x, float y) {
    PadRecord r;
    r.kind = PadRecordKind::Stick;
    r.device = device;
    r.x = x;
    r.y = y;
    push(r);
}

void PadQueue::pushPlug(int32_t device, bool added) {
    PadRecord r;
    r.kind = added ? PadRecordKind::Added : PadRecordKind::Removed;
    r.device = device;
    push(r);
}

bool PadQueue::pop(PadRecord& out) {
    if (count_ == 0) return false;
    out = ring_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    return true;
}

PadQueue& padQueue() {
    static PadQueue q;
    return q;
}

bool initGamepads() {
    // A headless run never starts the layer, so g_padsOk stays false and pollGamepads does
    // nothing.
    if (headless()) return false;
    if (!g_padsTried) {
        g_padsTried = true;
        g_padsOk = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0;
        // Controllers already connected announce themselves with an added event, opened
        // when it is taken.
    }
    return g_padsOk;
}

bool takeGamepadEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            // A pad that fails to open is consumed without a record.
            if (!c) return true;
            // Later events carry the instance id, not the device index the added event gave.
            const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            padQueue().pushPlug(id, true);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            if (SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which)) SDL_GameControllerClose(c);
            // Frees the stick slot, so a pad plugged in again starts centred.
            if (StickOf* s = stickOf(e.cdevice.which)) s->device = -1;
            padQueue().pushPlug(e.cdevice.which, false);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int32_t b = fromSdl(e.cbutton.button);
            if (b >= 0) padQueue().pushButton(e.cbutton.which, b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
            StickOf* s = stickOf(e.caxis.which);
            if (!s) return true;
            (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? s->x : s->y) = axisValue(e.caxis.value);
            padQueue().pushStick(e.caxis.which, s->x, s->y);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMAPPED:
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_JOYAXISMOTION:
        case SDL_JOYBALLMOTION:
        case SDL_JOYHATMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            return true;  // the controller events above say all the game needs
        default:
            return false;
    }
}

void pollGamepads() {
    if (!g_padsOk) return;
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_JOYAXISMOTION + 0xFF) > 0) takeGamepadEvent(e);
}

}  // namespace platform
