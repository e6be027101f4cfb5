// The wave scripts of missions 55 to 59: one row per wave (see WaveScript.h for how a row
// reads). Each mission's counts rise from wave to wave, and each mission asks more of the
// player than the one before it.
#include "levels/WaveScript.h"

namespace waves {

namespace {

// Mission 55 (small board, the shortest road): armoured machines, swarms (dense groups).
// Paced: the first nine waves as they were, then short pauses, groups a second apart, the
// middle waves of quick, frail walkers (many coins, soon dead), and a last wave of armoured
// machines 0.8 s apart that crowds the road.
// Bosses: wave 10 kind 106, wave 20 class 31, wave 30 kind 122.
// Waves 21 to 29 play waves 11 to 19 again, with the counts of their own wave.
const Wave kWaves55[] = {
    { 1, 0.8, kind(19, D, 0.8),  0.8, kind(19, D, 0.8),  3, kind(1, 1, 2),  5, kind(2, 1, 3)},
    { 2, 3, kind(2, 1, 3),       3, kind(2, 1, 2),     5, kind(2, 1, 3),       3, kind(0, 1, 2)},
    { 3, 3, kind(2, 1, 2),     5, kind(1, 1, 3),       3, kind(1, 1, 2),     5, kind(0, 1, 3)},
    { 4, 3, kind(2, 1, 3),       3, kind(1, 2, 2),     5, kind(1, 1, 3),       3, kind(2, 2, 2)},
    { 5, 3, kind(1, D+1, 2),   5, cls(18, D+1, 3),     5, kind(0, D+1, 3),    5, kind(0, D+1, 3)},
    { 6, 3, kind(1, D+1, 3),    3, kind(29, D+1, 2),  5, kind(0, D+1, 3),    3, kind(2, D+1, 2)},
    { 7, 3, kind(29, D+2, 2), 5, kind(1, D+1, 3),    3, cls(18, D+1, 2),   5, cls(18, D+1, 3)},
    { 8, 3, cls(18, D+1, 3),     3, kind(29, D+2, 2), 5, cls(18, D+1, 3),     3, kind(29, D+2, 2)},
    { 9, 3, cls(18, D+2, 2),   5, kind(24, D+1, 3),    3, kind(29, D+2, 2), 5, kind(2, D+1, 3)},
    {10, 2, cls(18, D+2, 1),  1, cls(18, D+2, 1),  1, kind(1, D+1, 1),  1, kind(106, D+1, 3)},
    {11, 2, kind(6, D+2, 1),  1, kind(21, D+1, 1),  1, kind(20, D+6, 1),  1, kind(29, D+1, 1)},
    {12, 2, kind(21, D+1, 1),  1, kind(20, D+4, 1),  1, kind(29, D+1, 1),  1, kind(6, D+4, 1)},
    {13, 2, kind(20, D+6, 1),  1, kind(29, D+3, 1),  1, kind(6, D+2, 1),  1, kind(21, D+5, 1)},
    {14, 2, kind(29, D+3, 1),  1, kind(6, D+6, 1),  1, kind(21, D+4, 1),  1, kind(20, D+6, 1)},
    {15, 2, kind(6, D+3, 1),  1, kind(21, D+2, 1),  1, kind(20, D+6, 1),  1, kind(29, D+6, 1)},
    {16, 2, kind(21, D+1, 1),  1, kind(20, D+1, 1),  1, kind(29, D+1, 1),  1, kind(6, D+1, 1)},
    {17, 2, kind(20, D+1, 1),  1, kind(29, D+1, 1),  1, kind(6, D+1, 1),  1, kind(21, D+1, 1)},
    {18, 2, kind(29, D+1, 1),  1, kind(6, D+1, 1),  1, kind(21, D+1, 1),  1, kind(20, D+1, 1)},
    {19, 2, kind(6, D+1, 1),  1, kind(21, D+1, 1),  1, kind(20, D+1, 1),  1, kind(29, D+1, 1)},
    {20, 2, kind(23, D+1, 1),  1, kind(21, D+3, 1),  1, kind(29, D+3, 1),  1, cls(31, D, 3)},
    {30, 0.8, kind(28, D, 0.8),  0.8, kind(3, D+3, 0.8),  0.8, kind(3, D+3, 0.8),  0.8, kind(122, D, 3)},
};
const MissionScript kMission55Script{55, true, kWaves55};

// Mission 56 (small board): swarms (dense groups), fast fliers.
// Paced: short pauses and groups two seconds apart from wave 2 (a second from wave 5), the
// middle waves of quick, frail walkers and heavy fliers (many coins, soon dead), and a last
// wave of armoured crawlers 0.8 s apart that crowds the road.
// Bosses: wave 10 kind 103, wave 20 kind 120, wave 30 kind 120.
// Waves 21 to 29 play waves 11 to 19 again, with the counts of their own wave.
// Quiet groups (classes that release nothing) give the defence a breather.
const Wave kWaves56[] = {
    { 1, 0.8, kind(19, D, 0.8),  0.8, kind(19, D, 0.8),  5, kind(8, D+3, 3),  3, kind(1, D+2, 2)},
    { 2, 3, kind(1, D+3, 2),  2, kind(6, D+6, 2),  2, kind(0, D+3, 2),  2, kind(2, D+3, 2)},
    { 3, 3, kind(2, D+4, 2),  2, kind(1, D+5, 2),  2, kind(2, D+4, 2),  2, kind(1, D+4, 2)},
    { 4, 3, kind(1, D+6, 2),  2, kind(8, D+7, 2),  2, kind(1, D+6, 2),  2, kind(8, D+6, 2)},
    { 5, 3, kind(7, D+9, 1),  2, cls(18, D+5, 1),  2, kind(7, D+7, 1),  2, cls(18, D+6, 1)},
    { 6, 3, kind(1, D+7, 1),  2, kind(6, D+14, 1),  2, cls(7, D+1, 0.8),  2, kind(7, D+10, 1)},
    { 7, 3, kind(8, D+14, 1),  2, kind(1, D+10, 1),  2, cls(7, D+1, 0.8),  2, kind(0, D+8, 1)},
    { 8, 3, kind(1, D+11, 1),  2, kind(29, D+15, 1),  2, cls(7, D+1, 0.8),  2, cls(6, D+16, 1)},
    { 9, 3, kind(8, D+14, 1),  2, kind(21, D+17, 1),  2, cls(7, D+1, 0.8),  2, kind(21, D+20, 1)},
    {10, 2, cls(17, D+15, 1),  1, cls(5, D+23, 1),  1, cls(17, D+15, 1),  1, kind(103, 1, 3)},
    {11, 2, kind(29, D+8, 1),  1, kind(27, D+8, 1),  1, kind(21, D+8, 1),  1, kind(24, D+8, 1)},
    {12, 2, kind(27, D+8, 1),  1, kind(21, D+8, 1),  1, kind(24, D+1, 1),  1, kind(29, D+8, 1)},
    {13, 2, kind(21, D+8, 1),  1, kind(24, D+8, 1),  1, kind(29, D+1, 1),  1, kind(27, D+8, 1)},
    {14, 2, kind(24, D+8, 1),  1, kind(29, D+8, 1),  1, kind(27, D+8, 1),  1, kind(21, D+8, 1)},
    {15, 2, kind(29, D+8, 1),  1, kind(27, D+8, 1),  1, kind(21, D+8, 1),  1, kind(24, D+8, 1)},
    {16, 2, kind(27, D+1, 1),  1, cls(16, 3, 1),  1, kind(24, D+1, 1),  1, kind(29, D+1, 1)},
    {17, 2, kind(21, D+1, 1),  1, kind(24, D+1, 1),  1, kind(29, D+1, 1),  1, kind(27, D+1, 1)},
    {18, 2, kind(24, D+1, 1),  1, kind(29, D+1, 1),  1, kind(27, D+1, 1),  1, kind(21, D+1, 1)},
    {19, 2, kind(29, D+1, 1),  1, kind(27, D+1, 1),  1, cls(16, 3, 1),  1, kind(24, D+1, 1)},
    {20, 2, kind(23, D+1, 1),  1, kind(27, D+3, 1),  1, kind(24, D+3, 1),  1, kind(120, D, 3)},
    {30, 2, kind(22, D+2, 0.8),  1, kind(22, D+2, 0.8),  1, kind(22, D+2, 0.8),  1, kind(120, D, 3)},
};
const MissionScript kMission56Script{56, true, kWaves56};

// Mission 57 (small board): fast fliers, armoured machines, swarms (dense groups), heavy
// walkers.
// Paced: the first nine waves as they were, then short pauses, groups a second apart, the
// middle waves of quick, frail walkers (many coins, soon dead), and a last wave of armoured
// machines 0.8 s apart that crowds the road.
// Bosses: wave 10 kind 108, wave 20 class 31, wave 30 kind 122.
// Waves 21 to 29 play waves 11 to 19 again, with the counts of their own wave.
// Quiet groups (classes that release nothing) give the defence a breather.
const Wave kWaves57[] = {
    { 1, 0.8, kind(19, D, 0.8),  0.8, kind(19, D, 0.8),  0.8, kind(19, D, 0.8),  5, kind(6, 1, 3)},
    { 2, 3, kind(1, 1, 2),     5, kind(2, 1, 2),       5, kind(7, 1, 3),       5, kind(2, 1, 3)},
    { 3, 3, kind(2, 1, 2),       5, kind(6, 2, 3),       5, kind(0, 1, 3),       3, kind(2, 1, 2)},
    { 4, 3, kind(8, 2, 3),       5, kind(7, 2, 3),       3, kind(2, 2, 2),     5, kind(8, 2, 3)},
    { 5, 3, kind(0, D+1, 3),    5, cls(6, D+2, 3),      5, cls(18, D+1, 2),     5, kind(6, D+2, 3)},
    { 6, 3, kind(1, D+1, 2),   5, kind(2, D+1, 2),    5, kind(6, D+2, 3),    5, cls(6, D+2, 3)},
    { 7, 3, kind(7, D+3, 3),    5, cls(16, 1, 3),       5, kind(1, D+1, 3),     3, kind(29, D+3, 2)},
    { 8, 3, kind(6, D+4, 3),    5, kind(0, D+1, 3),    3, kind(2, D+2, 2),   5, cls(18, D+1, 2)},
    { 9, 3, kind(8, D+2, 3),    3, kind(2, D+1, 2),   5, kind(2, D+1, 2),     5, kind(7, D+3, 3)},
    {10, 2, cls(18, D+6, 2),  1, cls(18, D+2, 2),  1, kind(25, D+6, 2),  1, kind(108, D+1, 3)},
    {11, 2, kind(6, D+1, 1),  1, kind(21, D+6, 1),  1, kind(20, D+1, 1),  1, kind(29, D+3, 1)},
    {12, 2, kind(21, D+6, 1),  1, kind(20, D+2, 1),  1, kind(29, D+5, 1),  1, kind(6, D+1, 1)},
    {13, 2, kind(20, D+6, 1),  1, cls(16, 2, 1),  1, kind(6, D+3, 1),  1, kind(21, D+4, 1)},
    {14, 2, kind(29, D+6, 1),  1, kind(6, D+6, 1),  1, kind(21, D+6, 1),  1, kind(20, D+6, 1)},
    {15, 2, kind(6, D+4, 1),  1, kind(21, D+6, 1),  1, kind(20, D+4, 1),  1, kind(29, D+6, 1)},
    {16, 2, kind(21, D+1, 1),  1, cls(12, 3, 1),  1, kind(29, D+1, 1),  1, kind(6, D+1, 1)},
    {17, 2, kind(20, D+1, 1),  1, kind(29, D+1, 1),  1, kind(6, D+1, 1),  1, kind(21, D+1, 1)},
    {18, 2, kind(29, D+1, 1),  1, kind(6, D+1, 1),  1, kind(21, D+1, 1),  1, kind(20, D+1, 1)},
    {19, 2, kind(6, D+1, 1),  1, kind(21, D+1, 1),  1, cls(8, 2, 1),  1, kind(29, D+1, 1)},
    {20, 2, kind(23, D+1, 1),  1, kind(21, D+3, 1),  1, kind(29, D+3, 1),  1, cls(31, D, 3)},
    {30, 2, kind(3, D+3, 0.8),  1, kind(3, D+3, 0.8),  1, kind(3, D+3, 0.8),  1, kind(122, D, 3)},
};
const MissionScript kMission57Script{57, true, kWaves57};

// Mission 58 (small board): every family at random, armoured machines, fast fliers.
// Paced: smaller groups in the opening waves, then short pauses, groups a second apart, the
// middle waves of quick, frail fliers (many coins, soon dead), armoured machines with the
// boss of wave 20, and a last wave of armoured machines 0.8 s apart that crowds the road.
// Bosses: wave 10 kind 100, wave 20 class 30, wave 30 class 27.
// Waves 21 to 29 play waves 11 to 19 again, with the counts of their own wave.
// Quiet groups (classes that release nothing) give the defence a breather.
const Wave kWaves58[] = {
    { 1, 0.8, kind(19, D, 0.8),    0.8, kind(19, D, 0.8),    0.8, kind(19, D, 0.8),    5, kind(3, D+1, 3)},
    { 2, 3, kind(8, D+5, 3),  5, kind(3, D+3, 3),  5, kind(5, D+2, 3),  5, kind(8, D+4, 3)},
    { 3, 3, kind(7, D+6, 3),  5, kind(4, D+3, 3),  5, kind(8, D+6, 3),  5, kind(2, D+4, 3)},
    { 4, 3, kind(4, D+3, 3),  5, kind(2, D+5, 3),  5, kind(4, D+3, 3),  5, kind(7, D+6, 3)},
    { 5, 3, kind(7, D+6, 3),  5, cls(2, D+4, 3),  5, cls(10, D+3, 3),  5, cls(6, D+6, 3)},
    { 6, 3, kind(5, D+3, 3),  5, cls(10, D+3, 3),  5, cls(7, D+1, 0.8),  5, cls(2, D+5, 3)},
    { 7, 3, cls(10, D+6, 3),  5, cls(6, D+6, 3),  5, cls(7, D+1, 0.8),  5, kind(7, D+6, 3)},
    { 8, 3, kind(6, D+6, 3),  5, kind(2, D+6, 3),  5, cls(7, D+1, 0.8),  5, cls(6, D+6, 3)},
    { 9, 3, cls(2, D+6, 3),  5, kind(4, D+5, 3),  5, cls(7, D+1, 0.8),  5, cls(2, D+6, 3)},
    {10, 2, cls(9, D+6, 1),  1, cls(5, D+6, 1),  1, cls(1, D+6, 1),  1, kind(100, D+1, 3)},
    {11, 2, kind(7, D+6, 1),  1, kind(6, D+6, 1),  1, kind(18, D+1, 1),  1, kind(17, D+6, 1)},
    {12, 2, kind(6, D+6, 1),  1, kind(18, D+2, 1),  1, kind(17, D+1, 1),  1, kind(7, D+6, 1)},
    {13, 2, kind(18, D+6, 1),  1, kind(17, D+6, 1),  1, kind(7, D+1, 1),  1, kind(6, D+6, 1)},
    {14, 2, kind(17, D+6, 1),  1, kind(7, D+6, 1),  1, kind(6, D+4, 1),  1, kind(18, D+6, 1)},
    {15, 2, kind(7, D+6, 1),  1, kind(6, D+3, 1),  1, kind(18, D+6, 1),  1, kind(17, D+6, 1)},
    {16, 2, kind(6, D+2, 1),  1, kind(18, D+2, 1),  1, cls(8, 2, 1),  1, kind(7, D+2, 1)},
    {17, 2, kind(18, D+2, 1),  1, kind(17, D+2, 1),  1, kind(7, D+2, 1),  1, kind(6, D+2, 1)},
    {18, 2, kind(17, D+2, 1),  1, kind(7, D+2, 1),  1, kind(6, D+2, 1),  1, kind(18, D+2, 1)},
    {19, 2, kind(7, D+2, 1),  1, kind(6, D+2, 1),  1, cls(16, 2, 1),  1, kind(17, D+2, 1)},
    {20, 2, kind(14, D+1, 1),  1, kind(13, D+1, 1),  1, kind(17, D+3, 1),  1, cls(30, D, 3)},
    {30, 2, kind(3, D+3, 0.8),  1, kind(3, D+3, 0.8),  1, kind(3, D+3, 0.8),  1, cls(27, D, 3)},
};
const MissionScript kMission58Script{58, true, kWaves58};

// Mission 59 (small board): heavy walkers, armoured machines, swarms (dense groups).
// Paced: the first nine waves as they were, then short pauses, groups a second apart, the
// middle waves of quick, frail walkers (many coins, soon dead), and a last wave of armoured
// machines 0.8 s apart that crowds the road.
// Bosses: wave 10 kind 105, wave 20 class 31, wave 30 class 22.
// Waves 21 to 29 play waves 11 to 19 again, with the counts of their own wave.
// Quiet groups (classes that release nothing) give the defence a breather.
const Wave kWaves59[] = {
    { 1, 0.8, kind(19, D, 0.8),  0.8, kind(19, D, 0.8),  5, kind(2, 1, 2),  5, kind(2, 1, 3)},
    { 2, 3, kind(0, 1, 2),     5, kind(2, 1, 2),       5, kind(1, 1, 3),       3, kind(0, 1, 2)},
    { 3, 3, kind(2, 1, 2),       5, kind(2, 1, 3),       3, kind(1, 2, 2),     5, kind(2, 1, 2)},
    { 4, 3, kind(1, 1, 3),       3, kind(1, 2, 2),     5, kind(2, 1, 2),       5, kind(1, 1, 3)},
    { 5, 3, kind(0, D+1, 2),   5, kind(2, D+1, 2),     5, kind(2, D+1, 3),     3, kind(0, D+1, 2)},
    { 6, 3, kind(2, D+1, 2),     5, kind(1, D+1, 3),     3, kind(0, D+1, 2),   5, cls(18, D+1, 2)},
    { 7, 3, kind(0, D+1, 3),     5, kind(2, D+1, 2),     5, cls(20, 1, 3),       5, cls(18, D+1, 3)},
    { 8, 3, kind(1, D+2, 2),  5, cls(18, D+1, 2),     5, cls(18, D+1, 3),     3, cls(18, D+2, 2)},
    { 9, 3, kind(2, D+1, 2),     5, kind(0, D+1, 3),     3, kind(2, D+2, 2),  5, kind(2, D+1, 2)},
    {10, 2, cls(18, D+2, 1),  1, cls(17, D+7, 1),  1, cls(18, D+2, 1),  1, kind(105, D+1, 3)},
    {11, 2, kind(17, D+4, 1),  1, kind(6, D+2, 1),  1, kind(16, D+2, 1),  1, kind(7, D+5, 1)},
    {12, 2, kind(6, D+2, 1),  1, kind(16, D+2, 1),  1, kind(7, D+2, 1),  1, kind(17, D+2, 1)},
    {13, 2, kind(16, D+4, 1),  1, kind(7, D+2, 1),  1, cls(8, 1, 1),  1, kind(6, D+4, 1)},
    {14, 2, kind(7, D+3, 1),  1, kind(17, D+2, 1),  1, kind(6, D+5, 1),  1, kind(16, D+6, 1)},
    {15, 2, kind(17, D+5, 1),  1, kind(6, D+5, 1),  1, kind(16, D+6, 1),  1, kind(7, D+4, 1)},
    {16, 2, kind(6, D+1, 1),  1, kind(16, D+1, 1),  1, cls(4, 4, 1),  1, kind(17, D+1, 1)},
    {17, 2, kind(16, D+1, 1),  1, kind(7, D+1, 1),  1, kind(17, D+1, 1),  1, kind(6, D+1, 1)},
    {18, 2, kind(7, D+1, 1),  1, kind(17, D+1, 1),  1, kind(6, D+1, 1),  1, kind(16, D+1, 1)},
    {19, 2, kind(17, D+1, 1),  1, kind(6, D+1, 1),  1, cls(8, 3, 1),  1, kind(7, D+1, 1)},
    {20, 2, kind(14, D+1, 1),  1, kind(6, D+3, 1),  1, kind(7, D+3, 1),  1, cls(31, D, 3)},
    {30, 2, kind(3, D+3, 0.8),  1, kind(3, D+3, 0.8),  1, kind(3, D+3, 0.8),  1, cls(22, D, 3)},
};
const MissionScript kMission59Script{59, true, kWaves59};

}  // namespace

const MissionScript kMission55 = kMission55Script;
const MissionScript kMission56 = kMission56Script;
const MissionScript kMission57 = kMission57Script;
const MissionScript kMission58 = kMission58Script;
const MissionScript kMission59 = kMission59Script;

}  // namespace waves
