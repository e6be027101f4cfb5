#pragma once
#include <cstdint>

// The game's one pseudo-random generator: the classic linear congruential generator
// (state = state * 214013 + 2531011, result = bits 16..30 of the state), never seeded, so
// every run on every platform gives the same layouts and waves. Nothing in the game calls
// the C library's rand.
namespace rng {

constexpr int RAND_MAX_VALUE = 32767;

// The next value, 0 .. 32767.
int rand();
// Back to the state of a fresh process (tests and scripted runs).
void reset();
uint32_t state();
void setState(uint32_t s);

}  // namespace rng
