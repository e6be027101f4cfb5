/*
 * Detects a tracer from the TracerPid field of /proc/self/status, and raises SIGTRAP only when one
 * is attached.
 */
#include "diag/Debugger.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace diag {

bool debuggerAttached() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return false;
    char line[256];
    bool attached = false;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "TracerPid:", 10) == 0) {
            // Any nonzero pid counts as attached; an unreadable file or an absent field counts as
            // none.
            attached = std::atoi(line + 10) != 0;
            break;
        }
    }
    std::fclose(f);
    return attached;
}

void breakIntoDebugger() {
    if (debuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace diag
