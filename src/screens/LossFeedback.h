#pragma once
// A life lost is seen: the Lives counter flashes red and the exit marker pulses for a
// moment after an enemy gets out. Only the picture follows the lives; the game does not.
#include <cstdint>

class CCGameWorld;

namespace lossfeedback {

constexpr float kSeconds = 1.2f;  // how long one loss is shown

struct State {
    int32_t lastLives = -1;  // lives seen at the last update (-1: none seen yet)
    float timer = 0.0f;      // seconds of showing left
};

// The play screen's state (one play screen per program).
State& playState();

// Starts the showing when the lives went down since the last update; a rise (a new level)
// is taken as it is.
void update(State& s, int32_t lives, float dt);
// Forgets the lives seen and any showing: at every level start, so a mission that starts
// with fewer lives than the last one had shows no loss.
void reset(State& s);

// 0 when nothing is shown, else 1 while the flash is lit and 0 between its blinks.
float livesFlash(const State& s);
// The exit marker's scale: 1, swelling and shrinking while a loss is shown.
float exitScale(const State& s);

// A red flash over the Lives counter.
void drawLivesFlash(CCGameWorld& w, const State& s);

}  // namespace lossfeedback
