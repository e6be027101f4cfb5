/*
 * Supplies the frame loop's two time sources and converts frame lengths to game seconds. The
 * fixed-step clock advances only when sleep is called, and framesToPass replays that clock to
 * count frames.
 */
#include "app/FrameClock.h"
#include "app/FrameSteps.h"

#include "platform/Clock.h"

uint32_t SystemFrameClock::now() { return platform::timeMs(); }

void SystemFrameClock::sleep(uint32_t ms) { platform::sleepMs(ms); }

void FixedStepFrameClock::sleep(uint32_t) {
    ++frame_;
    // Rounds up: frame 1 gives 1059 / 60 = 17 ms, frame 2 gives 34 and frame 3 gives 50, so the
    // steps run 17, 17, 16.
    time_ = static_cast<uint32_t>((frame_ * 1000 + 59) / 60);
}

float frameSeconds(uint32_t elapsedMs) { return static_cast<float>(static_cast<double>(elapsedMs) / 1000.0); }

float framesToPass(float seconds) {
    if (!(seconds >= 0.0f)) return 1.0f;
    int32_t total = 0;
    for (int32_t start = 0; start < 3; ++start) {
        FixedStepFrameClock clock;
        for (int32_t i = 0; i < start; ++i) clock.sleep(0);
        uint32_t last = clock.now();
        float timer = 0.0f;
        int32_t frames = 0;
        do {
            clock.sleep(0);
            timer += frameSeconds(clock.now() - last);
            last = clock.now();
            ++frames;
        } while (!(seconds < timer));
        total += frames;
    }
    return static_cast<float>(total) / 3.0f;
}
