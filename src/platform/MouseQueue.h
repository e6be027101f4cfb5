#pragma once
#include <cstddef>
#include <cstdint>

// The buffered mouse: relative motion, absolute position and button records in arrival order, like the records
// of a buffered input device. The window fills it from real mouse events; scripted runs
// fill it themselves. Readers take records one at a time.
namespace platform {

enum MouseOffset : uint32_t {
    MOUSE_X = 0,        // data: signed relative motion along x (right positive)
    MOUSE_Y = 4,        // data: signed relative motion along y (down positive)
    MOUSE_BUTTON0 = 12, // data: 0x80 when pressed (with MOUSE_CLICK_REPEATS for the second
                        // click of a double click), 0 when released
    MOUSE_AT_X = 16,    // data: the pointer's x in the game's pixels (an absolute position)
    MOUSE_AT_Y = 20,    // data: the pointer's y in the game's pixels, down positive
};

// Set in a press's data when the system counts it as the second (or a later) click of a
// double click.
inline constexpr int32_t MOUSE_CLICK_REPEATS = 0x01;

struct MouseRecord {
    uint32_t offset = 0;
    int32_t data = 0;
};

class MouseQueue {
public:
    static constexpr size_t kCapacity = 4096;

    // Appends a record while acquired; when the queue is full the oldest record is dropped.
    void push(MouseRecord r);
    void pushMotion(int dx, int dy);  // an x record and/or a y record, none for zero
    void pushPosition(int x, int y);  // the pointer stands at (x, y): both records
    void pushButton(bool pressed, bool repeatsClick = false);
    bool pop(MouseRecord& out);
    size_t size() const { return count_; }
    void clear();

    // Acquisition: the queue is readable only while acquired. Losing the focus unacquires
    // it and drops what was buffered; acquiring succeeds only while input is available.
    bool acquired() const { return acquired_; }
    bool acquire();
    void unacquire();
    void setInputAvailable(bool on) { available_ = on; }
    bool inputAvailable() const { return available_; }

private:
    MouseRecord ring_[kCapacity];
    size_t head_ = 0;
    size_t count_ = 0;
    bool acquired_ = false;
    bool available_ = true;
};

// The process's mouse queue.
MouseQueue& mouseQueue();

}  // namespace platform
