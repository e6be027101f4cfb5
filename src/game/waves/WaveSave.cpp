#include "game/waves/WaveSave.h"

#include "save/PriorityFile.h"
#include "save/SaveFiles.h"

// Every new wave rewrites the game save: continuing later resumes at this wave's start.
void saveGameAtNewWave(CCGameWorld& world) {
    // the towers' priorities go beside the save, only when the save itself was written
    if (saveGame(world)) savePriorities(world);
}

void forgetSavedGameAtWin(CCGameWorld&) { removeSavedGame(); }
