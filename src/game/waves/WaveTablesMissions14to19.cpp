// The wave scripts of missions 14 to 19: one row per wave (see WaveScript.h for how a row
// reads). Each mission's counts rise from wave to wave, and each mission asks more of the
// player than the one before it.
#include "game/waves/WaveScript.h"

namespace waves {

namespace {

// Mission 14 (old kingdom, long road): heavy walkers, armoured machines, fast fliers.
// Bosses: 10 kind 104, 20 class 30, 30 class 31.
const Wave kWaves14[] = {
    { 1, 3, kind(5, 1, 1),       5, kind(6, 5, 1),       5, kind(9, 1, 2),       5, kind(3, 2, 1)},
    { 2, 3, kind(9, 1, 2),       5, kind(9, 1, 2),       5, kind(9, 2, 2),       5, kind(7, 5, 1)},
    { 3, 3, kind(9, 2, 2),       5, kind(9, 2, 2),       5, kind(8, 7, 1),       5, kind(9, 2, 2)},
    { 4, 3, kind(3, 5, 1),       5, kind(6, 12, 1),      5, kind(9, 3, 2),       5, kind(4, 3, 1)},
    { 5, 3, kind(6, D+16, 1),    5, kind(9, D+2, 2),     5, kind(3, D+4, 1),     5, cls(6, D+11, 1)},
    { 6, 3, kind(9, D+2, 2),     5, kind(3, D+5, 1),     5, kind(8, D+14, 1),    5, kind(9, D+3, 2)},
    { 7, 3, cls(14, D+4, 2),     5, cls(6, D+15, 1),     5, kind(9, D+4, 2),     5, kind(5, D+4, 1)},
    { 8, 3, kind(7, D+19, 1),    5, kind(9, D+4, 2),     5, cls(10, D+6, 1),     5, kind(8, D+16, 1)},
    { 9, 3, kind(9, D+5, 2),     5, kind(4, D+6, 1),     5, kind(9, D+5, 2),     5, cls(14, D+4, 2)},
    {10, 5, cls(10, D+12, 1),    5, cls(5, D+26, 1),     5, cls(14, D+6, 2),     5, kind(104, D+1, 15)},
    {11, 3, cls(5, D+26, 1),     5, cls(14, D+6, 2),     5, cls(10, D+8, 1),     5, cls(14, D+6, 2)},
    {12, 3, kind(9, D+7, 2),     5, cls(9, D+7, 1),      5, cls(6, D+29, 1),     5, cls(14, D+6, 2)},
    {13, 3, cls(9, D+8, 1),      5, cls(6, D+37, 1),     5, cls(13, D+6, 2),     5, cls(9, D+7, 1)},
    {14, 3, cls(5, D+29, 1),     5, cls(13, D+7, 2),     5, kind(14, D+6, 1),    5, cls(5, D+28, 1)},
    {15, 3, cls(13, D+7, 2),     5, cls(10, D+13, 1),    5, cls(7, D+37, 1),     5, cls(15, D+6, 2)},
    {16, 3, cls(11, D+6, 1),     5, kind(19, D+5, 2),    5, cls(14, D+9, 2),     5, kind(14, D+7, 1)},
    {17, 3, cls(6, D+43, 1),     5, cls(14, D+9, 2),     5, cls(15, D+6, 2),     5, kind(19, D+8, 2)},
    {18, 3, cls(15, D+3, 2),     5, cls(9, D+4, 1),      5, cls(7, D+21, 1),     5, kind(19, D+3, 2)},
    {19, 3, cls(11, D+3, 1),     5, cls(7, D+22, 1),     5, kind(9, D+5, 2),     5, cls(9, D+5, 1)},
    {20, 5, cls(7, D+34, 1),     5, cls(14, D+10, 2),    5, cls(10, D+13, 1),    5, cls(30, D+1, 15)},
    {21, 3, cls(14, D+4, 2),     5, cls(9, D+6, 1),      5, kind(16, D+20, 1),   5, cls(13, D+4, 2)},
    {22, 3, cls(9, D+6, 1),      5, cls(7, D+22, 1),     5, cls(13, D+5, 2),     5, cls(11, D+4, 1)},
    {23, 3, kind(7, D+24, 1),    5, kind(9, D+6, 2),     5, cls(11, D+4, 1),     5, kind(9, D+6, 2)},
    {24, 3, cls(14, D+5, 2),     5, cls(9, D+6, 1),      5, cls(6, D+29, 1),     5, cls(15, D+4, 2)},
    {25, 3, cls(10, D+9, 1),     5, cls(7, D+31, 1),     5, cls(15, D+4, 2),     5, cls(10, D+10, 1)},
    {26, 3, kind(7, D+27, 1),    5, kind(9, D+6, 2),     5, cls(9, D+5, 1),      5, cls(13, D+5, 2)},
    {27, 3, kind(9, D+4, 2),     5, cls(9, D+5, 1),      5, kind(9, D+5, 2),     5, cls(13, D+5, 2)},
    {28, 3, kind(3, D+10, 1),    5, cls(5, D+25, 1),     5, cls(13, D+5, 2),     5, cls(9, D+4, 1)},
    {29, 3, cls(5, D+21, 1),     5, kind(19, D+3, 2),    5, cls(10, D+7, 1),     5, cls(14, D+5, 2)},
    {30, 5, cls(14, D+8, 2),     5, kind(13, D+7, 1),    5, cls(15, D+6, 2),     5, cls(31, D+1, 15)},
};
// Mission 14's script ties the number 14 to the 30 rows above; the flag is false here and in the
// five other scripts of this file. Each row gives its wave number, 1 to 30 in order, then four
// pause-and-group pairs, which fill the director's eight slots, pauses in the odd ones. Rows 1 to
// 4 give plain counts; from row 5 on, each count is written as D plus a number. The ordinary
// groups take a third argument of 1 or 2. The three boss groups take 15, and each boss sits in the
// last group of its row.
const MissionScript kMission14Script{14, false, kWaves14};

// Mission 15 (desert, long road): fast fliers, armoured machines.
// Bosses: 10 kind 107, 20 class 31, 30 class 27.
const Wave kWaves15[] = {
    { 1, 3, kind(3, 2, 1),       5, kind(8, 4, 1),       5, kind(4, 2, 1),       5, kind(6, 5, 1)},
    { 2, 3, kind(7, 5, 1),       5, kind(4, 2, 1),       5, kind(7, 5, 1),       5, kind(3, 3, 1)},
    { 3, 3, kind(4, 3, 1),       5, kind(6, 11, 1),      5, kind(3, 3, 1),       5, kind(7, 8, 1)},
    { 4, 3, kind(8, 9, 1),       5, kind(3, 4, 1),       5, kind(7, 9, 1),       5, kind(5, 3, 1)},
    { 5, 3, kind(5, D+3, 1),     5, kind(7, D+10, 1),    5, cls(10, D+3, 1),     5, kind(7, D+11, 1)},
    { 6, 3, kind(6, D+19, 1),    5, cls(10, D+5, 1),     5, kind(7, D+14, 1),    5, kind(5, D+4, 1)},
    { 7, 3, kind(3, D+7, 1),     5, kind(6, D+22, 1),    5, cls(10, D+5, 1),     5, cls(6, D+17, 1)},
    { 8, 3, kind(6, D+21, 1),    5, kind(5, D+5, 1),     5, kind(6, D+22, 1),    5, kind(5, D+5, 1)},
    { 9, 3, kind(4, D+7, 1),     5, kind(7, D+23, 1),    5, kind(3, D+9, 1),     5, kind(6, D+23, 1)},
    {10, 5, cls(6, D+39, 1),     5, cls(10, D+11, 1),    5, cls(5, D+33, 1),     5, kind(107, D+3, 8)},
    {11, 3, cls(6, D+24, 1),     5, kind(18, D+19, 1),   5, cls(6, D+28, 1),     5, cls(5, D+22, 1)},
    {12, 3, cls(6, D+27, 1),     5, kind(18, D+21, 1),   5, cls(5, D+25, 1),     5, cls(9, D+7, 1)},
    {13, 3, cls(10, D+10, 1),    5, cls(6, D+30, 1),     5, cls(10, D+12, 1),    5, cls(6, D+34, 1)},
    {14, 3, cls(5, D+39, 1),     5, kind(8, D+30, 1),    5, cls(6, D+37, 1),     5, cls(10, D+13, 1)},
    {15, 3, kind(13, D+6, 1),    5, cls(6, D+45, 1),     5, cls(10, D+10, 1),    5, cls(7, D+38, 1)},
    {16, 3, cls(6, D+47, 1),     5, cls(6, D+37, 1),     5, cls(5, D+32, 1),     5, kind(4, D+12, 1)},
    {17, 3, cls(11, D+8, 1),     5, cls(6, D+45, 1),     5, kind(5, D+11, 1),    5, kind(17, D+38, 1)},
    {18, 3, kind(6, D+33, 1),    5, cls(6, D+25, 1),     5, cls(5, D+20, 1),     5, kind(3, D+11, 1)},
    {19, 3, cls(7, D+24, 1),     5, cls(7, D+24, 1),     5, cls(9, D+5, 1),      5, kind(6, D+36, 1)},
    {20, 5, kind(7, D+37, 1),    5, kind(15, D+4, 1),    5, cls(6, D+43, 1),     5, cls(31, D+2, 15)},
    {21, 3, cls(9, D+6, 1),      5, kind(17, D+22, 1),   5, kind(15, D+2, 1),    5, cls(7, D+24, 1)},
    {22, 3, cls(5, D+24, 1),     5, cls(5, D+27, 1),     5, cls(6, D+33, 1),     5, kind(14, D+5, 1)},
    {23, 3, cls(6, D+33, 1),     5, cls(7, D+22, 1),     5, cls(7, D+24, 1),     5, cls(6, D+28, 1)},
    {24, 3, kind(17, D+33, 1),   5, cls(9, D+7, 1),      5, cls(6, D+33, 1),     5, cls(6, D+31, 1)},
    {25, 3, cls(9, D+8, 1),      5, cls(6, D+29, 1),     5, cls(9, D+7, 1),      5, cls(7, D+31, 1)},
    {26, 3, cls(6, D+32, 1),     5, cls(9, D+8, 1),      5, cls(5, D+33, 1),     5, kind(4, D+8, 1)},
    {27, 3, cls(10, D+6, 1),     5, cls(6, D+21, 1),     5, cls(6, D+27, 1),     5, cls(5, D+22, 1)},
    {28, 3, cls(7, D+18, 1),     5, cls(6, D+27, 1),     5, cls(7, D+18, 1),     5, cls(11, D+3, 1)},
    {29, 3, cls(9, D+5, 1),      5, cls(5, D+28, 1),     5, cls(11, D+3, 1),     5, cls(7, D+23, 1)},
    {30, 5, kind(17, D+31, 1),   5, kind(3, D+13, 1),    5, cls(7, D+28, 1),     5, cls(27, D+4, 8)},
};
const MissionScript kMission15Script{15, false, kWaves15};

// Mission 16 (pine forest): swarms (dense groups), armoured machines, heavy walkers.
// Bosses: 10 kind 106, 20 class 34, 30 class 32.
const Wave kWaves16[] = {
    { 1, 3, kind(4, 1, 1),       5, kind(9, 1, 2),       3, kind(2, 3, 0.8),     5, kind(4, 1, 1)},
    { 2, 3, kind(9, 2, 2),       3, kind(0, 4, 0.8),     5, kind(4, 2, 1),       5, kind(9, 2, 2)},
    { 3, 3, kind(1, 6, 0.8),     5, kind(5, 2, 1),       5, kind(9, 2, 2),       3, kind(2, 5, 0.8)},
    { 4, 3, kind(5, 3, 1),       5, kind(9, 3, 2),       3, kind(1, 7, 0.8),     5, kind(3, 4, 1)},
    { 5, 3, kind(2, D+8, 0.8),   3, kind(0, D+6, 0.8),   5, cls(10, D+3, 1),     5, cls(14, D+3, 2)},
    { 6, 3, cls(18, D+9, 0.8),   5, cls(10, D+5, 1),     5, kind(9, D+4, 2),     3, cls(18, D+10, 0.8)},
    { 7, 3, kind(5, D+5, 1),     3, cls(18, D+10, 0.8),  3, kind(2, D+11, 0.8),  5, cls(10, D+6, 1)},
    { 8, 3, cls(14, D+5, 2),     3, kind(0, D+11, 0.8),  5, cls(10, D+7, 1),     3, kind(0, D+13, 0.8)},
    { 9, 3, kind(2, D+15, 0.8),  5, cls(10, D+7, 1),     3, cls(18, D+15, 0.8),  3, cls(18, D+15, 0.8)},
    {10, 5, cls(10, D+11, 1),    5, cls(14, D+8, 2),     3, cls(17, D+20, 0.8),  5, kind(106, D+1, 15)},
    {11, 3, cls(14, D+7, 2),     3, cls(17, D+17, 0.8),  5, kind(5, D+7, 1),     5, cls(14, D+7, 2)},
    {12, 3, kind(10, D+16, 0.8), 5, cls(9, D+6, 1),      5, cls(13, D+6, 2),     3, cls(17, D+19, 0.8)},
    {13, 3, cls(9, D+6, 1),      5, kind(19, D+6, 2),    3, cls(17, D+23, 0.8),  5, cls(9, D+8, 1)},
    {14, 3, cls(13, D+9, 2),     3, cls(17, D+20, 0.8),  5, cls(9, D+10, 1),     5, cls(13, D+8, 2)},
    {15, 3, cls(18, D+28, 0.8),  3, cls(17, D+24, 0.8),  3, cls(17, D+26, 0.8),  3, cls(18, D+25, 0.8)},
    {16, 3, kind(4, D+11, 1),    5, cls(15, D+8, 2),     3, kind(11, D+25, 0.8), 5, kind(15, D+4, 1)},
    {17, 3, cls(13, D+9, 2),     3, cls(18, D+33, 0.8),  5, cls(11, D+9, 1),     5, cls(15, D+8, 2)},
    {18, 3, cls(17, D+13, 0.8),  3, kind(12, D+13, 0.8), 5, cls(13, D+4, 2),     3, cls(18, D+16, 0.8)},
    {19, 3, cls(17, D+16, 0.8),  5, cls(15, D+3, 2),     3, kind(2, D+18, 0.8),  3, cls(18, D+16, 0.8)},
    {20, 5, cls(15, D+7, 2),     3, kind(12, D+26, 0.8), 5, cls(11, D+8, 1),     5, cls(34, D+3, 10)},
    {21, 3, cls(17, D+19, 0.8),  5, kind(14, D+4, 1),    5, cls(13, D+5, 2),     3, kind(12, D+19, 0.8)},
    {22, 3, cls(11, D+3, 1),     5, cls(15, D+4, 2),     3, kind(2, D+16, 0.8),  5, cls(11, D+3, 1)},
    {23, 3, cls(14, D+8, 2),     3, cls(19, D+20, 0.8),  3, cls(18, D+23, 0.8),  3, cls(19, D+19, 0.8)},
    {24, 3, cls(17, D+19, 0.8),  5, cls(11, D+5, 1),     5, cls(14, D+8, 2),     3, cls(19, D+17, 0.8)},
    {25, 3, kind(3, D+17, 1),    5, cls(14, D+8, 2),     3, kind(12, D+19, 0.8), 5, cls(9, D+8, 1)},
    {26, 3, cls(13, D+5, 2),     3, cls(17, D+22, 0.8),  5, cls(10, D+11, 1),    5, kind(19, D+6, 2)},
    {27, 3, kind(1, D+20, 0.8),  5, cls(10, D+7, 1),     5, cls(15, D+5, 2),     3, cls(17, D+15, 0.8)},
    {28, 3, cls(11, D+4, 1),     5, cls(15, D+5, 2),     3, cls(19, D+17, 0.8),  3, kind(10, D+14, 0.8)},
    {29, 3, cls(15, D+4, 2),     3, kind(10, D+18, 0.8), 3, cls(18, D+19, 0.8),  5, cls(13, D+5, 2)},
    {30, 5, cls(18, D+26, 0.8),  5, cls(10, D+11, 1),    5, cls(15, D+7, 2),     5, cls(32, D+1, 15)},
};
// Mission 16 is the first table here with a third argument of 0.8, and its pauses follow it. After
// the first pair of a row, each 0.8 group comes after a pause of 3, and each group of 1 or 2 comes
// after a pause of 5. Wave 15, for example, has four 0.8 groups and four pauses of 3. The opening
// pause ignores this rule: wave 30 opens with 5 even though a 0.8 group follows, as every boss
// wave opens with 5. The bosses take 15 (kind 106, class 32, both with D+1) or 10 (class 34 with
// D+3).
const MissionScript kMission16Script{16, false, kWaves16};

// Mission 17 (volcanic rock, the longest road): armoured machines, heavy walkers, fast fliers, swarms (dense groups).
// Bosses: 10 kind 105, 20 class 30, 30 class 24.
const Wave kWaves17[] = {
    { 1, 3, kind(9, 1, 2),       5, kind(6, 6, 1),       3, kind(0, 3, 0.8),     5, kind(3, 2, 1)},
    { 2, 3, kind(7, 6, 1),       3, kind(1, 4, 0.8),     5, kind(5, 2, 1),       5, kind(9, 2, 2)},
    { 3, 3, kind(0, 5, 0.8),     5, kind(3, 4, 1),       5, kind(9, 2, 2),       5, kind(7, 8, 1)},
    { 4, 3, kind(5, 3, 1),       5, kind(9, 3, 2),       5, kind(8, 12, 1),      3, kind(1, 7, 0.8)},
    { 5, 3, kind(9, D+3, 2),     5, kind(8, D+12, 1),    3, kind(0, D+8, 0.8),   5, kind(4, D+3, 1)},
    { 6, 3, kind(7, D+14, 1),    3, cls(18, D+11, 0.8),  5, kind(4, D+4, 1),     5, cls(14, D+3, 2)},
    { 7, 3, cls(10, D+6, 1),     5, kind(5, D+4, 1),     5, cls(14, D+5, 2),     5, kind(3, D+8, 1)},
    { 8, 3, kind(4, D+5, 1),     5, kind(3, D+8, 1),     5, kind(6, D+30, 1),    3, kind(2, D+14, 0.8)},
    { 9, 3, kind(9, D+5, 2),     5, cls(6, D+21, 1),     3, kind(2, D+12, 0.8),  5, cls(10, D+7, 1)},
    {10, 5, cls(5, D+37, 1),     5, cls(10, D+13, 1),    5, cls(10, D+10, 1),    5, kind(105, D+1, 15)},
    {11, 3, cls(17, D+19, 0.8),  5, cls(10, D+8, 1),     5, cls(13, D+6, 2),     5, cls(5, D+28, 1)},
    {12, 3, cls(10, D+10, 1),    5, cls(14, D+8, 2),     5, cls(5, D+35, 1),     3, cls(18, D+23, 0.8)},
    {13, 3, cls(14, D+9, 2),     5, cls(10, D+11, 1),    3, kind(10, D+24, 0.8), 5, cls(10, D+12, 1)},
    {14, 3, cls(5, D+39, 1),     5, cls(9, D+8, 1),      5, cls(10, D+11, 1),    5, cls(13, D+9, 2)},
    {15, 3, kind(2, D+29, 0.8),  5, cls(11, D+6, 1),     5, cls(13, D+7, 2),     5, kind(16, D+46, 1)},
    {16, 3, kind(14, D+7, 1),    5, cls(9, D+8, 1),      5, cls(5, D+47, 1),     3, kind(10, D+31, 0.8)},
    {17, 3, cls(15, D+9, 2),     5, kind(17, D+47, 1),   3, cls(17, D+33, 0.8),  5, cls(11, D+9, 1)},
    {18, 3, cls(5, D+26, 1),     3, cls(17, D+14, 0.8),  5, cls(9, D+6, 1),      5, kind(19, D+4, 2)},
    {19, 3, cls(11, D+5, 1),     5, cls(10, D+8, 1),     5, cls(14, D+7, 2),     5, cls(9, D+6, 1)},
    {20, 5, cls(9, D+9, 1),      5, cls(13, D+7, 2),     5, cls(7, D+36, 1),     5, cls(30, D+2, 15)},
    {21, 3, cls(15, D+5, 2),     5, cls(5, D+31, 1),     3, cls(19, D+17, 0.8),  5, cls(9, D+6, 1)},
    {22, 3, cls(5, D+26, 1),     3, kind(12, D+17, 0.8), 5, cls(10, D+10, 1),    5, cls(11, D+4, 1)},
    {23, 3, cls(11, D+5, 1),     5, cls(11, D+4, 1),     5, cls(15, D+5, 2),     5, cls(7, D+31, 1)},
    {24, 3, cls(10, D+11, 1),    5, cls(14, D+7, 2),     5, cls(5, D+31, 1),     3, cls(18, D+21, 0.8)},
    {25, 3, kind(13, D+6, 1),    5, cls(6, D+41, 1),     5, kind(5, D+9, 1),     5, cls(11, D+5, 1)},
    {26, 3, cls(6, D+41, 1),     3, cls(19, D+24, 0.8),  5, cls(9, D+8, 1),      5, kind(19, D+5, 2)},
    {27, 3, cls(19, D+14, 0.8),  5, cls(9, D+6, 1),      5, cls(9, D+6, 1),      5, cls(7, D+21, 1)},
    {28, 3, cls(10, D+8, 1),     5, cls(13, D+5, 2),     5, kind(5, D+8, 1),     3, cls(19, D+15, 0.8)},
    {29, 3, cls(10, D+9, 1),     5, cls(5, D+29, 1),     5, cls(11, D+5, 1),     5, cls(10, D+8, 1)},
    {30, 5, cls(7, D+36, 1),     5, cls(11, D+7, 1),     5, cls(11, D+6, 1),     5, cls(24, D+2, 10)},
};
// Mission 17 uses all three ordinary third arguments, 1, 2 and 0.8. Its pauses keep mission 16's
// pattern: 3 before a 0.8 group after the first pair, and 5 before the others. An example is wave
// 17, which reads 3, then 5 before kind 17, then 3 before class 17 at 0.8, then 5 before class 11.
// Its ordinary counts reach D+47, both for class 5 at wave 16 and for kind 17 at wave 17. The
// bosses come with 15 (kind 105 at D+1, class 30 at D+2) and with 10 (class 24 at D+2).
const MissionScript kMission17Script{17, false, kWaves17};

// Mission 18 (savanna, long road): fast fliers, heavy walkers.
// Bosses: 10 kind 107, 20 class 30, 30 class 28.
const Wave kWaves18[] = {
    { 1, 3, kind(6, 5, 1),       5, kind(7, 4, 1),       5, kind(9, 1, 2),       5, kind(7, 5, 1)},
    { 2, 3, kind(8, 6, 1),       5, kind(9, 2, 2),       5, kind(6, 7, 1),       5, kind(9, 2, 2)},
    { 3, 3, kind(9, 2, 2),       5, kind(6, 11, 1),      5, kind(9, 2, 2),       5, kind(6, 11, 1)},
    { 4, 3, kind(6, 12, 1),      5, kind(9, 3, 2),       5, kind(8, 10, 1),      5, kind(7, 11, 1)},
    { 5, 3, cls(14, D+3, 2),     5, kind(7, D+14, 1),    5, kind(9, D+3, 2),     5, kind(8, D+11, 1)},
    { 6, 3, kind(8, D+16, 1),    5, cls(14, D+3, 2),     5, cls(6, D+18, 1),     5, kind(9, D+3, 2)},
    { 7, 3, kind(9, D+4, 2),     5, cls(6, D+21, 1),     5, cls(14, D+5, 2),     5, kind(8, D+18, 1)},
    { 8, 3, kind(6, D+26, 1),    5, kind(9, D+4, 2),     5, kind(6, D+31, 1),    5, cls(14, D+4, 2)},
    { 9, 3, cls(14, D+5, 2),     5, cls(6, D+21, 1),     5, cls(14, D+6, 2),     5, cls(6, D+22, 1)},
    {10, 5, cls(5, D+36, 1),     5, cls(14, D+8, 2),     5, cls(6, D+42, 1),     5, kind(107, D+3, 8)},
    {11, 3, cls(13, D+6, 2),     5, cls(5, D+26, 1),     5, cls(13, D+5, 2),     5, cls(5, D+30, 1)},
    {12, 3, cls(5, D+31, 1),     5, cls(13, D+8, 2),     5, cls(6, D+32, 1),     5, cls(13, D+8, 2)},
    {13, 3, cls(5, D+32, 1),     5, cls(5, D+31, 1),     5, cls(14, D+10, 2),    5, kind(17, D+31, 1)},
    {14, 3, cls(5, D+43, 1),     5, cls(14, D+10, 2),    5, cls(5, D+40, 1),     5, cls(13, D+9, 2)},
    {15, 3, cls(13, D+8, 2),     5, cls(7, D+44, 1),     5, cls(14, D+12, 2),    5, cls(6, D+43, 1)},
    {16, 3, cls(5, D+47, 1),     5, kind(19, D+9, 2),    5, cls(7, D+41, 1),     5, cls(5, D+44, 1)},
    {17, 3, cls(13, D+11, 2),    5, cls(6, D+59, 1),     5, cls(7, D+41, 1),     5, cls(6, D+45, 1)},
    {18, 3, cls(5, D+23, 1),     5, cls(14, D+6, 2),     5, cls(7, D+24, 1),     5, cls(14, D+5, 2)},
    {19, 3, cls(15, D+4, 2),     5, cls(5, D+25, 1),     5, cls(5, D+26, 1),     5, cls(5, D+31, 1)},
    {20, 5, kind(6, D+60, 1),    5, cls(15, D+9, 2),     5, cls(5, D+43, 1),     5, cls(30, D+2, 15)},
    {21, 3, cls(15, D+4, 2),     5, cls(6, D+30, 1),     5, cls(14, D+7, 2),     5, kind(17, D+24, 1)},
    {22, 3, cls(6, D+32, 1),     5, cls(13, D+7, 2),     5, cls(7, D+26, 1),     5, cls(14, D+7, 2)},
    {23, 3, cls(7, D+31, 1),     5, cls(5, D+36, 1),     5, kind(19, D+5, 2),    5, cls(6, D+36, 1)},
    {24, 3, cls(7, D+30, 1),     5, cls(6, D+32, 1),     5, cls(5, D+29, 1),     5, kind(9, D+6, 2)},
    {25, 3, kind(19, D+6, 2),    5, kind(6, D+53, 1),    5, cls(15, D+5, 2),     5, cls(7, D+37, 1)},
    {26, 3, cls(5, D+36, 1),     5, cls(13, D+7, 2),     5, cls(6, D+42, 1),     5, kind(18, D+28, 1)},
    {27, 3, cls(15, D+5, 2),     5, kind(18, D+17, 1),   5, cls(13, D+5, 2),     5, cls(6, D+29, 1)},
    {28, 3, cls(6, D+31, 1),     5, cls(14, D+7, 2),     5, cls(6, D+25, 1),     5, cls(13, D+5, 2)},
    {29, 3, cls(13, D+6, 2),     5, cls(5, D+29, 1),     5, kind(7, D+24, 1),    5, kind(17, D+30, 1)},
    {30, 5, cls(6, D+36, 1),     5, cls(15, D+6, 2),     5, cls(7, D+40, 1),     5, cls(28, D+3, 8)},
};
// Mission 18, like mission 15, has no 0.8 group: each pause after a row's first is 5, and the
// groups use 1 or 2. It holds the largest ordinary counts in this file, D+60 for kind 6 at wave 20
// and D+59 for class 6 at wave 17. Its wave-10 boss matches mission 15's, kind 107 at D+3 with 8.
// Its wave-30 boss, class 28, also takes D+3 and 8. Its wave-20 boss, class 30 at D+2 with 15,
// matches mission 17's.
const MissionScript kMission18Script{18, false, kWaves18};

// Mission 19 (meadow, short road: the last stand): every family at random, armoured machines, fast fliers, swarms (dense groups), heavy walkers.
// Bosses: 10 kind 100, 20 class 27, 30 class 31, 40 class 24.
const Wave kWaves19[] = {
    { 1, 3, kind(4, 2, 1),       5, kind(5, 1, 1),       3, kind(0, 3, 0.8),     5, kind(9, 1, 2)},
    { 2, 3, kind(8, 7, 1),       3, kind(0, 4, 0.8),     5, kind(9, 2, 2),       5, kind(7, 6, 1)},
    { 3, 3, kind(2, 5, 0.8),     5, kind(9, 3, 2),       5, kind(3, 4, 1),       5, kind(4, 4, 1)},
    { 4, 3, kind(9, 3, 2),       5, kind(9, 3, 1),       5, kind(5, 4, 1),       5, kind(8, 12, 1)},
    { 5, 3, kind(8, D+13, 1),    5, cls(10, D+4, 1),     5, cls(6, D+14, 1),     3, cls(18, D+8, 0.8)},
    { 6, 3, kind(8, D+15, 1),    5, cls(6, D+16, 1),     3, cls(18, D+11, 0.8),  5, kind(9, D+3, 2)},
    { 7, 3, kind(8, D+18, 1),    3, kind(0, D+12, 0.8),  5, kind(9, D+5, 2),     5, kind(0, D+13, 1)},
    { 8, 3, kind(1, D+17, 0.8),  5, cls(2, D+12, 1),     5, kind(4, D+6, 1),     5, cls(10, D+8, 1)},
    { 9, 3, cls(14, D+5, 2),     5, kind(3, D+11, 1),    5, kind(4, D+8, 1),     5, cls(6, D+27, 1)},
    {10, 5, cls(1, D+16, 1),     5, cls(2, D+17, 1),     5, cls(6, D+39, 1),     5, kind(100, D+3, 10)},
    {11, 3, cls(9, D+6, 1),      5, kind(17, D+31, 1),   3, cls(17, D+19, 0.8),  5, cls(13, D+5, 2)},
    {12, 3, cls(6, D+35, 1),     5, cls(1, D+16, 1),     5, cls(14, D+9, 2),     5, cls(2, D+15, 1)},
    {13, 3, cls(18, D+29, 0.8),  5, cls(1, D+16, 1),     5, cls(1, D+20, 1),     5, cls(9, D+8, 1)},
    {14, 3, kind(9, D+11, 2),    5, cls(2, D+24, 1),     5, kind(15, D+6, 1),    5, cls(6, D+48, 1)},
    {15, 3, cls(2, D+26, 1),     5, cls(11, D+8, 1),     5, cls(5, D+37, 1),     3, cls(18, D+33, 0.8)},
    {16, 3, cls(9, D+9, 1),      5, cls(3, D+15, 1),     3, cls(17, D+31, 0.8),  5, cls(13, D+8, 2)},
    {17, 3, kind(8, D+53, 1),    5, cls(3, D+17, 1),     5, cls(13, D+11, 2),    5, kind(9, D+12, 1)},
    {18, 3, cls(3, D+10, 1),     5, kind(9, D+5, 2),     5, cls(2, D+14, 1),     5, cls(10, D+9, 1)},
    {19, 3, cls(13, D+5, 2),     5, cls(3, D+11, 1),     5, cls(11, D+6, 1),     5, cls(5, D+30, 1)},
    {20, 5, cls(2, D+21, 1),     5, cls(9, D+9, 1),      5, cls(2, D+24, 1),     5, cls(27, D+7, 8)},
    {21, 3, cls(9, D+7, 1),      5, cls(7, D+25, 1),     3, cls(18, D+19, 0.8),  5, cls(14, D+6, 2)},
    {22, 3, cls(7, D+24, 1),     3, cls(18, D+19, 0.8),  5, cls(13, D+6, 2),     5, cls(2, D+15, 1)},
    {23, 3, cls(17, D+20, 0.8),  5, cls(13, D+7, 2),     5, cls(2, D+15, 1),     5, kind(5, D+8, 1)},
    {24, 3, cls(15, D+6, 2),     5, cls(2, D+21, 1),     5, kind(15, D+5, 1),    5, kind(6, D+43, 1)},
    {25, 3, cls(1, D+17, 1),     5, cls(10, D+14, 1),    5, cls(6, D+45, 1),     3, cls(17, D+26, 0.8)},
    {26, 3, kind(0, D+21, 1),    5, cls(7, D+32, 1),     5, kind(2, D+22, 1),    5, cls(2, D+18, 1)},
    {27, 3, kind(18, D+21, 1),   3, cls(18, D+18, 0.8),  5, cls(14, D+6, 2),     5, cls(1, D+14, 1)},
    {28, 3, cls(18, D+21, 0.8),  5, kind(19, D+4, 2),    5, kind(3, D+12, 1),    5, kind(5, D+8, 1)},
    {29, 3, cls(13, D+7, 2),     5, cls(1, D+12, 1),     5, cls(9, D+6, 1),      5, cls(6, D+27, 1)},
    {30, 5, cls(2, D+23, 1),     5, cls(11, D+8, 1),     5, cls(6, D+46, 1),     5, cls(31, D+1, 15)},
    {31, 3, kind(15, D+3, 1),    5, cls(1, D+15, 1),     5, cls(1, D+13, 1),     5, cls(14, D+7, 2)},
    {32, 3, cls(6, D+28, 1),     3, cls(18, D+19, 0.8),  5, cls(14, D+7, 2),     5, cls(1, D+14, 1)},
    {33, 3, cls(18, D+16, 0.8),  5, cls(14, D+6, 2),     5, cls(2, D+11, 1),     5, cls(9, D+6, 1)},
    {34, 3, kind(9, D+6, 2),     5, cls(3, D+8, 1),      5, cls(10, D+9, 1),     5, cls(6, D+26, 1)},
    {35, 3, kind(17, D+27, 1),   5, cls(9, D+6, 1),      5, cls(5, D+23, 1),     5, kind(9, D+5, 1)},
    {36, 3, cls(11, D+4, 1),     5, cls(6, D+29, 1),     3, kind(2, D+18, 0.8),  5, cls(15, D+4, 2)},
    {37, 3, kind(16, D+27, 1),   5, cls(2, D+11, 1),     5, cls(14, D+5, 2),     5, cls(2, D+13, 1)},
    {38, 3, cls(17, D+17, 0.8),  5, cls(3, D+9, 1),      5, cls(3, D+9, 1),      5, cls(9, D+5, 1)},
    {39, 3, cls(15, D+6, 2),     5, cls(1, D+12, 1),     5, cls(9, D+7, 1),      5, cls(6, D+26, 1)},
    {40, 5, kind(10, D+27, 1),   5, cls(3, D+14, 1),     5, cls(1, D+16, 1),     5, cls(24, D+2, 10)},
};
// Mission 19 is the only table here with 40 rows and four boss waves, at 10, 20, 30 and 40, each
// opening with a pause of 5; the other five tables stop at wave 30. It is also the only one to use
// classes 1, 2 and 3. The third argument belongs to the entry, not to the kind: wave 26 gives kind
// 0 and kind 2 a 1 after a pause of 5, though earlier rows give them 0.8. Kind 9 likewise takes 1
// at waves 4, 17 and 35 but 2 elsewhere. The bosses' third arguments are 10, 8, 15 and 10.
const MissionScript kMission19Script{19, false, kWaves19};

}  // namespace

// Mission 14's script under the name kept outside the unnamed namespace; the table and
// kMission14Script above are visible only in this file. Its linkage comes from the declaration it
// matches: a namespace-scope const with no earlier extern declaration would stay internal to this
// file. Within one file, dynamic initialization runs in order of definition, so each script above
// is ready before the name made from it. Across files that order is unspecified, so another file's
// static initializers can rely on these values only if they are constant-initialized.
const MissionScript kMission14 = kMission14Script;
// Mission 15 under its outside name; the number inside the script (15) and the name agree, as they
// do for each of the six scripts.
const MissionScript kMission15 = kMission15Script;
// Mission 16, the first of the three scripts with 0.8 groups. Its initializer reads
// kMission16Script, defined earlier in this file, so within this file the script is ready first.
const MissionScript kMission16 = kMission16Script;
// Mission 17, which like missions 14, 15, 16 and 18 has rows only up to wave 30. A wave number
// past 30 finds no row here, the case in which runScript reports false.
const MissionScript kMission17 = kMission17Script;
// Mission 18, with the largest ordinary counts of the six tables. It uses no 0.8 groups, so all of
// its later pauses are 5.
const MissionScript kMission18 = kMission18Script;
// Mission 19, the only script here that runs to wave 40 and has a fourth boss wave. Its
// initializer reads the last script defined above.
const MissionScript kMission19 = kMission19Script;

}  // namespace waves
