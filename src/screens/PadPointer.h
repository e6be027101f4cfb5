#pragma once
// The game controller's pointer on the play screen: the left stick moves it, faster the
// further it is pushed and slower over the things the player aims at; the D-pad snaps it to
// the next build site, or to the next choice of an open site menu.
#include <cstdint>

class CCGameWorld;

namespace padpointer {

// A push of the stick below this is no push (a worn stick rests a little off its centre).
constexpr float kDeadZone = 0.18f;
// Game pixels a frame at a full push, and the share of it kept near a site or an enemy.
constexpr float kTopSpeed = 12.0f;
constexpr float kSlowShare = 0.4f;
// How near (game pixels) a site's centre or an enemy slows the pointer.
constexpr float kSlowRadius = 26.0f;

// The pointer's move in one frame for the stick at (x, y) (y down positive), slowed or not:
// the speed grows with the square of the push beyond the dead zone.
void step(float stickX, float stickY, bool slow, float& dx, float& dy);

// A site's centre or an enemy lies near the screen-centred point (x, y).
bool nearTarget(const CCGameWorld& w, float x, float y);

// The D-pad's direction: 0 right, 1 up, 2 left, 3 down (screen-centred, y up).
// Where the pointer at (x, y) snaps to: the choices of the open site menu, else the build
// sites; the nearest in that direction (distance across it counts double). False when
// nothing lies that way.
bool snap(const CCGameWorld& w, float x, float y, int direction, float& toX, float& toY);

// Closes an open site menu; false when none was open.
bool closeSiteMenu(CCGameWorld& w);
// The tower whose menu is open moves on to its next target priority; false without one.
bool cyclePriority(CCGameWorld& w);

}  // namespace padpointer
