#pragma once
// The screens' calls into the game's lists, director and save files, told once here so the
// play screen, the level start and the menus read as their steps.
#include <cstdint>

class CCGameWorld;

namespace playcalls {

// The enemy list's clear, then one update of 1 s that retires them all (before a saved
// game is loaded).
void emptyEnemies(CCGameWorld& w);

// ---- Play ----
// enterFastMode (or leaveFastMode) on the enemy list, the mission's two site lists, the
// projectile lists 0..11 and the wave director, in that order.
void setFastMode(CCGameWorld& w, bool fast);
void updateCombat(CCGameWorld& w, float dt);
// The first family's site list, then the second's.
void updateSites(CCGameWorld& w, float dt);
// Both site lists take (x, y) as their click point.
void setClickPoint(CCGameWorld& w, float x, float y);
// A press: an open tower menu takes it, else an enemy or stone under it, else the sites.
void routePress(CCGameWorld& w, float dt);
// Whether the enemy list exists (its update, the director's and its draw depend on it).
bool haveEnemies(const CCGameWorld& w);
void updateEnemiesAndWaves(CCGameWorld& w, float dt);
// Explosions, projectile lists 0..11, rewards, money pop-ups.
void updateEffects(CCGameWorld& w, float dt);

// ---- Drawing, in the play screen's layers ----
void drawRewards(CCGameWorld& w);
void drawSites(CCGameWorld& w);
void drawProjectiles(CCGameWorld& w, int list);
void drawEnemies(CCGameWorld& w);
void drawSiteMenus(CCGameWorld& w);
void drawLevelBadges(CCGameWorld& w);
void drawMoneyPopups(CCGameWorld& w);
void drawExplosions(CCGameWorld& w);

// ---- Save files ----
bool hasSavedGame();
bool savedGameLoads(const CCGameWorld& w);
bool loadGame(CCGameWorld& w);
int32_t readCompleted();
// After a won mission: the next mission opens when this one was the highest open.
void unlockAfterWin(CCGameWorld& w);

}  // namespace playcalls
