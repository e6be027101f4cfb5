#pragma once
// The focus of the game controller on a screen's buttons: where it starts and where the
// D-pad (or the stick) takes it.
#include "screens/ScreenButtons.h"

namespace padfocus {

// Directions, screen-centred (y up): 0 right, 1 up, 2 left, 3 down.
enum Direction : int { kRight = 0, kUp = 1, kLeft = 2, kDown = 3 };

// The buttons the focus walks: those of the box over play when one is shown (the pause menu,
// an end box), else all of the screen's. Returns how many.
int buttons(const CCGameApp& app, screens::ScreenButton* out, int max);

// Where the focus starts: New Game on the main menu, the first open difficulty on mission
// select, else the first enabled button; -1 when none is enabled.
int first(const screens::ScreenButton* list, int count);

// The enabled button the focus moves to from `from` in `direction`: along its row (or column)
// the next one, wrapping at the end; with no other on that line, the nearest row of buttons
// that way (the one least off the line in it), wrapping to the furthest row the other way.
// `from` when it is the only one.
int next(const screens::ScreenButton* list, int count, int from, int direction);

// A button's centre.
inline float centreX(const screens::ScreenButton& b) { return (b.left + b.right) * 0.5f; }
inline float centreY(const screens::ScreenButton& b) { return (b.top + b.bottom) * 0.5f; }

}  // namespace padfocus
