#pragma once

class WorldState;

// The towers' target priorities, kept beside the game save in "savetowerpriorities" and
// written with it at the start of every wave, the same safe way (a temporary file, flushed,
// renamed over the old one). One line names the mission, then one line per tower whose
// priority is not its class's own rule:
//
//   mission 3
//   12 strongest        site number, priority (class, first, last, strongest, closest)
//
// Reading goes line by line: a line that does not read as a site of the saved mission with
// a known priority is skipped with a message naming the file and the line; a missing file
// or one of another mission leaves every tower on its class's rule.
namespace savefiles {
inline constexpr const char* kPriorityFile = "savetowerpriorities";
}  // namespace savefiles

// Writes the priorities of the current mission's built towers. False when the file could not
// be replaced (the previous one is kept, and said so on standard error).
bool savePriorities(const WorldState& world);

// Removes the priorities file (with the game save, at a win). False, said on standard error,
// when something is left in its place.
bool removePriorities();

// Puts every site of the current mission back on its class's rule, then applies the
// priorities of the file to the built towers it names. Returns how many were applied.
int loadPriorities(WorldState& world);
