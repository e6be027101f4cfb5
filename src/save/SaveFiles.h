#pragma once
#include <cstdint>

class WorldState;

// The player's progress between runs: two small text files in the save folder (the working
// directory, platform/SaveDir.h), one value a line.
//
//   "savetowerdata"                 the game in progress, rewritten at the start of every wave
//   "savecompletedleveldatapack_1"  the highest mission id the player may start
//
// Both are replaced whole (a temporary file beside them, flushed to disk, renamed over the
// old one), so a crash or a full disk never leaves a half-written file; a failed write keeps
// the previous file and says so on standard error. Only regular files are opened: a folder
// or a named pipe in their place is refused by name and never blocks.
namespace savefiles {
inline constexpr const char* kGameFile = "savetowerdata";
inline constexpr const char* kCompletedFile = "savecompletedleveldatapack_1";
}  // namespace savefiles

// True when the game save is a regular file that can be opened for reading (its content is
// not examined: a file that loadGame rejects still counts here).
bool hasSavedGame();

// True when loadGame would take the game save: the file is there and every field is sound.
// Nothing is applied.
bool savedGameLoads(const WorldState& world);

// Removes the game save (a won mission is not resumed). A missing file is fine; anything but
// a plain file in its place is left alone. False, said on standard error, when a save is left.
bool removeSavedGame();

// Writes the world's mission, wave, difficulty, money and lives, the towers built on the
// current mission's sites and the stones still standing. False when the file could not be
// replaced (the previous save is kept).
bool saveGame(WorldState& world);

// Reads the game save and, when every field is sound, puts it into the world: the five state
// values, the towers on their sites, the stones. A missing, unreadable, truncated or
// inconsistent file (a mission without sites, a wave outside the mission, a difficulty outside
// 0..2, more records than the mission has sites or the enemy pool has room for) returns false
// and leaves the world untouched. The caller empties the enemy list first.
bool loadGame(WorldState& world);

// The stored unlock value: the first line's leading integer; 0 when the file is missing,
// unreadable or empty (never below 0).
int32_t readCompleted();

// Replaces the unlock file with `value`. False when it could not be written.
bool writeCompleted(int32_t value);

// After a won mission: when the mission is at or above the stored unlock value, the next one
// is unlocked; the world's unlockedMission then takes the stored value.
void unlockAfterWin(WorldState& world);
