#pragma once
// The hints: one line at the foot of the screen. On the first mission it tells the next thing
// a new player needs (build on a free site, shoot a stone away, focus the towers on an enemy),
// until the player has done it once or closed the hint. Later, where something new appears
// for the first time (the second tower family, a board, new kinds of stone as a mission
// begins, the first boss on the road), it says a word about it in that mission until closed,
// and never again. What was done is remembered between runs in the hint file
// (save/HintFile.h).
#include <cstdint>

class CCGameWorld;
class CCEnemy_0;

namespace firsthints {

// The plain switch a setting can wire. Off unless the program turns it on: interactive runs
// do, scripted, headless and autoplayed runs only when asked (--hints). Turning it on reads
// the hint file (call it before play: reading takes memory).
void setShown(bool on);
bool shown();

constexpr int32_t kNone = -1;
// The hint to show now: on the first mission the first of its own not yet done; then the
// first thing met anew in this mission and not yet closed; kNone otherwise.
int32_t current(const CCGameWorld& w);
// The hint's line; with the controller in hand it names the controller's button.
const char* textOf(int32_t hint, bool pad = false);
bool isDone(int32_t hint);

// A press at (x, y) on the shown hint closes it for good; true when the press was taken.
// `pad`: the hint is shown for the controller (its line, and so its box, differ).
bool takePress(const CCGameWorld& w, float x, float y, bool pad = false);

// After a step of play: a mission begun (or another one) shows what it brings anew, and a
// boss on the road the boss's hint; on the first mission a tower standing on a site, or a
// stone or an enemy newly picked by a press (the enemy list's pick before the step is
// `pickedBefore`), marks its hint done.
void observe(const CCGameWorld& w, bool pressed, const CCEnemy_0* pickedBefore);

// The shown hint at the foot of the screen, with its close mark.
void draw(CCGameWorld& w, bool pad = false);

}  // namespace firsthints
