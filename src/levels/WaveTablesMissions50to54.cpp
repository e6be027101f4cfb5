// The wave scripts of missions 50 to 54: one row per wave (see WaveScript.h for how a row
// reads). Each mission's counts rise from wave to wave, and each mission asks more of the
// player than the one before it.
#include "levels/WaveScript.h"

namespace waves {

namespace {

// Mission 50 (small board): plain walkers and the board's own scouts, drones and crawlers.
// Paced from wave 11 (the first ten waves are as they were): short pauses, groups a second
// apart, the middle waves of quick, frail scouts, drones and fliers (many coins, soon dead),
// and a last wave of armoured machines 0.8 s apart that crowds the road before its boss.
// Bosses: wave 10 class 34, wave 20 kind 120.
const Wave kWaves50[] = {
    { 1, 3, kind(2, 1, 1),       5, kind(12, 1, 1),      5, kind(11, 1, 1),      5, kind(1, 1, 1)},
    { 2, 3, kind(0, 1, 1),       5, kind(10, 1, 1),      5, kind(11, 1, 1),      5, kind(12, 1, 1)},
    { 3, 3, kind(0, 2, 1),       5, kind(10, 1, 1),      5, kind(20, 1, 1),      5, kind(11, 1, 1)},
    { 4, 3, kind(1, 2, 1),       5, kind(2, 2, 1),       5, kind(0, 2, 1),       5, kind(10, 1, 1)},
    { 5, 3, kind(20, D+2, 1),    5, kind(21, D+2, 1),    5, kind(22, D+2, 1),    5, kind(10, D+1, 1)},
    { 6, 3, kind(10, D+1, 1),    5, kind(21, D+1, 1),    5, kind(20, D+1, 1),    5, kind(7, D+3, 1)},
    { 7, 3, cls(18, D+3, 1),     5, cls(18, D+3, 1),     5, cls(18, D+3, 1),     5, cls(18, D+3, 1)},
    { 8, 3, cls(17, D+3, 1),     5, cls(17, D+3, 1),     5, cls(17, D+3, 1),     5, cls(17, D+3, 1)},
    { 9, 3, cls(18, D+2, 1),     5, cls(17, D+2, 1),     5, cls(18, D+2, 1),     5, cls(17, D+2, 1)},
    {10, 5, cls(18, D+3, 1),     5, cls(17, D+3, 2),     5, cls(18, D+3, 1),     5, cls(34, D+2, 12)},
    {11, 2, kind(6, D+6, 1),  1, kind(21, D+4, 1),  1, kind(20, D+6, 1),  1, kind(29, D+3, 1)},
    {12, 2, kind(21, D+6, 1),  1, kind(20, D+6, 1),  1, kind(29, D+3, 1),  1, kind(6, D+6, 1)},
    {13, 2, kind(20, D+6, 1),  1, kind(29, D+6, 1),  1, kind(6, D+6, 1),  1, kind(21, D+6, 1)},
    {14, 2, kind(29, D+5, 1),  1, kind(6, D+6, 1),  1, kind(21, D+6, 1),  1, kind(20, D+5, 1)},
    {15, 2, kind(6, D+6, 1),  1, kind(21, D+4, 1),  1, kind(20, D+6, 1),  1, kind(29, D+6, 1)},
    {16, 2, kind(21, D+4, 1),  1, kind(20, D+4, 1),  1, kind(29, D+4, 1),  1, kind(6, D+4, 1)},
    {17, 2, kind(20, D+4, 1),  1, kind(29, D+4, 1),  1, kind(6, D+4, 1),  1, kind(21, D+4, 1)},
    {18, 2, kind(29, D+2, 1),  1, kind(6, D+2, 1),  1, kind(21, D+2, 1),  1, kind(20, D+2, 1)},
    {19, 2, kind(6, D+2, 1),  1, kind(21, D+2, 1),  1, kind(20, D+2, 1),  1, kind(29, D+2, 1)},
    {20, 2, kind(3, D+4, 0.8),  1, kind(3, D+4, 0.8),  1, kind(3, D+4, 0.8),  1, kind(120, D, 3)},
};
const MissionScript kMission50Script{50, true, kWaves50};

// Mission 51 (small board): swarms (dense groups), plain walkers.
// Paced: short pauses from wave 10, groups a second apart from wave 11, the middle waves of
// quick, frail drones and swarms (many coins, soon dead), and a last wave of armoured
// machines 0.8 s apart that crowds the road before its boss.
// Bosses: wave 10 kind 101, wave 20 class 34.
const Wave kWaves51[] = {
    { 1, 3, kind(0, 1, 3),       3, kind(2, 1, 2),     5, kind(1, 1, 3),       3, kind(2, 1, 2)},
    { 2, 3, kind(1, 1, 2),     3, kind(0, 1, 2),     3, kind(2, 1, 2),     5, kind(2, 1, 3)},
    { 3, 3, kind(0, 1, 2),     3, kind(1, 1, 2),     5, kind(0, 1, 3),       3, kind(2, 1, 2)},
    { 4, 3, kind(1, 1, 2),     5, kind(0, 1, 3),       3, kind(1, 1, 2),     5, kind(1, 1, 3)},
    { 5, 3, cls(18, D+1, 2),   3, kind(29, D+1, 2),  3, kind(21, D+1, 2),  3, cls(18, D+1, 2)},
    { 6, 3, cls(18, D+1, 2),   5, cls(18, D+1, 3),     3, cls(18, D+1, 2),   5, cls(18, D+1, 3)},
    { 7, 3, kind(2, D+1, 3),     3, kind(0, D+1, 2),   3, cls(18, D+1, 2),   3, kind(0, D+1, 2)},
    { 8, 3, kind(29, D+1, 2),  5, kind(24, D+1, 3),    3, kind(29, D+1, 2),  5, cls(18, D+1, 3)},
    { 9, 3, kind(24, D+1, 3),    3, kind(29, D+2, 2),  5, kind(24, D+1, 3),    3, kind(2, D+1, 2)},
    {10, 2, cls(17, D+3, 2),  1, kind(24, D+2, 2),  1, cls(18, D+4, 2),  1, kind(101, D+1, 3)},
    {11, 2, kind(6, D+3, 1),  1, kind(21, D+3, 1),  1, kind(20, D+2, 1),  1, kind(29, D+5, 1)},
    {12, 2, kind(21, D+2, 1),  1, kind(20, D+3, 1),  1, kind(29, D+2, 1),  1, kind(6, D+2, 1)},
    {13, 2, kind(20, D+3, 1),  1, kind(29, D+6, 1),  1, kind(6, D+6, 1),  1, kind(21, D+5, 1)},
    {14, 2, kind(29, D+6, 1),  1, kind(6, D+5, 1),  1, kind(21, D+6, 1),  1, kind(20, D+6, 1)},
    {15, 2, kind(6, D+6, 1),  1, kind(21, D+6, 1),  1, kind(20, D+6, 1),  1, kind(29, D+6, 1)},
    {16, 2, kind(21, D+4, 1),  1, kind(20, D+4, 1),  1, kind(29, D+4, 1),  1, kind(6, D+4, 1)},
    {17, 2, kind(20, D+4, 1),  1, kind(29, D+4, 1),  1, kind(6, D+4, 1),  1, kind(21, D+4, 1)},
    {18, 2, kind(29, D+2, 1),  1, kind(6, D+2, 1),  1, kind(21, D+2, 1),  1, kind(20, D+2, 1)},
    {19, 2, kind(6, D+2, 1),  1, kind(21, D+2, 1),  1, kind(20, D+2, 1),  1, kind(29, D+2, 1)},
    {20, 2, kind(3, D+4, 0.8),  1, kind(3, D+4, 0.8),  1, kind(3, D+4, 0.8),  1, cls(34, D, 3)},
};
const MissionScript kMission51Script{51, true, kWaves51};

// Mission 52 (small board, short road): armoured machines, plain walkers.
// Paced: short pauses from wave 10, groups a second apart from wave 11, the middle waves of
// quick, frail scouts and drones (many coins, soon dead), and a last wave of armoured
// machines 0.8 s apart that crowds the road before its boss.
// Bosses: wave 10 kind 106, wave 20 kind 121.
const Wave kWaves52[] = {
    { 1, 3, kind(2, 1, 3),       5, kind(1, 1, 3),       5, kind(1, 1, 3),       5, kind(0, 1, 3)},
    { 2, 3, kind(2, 1, 3),       5, kind(1, 1, 3),       5, kind(0, 1, 3),       5, kind(1, 1, 3)},
    { 3, 3, kind(1, 1, 3),       5, kind(1, 1, 3),       5, kind(2, 1, 3),       5, kind(1, 1, 3)},
    { 4, 3, kind(2, 1, 3),       5, kind(1, 1, 3),       5, kind(1, 1, 3),       5, kind(0, 1, 3)},
    { 5, 3, cls(18, D+1, 3),     5, kind(1, D+1, 3),     5, kind(24, D+1, 3),    5, kind(24, D+1, 3)},
    { 6, 3, kind(1, D+1, 3),     5, kind(0, D+1, 3),     5, kind(0, D+1, 3),     5, kind(24, D+1, 3)},
    { 7, 3, cls(18, D+1, 3),     5, kind(24, D+1, 3),    5, kind(0, D+1, 3),     5, cls(18, D+1, 3)},
    { 8, 3, kind(2, D+1, 3),     5, kind(24, D+1, 3),    5, kind(0, D+1, 3),    5, kind(1, D+1, 3)},
    { 9, 3, kind(24, D+1, 3),    5, cls(18, D+1, 3),     5, kind(0, D+1, 3),     5, kind(1, D+1, 3)},
    {10, 2, cls(18, D+1, 2),  1, kind(24, D+2, 2),  1, cls(18, D+1, 2),  1, kind(106, 1, 3)},
    {11, 2, kind(6, D+1, 1),  1, kind(21, D+1, 1),  1, kind(20, D+1, 1),  1, kind(29, D+1, 1)},
    {12, 2, kind(21, D+1, 1),  1, kind(20, D+3, 1),  1, kind(29, D+1, 1),  1, kind(6, D+3, 1)},
    {13, 2, kind(20, D+6, 1),  1, kind(29, D+1, 1),  1, kind(6, D+6, 1),  1, kind(21, D+1, 1)},
    {14, 2, kind(29, D+2, 1),  1, kind(6, D+4, 1),  1, kind(21, D+1, 1),  1, kind(20, D+6, 1)},
    {15, 2, kind(6, D+5, 1),  1, kind(21, D+3, 1),  1, kind(20, D+5, 1),  1, kind(29, D+2, 1)},
    {16, 2, kind(21, D+4, 1),  1, kind(20, D+4, 1),  1, kind(29, D+4, 1),  1, kind(6, D+4, 1)},
    {17, 2, kind(20, D+4, 1),  1, kind(29, D+4, 1),  1, kind(6, D+4, 1),  1, kind(21, D+4, 1)},
    {18, 2, kind(29, D+2, 1),  1, kind(6, D+2, 1),  1, kind(21, D+2, 1),  1, kind(20, D+2, 1)},
    {19, 2, kind(6, D+2, 1),  1, kind(21, D+2, 1),  1, kind(20, D+2, 1),  1, kind(29, D+2, 1)},
    {20, 2, kind(3, D+3, 0.8),  1, kind(3, D+3, 0.8),  1, kind(3, D+2, 0.8),  1, kind(121, 0, 3)},
};
const MissionScript kMission52Script{52, true, kWaves52};

// Mission 53 (small board, short road): plain walkers, then swarms of quick fliers and
// drones, and a crowd of slow armoured machines at the end.
// Paced: the first nine waves as they were, then short pauses, groups a second apart, the
// middle waves of quick, frail walkers (many coins, soon dead), and a last wave of armoured
// machines 0.8 s apart that crowds the road.
// Bosses: wave 10 kind 106, wave 20 class 30, wave 30 kind 120.
// Waves 21 to 29 play waves 11 to 19 again, with the counts of their own wave.
const Wave kWaves53[] = {
    { 1, 3, kind(2, 1, 2),       5, kind(2, 1, 3),       5, kind(2, 1, 2),       5, kind(1, 1, 3)},
    { 2, 3, kind(0, 1, 3),       5, kind(2, 1, 2),       5, kind(0, 1, 3),       5, kind(2, 1, 2)},
    { 3, 3, kind(2, 1, 2),       5, kind(0, 1, 3),       5, kind(2, 1, 2),       5, kind(0, 1, 3)},
    { 4, 3, kind(1, 1, 3),       5, kind(0, 1, 3),       5, kind(1, 1, 3),       5, kind(1, 1, 3)},
    { 5, 3, cls(18, D+2, 2),     5, kind(2, D+2, 3),     5, kind(0, D+2, 3),     5, cls(18, D+2, 3)},
    { 6, 3, kind(1, D+2, 3),    5, kind(0, D+2, 3),     5, cls(18, D+2, 3),     5, kind(2, D+2, 2)},
    { 7, 3, cls(18, D+2, 2),     5, cls(18, D+2, 3),     5, cls(18, D+2, 2),     5, cls(18, D+2, 3)},
    { 8, 3, cls(18, D+2, 3),     5, kind(2, D+2, 2),    5, kind(1, D+2, 3),     5, kind(1, D+2, 3)},
    { 9, 3, cls(18, D+2, 2),     5, kind(0, D+2, 3),    5, cls(18, D+2, 3),     5, kind(0, D+2, 3)},
    {10, 2, cls(18, D+2, 1),  1, kind(2, D+1, 1),  1, cls(18, D+1, 1),  1, kind(106, D+1, 3)},
    {11, 2, kind(21, D+3, 1),  1, kind(20, D+3, 1),  1, kind(29, D+3, 1),  1, kind(6, D+3, 1)},
    {12, 2, kind(20, D+3, 1),  1, kind(21, D+3, 1),  1, kind(6, D+3, 1),  1, kind(29, D+3, 1)},
    {13, 2, kind(29, D+3, 1),  1, kind(6, D+4, 1),  1, kind(21, D+4, 1),  1, kind(20, D+4, 1)},
    {14, 2, kind(6, D+3, 1),  1, kind(29, D+6, 1),  1, kind(20, D+4, 1),  1, kind(21, D+4, 1)},
    {15, 2, kind(21, D+4, 1),  1, kind(20, D+11, 1),  1, kind(29, D+7, 1),  1, kind(6, D+6, 1)},
    {16, 2, kind(20, D+1, 1),  1, kind(21, D+1, 1),  1, kind(6, D+1, 1),  1, kind(29, D+1, 1)},
    {17, 2, kind(29, D+1, 1),  1, kind(6, D+1, 1),  1, kind(21, D+1, 1),  1, kind(20, D+1, 1)},
    {18, 2, kind(6, D+1, 1),  1, kind(20, D+1, 1),  1, kind(29, D+1, 1),  1, kind(21, D+1, 1)},
    {19, 2, kind(21, D+1, 1),  1, kind(29, D+1, 1),  1, kind(20, D+1, 1),  1, kind(6, D+1, 1)},
    {20, 2, kind(23, D+1, 1),  1, kind(6, D+3, 1),  1, kind(29, D+3, 1),  1, cls(30, D, 3)},
    {30, 2, kind(3, D+2, 0.8),  1, kind(3, D+2, 0.8),  1, kind(3, D+2, 0.8),  1, kind(120, D, 3)},
};
const MissionScript kMission53Script{53, true, kWaves53};

// Mission 54 (small board): fast fliers, swarms (dense groups).
// Paced: the first nine waves as they were, then short pauses, groups a second apart, the
// middle waves of quick, frail walkers (many coins, soon dead), and a last wave of armoured
// machines 0.8 s apart that crowds the road.
// Bosses: wave 10 kind 109, wave 20 class 27, wave 30 kind 120.
// Waves 21 to 29 play waves 11 to 19 again, with the counts of their own wave.
// Quiet groups (classes that release nothing) give the defence a breather.
const Wave kWaves54[] = {
    { 1, 3, kind(2, 1, 2),     5, kind(8, 1, 3),       3, kind(1, 1, 2),     5, kind(7, 1, 3)},
    { 2, 3, kind(7, 2, 3),       3, kind(2, 2, 2),     5, kind(7, 2, 3),       5, kind(6, 3, 3)},
    { 3, 3, kind(7, 3, 3),       5, kind(8, 3, 3),       3, kind(1, 2, 2),     5, kind(6, 3, 3)},
    { 4, 3, kind(8, 3, 3),       5, kind(6, 4, 3),       5, kind(6, 5, 3),       3, kind(0, 2, 2)},
    { 5, 3, kind(29, D+1, 2),  5, kind(25, D+1, 3),    3, kind(1, D+1, 2),   5, cls(6, D+1, 3)},
    { 6, 3, kind(24, D+1, 3),    3, kind(29, D+1, 2),  5, kind(25, D+1, 3),    5, kind(7, D+2, 3)},
    { 7, 3, kind(2, D+1, 2),   5, cls(20, 1, 3),       3, kind(1, D+2, 2),  5, kind(20, D+2, 3)},
    { 8, 3, cls(6, D+2, 3),     3, cls(18, D+1, 2),   5, kind(25, D+2, 3),    3, kind(0, D+1, 2)},
    { 9, 3, kind(21, D+2, 2), 5, kind(25, D+2, 3),   3, cls(18, D+2, 2),   5, kind(7, D+2, 3)},
    {10, 2, cls(6, D+4, 1),  1, cls(17, D+2, 1),  1, cls(6, D+4, 1),  1, kind(109, D+1, 3)},
    {11, 2, kind(6, D+3, 1),  1, kind(21, D+6, 1),  1, kind(20, D+4, 1),  1, kind(29, D+1, 1)},
    {12, 2, kind(21, D+6, 1),  1, kind(20, D+6, 1),  1, kind(29, D+5, 1),  1, kind(6, D+6, 1)},
    {13, 2, kind(20, D+5, 1),  1, cls(12, 1, 1),  1, kind(6, D+6, 1),  1, kind(21, D+6, 1)},
    {14, 2, kind(29, D+6, 1),  1, kind(6, D+6, 1),  1, kind(21, D+6, 1),  1, kind(20, D+6, 1)},
    {15, 2, kind(6, D+6, 1),  1, kind(21, D+6, 1),  1, kind(20, D+6, 1),  1, kind(29, D+6, 1)},
    {16, 2, kind(21, D+1, 1),  1, cls(4, 2, 1),  1, kind(29, D+1, 1),  1, kind(6, D+1, 1)},
    {17, 2, kind(20, D+1, 1),  1, kind(29, D+1, 1),  1, kind(6, D+1, 1),  1, kind(21, D+1, 1)},
    {18, 2, kind(29, D+1, 1),  1, kind(6, D+1, 1),  1, kind(21, D+1, 1),  1, kind(20, D+1, 1)},
    {19, 2, kind(6, D+1, 1),  1, cls(4, 2, 1),  1, kind(20, D+1, 1),  1, kind(29, D+1, 1)},
    {20, 2, kind(23, D+1, 1),  1, kind(21, D+3, 1),  1, kind(29, D+3, 1),  1, cls(27, D, 3)},
    {30, 2, kind(3, D+2, 0.8),  1, kind(3, D+2, 0.8),  1, kind(3, D+2, 0.8),  1, kind(120, D, 3)},
};
const MissionScript kMission54Script{54, true, kWaves54};

}  // namespace

const MissionScript kMission50 = kMission50Script;
const MissionScript kMission51 = kMission51Script;
const MissionScript kMission52 = kMission52Script;
const MissionScript kMission53 = kMission53Script;
const MissionScript kMission54 = kMission54Script;

}  // namespace waves
