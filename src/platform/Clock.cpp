/*
 * Gives milliseconds from the first timeMs call on the steady clock, and a sleep that yields
 * instead when asked for zero.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace platform {

uint32_t timeMs() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void sleepMs(uint32_t ms) {
    if (ms == 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
