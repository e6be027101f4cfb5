/*
 * Turns a wave-script group class into the enemy kinds it releases and the count it reaches in a
 * wave. Each class is one row of kClasses, indexed by class number, whose Pick tag decides how
 * pickKind spends draws from rng::rand(). kindsOf lists the same outcomes without drawing.
 * groupCount scales a base count by one of two growth tables, chosen by isBossClass. Since
 * pickKind and the quiet classes consume draws, the order in which groups release shapes every
 * later draw.
 */
#include "levels/GroupClasses.h"

#include <cstdint>
#include <iterator>

#include "objects/Random.h"

namespace waves {

namespace {

// How a class picks the kind of a release.
enum class Pick {
    Fixed,        // the group's own kind
    Single,       // always `first`
    Range,        // first + rand() mod span
    Capped,       // r = first + rand() mod span; r when r <= cap, else first
    OneOf,        // list[rand() mod listLength]
    DrawNothing,  // one number drawn, nothing released
    Nothing,      // nothing drawn, nothing released
};

// Only the fields its pick reads matter: first and span for Range, first, span and cap for Capped,
// list and listLength for OneOf, and first alone for Single. Fixed and the two quiet picks read
// none.
struct ClassRow {
    Pick pick;
    int32_t first;
    int32_t span;
    int32_t cap;
    const int32_t* list;
    int32_t listLength;
};

// The order of each list is the draw order: rand() % 6 == 3 picks kFast[3], kind 16, and kindsOf
// lists the kinds in this same order.
constexpr int32_t kFast[] = {6, 7, 8, 16, 17, 18};
constexpr int32_t kArmoured[] = {3, 4, 5, 13, 14, 15};
constexpr int32_t kHeavy[] = {9, 19};
constexpr int32_t kBasic[] = {0, 1, 2, 10, 11, 12};
constexpr int32_t kFastBosses[] = {107, 108, 109, 117, 118, 119};
constexpr int32_t kArmouredBosses[] = {104, 105, 106, 114, 115, 116};
constexpr int32_t kBasicBosses[] = {100, 101, 102, 103, 110, 111, 112, 113};

// The length is taken from the array itself, so listLength always matches the list passed.
template <std::size_t N>
constexpr ClassRow oneOf(const int32_t (&list)[N]) {
    return {Pick::OneOf, 0, 0, 0, list, static_cast<int32_t>(N)};
}
constexpr ClassRow range(int32_t first, int32_t span) { return {Pick::Range, first, span, 0, nullptr, 0}; }
constexpr ClassRow single(int32_t kind) { return {Pick::Single, kind, 0, 0, nullptr, 0}; }
constexpr ClassRow capped(int32_t first, int32_t span, int32_t cap) { return {Pick::Capped, first, span, cap, nullptr, 0}; }
constexpr ClassRow kFixed{Pick::Fixed, 0, 0, 0, nullptr, 0};
constexpr ClassRow kDrawNothing{Pick::DrawNothing, 0, 0, 0, nullptr, 0};
constexpr ClassRow kQuiet{Pick::Nothing, 0, 0, 0, nullptr, 0};

// Classes 0..20 release normal enemies, 21..37 bosses; each family comes as "any of the
// family", "the first three", "the second three" and a quiet group that draws a number.
constexpr ClassRow kClasses[kGroupClasses] = {
    kFixed,                 // 0
    capped(0, 30, 19),      // 1: kinds 0..19, kind 0 the most often
    range(0, 10),           // 2
    range(10, 10),          // 3
    kDrawNothing,           // 4
    oneOf(kFast),           // 5
    range(6, 3),            // 6
    range(16, 3),           // 7
    kDrawNothing,           // 8
    oneOf(kArmoured),       // 9
    range(3, 3),            // 10
    range(13, 3),           // 11
    kDrawNothing,           // 12
    oneOf(kHeavy),          // 13
    single(9),              // 14
    single(19),             // 15
    kQuiet,                 // 16
    oneOf(kBasic),          // 17
    range(0, 3),            // 18
    range(10, 3),           // 19
    kDrawNothing,           // 20
    kFixed,                 // 21
    capped(100, 30, 119),   // 22: bosses 100..119, boss 100 the most often
    range(100, 10),         // 23
    range(110, 10),         // 24
    kDrawNothing,           // 25
    oneOf(kFastBosses),     // 26
    range(107, 3),          // 27
    range(117, 3),          // 28
    kDrawNothing,           // 29
    oneOf(kArmouredBosses), // 30
    range(104, 3),          // 31
    range(114, 3),          // 32
    kDrawNothing,           // 33
    oneOf(kBasicBosses),    // 34
    range(100, 4),          // 35
    range(110, 4),          // 36
    kDrawNothing,           // 37
};

// Count rules as (times the base, plus): normal enemies by wave / 3, bosses by wave / 5.
struct Growth {
    int32_t times;
    int32_t plus;
};
// Indexed by wave / 3, so 21 rows cover waves 0..62. Wave 10 reads row 3, {1, 1}: a base of 4
// gives 5 enemies.
constexpr Growth kNormalGrowth[] = {
    {1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3},
    {4, 2}, {4, 3}, {4, 4}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8},
};
// Indexed by wave / 5, so 12 rows cover waves 0..59. Wave 30 reads row 6, {2, 1}: a base of 3
// gives 7 bosses.
constexpr Growth kBossGrowth[] = {
    {1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 4},
};

bool known(int32_t groupClass) { return groupClass >= 0 && groupClass < kGroupClasses; }

}  // namespace

bool isBossClass(int32_t groupClass) { return groupClass >= 21 && groupClass < kGroupClasses; }

bool releasesNothing(int32_t groupClass) {
    if (!known(groupClass)) return true;
    const Pick p = kClasses[groupClass].pick;
    return p == Pick::DrawNothing || p == Pick::Nothing;
}

int32_t pickKind(int32_t groupClass, int32_t fixedKind) {
    if (!known(groupClass)) return kNothing;
    const ClassRow& c = kClasses[groupClass];
    switch (c.pick) {
        case Pick::Fixed: return fixedKind;
        case Pick::Single: return c.first;
        case Pick::Range: return c.first + rng::rand() % c.span;
        // Remainders above the cap fold back onto first. capped(0, 30, 19) maps 20..29 to kind 0,
        // so kind 0 comes from 11 of the 30 remainders and every other kind from one.
        case Pick::Capped: {
            const int32_t r = c.first + rng::rand() % c.span;
            return r <= c.cap ? r : c.first;
        }
        case Pick::OneOf: return c.list[rng::rand() % c.listLength];
        // The draw is spent and discarded: the generator still advances by one number, though
        // nothing is released.
        case Pick::DrawNothing: rng::rand(); return kNothing;
        case Pick::Nothing: return kNothing;
    }
    return kNothing;
}

// Picks the growth table by boss class, finds the row for the wave, then computes times * base +
// plus. count is written only when true is returned.
bool groupCount(int32_t groupClass, int32_t base, int32_t wave, int32_t& count) {
    if (!known(groupClass) || wave < 0) return false;
    const bool boss = isBossClass(groupClass);
    const int32_t step = wave / (boss ? 5 : 3);
    const int32_t steps = boss ? static_cast<int32_t>(std::size(kBossGrowth))
                               : static_cast<int32_t>(std::size(kNormalGrowth));
    if (step >= steps) return false;
    const Growth g = boss ? kBossGrowth[step] : kNormalGrowth[step];
    // The product is taken in 64 bits, then clamped to 0..INT32_MAX: a base of -3 with row {1, 0}
    // gives 0.
    const int64_t n = static_cast<int64_t>(g.times) * base + g.plus;
    count = n < 0 ? 0 : (n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n));
    return true;
}

// Mirrors pickKind case by case but draws nothing. Range and Capped list the result of every
// remainder 0..span-1, and OneOf copies its list. The largest outputs, from classes 1 and 22, fill
// all 30 entries.
int32_t kindsOf(int32_t groupClass, int32_t fixedKind, int32_t out[30]) {
    if (!known(groupClass)) return 0;
    const ClassRow& c = kClasses[groupClass];
    switch (c.pick) {
        case Pick::Fixed: out[0] = fixedKind; return 1;
        case Pick::Single: out[0] = c.first; return 1;
        case Pick::Range:
        case Pick::Capped:
            for (int32_t i = 0; i < c.span; ++i) {
                const int32_t r = c.first + i;
                out[i] = (c.pick == Pick::Capped && r > c.cap) ? c.first : r;
            }
            return c.span;
        case Pick::OneOf:
            for (int32_t i = 0; i < c.listLength; ++i) out[i] = c.list[i];
            return c.listLength;
        case Pick::DrawNothing:
        case Pick::Nothing: return 0;
    }
    return 0;
}

}  // namespace waves
