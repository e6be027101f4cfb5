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

}  // namespace screens
