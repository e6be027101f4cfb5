/*
 * Maps priority values to their file names and menu labels and back, by index into two parallel
 * tables of kCount entries.
 */
#include "game/towers/TargetPriority.h"

#include <cstring>

namespace priority {

namespace {
constexpr const char* kFileNames[kCount] = {"class", "first", "last", "strongest", "closest"};
constexpr const char* kLabels[kCount] = {"Class", "First", "Last", "Strong", "Close"};
}  // namespace

const char* fileName(int32_t p) { return p >= 0 && p < kCount ? kFileNames[p] : nullptr; }
const char* label(int32_t p) { return p >= 0 && p < kCount ? kLabels[p] : ""; }

// Matching is exact and case-sensitive; a null or unknown name gives -1.
int32_t fromFileName(const char* name) {
    if (!name) return -1;
    for (int32_t p = 0; p < kCount; ++p)
        if (std::strcmp(name, kFileNames[p]) == 0) return p;
    return -1;
}

}  // namespace priority
