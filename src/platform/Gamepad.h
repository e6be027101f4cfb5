#pragma once
#include <cstddef>
#include <cstdint>

union SDL_Event;

// Game controllers: SDL's controller layer (with its database of known pads) turned into
// records in arrival order, like the mouse queue. The window hands the controller events it
// meets to the pad queue; scripted runs fill the queue themselves, so a scripted pad and a
// real one reach the game the same way.
namespace platform {

// The buttons the game reads, by their SDL names.
enum PadButton : int32_t {
    PAD_A,
    PAD_B,
    PAD_X,
    PAD_Y,
    PAD_BACK,
    PAD_START,
    PAD_LEFT_SHOULDER,
    PAD_RIGHT_SHOULDER,
    PAD_DPAD_UP,
    PAD_DPAD_DOWN,
    PAD_DPAD_LEFT,
    PAD_DPAD_RIGHT,
    PAD_BUTTON_COUNT,
};

// "a", "b", "x", "y", "back", "start", "leftshoulder", "rightshoulder", "dpup", "dpdown",
// "dpleft", "dpright"; -1 when unknown.
int32_t padButtonFromName(const char* name);

enum class PadRecordKind : uint8_t {
    Button,   // button went down (down) or up
    Stick,    // the left stick stands at (x, y), each -1..1, y down positive
    Added,    // a controller was plugged in
    Removed,  // a controller was unplugged
};

struct PadRecord {
    PadRecordKind kind = PadRecordKind::Button;
    int32_t device = 0;  // the controller's instance id (kScriptPad for a script's)
    int32_t button = 0;
    bool down = false;
    float x = 0.0f;
    float y = 0.0f;
};

// The controller a script plays with.
inline constexpr int32_t kScriptPad = -2;

class PadQueue {
public:
    static constexpr size_t kCapacity = 512;

    // Appends a record; when the queue is full the oldest record is dropped.
    void push(const PadRecord& r);
    void pushButton(int32_t device, int32_t button, bool down);
    void pushStick(int32_t device, float x, float y);
    void pushPlug(int32_t device, bool added);
    bool pop(PadRecord& out);
    size_t size() const { return count_; }
    void clear() { head_ = count_ = 0; }

private:
    PadRecord ring_[kCapacity];
    size_t head_ = 0;
    size_t count_ = 0;
};

// The process's pad queue.
PadQueue& padQueue();

// Starts SDL's controller layer once (not in a headless run) and opens every controller
// already connected; controllers plugged in later open as their events arrive. False when
// the system has no controller support (the game plays on without).
bool initGamepads();
// A controller event of SDL's queue into the pad queue (opening and closing controllers as
// they come and go); false for any other event. The window calls it for what it polls.
bool takeGamepadEvent(const SDL_Event& e);
// Takes the controller events waiting in SDL's queue, for runs whose window does not poll.
void pollGamepads();

}  // namespace platform
