#pragma once
#include <cstdint>

// The 38 group classes of the wave scripts: which enemy kind each release of a group
// spawns, and how a group's base count grows with the wave number.
namespace waves {

constexpr int32_t kGroupClasses = 38;

// A release: the kind to spawn, or kNothing when the class releases nothing.
constexpr int32_t kNothing = -1;

// Picks the kind of one release of a group of class `groupClass` (0..37). Classes 0 and 21
// release `fixedKind`; the random classes draw from the game's generator as their family
// says; the "nothing" classes may still draw one number. Classes outside 0..37 release
// nothing and draw nothing.
int32_t pickKind(int32_t groupClass, int32_t fixedKind);

// The number of enemies a group releases in wave `wave`, from its base count: classes 0..20
// follow the normal enemies' rule (by wave / 3), classes 21..37 the bosses' rule (by wave / 5).
// False (and `count` untouched) for a class outside 0..37 or a wave beyond the rule's table.
// A negative result is raised to 0, so a group can never release without end.
bool groupCount(int32_t groupClass, int32_t base, int32_t wave, int32_t& count);

// True for the classes that release nothing (with or without a draw).
bool releasesNothing(int32_t groupClass);
// True for the boss classes (21..37), counted by the bosses' rule.
bool isBossClass(int32_t groupClass);

// The equally likely outcomes of one release, for checks and totals: writes up to 30 kinds
// into `out` (a kind appears as often as the draw can give it) and returns how many; 0 for
// a class that releases nothing. A fixed-kind class gives `fixedKind` once.
int32_t kindsOf(int32_t groupClass, int32_t fixedKind, int32_t out[30]);

}  // namespace waves
