#pragma once
#include <string>

// Where the game's art, sounds and music are found. Saves and "screen.txt" stay in the
// working directory; only these read-only files come from the data directory.
namespace platform {

// Chooses the data directory explicitly (the --data option).
void setDataDir(const std::string& dir);
// The data directory: the one set, else $BRINKHOLD_DATA, else "data/" beside the executable.
// Always ends with '/'.
const std::string& dataDir();
// A plain asset name resolved against the data directory. Absolute paths are kept.
std::string dataPath(const std::string& name);

}  // namespace platform
