#include "app/FrameClock.h"

#include "platform/Clock.h"

uint32_t SystemFrameClock::now() { return platform::timeMs(); }

void SystemFrameClock::sleep(uint32_t ms) { platform::sleepMs(ms); }

void FixedStepFrameClock::sleep(uint32_t) {
    ++frame_;
    time_ = static_cast<uint32_t>((frame_ * 1000 + 59) / 60);
}
