#pragma once
#include <string>

class CCGameApp;

// The game's state as JSON, for scripted runs: the screen, the mission and its numbers,
// the switches, the cursor, and what the world holds of the current mission.
// Deterministic: the same game gives the same text, byte for byte.
std::string dumpState(const CCGameApp& app);
