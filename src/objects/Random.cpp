/*
 * Keeps one process-wide state that rand advances and that state and setState save and restore.
 */
#include "objects/Random.h"

namespace rng {

namespace {
uint32_t g_state = 1;
}

int rand() {
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

void reset() { g_state = 1; }
uint32_t state() { return g_state; }
void setState(uint32_t s) { g_state = s; }

}  // namespace rng
