// The wave scripts of missions 14 to 19: one row per wave (see WaveScript.h for how a row
// reads). Each mission's counts rise from wave to wave, and each mission asks more of the
// player than the one before it.
#include "levels/WaveScript.h"

namespace waves {

namespace {

// Mission 14 (old kingdom, long road): heavy walkers, armoured machines, fast fliers.
// Paced: short pauses, groups 0.8 s apart from wave 10, a few walkers a group, plain
// walkers where the middle waves had heavy walkers and machines (the same coins for less
// armour), fast fliers closing each wave so it clears quickly on the long road, and the
// machines back in a crowd of slow walkers in the last five waves.
// Bosses: wave 10 kind 104, wave 20 class 30, wave 30 class 31.
const Wave kWaves14[] = {
    { 1, 2,  kind(5, D+1, 2),  2,  kind(6, D+5, 2),  2,  kind(9, D+1, 2),  2,  kind(3, D+2, 2)},
    { 2, 2,  kind(9, D+1, 2),  2,  kind(9, D+1, 2),  2,  kind(9, D+2, 2),  2,  kind(7, D+5, 2)},
    { 3, 2,  kind(0, D+2, 2),  2,  kind(0, D+2, 2),  2,  kind(8, D+3, 2),  2,  cls(7, D+2, 2)},
    { 4, 2,  kind(3, D+3, 2),  2,  kind(6, D+3, 2),  2,  kind(0, D+3, 2),  2,  cls(7, D+3, 2)},
    { 5, 2,  kind(6, D+3, 2),  2,  kind(0, D+2, 2),  2,  kind(3, D+3, 2),  2,  cls(7, D+3, 2)},
    { 6, 2,  kind(0, D+2, 2),  2,  kind(3, D+3, 2),  2,  cls(7, D+1, 0.8),  2,  cls(7, D+3, 2)},
    { 7, 2,  cls(18, D+3, 2),  2,  cls(6, D+3, 2),  2,  cls(7, D+1, 0.8),  2,  cls(7, D+3, 2)},
    { 8, 2,  kind(7, D+3, 2),  2,  kind(0, D+3, 2),  2,  cls(7, D+1, 0.8),  2,  cls(7, D+3, 2)},
    { 9, 2,  kind(0, D+3, 2),  2,  kind(1, D+3, 2),  2,  cls(7, D+1, 0.8),  2,  cls(7, D+3, 2)},
    {10, 2,  cls(18, D+3, 0.8),  1,  cls(5, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  kind(104, D+1, 4)},
    {11, 2,  cls(5, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {12, 2,  kind(0, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(7, D+3, 0.8)},
    {13, 2,  cls(17, D+3, 0.8),  1,  cls(6, D+3, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(7, D+3, 0.8)},
    {14, 2,  cls(5, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  kind(11, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {15, 2,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {16, 2,  cls(19, D+3, 0.8),  1,  kind(19, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {17, 2,  cls(6, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {18, 2,  cls(19, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {19, 2,  cls(19, D+3, 0.8),  1,  cls(7, D+3, 0.8),  1,  kind(0, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {20, 2,  cls(7, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(30, D+1, 4)},
    {21, 2,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  kind(16, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {22, 2,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {23, 2,  kind(7, D+3, 0.8),  1,  kind(0, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {24, 2,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(6, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {25, 2,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {26, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(18, D+3, 0.8),  0.8,  cls(17, D+3, 0.8)},
    {27, 2,  cls(10, D+3, 0.8),  0.8,  kind(3, D+3, 0.8),  0.8,  cls(17, D+3, 0.8),  0.8,  cls(18, D+3, 0.8)},
    {28, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(18, D+3, 0.8),  0.8,  cls(17, D+3, 0.8)},
    {29, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(17, D+3, 0.8),  0.8,  cls(18, D+3, 0.8)},
    {30, 2,  kind(3, D+4, 0.8),  0.8,  cls(10, D+4, 0.8),  0.8,  cls(18, D+4, 0.8),  0.8,  cls(31, D+1, 4)},
};
const MissionScript kMission14Script{14, false, kWaves14};

// Mission 15 (desert, long road): fast fliers, armoured machines.
// Paced: short pauses, groups 0.8 s apart from wave 10, a few walkers a group, fliers and
// plain walkers where the middle waves had machines (the same coins for less armour), fast
// fliers closing each wave so it clears quickly on the long road, and the machines back in
// a crowd of slow walkers in the last five waves.
// Bosses: wave 10 kind 107, wave 20 class 31, wave 30 class 27.
const Wave kWaves15[] = {
    { 1, 0.8,  kind(19, D, 0.8),  0.8,  kind(19, D, 0.8),  2,  kind(4, D+2, 2),  2,  kind(6, D+5, 2)},
    { 2, 2,  kind(7, D+5, 2),  2,  kind(4, D+2, 2),  2,  kind(7, D+5, 2),  2,  kind(3, D+3, 2)},
    { 3, 2,  kind(1, D+2, 2),  2,  kind(6, D+2, 2),  2,  kind(3, D+2, 2),  2,  cls(7, D+2, 2)},
    { 4, 2,  kind(8, D+2, 2),  2,  kind(3, D+2, 2),  2,  kind(7, D+2, 2),  2,  cls(7, D+2, 2)},
    { 5, 2,  kind(2, D+2, 2),  2,  kind(7, D+2, 2),  2,  cls(18, D+2, 2),  2,  cls(7, D+2, 2)},
    { 6, 2,  kind(6, D+2, 2),  2,  cls(18, D+2, 2),  2,  kind(7, D+2, 2),  2,  cls(7, D+2, 2)},
    { 7, 2,  kind(3, D+2, 2),  2,  kind(6, D+2, 2),  2,  cls(18, D+2, 2),  2,  cls(7, D+2, 2)},
    { 8, 2,  kind(6, D+2, 2),  2,  kind(2, D+2, 2),  2,  kind(6, D+2, 2),  2,  cls(7, D+2, 2)},
    { 9, 2,  kind(1, D+2, 2),  2,  kind(7, D+2, 2),  2,  kind(3, D+2, 2),  2,  cls(7, D+2, 2)},
    {10, 2,  cls(6, D+2, 0.8),  1,  cls(18, D+2, 0.8),  1,  cls(5, D+2, 0.8),  1,  kind(107, D+1, 4)},
    {11, 2,  cls(6, D+2, 0.8),  1,  kind(18, D+2, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {12, 2,  cls(6, D+2, 0.8),  1,  kind(18, D+2, 0.8),  1,  cls(5, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {13, 2,  cls(18, D+2, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(18, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {14, 2,  cls(5, D+2, 0.8),  1,  kind(8, D+2, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {15, 2,  kind(10, D+2, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(18, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {16, 2,  cls(6, D+2, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(5, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {17, 2,  cls(19, D+2, 0.8),  1,  cls(6, D+2, 0.8),  1,  kind(2, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {18, 2,  kind(6, D+2, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(5, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {19, 2,  cls(7, D+2, 0.8),  1,  cls(7, D+2, 0.8),  1,  cls(17, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {20, 2,  kind(7, D+2, 0.8),  1,  kind(12, D+2, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(31, D+1, 4)},
    {21, 2,  cls(17, D+2, 0.8),  1,  kind(17, D+2, 0.8),  1,  kind(12, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {22, 2,  cls(5, D+2, 0.8),  1,  cls(5, D+2, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {23, 2,  cls(6, D+2, 0.8),  1,  cls(7, D+2, 0.8),  1,  cls(7, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {24, 2,  kind(17, D+2, 0.8),  1,  cls(17, D+2, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {25, 2,  cls(17, D+2, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(17, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {26, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(18, D+3, 0.8),  0.8,  cls(17, D+3, 0.8)},
    {27, 2,  cls(10, D+3, 0.8),  0.8,  kind(3, D+3, 0.8),  0.8,  cls(17, D+3, 0.8),  0.8,  cls(18, D+3, 0.8)},
    {28, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(18, D+3, 0.8),  0.8,  cls(17, D+3, 0.8)},
    {29, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(17, D+3, 0.8),  0.8,  cls(18, D+3, 0.8)},
    {30, 2,  kind(3, D+4, 0.8),  0.8,  cls(10, D+4, 0.8),  0.8,  cls(18, D+4, 0.8),  0.8,  cls(27, D+2, 4)},
};
const MissionScript kMission15Script{15, false, kWaves15};

// Mission 16 (pine forest): swarms (dense groups), armoured machines, heavy walkers.
// Paced: short pauses, groups a second apart from wave 10 (0.8 s from wave 21), fewer
// walkers a wave, and a crowd in the last five waves.
// Bosses: wave 10 kind 106, wave 20 class 34, wave 30 class 32.
const Wave kWaves16[] = {
    { 1, 0.8, kind(19, D+1, 0.8), 0.8, kind(19, D+1, 0.8), 0.8, kind(19, D+1, 0.8), 0.8, kind(19, D+1, 0.8)},
    { 2, 2, kind(9, 1, 2),        2, kind(0, 2, 2),        2, kind(4, 1, 2),        2, kind(9, 1, 2)},
    { 3, 2, kind(1, 4, 2),        2, kind(5, 1, 2),        2, kind(9, 1, 2),        2, kind(2, 3, 2)},
    { 4, 2, kind(5, 2, 2),        2, kind(9, 2, 2),        2, kind(1, 4, 2),        2, kind(3, 2, 2)},
    { 5, 2, kind(2, D+5, 2),      2, kind(0, D+4, 2),      2, cls(10, D+2, 2),      2, cls(14, D+2, 2)},
    { 6, 2, cls(18, D+5, 2),      2, cls(10, D+3, 2),      2, kind(9, D+2, 2),      2, cls(18, D+6, 2)},
    { 7, 2, kind(5, D+3, 2),      2, cls(18, D+6, 2),      2, kind(2, D+7, 2),      2, cls(10, D+4, 2)},
    { 8, 2, cls(14, D+3, 2),      2, kind(0, D+7, 2),      2, cls(10, D+4, 2),      2, kind(0, D+8, 2)},
    { 9, 2, kind(2, D+9, 2),      2, cls(10, D+4, 2),      2, cls(18, D+9, 2),      2, cls(18, D+9, 2)},
    {10, 2, cls(10, D+1, 1),      1, cls(14, D+1, 1),      1, cls(17, D+2, 1),      1, kind(106, D+5, 4)},
    {11, 2, cls(14, D+1, 1),      1, cls(17, D+2, 1),      1, kind(5, D+1, 1),      1, cls(14, D+1, 1)},
    {12, 2, kind(10, D+2, 1),     1, cls(9, D+1, 1),       1, cls(13, D+1, 1),      1, cls(17, D+2, 1)},
    {13, 2, cls(9, D+1, 1),       1, kind(19, D+1, 1),     1, cls(17, D+2, 1),      1, cls(9, D+1, 1)},
    {14, 2, cls(13, D+1, 1),      1, cls(17, D+2, 1),      1, cls(9, D+1, 1),       1, cls(13, D+1, 1)},
    {15, 2, cls(18, D+3, 1),      1, cls(17, D+2, 1),      1, cls(17, D+3, 1),      1, cls(18, D+2, 1)},
    {16, 2, kind(4, D+2, 1),      1, cls(15, D+1, 1),      1, kind(11, D+4, 1),     1, kind(15, D+1, 1)},
    {17, 2, cls(13, D+1, 1),      1, cls(18, D+5, 1),      1, cls(11, D+1, 1),      1, cls(15, D+1, 1)},
    {18, 2, cls(17, D+2, 1),      1, kind(12, D+2, 1),     1, cls(13, D+1, 1),      1, cls(18, D+3, 1)},
    {19, 2, cls(17, D+3, 1),      1, cls(15, D+1, 1),      1, kind(2, D+3, 1),      1, cls(18, D+3, 1)},
    {20, 2, cls(15, D+1, 1),      1, kind(12, D+4, 1),     1, cls(11, D+1, 1),      1, cls(34, D+8, 4)},
    {21, 2, cls(17, D+3, 0.8),    1, kind(14, D+1, 0.8),   1, cls(13, D+1, 0.8),    1, kind(12, D+3, 0.8)},
    {22, 2, cls(11, D+1, 0.8),    1, cls(15, D+1, 0.8),    1, kind(2, D+3, 0.8),    1, cls(11, D+1, 0.8)},
    {23, 2, cls(14, D+1, 0.8),    1, cls(19, D+3, 0.8),    1, cls(18, D+4, 0.8),    1, cls(19, D+3, 0.8)},
    {24, 2, cls(17, D+3, 0.8),    1, cls(11, D+1, 0.8),    1, cls(14, D+1, 0.8),    1, cls(19, D+3, 0.8)},
    {25, 2, kind(3, D+3, 0.8),    1, cls(14, D+1, 0.8),    1, kind(12, D+3, 0.8),   1, cls(9, D+1, 0.8)},
    {26, 2, cls(13, D+2, 0.8),    1, cls(17, D+7, 0.8),    1, cls(10, D+4, 0.8),    1, kind(19, D+2, 0.8)},
    {27, 2, kind(1, D+6, 0.8),    1, cls(10, D+2, 0.8),    1, cls(15, D+2, 0.8),    1, cls(17, D+5, 0.8)},
    {28, 2, cls(11, D+1, 0.8),    1, cls(15, D+2, 0.8),    1, cls(19, D+5, 0.8),    1, kind(10, D+5, 0.8)},
    {29, 2, cls(15, D+1, 0.8),    1, kind(10, D+6, 0.8),   1, cls(18, D+6, 0.8),    1, cls(13, D+2, 0.8)},
    {30, 2, cls(18, D+8, 0.8),    1, cls(10, D+4, 0.8),    1, cls(15, D+2, 0.8),    1, cls(32, D+1, 3)},
};
const MissionScript kMission16Script{16, false, kWaves16};

// Mission 17 (volcanic rock, the longest road): armoured machines and heavy walkers in the
// opening waves, fast fliers through the middle ones, armoured machines again at the end.
// Paced: short pauses and smaller groups two seconds apart in the opening waves, then groups
// a second apart of quick, frail fliers (many coins, soon dead; the long road is crossed
// fast), quick bosses, and the last five waves 0.8 s apart ending in a crowd of armoured
// machines.
// Bosses: wave 10 kind 107, wave 20 class 27, wave 30 class 24.
const Wave kWaves17[] = {
    { 1, 0.8, kind(19, D, 0.8),  0.8, kind(19, D, 0.8),  3, kind(0, D+3, 2),  5, kind(3, D+2, 3)},
    { 2, 2, kind(7, D+4, 2),  2, kind(1, D+4, 2),  2, kind(5, D+2, 2),  2, kind(9, D+2, 2)},
    { 3, 2, kind(0, D+4, 2),  2, kind(3, D+4, 2),  2, kind(9, D+2, 2),  2, kind(7, D+4, 2)},
    { 4, 2, kind(5, D+3, 2),  2, kind(9, D+3, 2),  2, kind(8, D+4, 2),  2, kind(1, D+4, 2)},
    { 5, 2, kind(9, D+3, 2),  2, kind(8, D+4, 2),  2, kind(0, D+4, 2),  2, kind(4, D+3, 2)},
    { 6, 2, kind(7, D+4, 2),  2, cls(18, D+4, 2),  2, kind(4, D+4, 2),  2, cls(14, D+3, 2)},
    { 7, 2, cls(10, D+4, 2),  2, kind(5, D+4, 2),  2, cls(14, D+4, 2),  2, kind(3, D+4, 2)},
    { 8, 2, kind(4, D+4, 2),  2, kind(3, D+4, 2),  2, kind(6, D+4, 2),  2, kind(2, D+4, 2)},
    { 9, 2, kind(9, D+4, 2),  2, cls(6, D+4, 2),  2, kind(2, D+4, 2),  2, cls(10, D+4, 2)},
    {10, 2, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(107, 1, 3)},
    {11, 2, kind(17, D+4, 1),  1, kind(6, D+4, 1),  1, kind(16, D+4, 1),  1, kind(7, D+4, 1)},
    {12, 2, kind(6, D+4, 1),  1, kind(16, D+4, 1),  1, kind(7, D+4, 1),  1, kind(17, D+4, 1)},
    {13, 2, kind(16, D+4, 1),  1, kind(7, D+4, 1),  1, kind(17, D+4, 1),  1, kind(6, D+4, 1)},
    {14, 2, kind(7, D+4, 1),  1, kind(17, D+4, 1),  1, kind(6, D+4, 1),  1, kind(16, D+4, 1)},
    {15, 2, kind(17, D+4, 1),  1, kind(6, D+4, 1),  1, kind(16, D+4, 1),  1, kind(7, D+4, 1)},
    {16, 2, kind(6, D+4, 1),  1, kind(16, D+4, 1),  1, kind(7, D+4, 1),  1, kind(17, D+4, 1)},
    {17, 2, kind(16, D+4, 1),  1, kind(7, D+4, 1),  1, kind(17, D+4, 1),  1, kind(6, D+4, 1)},
    {18, 2, kind(7, D+4, 1),  1, kind(17, D+4, 1),  1, kind(6, D+4, 1),  1, kind(16, D+4, 1)},
    {19, 2, kind(17, D+4, 1),  1, kind(6, D+4, 1),  1, kind(16, D+4, 1),  1, kind(7, D+4, 1)},
    {20, 2, kind(13, D+2, 1),  1, kind(14, D+2, 1),  1, kind(17, D+3, 1),  1, cls(27, D, 3)},
    {21, 2, kind(16, D+4, 1),  1, kind(7, D+4, 1),  1, kind(17, D+4, 1),  1, kind(6, D+4, 1)},
    {22, 2, kind(7, D+4, 1),  1, kind(17, D+4, 1),  1, kind(6, D+4, 1),  1, kind(16, D+4, 1)},
    {23, 2, kind(17, D+4, 1),  1, kind(6, D+4, 1),  1, kind(16, D+4, 1),  1, kind(7, D+4, 1)},
    {24, 2, kind(6, D+4, 1),  1, kind(16, D+4, 1),  1, kind(7, D+4, 1),  1, kind(17, D+4, 1)},
    {25, 2, kind(16, D+4, 1),  1, kind(7, D+4, 1),  1, kind(17, D+4, 1),  1, kind(6, D+4, 1)},
    {26, 2, kind(6, D+2, 0.8),  0.8, kind(16, D+2, 0.8),  0.8, kind(3, D+2, 0.8),  0.8, kind(7, D+2, 0.8)},
    {27, 2, kind(6, D+2, 0.8),  0.8, kind(16, D+2, 0.8),  0.8, kind(3, D+2, 0.8),  0.8, kind(7, D+2, 0.8)},
    {28, 2, kind(6, D+2, 0.8),  0.8, kind(16, D+2, 0.8),  0.8, kind(3, D+2, 0.8),  0.8, kind(7, D+2, 0.8)},
    {29, 2, kind(6, D+2, 0.8),  0.8, kind(16, D+2, 0.8),  0.8, kind(3, D+2, 0.8),  0.8, kind(7, D+2, 0.8)},
    {30, 2, kind(3, D+3, 0.8),  0.8, kind(3, D+3, 0.8),  0.8, kind(3, D+3, 0.8),  0.8, cls(24, D, 3)},
};
const MissionScript kMission17Script{17, false, kWaves17};

// Mission 18 (savanna, long road): fast fliers, heavy walkers.
// Paced: short pauses, a walker or two a group from wave 3, groups 0.8 s apart from wave 10,
// bosses 2 s apart, and a crowd in the last five waves.
// Bosses: wave 10 kind 107, wave 20 class 30, wave 30 class 28.
const Wave kWaves18[] = {
    { 1, 0.8,  kind(19, D, 0.8),  0.8,  kind(19, D, 0.8),  2,  kind(9, D+1, 2),  2,  kind(7, D+5, 2)},
    { 2, 2,  kind(8, D+6, 2),  2,  kind(9, D+2, 2),  2,  kind(6, D+7, 2),  2,  kind(9, D+2, 2)},
    { 3, 2,  kind(9, D+1, 2),  2,  kind(6, D+1, 2),  2,  kind(9, D+1, 2),  2,  kind(6, D+1, 2)},
    { 4, 2,  kind(6, D+1, 2),  2,  kind(9, D+1, 2),  2,  kind(8, D+1, 2),  2,  kind(7, D+1, 2)},
    { 5, 2,  cls(14, D+1, 2),  2,  kind(7, D+1, 2),  2,  kind(9, D+1, 2),  2,  kind(8, D+1, 2)},
    { 6, 2,  kind(8, D+2, 2),  2,  cls(14, D+1, 2),  2,  cls(7, D+1, 0.8),  2,  kind(9, D+1, 2)},
    { 7, 2,  kind(9, D+1, 2),  2,  cls(6, D+2, 2),  2,  cls(7, D+1, 0.8),  2,  kind(8, D+2, 2)},
    { 8, 2,  kind(6, D+3, 2),  2,  kind(9, D+1, 2),  2,  cls(7, D+1, 0.8),  2,  cls(14, D+1, 2)},
    { 9, 2,  cls(14, D+1, 2),  2,  cls(6, D+2, 2),  2,  cls(7, D+1, 0.8),  2,  cls(6, D+2, 2)},
    {10, 2,  cls(5, D+1, 0.8),  1,  cls(14, D+1, 0.8),  1,  cls(6, D+1, 0.8),  1,  kind(107, D+1, 2)},
    {11, 2,  cls(13, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(13, D+1, 0.8),  1,  cls(5, D+1, 0.8)},
    {12, 2,  cls(5, D+1, 0.8),  1,  cls(13, D+1, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(13, D+1, 0.8)},
    {13, 2,  cls(5, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(7, D+1, 0.8),  1,  kind(17, D+1, 0.8)},
    {14, 2,  cls(5, D+1, 0.8),  1,  cls(14, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(13, D+1, 0.8)},
    {15, 2,  cls(13, D+1, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(14, D+1, 0.8),  1,  cls(6, D+1, 0.8)},
    {16, 2,  cls(5, D+1, 0.8),  1,  kind(19, D+1, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(5, D+1, 0.8)},
    {17, 2,  cls(13, D+1, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(6, D+1, 0.8)},
    {18, 2,  cls(5, D+1, 0.8),  1,  cls(14, D+1, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(14, D+1, 0.8)},
    {19, 2,  cls(15, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(5, D+1, 0.8)},
    {20, 2,  kind(6, D+2, 0.8),  1,  cls(15, D+1, 0.8),  1,  cls(5, D+1, 0.8),  1,  cls(30, D+1, 2)},
    {21, 2,  cls(15, D+1, 0.8),  1,  cls(6, D+1, 0.8),  1,  cls(14, D+1, 0.8),  1,  kind(17, D+1, 0.8)},
    {22, 2,  cls(6, D+2, 0.8),  1,  cls(13, D+1, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(14, D+1, 0.8)},
    {23, 2,  cls(7, D+2, 0.8),  1,  cls(5, D+2, 0.8),  1,  kind(19, D+1, 0.8),  1,  cls(6, D+2, 0.8)},
    {24, 2,  cls(7, D+1, 0.8),  1,  cls(6, D+2, 0.8),  1,  cls(5, D+1, 0.8),  1,  kind(9, D+1, 0.8)},
    {25, 2,  kind(19, D+1, 0.8),  1,  kind(6, D+3, 0.8),  1,  cls(15, D+1, 0.8),  1,  cls(7, D+2, 0.8)},
    {26, 2,  cls(5, D+7, 0.8),  0.8,  cls(13, D+1, 0.8),  0.8,  cls(6, D+8, 0.8),  0.8,  kind(18, D+5, 0.8)},
    {27, 2,  cls(15, D+1, 0.8),  0.8,  kind(18, D+3, 0.8),  0.8,  cls(13, D+1, 0.8),  0.8,  cls(6, D+6, 0.8)},
    {28, 2,  cls(6, D+6, 0.8),  0.8,  cls(14, D+1, 0.8),  0.8,  cls(6, D+5, 0.8),  0.8,  cls(13, D+1, 0.8)},
    {29, 2,  cls(13, D+1, 0.8),  0.8,  cls(5, D+6, 0.8),  0.8,  kind(7, D+5, 0.8),  0.8,  kind(17, D+6, 0.8)},
    {30, 2,  cls(6, D+7, 0.8),  0.8,  cls(15, D+1, 0.8),  0.8,  cls(7, D+8, 0.8),  0.8,  cls(28, D+1, 2)},
};
const MissionScript kMission18Script{18, false, kWaves18};

// Mission 19 (meadow, short road: the last stand): every family in the opening waves, fast
// fliers through the middle ones, armoured machines with the bosses and at the end.
// Paced: short pauses and smaller groups two seconds apart in the opening waves, then groups
// a second apart of quick, frail fliers (many coins, soon dead), armoured machines with the
// bosses of waves 20 and 30, and the last five waves 0.8 s apart ending in a crowd of
// armoured machines.
// Bosses: wave 10 kind 100, wave 20 class 27, wave 30 class 31, wave 40 class 24.
const Wave kWaves19[] = {
    { 1, 0.8, kind(19, D, 0.8),  0.8, kind(19, D, 0.8),  0.8, kind(19, D, 0.8),  5, kind(9, 1, 2)},
    { 2, 2, kind(8, 4, 2),  2, kind(0, 2, 2),  2, kind(9, 1, 2),  2, kind(7, 3, 2)},
    { 3, 2, kind(2, 3, 2),  2, kind(9, 2, 2),  2, kind(3, 2, 2),  2, kind(4, 2, 2)},
    { 4, 2, kind(9, 2, 2),  2, kind(9, 2, 2),  2, kind(5, 2, 2),  2, kind(8, 6, 2)},
    { 5, 2, kind(8, D+4, 2),  2, cls(10, D+2, 2),  2, cls(6, D+4, 2),  2, cls(18, D+4, 2)},
    { 6, 2, kind(8, D+4, 2),  2, cls(6, D+4, 2),  2, cls(18, D+4, 2),  2, kind(9, D+2, 2)},
    { 7, 2, kind(8, D+4, 2),  2, kind(0, D+4, 2),  2, kind(9, D+3, 2),  2, kind(0, D+4, 2)},
    { 8, 2, kind(1, D+4, 2),  2, cls(2, D+4, 2),  2, kind(4, D+3, 2),  2, cls(10, D+4, 2)},
    { 9, 2, cls(14, D+3, 2),  2, kind(3, D+4, 2),  2, kind(4, D+4, 2),  2, cls(6, D+4, 2)},
    {10, 2, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(100, D+1, 3)},
    {11, 2, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1)},
    {12, 2, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(17, D+3, 1)},
    {13, 2, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(17, D+3, 1),  1, kind(6, D+3, 1)},
    {14, 2, kind(7, D+3, 1),  1, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1)},
    {15, 2, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1)},
    {16, 2, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(17, D+3, 1)},
    {17, 2, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(17, D+3, 1),  1, kind(6, D+3, 1)},
    {18, 2, kind(7, D+3, 1),  1, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1)},
    {19, 2, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1)},
    {20, 2, kind(13, D+1, 1),  1, kind(6, D+3, 1),  1, kind(17, D+3, 1),  1, cls(27, D, 3)},
    {21, 2, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(17, D+3, 1),  1, kind(6, D+3, 1)},
    {22, 2, kind(7, D+3, 1),  1, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1)},
    {23, 2, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1)},
    {24, 2, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(17, D+3, 1)},
    {25, 2, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(17, D+3, 1),  1, kind(6, D+3, 1)},
    {26, 2, kind(7, D+3, 1),  1, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1)},
    {27, 2, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1)},
    {28, 2, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(17, D+3, 1)},
    {29, 2, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(17, D+3, 1),  1, kind(6, D+3, 1)},
    {30, 2, kind(14, D+2, 1),  1, kind(13, D+2, 1),  1, kind(17, D+3, 1),  1, cls(31, D, 3)},
    {31, 2, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1)},
    {32, 2, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(17, D+3, 1)},
    {33, 2, kind(16, D+3, 1),  1, kind(7, D+3, 1),  1, kind(17, D+3, 1),  1, kind(6, D+3, 1)},
    {34, 2, kind(7, D+3, 1),  1, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1)},
    {35, 2, kind(17, D+3, 1),  1, kind(6, D+3, 1),  1, kind(16, D+3, 1),  1, kind(7, D+3, 1)},
    {36, 2, kind(6, D+2, 0.8),  0.8, kind(16, D+2, 0.8),  0.8, kind(3, D+2, 0.8),  0.8, kind(7, D+2, 0.8)},
    {37, 2, kind(6, D+2, 0.8),  0.8, kind(16, D+2, 0.8),  0.8, kind(3, D+2, 0.8),  0.8, kind(7, D+2, 0.8)},
    {38, 2, kind(6, D+2, 0.8),  0.8, kind(16, D+2, 0.8),  0.8, kind(3, D+2, 0.8),  0.8, kind(7, D+2, 0.8)},
    {39, 2, kind(6, D+2, 0.8),  0.8, kind(16, D+2, 0.8),  0.8, kind(3, D+2, 0.8),  0.8, kind(7, D+2, 0.8)},
    {40, 2, kind(3, D+3, 0.8),  0.8, kind(3, D+3, 0.8),  0.8, kind(3, D+3, 0.8),  0.8, cls(24, D, 3)},
};
const MissionScript kMission19Script{19, false, kWaves19};

}  // namespace

const MissionScript kMission14 = kMission14Script;
const MissionScript kMission15 = kMission15Script;
const MissionScript kMission16 = kMission16Script;
const MissionScript kMission17 = kMission17Script;
const MissionScript kMission18 = kMission18Script;
const MissionScript kMission19 = kMission19Script;

}  // namespace waves
