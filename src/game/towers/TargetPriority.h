#pragma once
#include <cstdint>

// What a tower picks among the enemies in its range. Every tower starts on its class's own
// rule; the player may switch it in the upgrade and sell menu. The classes' filters (what a
// Slower, Ice or Fire tower may aim at) hold under every priority, and the player's click on
// an enemy or stone still binds the towers in range whatever their priority.
namespace priority {

enum Priority : int32_t {
    kClassRule = 0,  // the class's own rule: furthest along the road, or least slowed
    kFirst = 1,      // furthest along the road
    kLast = 2,       // least far along the road
    kStrongest = 3,  // most hit points
    kClosest = 4,    // nearest to the tower
};
constexpr int32_t kCount = 5;

// The next priority of the menu's cycle (after Closest comes the class's rule again).
constexpr int32_t next(int32_t p) { return (p >= 0 && p < kCount - 1) ? p + 1 : 0; }

// The name in the priority file ("class", "first", "last", "strongest", "closest") and the
// label in the menu; null / "" for a value outside the list.
const char* fileName(int32_t p);
const char* label(int32_t p);
// The priority named `name` in the priority file, or -1.
int32_t fromFileName(const char* name);

}  // namespace priority
