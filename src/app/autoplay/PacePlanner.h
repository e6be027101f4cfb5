#pragma once
#include <cstdint>

class CCGameWorld;

namespace autoplay {

// What the autoplayer does with the pace controls (--autoplay-pace), through keys and clicks
// like a player: it switches the fast mode on, calls the next wave early while the defence
// holds (no life lost in the wave, nothing worth buying right now), and sets its missile
// towers on Strongest so they spend their heavy shots on bosses and armour.
struct PaceAction {
    enum class Kind { None, Key, Click };
    Kind kind = Kind::None;
    int32_t key = 0;  // Key: a key code of platform/Keys.h
    float x = 0.0f, y = 0.0f;
};

class PacePlanner {
public:
    // Before the build planner: the fast mode, and the priority plate of an open menu.
    PaceAction first(const CCGameWorld& w) const;
    // When the build planner has nothing to do: open a missile tower's menu for its priority,
    // or call the next wave.
    PaceAction whenIdle(const CCGameWorld& w) const;
    // After every frame: keeps the lives at the start of each wave.
    void afterFrame(const CCGameWorld& w);

private:
    int32_t wave_ = -1;
    int32_t livesAtWaveStart_ = 0;
};

// The priority the autoplayer wants for a tower of class c.
int32_t wantedPriority(int32_t towerClass);

}  // namespace autoplay
