#pragma once
#include <cstdint>

class WorldState;
class CCEnemy_0;

// What the enemy list asks of the effects and of the current mission's build sites. Every
// call checks that the list or site list it needs exists, so an enemy list works over a
// world that has only part of its content. The build sites' calls are defined with the
// towers (EnemyTowerLinks.cpp), which sit above the enemies.
namespace enemylinks {

// A kill: the explosion burst, the money pop-up of `amount` at (x, y).
void showKill(WorldState& w, int32_t amount, float x, float y);
// A bonus of kind 0 or 1 left at (x, y).
void dropBonus(WorldState& w, int32_t kind, float x, float y);
// The player's chosen target is gone: every site of both families lets go of it.
void clearTargetLocks(WorldState& w);
// Every tower of the current mission aiming at e lets it go, and its site is unlocked.
void forgetTarget(WorldState& w, const CCEnemy_0* e);
// The player clicked e: the towers in range lock onto it (Slower and Ice sites unlock).
void lockTowersOn(WorldState& w, CCEnemy_0* e);
// The click point of the current mission (the first family's site list), false without one.
bool clickPoint(const WorldState& w, float& x, float& y);

}  // namespace enemylinks
