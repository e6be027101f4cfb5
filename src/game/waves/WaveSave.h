#pragma once

class CCGameWorld;

// Saves the game at the start of a new wave. The wave director calls it once per new wave,
// after the wave number has gone up, when the world has finished loading (gameMode 1).
void saveGameAtNewWave(CCGameWorld& world);
