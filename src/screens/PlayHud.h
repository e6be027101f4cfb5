#pragma once
class CCGameWorld;
class CCImage;

namespace screens {

// The four HUD buttons as drawn now, left to right: menu, pause (continue while paused),
// speed (lit in fast mode), sound (crossed out while muted).
struct HudButtons {
    CCImage* menu;
    CCImage* pause;
    CCImage* speed;
    CCImage* sound;
};
HudButtons hudButtons(const CCGameWorld& w);

// The top bar's counters as drawn, each a label, one space and its value: "$ 250",
// "Wave 7/20", "Lives 18".
struct HudCounters {
    char money[24];
    char wave[24];
    char lives[24];
};
HudCounters hudCounters(const CCGameWorld& w);

// The HUD's two corner groups on a wide picture, as offsets from their places on the middle
// 1024 columns: the four buttons and the money go left, the wave counter, the next-wave
// button, the lives and the wave preview go right (0 and 0 on a 1024 wide picture).
float hudLeftShift(const CCGameWorld& w);
float hudRightShift(const CCGameWorld& w);

// The next-wave button right of the wave counter, between it and the lives: its centre,
// scale and click zone.
constexpr float kCallWaveX = 187.0f, kCallWaveY = 350.0f, kCallWaveScale = 0.6f;
constexpr float kCallWaveLeft = 170.0f, kCallWaveRight = 204.0f, kCallWaveBottom = 333.0f, kCallWaveTop = 367.0f;
// Whether the next wave may be called now: the director allows it and the mission is in play
// (not paused, no pause menu, no end box).
bool callWaveReady(const CCGameWorld& w);
// The next-wave button as drawn now: lit while the next wave may be called.
CCImage* callWaveButton(const CCGameWorld& w);

}  // namespace screens
