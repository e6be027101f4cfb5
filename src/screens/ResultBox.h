#pragma once
// The result boxes that end a mission: the win (the medal earned, lives left, the game time,
// the best so far) and the Game Over (the wave reached), each with a row of buttons.
#include "app/CCGameApp.h"

namespace screens {

struct ResultZone {
    float x1, x2, y1, y2;
    bool contains(float x, float y) const { return x > x1 && x < x2 && y > y1 && y < y2; }
};

// A button of a result box: what it does, its label, its face, and a zone it also takes (the
// place of the old boxes' OK, for Missions; empty for the others).
struct ResultButton {
    CCGameApp::ResultChoice choice;
    const char* label;
    ResultZone face;
    ResultZone kept;
};

// The buttons of the result box on screen now, the one Enter takes first: Next mission (when
// it is open), Retry, Missions on a win; Retry, Missions on a Game Over. Returns how many
// (0 without a box).
int resultButtons(const CCGameApp& app, ResultButton (&out)[3]);

// The button under (x, y), or null: the faces first, then the kept zones.
const ResultButton* resultButtonAt(const ResultButton* buttons, int count, float x, float y);

// The box on screen now, with its buttons lit under the pointer.
void drawResultBox(CCGameApp& app);

}  // namespace screens
