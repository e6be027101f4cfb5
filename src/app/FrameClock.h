#pragma once
#include <cstdint>

// The time source of the frame loop. The real one reads the platform clock and sleeps;
// the fixed-step one gives every frame the same share of a second without sleeping, so a
// scripted run is deterministic and runs as fast as the machine allows.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual uint32_t now() = 0;
    virtual void sleep(uint32_t ms) = 0;
};

class SystemFrameClock : public FrameClock {
public:
    uint32_t now() override;
    void sleep(uint32_t ms) override;
};

// Frame n starts at ceil(n * 1000 / 60) ms: elapsed times run 17, 17, 16, 17, 17, 16, ...
// Each sleep ends the frame, whatever it asks for.
class FixedStepFrameClock : public FrameClock {
public:
    uint32_t now() override { return time_; }
    void sleep(uint32_t ms) override;

private:
    uint64_t frame_ = 0;
    uint32_t time_ = 0;
};
