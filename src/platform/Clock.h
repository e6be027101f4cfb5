#pragma once
#include <cstdint>

// Millisecond clock and sleep used for frame pacing.
namespace platform {

// Milliseconds since an arbitrary start; wraps like a 32-bit counter.
uint32_t timeMs();
// Sleeps for about the given number of milliseconds (1 ms resolution).
void sleepMs(uint32_t ms);

}  // namespace platform
