#pragma once
// The steps the game takes: a frame of 60 a second lasts whole milliseconds, as the clock
// gives them (17, 17, 16, ... with the fixed-step clock), and the game steps by its seconds.
#include <cstdint>

// The seconds the game steps by for a frame that lasted `elapsedMs`.
float frameSeconds(uint32_t elapsedMs);

// How many such frames a timer counting from 0 needs before it passes `seconds` strictly, as
// the towers' and bolts' timers do: a whole number of frames' worth waits one frame more.
// Averaged over where in the clock's 17-17-16 ms round the count starts.
float framesToPass(float seconds);
