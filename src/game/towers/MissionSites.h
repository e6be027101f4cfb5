#pragma once
#include <cstdint>

class WorldState;

// The world's one pair of site lists and its table of every mission's sites.

// The most sites any mission of the world's table places in a family (0 the first, 1 the
// second): the room each list of the pair is made with.
int32_t largestMissionSites(const WorldState& w, int family);

// Empties the pair (every site made as new, the menus closed) and places the mission's sites
// from the table, each family's in table order; the pair then holds that mission's sites. A
// mission without sites leaves the pair empty and holding none. Takes nothing from the heap.
void placeMissionSites(WorldState& w, int32_t mission);
