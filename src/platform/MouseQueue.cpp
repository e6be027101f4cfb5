/*
 * Keeps mouse records in a fixed ring of kCapacity entries, starting at head_ with count_ entries
 * live. Pushes are dropped unless the queue is acquired, and unacquiring empties the ring.
 */
#include "platform/MouseQueue.h"

namespace platform {

void MouseQueue::push(MouseRecord r) {
    if (!acquired_) return;  // nothing is buffered while the device is not acquired
    if (count_ == kCapacity) {
        // When the ring is full, the oldest record is dropped by advancing head_: head 10 becomes
        // 11, and the new record lands in slot 10.
        head_ = (head_ + 1) % kCapacity;
        --count_;
    }
    ring_[(head_ + count_) % kCapacity] = r;
    ++count_;
}

void MouseQueue::pushMotion(int dx, int dy) {
    if (dx != 0) push({MOUSE_X, dx});
    if (dy != 0) push({MOUSE_Y, dy});
}

void MouseQueue::pushPosition(int x, int y) {
    push({MOUSE_AT_X, x});
    push({MOUSE_AT_Y, y});
}

void MouseQueue::pushButton(bool pressed, bool repeatsClick) {
    // A press that repeats a click gives 0x81, a plain press 0x80, and a release 0.
    push({MOUSE_BUTTON0, pressed ? 0x80 | (repeatsClick ? MOUSE_CLICK_REPEATS : 0) : 0});
}

bool MouseQueue::pop(MouseRecord& out) {
    if (count_ == 0) return false;
    out = ring_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    return true;
}

void MouseQueue::clear() {
    head_ = 0;
    count_ = 0;
}

bool MouseQueue::acquire() {
    if (!available_) return false;
    acquired_ = true;
    return true;
}

void MouseQueue::unacquire() {
    // Clearing here means records from before a focus loss are never read after reacquiring.
    acquired_ = false;
    clear();
}

MouseQueue& mouseQueue() {
    static MouseQueue queue;
    return queue;
}

}  // namespace platform
