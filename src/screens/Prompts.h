#pragma once
// What a screen tells the player to press: a key (or the mouse) while they play with the
// keyboard and the mouse, the game controller's button after they picked it up. Text lines
// may hold a button's mark "{a}" (a, b, x, y, start, back, lb, rb, dpad), drawn as the
// button's small face in the line.
class CCFont;
class CCGameApp;

namespace prompts {

enum Action : int {
    kConfirm,   // click / A
    kBack,      // Escape / B
    kCallWave,  // N / X
    kSpeed,     // F / Y
    kMenu,      // Escape / Start
    kSound,     // M / Back
    kPriority,  // a click on the plate / a shoulder
    kPoint,     // the mouse / the D-pad and the stick
    kActionCount,
};

// The key's (or the mouse's) name for the action: "Click", "Esc", "N", ...
const char* keyText(int action);
// The controller's mark for the action, to put into a line: "{a}", "{b}", "{x}", ...
const char* padMark(int action);
// Whether the prompts show the controller's buttons now (it was used last).
bool padShown(const CCGameApp& app);

// The width of a line in the font, a mark taking the room of its face.
float width(const CCFont& font, const char* text);
// Draws a line left-aligned at x with y as its top edge, marks as the buttons' faces.
void draw(CCFont& font, const char* text, float x, float y);

}  // namespace prompts
