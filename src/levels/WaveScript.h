#pragma once
#include <cstdint>
#include <span>

// The wave scripts: one table per mission, one row per wave. A row reads like a line of
// the level designer's notes:
//
//   {10,  5, kind(0, D+4, 1),  5, kind(1, D+5, 2),  5, kind(2, D+4, 1),  6, kind(100, D+1, 10)},
//
// wave 10: a 5 s pause, then D + 4 enemies of kind 0 one a second, a 5 s pause, ... and
// last D + 1 bosses of kind 100 one every 10 s (D is the difficulty, 0 to 2). A group is
// `kind(k, base, interval)` for a fixed kind (kinds of 100 and up are bosses) or
// `cls(c, base, interval)` for a group class (GroupClasses.h). Pauses and intervals are
// entries of the director's duration table: 0.8 s or a whole 1 to 19 s, checked when the
// table is compiled.
//
// The families the classes draw from: 17-19 plain walkers (kinds 0-2, 10-12), 5-7 fast
// fliers (6-8, 16-18), 9-11 armoured machines (3-5, 13-15), 13-15 heavy walkers (9, 19),
// 1-3 any kind; bosses 34-36 walkers, 26-28 fliers, 30-32 armoured, 22-24 any. Classes 4,
// 8, 12, 16 and 20 are quiet groups that release nothing. In the designed missions most
// groups release one enemy every 3 s, dense groups (swarms) and heavy walkers one every
// 2 s and bosses one every 8 to 15 s, so a player can build between them; a few early
// waves bring a burst of fast fliers one every 0.8 s, one more on each harder level. The
// missions whose later waves a good player holds with the same lives whatever the difficulty
// (1, 2, 4, 6, 7, 10, 12, 13, 15, 17-19, 55-59) open on Normal and Hard with heavy walkers:
// one to three groups of kind 19 as many as the difficulty (base D, so Easy sends none) 0.8 s
// apart from the start, before the first towers can stand in their way. Mission 16, whose
// large purse builds a strong defence at once, opens with four such groups of D + 1. The small
// board's own kinds 20-29 and bosses 120-122 are named as fixed kinds.
//
// Every designed mission is now paced (its table says how) and plays faster and more crowded
// than that: 1 to 2 s pauses, groups two seconds apart in waves 1-9, a second apart in waves
// 10-20 and 0.8 s from wave 21, bosses 3 to 4 s apart, fewer walkers a wave from wave 5 or 10
// on, and their last five waves bring the crowds (about a minute a wave at normal speed, 25 or
// more walkers on the road at once at the end). Others keep their opening waves, send quick,
// frail walkers through the middle waves (the same coins for fewer hit points, soon dead) and
// crowd the road in their last wave with slow armoured machines 0.8 s apart. Where a mission's
// middle waves were armoured, its paced table may instead send plain walkers and fliers there
// (every walker pays the same, so the towers are paid for with less armour to pierce), close
// each wave with fast fliers so a long road clears quickly, and bring the armour back in the
// last five waves: slow machines (kind 3 and its family) that stay on the road long enough to
// crowd it.
namespace waves {

// A base count: a constant, or the difficulty plus a constant.
struct Base {
    int32_t perDifficulty = 0;
    int32_t constant = 0;
    constexpr Base(int32_t c) : constant(c) {}  // NOLINT: a plain number is a constant base
    constexpr Base(int32_t perD, int32_t c) : perDifficulty(perD), constant(c) {}
    constexpr int32_t at(int32_t difficulty) const { return perDifficulty * difficulty + constant; }
};
inline constexpr Base D{1, 0};
constexpr Base operator+(Base b, int32_t c) { return {b.perDifficulty, b.constant + c}; }

constexpr int32_t kDurationEntries = 20;

// A pause or interval, kept as its entry in the duration table (0 = 0.8 s, k = k s).
struct Dur {
    int32_t entry;
    consteval Dur(double seconds) : entry(0) {  // NOLINT: the tables write plain seconds
        if (seconds == 0.8) return;
        const int32_t whole = static_cast<int32_t>(seconds);
        if (static_cast<double>(whole) != seconds || whole < 1 || whole >= kDurationEntries)
            throw "a pause or interval must be 0.8 s or a whole 1..19 s";
        entry = whole;
    }
};

struct Group {
    int32_t intervalEntry;
    Base base;
    int32_t kind;        // read by the fixed-kind classes only
    int32_t groupClass;  // 0..37
};

// A fixed kind: class 0 for normal enemies, class 21 for bosses.
consteval Group kind(int32_t k, Base base, Dur interval) {
    return {interval.entry, base, k, k >= 100 ? 21 : 0};
}
// A group class.
consteval Group cls(int32_t c, Base base, Dur interval) {
    if (c < 0 || c > 37) throw "group classes are 0..37";
    return {interval.entry, base, 0, c};
}

struct Wave {
    int32_t number;
    Dur pause1;
    Group group2;
    Dur pause3;
    Group group4;
    Dur pause5;
    Group group6;
    Dur pause7;
    Group group8;
};

struct MissionScript {
    int32_t missionId;
    // Waves 21..29, 31..39 and 41..49 play waves 11..19 again.
    bool repeatsMiddleWaves;
    std::span<const Wave> waves;
};

// The script of a mission, or null for a mission id without one.
const MissionScript* scriptFor(int32_t missionId);
// The row that plays as wave `wave` of a script, or null when the script has none.
const Wave* waveOf(const MissionScript& script, int32_t wave);
// Every script, by mission id (0..19, then 50..59).
std::span<const MissionScript* const> allScripts();

// The tables, one file per few missions.
extern const MissionScript kMission0, kMission1, kMission2, kMission3, kMission4, kMission5, kMission6,
    kMission7, kMission8, kMission9, kMission10, kMission11, kMission12, kMission13, kMission14, kMission15,
    kMission16, kMission17, kMission18, kMission19, kMission50, kMission51, kMission52, kMission53,
    kMission54, kMission55, kMission56, kMission57, kMission58, kMission59;

}  // namespace waves
