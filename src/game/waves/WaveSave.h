#pragma once

class CCGameWorld;

// Saves the game at the start of a new wave. The wave director calls it once per new wave,
// after the wave number has gone up, when the world has finished loading (gameMode 1).
void saveGameAtNewWave(CCGameWorld& world);

// Removes the game save when the mission is won: Continue would only lead back into the
// last wave of a mission already won. (A lost mission keeps its save: Continue retries it.)
void forgetSavedGameAtWin(CCGameWorld& world);
