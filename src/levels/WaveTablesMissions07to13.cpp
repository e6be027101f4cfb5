// The wave scripts of missions 7 to 13: one row per wave (see WaveScript.h for how a row
// reads). Each mission's counts rise from wave to wave, and each mission asks more of the
// player than the one before it.
#include "levels/WaveScript.h"

namespace waves {

namespace {

// Mission 7 (savanna, long road): fast fliers, swarms (dense groups).
// Paced: short pauses, groups a second apart from wave 10 (0.8 s from wave 21), fewer
// walkers a wave, and a crowd in the last five waves.
// Bosses: wave 10 kind 107, wave 20 class 27, wave 30 class 35.
const Wave kWaves7[] = {
    { 1, 0.8, kind(19, D, 0.8),   2, kind(6, D+2, 2),      2, kind(2, D+1, 2),      2, kind(6, D+2, 2)},
    { 2, 2, kind(8, D+2, 2),      2, kind(0, D+1, 2),      2, kind(6, D+3, 2),      2, kind(0, D+2, 2)},
    { 3, 2, kind(2, D+2, 2),      2, kind(8, D+3, 2),      2, kind(1, D+3, 2),      2, kind(8, D+3, 2)},
    { 4, 2, kind(7, D+4, 2),      2, kind(2, D+3, 2),      2, kind(6, D+5, 2),      2, kind(0, D+2, 2)},
    { 5, 2, kind(2, D+4, 2),      2, kind(7, D+7, 2),      2, cls(18, D+5, 2),      2, cls(6, D+7, 2)},
    { 6, 2, kind(7, D+10, 2),     2, cls(6, D+10, 2),      2, cls(6, D+9, 2),       2, kind(2, D+6, 2)},
    { 7, 2, kind(2, D+6, 2),      2, cls(6, D+10, 2),      2, cls(18, D+8, 2),      2, cls(6, D+12, 2)},
    { 8, 2, kind(8, D+11, 2),     2, cls(18, D+9, 2),      2, kind(7, D+10, 2),     2, kind(0, D+9, 2)},
    { 9, 2, kind(1, D+9, 2),      2, cls(6, D+12, 2),      2, kind(1, D+8, 2),      2, kind(6, D+17, 2)},
    {10, 2, cls(6, D+3, 1),       1, cls(6, D+3, 1),       1, cls(6, D+4, 1),       1, kind(107, D+2, 4)},
    {11, 2, cls(17, D+1, 1),      1, cls(6, D+3, 1),       1, cls(17, D+2, 1),      1, cls(6, D+2, 1)},
    {12, 2, cls(5, D+2, 1),       1, cls(18, D+2, 1),      1, cls(5, D+2, 1),       1, cls(6, D+3, 1)},
    {13, 2, cls(17, D+2, 1),      1, cls(6, D+4, 1),       1, cls(18, D+2, 1),      1, cls(5, D+3, 1)},
    {14, 2, cls(6, D+3, 1),       1, cls(18, D+2, 1),      1, cls(6, D+4, 1),       1, cls(17, D+3, 1)},
    {15, 2, cls(17, D+2, 1),      1, cls(5, D+4, 1),       1, cls(6, D+3, 1),       1, cls(7, D+3, 1)},
    {16, 2, cls(6, D+4, 1),       1, cls(17, D+3, 1),      1, cls(6, D+4, 1),       1, cls(17, D+3, 1)},
    {17, 2, kind(0, D+3, 1),      1, cls(5, D+4, 1),       1, cls(18, D+3, 1),      1, cls(6, D+5, 1)},
    {18, 2, kind(6, D+3, 1),      1, cls(18, D+2, 1),      1, cls(7, D+2, 1),       1, cls(5, D+2, 1)},
    {19, 2, cls(19, D+1, 1),      1, cls(5, D+2, 1),       1, cls(17, D+1, 1),      1, cls(6, D+3, 1)},
    {20, 2, cls(7, D+3, 1),       1, cls(19, D+2, 1),      1, cls(5, D+3, 1),       1, cls(27, D+3, 4)},
    {21, 2, cls(19, D+1, 0.8),    1, cls(5, D+2, 0.8),     1, cls(17, D+1, 0.8),    1, cls(5, D+2, 0.8)},
    {22, 2, cls(5, D+3, 0.8),     1, cls(7, D+2, 0.8),     1, cls(6, D+3, 0.8),     1, cls(17, D+2, 0.8)},
    {23, 2, cls(17, D+2, 0.8),    1, kind(8, D+2, 0.8),    1, cls(18, D+2, 0.8),    1, cls(6, D+3, 0.8)},
    {24, 2, cls(7, D+2, 0.8),     1, cls(18, D+2, 0.8),    1, cls(5, D+2, 0.8),     1, cls(17, D+2, 0.8)},
    {25, 2, cls(19, D+2, 0.8),    1, cls(7, D+3, 0.8),     1, cls(19, D+2, 0.8),    1, cls(7, D+3, 0.8)},
    {26, 2, cls(5, D+6, 0.8),     1, kind(2, D+4, 0.8),    1, cls(6, D+6, 0.8),     1, cls(19, D+3, 0.8)},
    {27, 2, cls(5, D+4, 0.8),     1, cls(6, D+5, 0.8),     1, cls(19, D+3, 0.8),    1, cls(7, D+4, 0.8)},
    {28, 2, cls(6, D+4, 0.8),     1, cls(19, D+3, 0.8),    1, cls(7, D+4, 0.8),     1, cls(17, D+3, 0.8)},
    {29, 2, kind(11, D+3, 0.8),   1, cls(6, D+4, 0.8),     1, cls(19, D+3, 0.8),    1, cls(7, D+4, 0.8)},
    {30, 2, cls(5, D+7, 0.8),     1, cls(7, D+6, 0.8),     1, cls(7, D+5, 0.8),     1, cls(35, D+1, 3)},
};
// Registers kWaves7 as mission id 7 with the repeat flag cleared. waveOf hands each wave number to
// findRow unchanged, and the thirty rows answer waves 1 to 30 one for one. Wave 31 or higher, wave
// 0 and any negative wave find no row and come back as nullptr, so the caller decides what happens
// after the last wave. Like mission 6, its first row holds a single kind(19, D, 0.8) entry where
// missions 10, 12 and 13 open with two of them.
const MissionScript kMission7Script{7, false, kWaves7};

// Mission 8 (pine forest, straight road): swarms (dense groups), armoured machines.
// Paced: the first four waves as they were, then short pauses, groups 0.8 s apart from
// wave 10, a few walkers a group, plain walkers where the middle waves had machines (the
// same coins for less armour), fliers closing each wave, and the machines back in a crowd
// of slow walkers in the last five waves.
// Bosses: wave 10 kind 103, wave 20 class 31, wave 30 class 32.
const Wave kWaves8[] = {
    { 1, 3,  kind(4, 1, 3),  3,  kind(2, 1, 2),  5,  kind(3, 1, 3),  3,  kind(2, 1, 2)},
    { 2, 3,  kind(2, 1, 2),  5,  kind(4, 1, 3),  3,  kind(1, 1, 2),  5,  kind(3, 1, 3)},
    { 3, 3,  kind(3, 1, 3),  3,  kind(0, 1, 2),  5,  kind(3, 1, 3),  3,  kind(0, 1, 2)},
    { 4, 3,  kind(1, 2, 2),  5,  kind(4, 1, 3),  3,  kind(2, 2, 2),  3,  kind(1, 2, 2)},
    { 5, 2,  kind(3, D+1, 2),  2,  kind(1, D+2, 2),  2,  kind(1, D+1, 2),  2,  cls(6, D+2, 2)},
    { 6, 2,  kind(0, D+2, 2),  2,  kind(1, D+1, 2),  2,  kind(2, D+2, 2),  2,  cls(6, D+2, 2)},
    { 7, 2,  kind(2, D+1, 2),  2,  kind(0, D+2, 2),  2,  cls(18, D+1, 2),  2,  cls(6, D+2, 2)},
    { 8, 2,  kind(2, D+2, 2),  2,  kind(2, D+2, 2),  2,  kind(0, D+2, 2),  2,  cls(6, D+1, 2)},
    { 9, 2,  kind(2, D+1, 2),  2,  kind(0, D+3, 2),  2,  kind(3, D+2, 2),  2,  cls(6, D+2, 2)},
    {10, 2,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  kind(103, D+1, 4)},
    {11, 2,  cls(17, D+2, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {12, 2,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(6, D+2, 0.8)},
    {13, 2,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {14, 2,  kind(1, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  kind(0, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {15, 2,  cls(19, D+3, 0.8),  1,  kind(10, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {16, 2,  cls(19, D+3, 0.8),  1,  kind(1, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {17, 2,  cls(18, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {18, 2,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(6, D+2, 0.8)},
    {19, 2,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  kind(12, D+2, 0.8),  1,  cls(6, D+3, 0.8)},
    {20, 2,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(31, D+1, 4)},
    {21, 2,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {22, 2,  cls(17, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {23, 2,  cls(19, D+2, 0.8),  1,  kind(10, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {24, 2,  cls(19, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  kind(12, D+3, 0.8),  1,  cls(6, D+2, 0.8)},
    {25, 2,  cls(19, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  kind(12, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {26, 2,  kind(3, D+2, 0.8),  0.8,  cls(10, D+2, 0.8),  0.8,  cls(18, D+2, 0.8),  0.8,  cls(17, D+2, 0.8)},
    {27, 2,  cls(10, D+2, 0.8),  0.8,  kind(3, D+2, 0.8),  0.8,  cls(17, D+2, 0.8),  0.8,  cls(18, D+2, 0.8)},
    {28, 2,  kind(3, D+2, 0.8),  0.8,  cls(10, D+2, 0.8),  0.8,  cls(18, D+2, 0.8),  0.8,  cls(17, D+2, 0.8)},
    {29, 2,  kind(3, D+2, 0.8),  0.8,  cls(10, D+2, 0.8),  0.8,  cls(17, D+2, 0.8),  0.8,  cls(18, D+2, 0.8)},
    {30, 2,  kind(3, D+2, 0.8),  0.8,  cls(10, D+2, 0.8),  0.8,  cls(18, D+2, 0.8),  0.8,  cls(32, D+1, 4)},
};
// Mission id 8 keeps the flag cleared, so rows 21 to 25 play as written. With the flag set, waves
// 21 to 25 would instead replay rows 11 to 15, and rows 21 to 29 would never be read while row 30
// still would. Rows 1 to 4 use fixed counts such as 1 and 2 with no D term, so those waves do not
// depend on D. The plain numbers between their entries are 3 and 5, where rows 5 to 9 use 2.
const MissionScript kMission8Script{8, false, kWaves8};

// Mission 9 (old kingdom): heavy walkers, armoured machines, plain walkers.
// Paced: the first four waves as they were, then short pauses, groups 0.8 s apart from
// wave 10, a few walkers a group, plain walkers where the middle waves had heavy walkers and
// machines (the same coins for less armour), fast fliers closing each wave, and the machines
// back in a crowd of slow walkers in the last five waves.
// Bosses: wave 10 kind 105, wave 20 class 31, wave 30 class 22.
const Wave kWaves9[] = {
    { 1, 3,  kind(4, 1, 3),  5,  kind(9, 1, 2),  5,  kind(9, 1, 2),  5,  kind(3, 2, 3)},
    { 2, 3,  kind(0, 3, 3),  5,  kind(9, 1, 2),  5,  kind(4, 2, 3),  5,  kind(0, 3, 3)},
    { 3, 3,  kind(9, 2, 2),  5,  kind(3, 3, 3),  5,  kind(1, 4, 3),  5,  kind(9, 2, 2)},
    { 4, 3,  kind(3, 4, 3),  5,  kind(0, 5, 3),  5,  kind(9, 2, 2),  5,  kind(4, 2, 3)},
    { 5, 2,  cls(18, D+1, 2),  2,  kind(0, D+1, 2),  2,  kind(1, D+3, 2),  2,  cls(7, D+3, 2)},
    { 6, 2,  cls(18, D+2, 2),  2,  kind(3, D+3, 2),  2,  kind(1, D+3, 2),  2,  cls(7, D+2, 2)},
    { 7, 2,  kind(3, D+3, 2),  2,  cls(18, D+3, 2),  2,  cls(18, D+2, 2),  2,  cls(7, D+3, 2)},
    { 8, 2,  cls(18, D+3, 2),  2,  kind(0, D+3, 2),  2,  cls(18, D+3, 2),  2,  cls(7, D+3, 2)},
    { 9, 2,  cls(18, D+3, 2),  2,  kind(0, D+3, 2),  2,  cls(18, D+3, 2),  2,  cls(7, D+3, 2)},
    {10, 2,  cls(17, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  kind(105, D+1, 4)},
    {11, 2,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  kind(12, D+2, 0.8),  1,  cls(7, D+3, 0.8)},
    {12, 2,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {13, 2,  cls(17, D+3, 0.8),  1,  kind(10, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {14, 2,  cls(17, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {15, 2,  cls(17, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {16, 2,  cls(19, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {17, 2,  cls(17, D+3, 0.8),  1,  kind(19, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {18, 2,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {19, 2,  cls(17, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {20, 2,  kind(1, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(31, D+1, 4)},
    {21, 2,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {22, 2,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {23, 2,  kind(0, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {24, 2,  cls(19, D+3, 0.8),  1,  cls(19, D+2, 0.8),  1,  kind(12, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {25, 2,  cls(19, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {26, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(18, D+3, 0.8),  0.8,  cls(17, D+3, 0.8)},
    {27, 2,  cls(10, D+3, 0.8),  0.8,  kind(3, D+3, 0.8),  0.8,  cls(17, D+3, 0.8),  0.8,  cls(18, D+3, 0.8)},
    {28, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(18, D+3, 0.8),  0.8,  cls(17, D+3, 0.8)},
    {29, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(17, D+3, 0.8),  0.8,  cls(18, D+3, 0.8)},
    {30, 2,  kind(3, D+4, 0.8),  0.8,  cls(10, D+4, 0.8),  0.8,  cls(18, D+4, 0.8),  0.8,  cls(22, D+1, 4)},
};
// Mission id 9, flag cleared, thirty rows. Like mission 8, its rows 1 to 4 carry fixed numbers
// without D, while rows 5 to 30 all add D. Rows 26 to 30 keep the four-entry pattern, but the
// plain numbers after the first entry drop from 1 to 0.8. findRow compares only each row's leading
// number, so swapping two rows in kWaves9 changes nothing; giving two rows the same number makes
// the later one unreachable.
const MissionScript kMission9Script{9, false, kWaves9};

// Mission 10 (autumn forest, winding road): swarms (dense groups), plain walkers.
// Paced: short pauses, a walker or two a group from wave 3, groups 0.8 s apart from wave 10,
// and a crowd in the last five waves.
// Bosses: wave 10 kind 100, wave 20 class 35, wave 30 class 24.
const Wave kWaves10[] = {
    { 1, 0.8,  kind(19, D, 0.8),  0.8,  kind(19, D, 0.8),  2,  kind(0, D+3, 2),  2,  kind(1, D+3, 2)},
    { 2, 2,  kind(2, D+4, 2),  2,  kind(1, D+6, 2),  2,  kind(1, D+6, 2),  2,  kind(0, D+4, 2)},
    { 3, 2,  kind(0, D+1, 2),  2,  kind(1, D+1, 2),  2,  kind(1, D+1, 2),  2,  kind(1, D+1, 2)},
    { 4, 2,  kind(2, D+1, 2),  2,  kind(1, D+1, 2),  2,  kind(2, D+1, 2),  2,  kind(0, D+1, 2)},
    { 5, 2,  kind(1, D+1, 2),  2,  kind(0, D+1, 2),  2,  cls(18, D+1, 2),  2,  cls(18, D+1, 2)},
    { 6, 2,  kind(1, D+1, 2),  2,  kind(1, D+1, 2),  2,  cls(7, D+1, 0.8),  2,  kind(2, D+1, 2)},
    { 7, 2,  cls(18, D+1, 2),  2,  cls(18, D+1, 2),  2,  cls(7, D+1, 0.8),  2,  kind(0, D+1, 2)},
    { 8, 2,  cls(18, D+1, 2),  2,  kind(2, D+1, 2),  2,  cls(7, D+1, 0.8),  2,  kind(1, D+2, 2)},
    { 9, 2,  cls(18, D+1, 2),  2,  cls(18, D+1, 2),  2,  cls(7, D+1, 0.8),  2,  kind(2, D+1, 2)},
    {10, 2,  cls(18, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  kind(100, D+1, 4)},
    {11, 2,  kind(0, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  kind(11, D+1, 0.8)},
    {12, 2,  cls(18, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(17, D+1, 0.8)},
    {13, 2,  cls(18, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(18, D+1, 0.8)},
    {14, 2,  kind(11, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(18, D+1, 0.8)},
    {15, 2,  kind(0, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(19, D+1, 0.8)},
    {16, 2,  kind(12, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(18, D+1, 0.8)},
    {17, 2,  cls(19, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  kind(11, D+1, 0.8)},
    {18, 2,  kind(11, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(19, D+1, 0.8)},
    {19, 2,  kind(10, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(18, D+1, 0.8)},
    {20, 2,  cls(17, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  cls(35, D+1, 4)},
    {21, 2,  cls(18, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(18, D+1, 0.8)},
    {22, 2,  cls(18, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(17, D+1, 0.8)},
    {23, 2,  cls(18, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(19, D+1, 0.8)},
    {24, 2,  cls(19, D+1, 0.8),  1,  kind(10, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(18, D+1, 0.8)},
    {25, 2,  kind(12, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  kind(11, D+1, 0.8)},
    {26, 2,  cls(18, D+12, 0.8),  0.8,  cls(19, D+13, 0.8),  0.8,  cls(19, D+11, 0.8),  0.8,  cls(18, D+13, 0.8)},
    {27, 2,  cls(17, D+9, 0.8),  0.8,  cls(19, D+10, 0.8),  0.8,  kind(12, D+9, 0.8),  0.8,  cls(17, D+11, 0.8)},
    {28, 2,  kind(11, D+10, 0.8),  0.8,  cls(17, D+10, 0.8),  0.8,  cls(17, D+10, 0.8),  0.8,  cls(17, D+11, 0.8)},
    {29, 2,  cls(19, D+9, 0.8),  0.8,  cls(17, D+10, 0.8),  0.8,  kind(10, D+10, 0.8),  0.8,  cls(19, D+11, 0.8)},
    {30, 2,  cls(19, D+16, 0.8),  0.8,  cls(18, D+16, 0.8),  0.8,  cls(19, D+15, 0.8),  0.8,  cls(24, D+1, 3)},
};
// Mission id 10 clears the flag. This id is unrelated to the 10 in waveOf's 10 + wave % 10, which
// is a row number inside a script and applies only to scripts with the flag set. For this script,
// waveOf(kMission10, 25) short-circuits on the flag and calls findRow with 25. Rows 1 and 2 add
// D+3 to D+6, rows 3 to 25 mostly D+1, and rows 26 to 30 add between D+9 and D+16 except in the
// final entry of row 30.
const MissionScript kMission10Script{10, false, kWaves10};

// Mission 11 (snowfield, the most winding road): armoured machines, swarms (dense groups).
// Paced: short pauses, groups 0.8 s apart from wave 10, a few walkers a group, plain
// walkers where the middle waves had machines (the same coins for less armour), fast fliers
// closing each wave, and the machines back in a crowd of slow walkers in the last five
// waves. The first four waves send the same on every difficulty.
// Bosses: wave 10 kind 106, wave 20 class 34, wave 30 class 32.
const Wave kWaves11[] = {
    { 1, 2,  kind(0, 1, 2),  2,  kind(5, 1, 2),  2,  kind(2, 1, 2),  2,  kind(5, 1, 2)},
    { 2, 2,  kind(5, 1, 2),  2,  kind(4, 1, 2),  2,  kind(4, 1, 2),  2,  kind(4, 1, 2)},
    { 3, 2,  kind(2, 2, 2),  2,  kind(2, 1, 2),  2,  kind(2, 2, 2),  2,  cls(7, 1, 2)},
    { 4, 2,  kind(2, 1, 2),  2,  kind(0, 2, 2),  2,  kind(1, 1, 2),  2,  cls(7, 2, 2)},
    { 5, 2,  kind(0, D+3, 2),  2,  kind(1, D+2, 2),  2,  kind(0, D+3, 2),  2,  cls(7, D+2, 2)},
    { 6, 2,  kind(1, D+2, 2),  2,  kind(0, D+3, 2),  2,  kind(1, D+2, 2),  2,  cls(7, D+3, 2)},
    { 7, 2,  kind(2, D+3, 2),  2,  kind(2, D+2, 2),  2,  kind(0, D+3, 2),  2,  cls(7, D+2, 2)},
    { 8, 2,  cls(18, D+3, 2),  2,  cls(18, D+3, 2),  2,  kind(1, D+3, 2),  2,  cls(7, D+3, 2)},
    { 9, 2,  cls(18, D+3, 2),  2,  kind(1, D+3, 2),  2,  cls(18, D+3, 2),  2,  cls(7, D+3, 2)},
    {10, 2,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  kind(106, D+1, 4)},
    {11, 2,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {12, 2,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {13, 2,  cls(18, D+3, 0.8),  1,  kind(1, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {14, 2,  kind(10, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {15, 2,  kind(0, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {16, 2,  kind(11, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {17, 2,  cls(17, D+3, 0.8),  1,  kind(12, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {18, 2,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {19, 2,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(7, D+2, 0.8)},
    {20, 2,  cls(17, D+3, 0.8),  1,  kind(3, D+3, 0.8),  1,  kind(12, D+3, 0.8),  1,  cls(34, D+1, 4)},
    {21, 2,  cls(18, D+3, 0.8),  1,  kind(1, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {22, 2,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  kind(2, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {23, 2,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {24, 2,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {25, 2,  cls(17, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {26, 2,  kind(3, D+5, 0.8),  0.8,  cls(10, D+5, 0.8),  0.8,  cls(18, D+5, 0.8),  0.8,  cls(17, D+5, 0.8)},
    {27, 2,  cls(10, D+3, 0.8),  0.8,  kind(3, D+3, 0.8),  0.8,  cls(17, D+3, 0.8),  0.8,  cls(18, D+3, 0.8)},
    {28, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(18, D+3, 0.8),  0.8,  cls(17, D+3, 0.8)},
    {29, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(17, D+3, 0.8),  0.8,  cls(18, D+3, 0.8)},
    {30, 2,  kind(3, D+5, 0.8),  0.8,  cls(10, D+5, 0.8),  0.8,  cls(18, D+5, 0.8),  0.8,  cls(32, D+1, 4)},
};
// Mission id 11, flag cleared, so all thirty rows are reachable and wave 30 reads row 30 with its
// cls(32, D+1, 4) entry. Rows 1 to 4 carry no D; from row 5 on, every entry adds D, mostly D+3 in
// rows 5 to 25. Rows 26 and 30 add D+5 where rows 27 to 29 add D+3. So the first and last of the
// closing five rows are not copies of their neighbours and have to be edited on their own.
const MissionScript kMission11Script{11, false, kWaves11};

// Mission 12 (highland, long road): fast fliers, swarms (dense groups).
// Paced: short pauses, a walker or two a group from wave 3, groups 0.8 s apart from wave 10,
// and a crowd in the last five waves.
// Bosses: wave 10 kind 109, wave 20 class 27, wave 30 class 22.
const Wave kWaves12[] = {
    { 1, 0.8,  kind(19, D, 0.8),  0.8,  kind(19, D, 0.8),  2,  kind(1, D+2, 2),  2,  kind(7, D+3, 2)},
    { 2, 2,  kind(6, D+6, 2),  2,  kind(0, D+3, 2),  2,  kind(7, D+5, 2),  2,  kind(0, D+4, 2)},
    { 3, 2,  kind(2, D+1, 2),  2,  kind(6, D+1, 2),  2,  kind(0, D+1, 2),  2,  kind(7, D+1, 2)},
    { 4, 2,  kind(7, D+1, 2),  2,  kind(0, D+1, 2),  2,  kind(6, D+1, 2),  2,  kind(2, D+1, 2)},
    { 5, 2,  kind(8, D+1, 2),  2,  kind(8, D+1, 2),  2,  kind(2, D+1, 2),  2,  kind(6, D+1, 2)},
    { 6, 2,  cls(6, D+1, 2),  2,  kind(7, D+1, 2),  2,  cls(7, D+1, 0.8),  2,  cls(18, D+1, 2)},
    { 7, 2,  cls(18, D+1, 2),  2,  kind(6, D+2, 2),  2,  cls(7, D+1, 0.8),  2,  kind(8, D+1, 2)},
    { 8, 2,  kind(7, D+2, 2),  2,  cls(18, D+1, 2),  2,  cls(7, D+1, 0.8),  2,  kind(2, D+1, 2)},
    { 9, 2,  kind(1, D+1, 2),  2,  cls(6, D+2, 2),  2,  cls(7, D+1, 0.8),  2,  cls(6, D+2, 2)},
    {10, 2,  cls(6, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  kind(109, D+1, 4)},
    {11, 2,  cls(18, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(5, D+1, 0.8)},
    {12, 2,  cls(5, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(17, D+1, 0.8)},
    {13, 2,  cls(6, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(5, D+1, 0.8)},
    {14, 2,  cls(5, D+1, 0.8),  1,  cls(18, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(18, D+1, 0.8)},
    {15, 2,  cls(19, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(6, D+1, 0.8)},
    {16, 2,  kind(18, D+1, 0.8),  1,  kind(6, D+1, 0.8),  1,  kind(17, D+1, 0.8),  1,  cls(18, D+1, 0.8)},
    {17, 2,  cls(18, D+1, 0.8),  1,  kind(18, D+1, 0.8),  1,  kind(1, D+1, 0.8),  1,  cls(7, D+1, 0.8)},
    {18, 2,  cls(6, D+1, 0.8),  1,  kind(10, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(19, D+1, 0.8)},
    {19, 2,  cls(5, D+1, 0.8),  1,  cls(6, D+1, 0.8),  1,  kind(2, D+1, 0.8),  1,  cls(7, D+1, 0.8)},
    {20, 2,  cls(5, D+1, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(27, D+2, 4)},
    {21, 2,  cls(19, D+1, 0.8),  1,  cls(6, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(7, D+1, 0.8)},
    {22, 2,  cls(7, D+1, 0.8),  1,  kind(10, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(18, D+1, 0.8)},
    {23, 2,  cls(18, D+1, 0.8),  1,  kind(6, D+2, 0.8),  1,  cls(6, D+1, 0.8),  1,  kind(8, D+1, 0.8)},
    {24, 2,  cls(5, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(19, D+1, 0.8)},
    {25, 2,  cls(19, D+1, 0.8),  1,  cls(6, D+1, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(5, D+1, 0.8)},
    {26, 2,  cls(6, D+22, 0.8),  0.8,  cls(19, D+12, 0.8),  0.8,  cls(5, D+21, 0.8),  0.8,  cls(17, D+12, 0.8)},
    {27, 2,  cls(18, D+9, 0.8),  0.8,  cls(7, D+10, 0.8),  0.8,  cls(17, D+8, 0.8),  0.8,  cls(5, D+11, 0.8)},
    {28, 2,  kind(18, D+11, 0.8),  0.8,  cls(18, D+10, 0.8),  0.8,  cls(6, D+14, 0.8),  0.8,  kind(10, D+9, 0.8)},
    {29, 2,  kind(1, D+10, 0.8),  0.8,  cls(6, D+15, 0.8),  0.8,  cls(19, D+9, 0.8),  0.8,  cls(6, D+13, 0.8)},
    {30, 2,  cls(7, D+20, 0.8),  0.8,  cls(19, D+11, 0.8),  0.8,  cls(5, D+22, 0.8),  0.8,  cls(22, D+1, 3)},
};
// Mission id 12 clears the flag, so rows 21 to 29 play as written, row 30 is the last row, and a
// request for wave 31 returns nullptr. Its rows 26 to 30 carry the largest D additions in this
// file, up to D+22, while rows 3 to 25 stay at D+1 or D+2. Rows 6 to 9 each hold a cls(7, D+1,
// 0.8) third entry whose last value is 0.8, inside rows whose other entries end in 2.
const MissionScript kMission12Script{12, false, kWaves12};

// Mission 13 (swamp, long winding road): swarms (dense groups), fast fliers, armoured
// machines.
// Bosses: wave 10 kind 103, wave 20 class 27, wave 30 class 24.
// Paced: short pauses, groups a second apart from wave 10 (0.8 s from wave 21), fewer
// walkers a wave, and a crowd in the last five waves.
const Wave kWaves13[] = {
    { 1, 0.8, kind(19, D, 0.8),   0.8, kind(19, D, 0.8),   0.8, kind(1, D+2, 2),    0.8, kind(8, D+2, 2)},
    { 2, 0.8, kind(4, D+1, 2),    0.8, kind(0, D+2, 2),    0.8, kind(6, D+4, 2),    0.8, kind(4, D+1, 2)},
    { 3, 0.8, kind(1, D+3, 2),    0.8, kind(6, D+5, 2),    0.8, kind(2, D+3, 2),    0.8, kind(0, D+3, 2)},
    { 4, 0.8, kind(1, D+3, 2),    0.8, kind(3, D+3, 2),    0.8, kind(2, D+3, 2),    0.8, kind(8, D+5, 2)},
    { 5, 0.8, kind(4, D+1, 2),    0.8, kind(2, D+1, 2),    0.8, kind(7, D+1, 2),    0.8, kind(5, D+1, 2)},
    { 6, 0.8, kind(1, D+1, 2),    0.8, kind(8, D+1, 2),    0.8, kind(3, D+1, 2),    0.8, kind(1, D+1, 2)},
    { 7, 0.8, cls(6, D+1, 2),     0.8, kind(3, D+1, 2),    0.8, kind(0, D+1, 2),    0.8, cls(6, D+1, 2)},
    { 8, 0.8, kind(5, D+1, 2),    0.8, kind(1, D+1, 2),    0.8, kind(8, D+1, 2),    0.8, cls(10, D+1, 2)},
    { 9, 0.8, kind(2, D+1, 2),    0.8, cls(6, D+2, 2),     0.8, cls(10, D+1, 2),    0.8, kind(1, D+1, 2)},
    {10, 0.8, cls(17, D+3, 1),    0.8, cls(18, D+3, 1),    0.8, cls(17, D+3, 1),    0.8, kind(103, D+3, 4)},
    {11, 0.8, cls(9, D+1, 1),     0.8, cls(18, D+2, 1),    0.8, cls(5, D+3, 1),     0.8, cls(10, D+1, 1)},
    {12, 0.8, cls(18, D+2, 1),    0.8, cls(6, D+4, 1),     0.8, kind(13, D+1, 1),   0.8, kind(0, D+3, 1)},
    {13, 0.8, kind(16, D+4, 1),   0.8, cls(10, D+2, 1),    0.8, cls(18, D+3, 1),    0.8, cls(6, D+4, 1)},
    {14, 0.8, kind(14, D+1, 1),   0.8, cls(17, D+3, 1),    0.8, cls(6, D+5, 1),     0.8, kind(15, D+1, 1)},
    {15, 0.8, cls(19, D+3, 1),    0.8, cls(17, D+3, 1),    0.8, kind(13, D+1, 1),   0.8, cls(17, D+3, 1)},
    {16, 0.8, kind(18, D+4, 1),   0.8, kind(13, D+1, 1),   0.8, cls(18, D+3, 1),    0.8, kind(1, D+4, 1)},
    {17, 0.8, cls(18, D+4, 1),    0.8, cls(19, D+3, 1),    0.8, cls(17, D+3, 1),    0.8, kind(5, D+2, 1)},
    {18, 0.8, cls(18, D+2, 1),    0.8, cls(17, D+2, 1),    0.8, cls(11, D+1, 1),    0.8, cls(17, D+2, 1)},
    {19, 0.8, kind(8, D+3, 1),    0.8, cls(9, D+1, 1),     0.8, cls(18, D+2, 1),    0.8, cls(5, D+3, 1)},
    {20, 0.8, cls(11, D+1, 1),    0.8, kind(12, D+2, 1),   0.8, cls(6, D+5, 1),     0.8, cls(27, D+7, 4)},
    {21, 0.8, cls(19, D+2, 0.8),  0.8, cls(5, D+3, 0.8),   0.8, cls(9, D+1, 0.8),   0.8, cls(19, D+2, 0.8)},
    {22, 0.8, cls(17, D+2, 0.8),  0.8, cls(18, D+2, 0.8),  0.8, cls(19, D+2, 0.8),  0.8, cls(6, D+3, 0.8)},
    {23, 0.8, cls(19, D+2, 0.8),  0.8, cls(19, D+2, 0.8),  0.8, cls(6, D+3, 0.8),   0.8, cls(17, D+2, 0.8)},
    {24, 0.8, cls(19, D+2, 0.8),  0.8, cls(19, D+2, 0.8),  0.8, kind(14, D+1, 0.8), 0.8, cls(17, D+2, 0.8)},
    {25, 0.8, cls(5, D+3, 0.8),   0.8, kind(5, D+1, 0.8),  0.8, cls(18, D+3, 0.8),  0.8, kind(16, D+3, 0.8)},
    {26, 0.8, cls(19, D+6, 0.8),  0.8, cls(17, D+5, 0.8),  0.8, cls(5, D+7, 0.8),   0.8, cls(10, D+3, 0.8)},
    {27, 0.8, cls(17, D+4, 0.8),  0.8, cls(5, D+6, 0.8),   0.8, cls(9, D+1, 0.8),   0.8, cls(18, D+3, 0.8)},
    {28, 0.8, cls(18, D+3, 0.8),  0.8, cls(10, D+2, 0.8),  0.8, cls(18, D+4, 0.8),  0.8, kind(10, D+4, 0.8)},
    {29, 0.8, cls(9, D+1, 0.8),   0.8, cls(17, D+4, 0.8),  0.8, kind(1, D+4, 0.8),  0.8, cls(11, D+1, 0.8)},
    {30, 0.8, cls(19, D+5, 0.8),  0.8, cls(6, D+9, 0.8),   0.8, cls(10, D+3, 0.8),  0.8, cls(24, D+2, 3)},
};
// Mission id 13 clears the flag and fills rows 1 to 30. Every plain number between the entries of
// its rows is 0.8, from row 1 onward; each other mission in this file uses 1 or more there in rows
// 2 to 9. Its row 10 entry for kind 103 adds D+3, and row 20's class-27 entry adds D+7. As with
// the other scripts here, waves past 30 find no row and return nullptr.
const MissionScript kMission13Script{13, false, kWaves13};

}  // namespace

// Gives mission 7 the external name that WaveScripts.cpp places at index 7 of kScripts. It sits
// outside the anonymous namespace because kMission7Script and kWaves7 above have internal linkage
// and cannot be named from another file. This object is the one whose address kScripts holds, so
// scriptFor(7) returns &kMission7, never &kMission7Script.
const MissionScript kMission7 = kMission7Script;
// As a const at namespace scope, this object would have internal linkage on its own. It links to
// the &kMission8 taken in WaveScripts.cpp only because WaveScript.h, included above, brings in a
// declaration with external linkage. Renaming or removing it breaks the kScripts array, while
// kMission8Script and kWaves8 may be renamed freely inside this file.
const MissionScript kMission8 = kMission8Script;
// kScripts stores this object's address, an address constant that needs no runtime step, so the
// pointer table is filled before any dynamic initialization runs and whatever order the two files
// are initialized in. Edits to mission 9 belong in kWaves9 or kMission9Script above; this object
// is initialized from them.
const MissionScript kMission9 = kMission9Script;
// scriptFor(10) compares missionId on each kScripts entry in turn and stops at this one, the
// eleventh, because the ten entries before it carry ids 0 to 9. An id that no entry holds walks
// all thirty entries and returns nullptr. That result must be checked before it is dereferenced
// for waveOf.
const MissionScript kMission10 = kMission10Script;
// allScripts hands out a span over the same pointers, so code that iterates it sees kMission11 at
// index 11. It sees the entries in the array's order, not sorted by id: entry 20 is kMission50.
// Both the pointer and the object are const, so neither the span nor scriptFor lets a caller
// change this script.
const MissionScript kMission11 = kMission11Script;
// A distinct object from kMission12Script, initialized from it, and the only one of the two that
// WaveScripts.cpp can reach. Changes to mission 12 belong in kWaves12 or in kMission12Script
// above, which reach callers through this object.
const MissionScript kMission12 = kMission12Script;
// Closes the run kMission7 to kMission13, which kScripts lists at indices 7 to 13 directly after
// kMission0 to kMission6. scriptFor(13) reaches it on the fourteenth comparison. Because its flag
// is cleared, waveOf then reads its rows directly: waveOf(*scriptFor(13), 30) returns row 30, and
// wave 31 returns nullptr.
const MissionScript kMission13 = kMission13Script;

}  // namespace waves
