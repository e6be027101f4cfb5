#pragma once
// What the HUD tells beside its buttons: a tooltip with a button's name and key after the
// pointer has rested on it, what a call of the next wave pays (and "+$N" rising from the
// button when it does), the fast speed on the speed button, and the field dimmed under
// "Paused". All of it is picture only: nothing here changes the game.
#include <cstdint>

class CCGameApp;
class CCGameWorld;

namespace hudfeedback {

constexpr float kRestSeconds = 0.45f;  // the pointer's rest before a tooltip shows
constexpr float kCallSeconds = 1.4f;   // how long "+$N" rises

struct State {
    int restingOn = 0;         // the HUD button under the pointer (screens::ButtonId), or 0
    float restSeconds = 0.0f;  // how long the pointer has rested on it
    int32_t callBonus = 0;     // the last call's pay
    float callSeconds = 0.0f;  // seconds of "+$N" left
    bool pad = false;          // the controller was used last: tips show its buttons
};

// The play screen's state (one play screen per program).
State& playState();
void reset(State& s);

// After the frame's clicks: the HUD button under the pointer, and the rising pay's time.
void update(State& s, const CCGameApp& app, float dt);
// A call of the next wave paid `bonus`.
void called(State& s, int32_t bonus);

// A HUD button's tooltip: its name (as the button stands now), its key, and for the next-wave
// button what a call would pay now. False for a button without one.
struct Tip {
    char name[32];
    char key[12];
    char detail[40];
};
bool tipOf(const CCGameWorld& w, int id, Tip& out);
// The key each HUD button answers to, as the tooltip writes it.
const char* keyOf(int id);

// Drawing, in the play screen's layers: the dimmed field and "Paused" (over the field, under
// the HUD), then the speed label, the tooltip and the rising pay (over the HUD).
void drawPaused(CCGameWorld& w);
void drawOverHud(CCGameWorld& w, const State& s);

}  // namespace hudfeedback
