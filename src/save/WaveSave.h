#pragma once

class WorldState;

// The save written at the start of every new wave (the wave director's writer, installed by
// the hub): the game save, then the towers' priorities beside it, only when the save itself
// was written. Continuing later resumes at this wave's start. False when the save was not
// written.
bool saveGameAtNewWave(WorldState& world);

// A won mission leaves nothing to resume: the game save goes, and the towers' priorities
// beside it. False when either is left (said on standard error).
bool removeSavesAtWin();
