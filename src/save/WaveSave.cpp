/*
 * Pairs the game save with the priorities file: written together at each wave's start, removed
 * together after a win.
 */
#include "save/WaveSave.h"

#include "save/PriorityFile.h"
#include "save/SaveFiles.h"

bool saveGameAtNewWave(WorldState& world) {
    if (!saveGame(world)) return false;
    savePriorities(world);
    return true;
}

bool removeSavesAtWin() {
    // Both removals run even when the first one fails.
    const bool game = removeSavedGame();
    const bool priorities = removePriorities();
    return game && priorities;
}
