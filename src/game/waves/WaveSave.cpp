#include "game/waves/WaveSave.h"

#include "save/SaveFiles.h"

// Every new wave rewrites the game save: continuing later resumes at this wave's start.
void saveGameAtNewWave(CCGameWorld& world) { saveGame(world); }

void forgetSavedGameAtWin(CCGameWorld&) { removeSavedGame(); }
