/*
 * Holds the headless switch in one process-wide flag, false until set.
 */
#include "platform/Headless.h"

namespace platform {

namespace {
bool g_headless = false;
}

void setHeadless(bool on) { g_headless = on; }
bool headless() { return g_headless; }

}  // namespace platform
