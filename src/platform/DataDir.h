#pragma once
#include <string>

// Where the game's art, sounds and music are found: read-only files, apart from the player's
// own, which live in the save folder (platform/SaveDir.h).
namespace platform {

// Chooses the data directory explicitly (the --data option).
void setDataDir(const std::string& dir);
// The data directory: the one set, else $BRINKHOLD_DATA, else beside the executable:
// "data/" in a build folder, the installed data folder in an installed tree. Always ends
// with '/'; a relative $BRINKHOLD_DATA is taken against the working directory of the first
// call.
const std::string& dataDir();
// A plain asset name resolved against the data directory. Absolute paths are kept.
std::string dataPath(const std::string& name);

// True when the program runs installed: its data folder stands where the install put it,
// relative to the executable (so a moved install still finds it). A build folder has none.
bool runsInstalled();

}  // namespace platform
