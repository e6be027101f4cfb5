#pragma once
#include <cstdint>

class CCGameWorld;
class CCEnemy_0;

// What the enemy list asks of the effects and of the current mission's build sites. Every
// call checks that the list or site list it needs exists, so an enemy list works over a
// world that has only part of its content.
namespace enemylinks {

// A kill: the explosion burst, the money pop-up of `amount` at (x, y).
void showKill(CCGameWorld& w, int32_t amount, float x, float y);
// A bonus of kind 0 or 1 left at (x, y).
void dropBonus(CCGameWorld& w, int32_t kind, float x, float y);
// The player's chosen target is gone: every site of both families lets go of it.
void clearTargetLocks(CCGameWorld& w);
// Every tower of the current mission aiming at e lets it go, and its site is unlocked.
void forgetTarget(CCGameWorld& w, const CCEnemy_0* e);
// The player clicked e: the towers in range lock onto it (Slower and Ice sites unlock).
void lockTowersOn(CCGameWorld& w, CCEnemy_0* e);
// The click point of the current mission (the first family's site list), false without one.
bool clickPoint(const CCGameWorld& w, float& x, float& y);

}  // namespace enemylinks
