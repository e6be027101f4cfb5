// The wave scripts of missions 0 to 6: one row per wave (see WaveScript.h for how a row
// reads). Each mission's counts rise from wave to wave, and each mission asks more of the
// player than the one before it.
#include "levels/WaveScript.h"

namespace waves {

namespace {

// Mission 0 (meadow, the shortest road): plain walkers, kinds 0 to 2, and their first boss.
// Bosses: wave 10 kind 100, wave 20 kind 100.
const Wave kWaves0[] = {
    { 1, 3, kind(0, 1, 1),       5, kind(0, 1, 1),       5, kind(0, 1, 1),       5, kind(0, 1, 1)},
    { 2, 3, kind(1, 1, 1),       5, kind(1, 1, 1),       5, kind(2, 1, 1),       5, kind(2, 1, 1)},
    { 3, 3, kind(0, 1, 1),       5, kind(1, 1, 1),       5, kind(2, 1, 1),       5, kind(0, 1, 1)},
    { 4, 3, kind(0, 1, 1),       5, kind(1, 1, 1),       5, kind(0, 1, 1),       5, kind(1, 2, 1)},
    { 5, 3, kind(2, D+2, 1),     5, kind(1, D+2, 1),     5, kind(2, D+1, 1),     5, kind(0, D+2, 1)},
    { 6, 3, kind(0, D+2, 1),     5, kind(1, D+2, 1),     5, kind(0, D+2, 1),     5, kind(1, D+2, 1)},
    { 7, 3, kind(1, D+3, 1),     5, kind(2, D+2, 1),     5, kind(1, D+3, 1),     5, kind(0, D+2, 1)},
    { 8, 3, kind(2, D+3, 1),     5, kind(1, D+3, 1),     5, kind(0, D+3, 1),     5, cls(18, D+3, 1)},
    { 9, 3, cls(18, D+3, 1),     5, cls(18, D+2, 1),     5, cls(18, D+2, 1),     5, cls(18, D+3, 1)},
    {10, 5, kind(0, D+4, 1),     5, kind(1, D+5, 2),     5, kind(2, D+4, 1),     6, kind(100, D+1, 10)},
    {11, 3, kind(0, 2, 1),       5, kind(1, 3, 1),       5, kind(2, 2, 1),       5, kind(3, 3, 1)},
    {12, 3, cls(18, 4, 1),       3, cls(18, 6, 1),       3, cls(18, 4, 1),       3, cls(18, 8, 1)},
    {13, 3, kind(0, 4, 1),       5, kind(2, 4, 1),       5, kind(0, 4, 1),       5, cls(18, 4, 1)},
    {14, 3, kind(0, 4, 1),       5, cls(18, 4, 1),       5, cls(18, 4, 1),       5, kind(0, 4, 1)},
    {15, 3, cls(18, D+4, 1),     5, kind(1, D+5, 1),     5, kind(0, D+6, 1),     5, kind(1, D+7, 1)},
    {16, 3, kind(6, D+3, 1),     5, cls(18, D+4, 1),     5, kind(1, D+3, 1),     5, kind(0, D+5, 1)},
    {17, 3, kind(7, D+6, 1),     5, cls(18, D+6, 1),     5, cls(18, D+6, 1),     5, kind(0, D+6, 1)},
    {18, 3, kind(0, D+5, 1),     5, kind(1, D+5, 1),     5, kind(0, D+5, 1),     5, kind(2, D+5, 1)},
    {19, 3, cls(18, D+5, 1),     5, cls(18, D+5, 1),     5, kind(0, D+5, 1),     5, cls(18, D+5, 1)},
    {20, 5, cls(18, D+8, 1),     1, cls(18, D+8, 1),     1, cls(18, D+8, 1),     1, kind(100, D+2, 10)},
};
// Binds mission id 0 to kWaves0 with the repeat flag set. waveOf therefore sends waves 21 to 29,
// 31 to 39 and 41 to 49 to rows 11 to 19; for example, wave 34 reads row 14. Rows 11 to 14 carry
// no D term, so waves 21 to 24, 31 to 34 and 41 to 44 replay fixed values too. The only rows are 1
// to 20, so wave 30 or 40, which waveOf leaves unmapped, finds no row and comes back as nullptr.
// Row numbers must stay unique, since findRow stops at the first match.
const MissionScript kMission0Script{0, true, kWaves0};

// Mission 1 (autumn forest): plain walkers, fast fliers.
// Paced: short pauses, groups 0.8 s apart from wave 10, a few walkers a group, and a crowd
// in the last five waves with slow armoured walkers (kind 3) among the plain ones.
// Bosses: wave 10 kind 101, wave 20 class 27.
const Wave kWaves1[] = {
    { 1, 0.8,  kind(19, D, 0.8),  0.8,  kind(19, D, 0.8),  2,  kind(0, 1, 2),  2,  kind(1, 1, 2)},
    { 2, 2,  kind(2, 2, 2),  2,  kind(6, 4, 2),  2,  kind(2, 2, 2),  2,  kind(7, 2, 2)},
    { 3, 2,  kind(8, 4, 2),  2,  kind(0, 2, 2),  2,  kind(6, 4, 2),  2,  kind(1, 3, 2)},
    { 4, 2,  kind(2, 3, 2),  2,  kind(7, 4, 2),  2,  kind(1, 3, 2),  2,  kind(6, 4, 2)},
    { 5, 2,  kind(0, D+3, 2),  2,  cls(18, D+3, 2),  2,  kind(7, D+4, 2),  2,  cls(18, D+2, 2)},
    { 6, 2,  kind(2, D+4, 2),  2,  kind(8, D+4, 2),  2,  kind(2, D+3, 2),  2,  kind(7, D+4, 2)},
    { 7, 2,  kind(0, D+3, 2),  2,  cls(18, D+4, 2),  2,  kind(6, D+4, 2),  2,  kind(1, D+4, 2)},
    { 8, 2,  kind(2, D+4, 2),  2,  kind(6, D+4, 2),  2,  kind(0, D+4, 2),  2,  kind(7, D+4, 2)},
    { 9, 2,  cls(18, D+4, 2),  2,  cls(18, D+4, 2),  2,  kind(8, D+4, 2),  2,  kind(2, D+4, 2)},
    {10, 2,  cls(17, D+4, 0.8),  1,  cls(5, D+4, 0.8),  1,  cls(17, D+4, 0.8),  1,  kind(101, D+1, 4)},
    {11, 2,  kind(8, D+4, 0.8),  1,  cls(17, D+4, 0.8),  1,  cls(18, D+4, 0.8),  1,  cls(18, D+4, 0.8)},
    {12, 2,  cls(17, D+4, 0.8),  1,  cls(18, D+4, 0.8),  1,  cls(18, D+4, 0.8),  1,  cls(5, D+4, 0.8)},
    {13, 2,  kind(2, D+4, 0.8),  1,  cls(18, D+4, 0.8),  1,  cls(6, D+4, 0.8),  1,  cls(18, D+4, 0.8)},
    {14, 2,  cls(18, D+4, 0.8),  1,  kind(7, D+4, 0.8),  1,  cls(17, D+4, 0.8),  1,  cls(5, D+4, 0.8)},
    {15, 2,  cls(5, D+4, 0.8),  1,  cls(17, D+4, 0.8),  1,  cls(19, D+4, 0.8),  1,  cls(17, D+4, 0.8)},
    {16, 2,  cls(18, D+8, 0.8),  0.8,  kind(3, D+8, 0.8),  0.8,  cls(17, D+8, 0.8),  0.8,  cls(18, D+8, 0.8)},
    {17, 2,  cls(17, D+8, 0.8),  0.8,  kind(3, D+8, 0.8),  0.8,  cls(18, D+8, 0.8),  0.8,  cls(18, D+8, 0.8)},
    {18, 2,  cls(18, D+4, 0.8),  0.8,  kind(3, D+4, 0.8),  0.8,  cls(17, D+4, 0.8),  0.8,  cls(18, D+4, 0.8)},
    {19, 2,  cls(18, D+4, 0.8),  0.8,  cls(17, D+4, 0.8),  0.8,  kind(3, D+4, 0.8),  0.8,  cls(18, D+4, 0.8)},
    {20, 2,  cls(18, D+5, 0.8),  0.8,  kind(3, D+5, 0.8),  0.8,  cls(17, D+5, 0.8),  0.8,  cls(27, D+1, 4)},
};
// Mission id 1 also sets the repeat flag over twenty rows: wave 27 replays row 17 and wave 21
// replays row 11. Editing row 15 therefore changes waves 15, 25, 35 and 45 together, while rows 10
// and 20 are read only for those exact waves. Rows 16 and 17 add D+8 where rows 18 and 19 add D+4,
// so waves 26, 27, 36, 37, 46 and 47 get the larger values. scriptFor finds this script by the 1
// here, not by its slot in kScripts.
const MissionScript kMission1Script{1, true, kWaves1};

// Mission 2 (desert, long road): fast fliers, plain walkers.
// Paced: short pauses, groups 0.8 s apart from wave 10, a few walkers a group, and a crowd
// in the last five waves with slow armoured walkers (kind 3) among the plain ones; the last
// bosses come 8 s apart.
// Bosses: wave 10 kind 107, wave 20 class 34.
const Wave kWaves2[] = {
    { 1, 0.8,  kind(19, D, 0.8),  0.8,  kind(19, D, 0.8),  2,  kind(1, D+2, 2),  2,  kind(8, D+2, 2)},
    { 2, 2,  kind(6, D+3, 2),  2,  kind(2, D+2, 2),  2,  kind(6, D+4, 2),  2,  kind(0, D+2, 2)},
    { 3, 2,  kind(2, D+3, 2),  2,  kind(8, D+3, 2),  2,  kind(7, D+3, 2),  2,  kind(8, D+3, 2)},
    { 4, 2,  kind(8, D+3, 2),  2,  kind(8, D+3, 2),  2,  kind(7, D+3, 2),  2,  kind(2, D+3, 2)},
    { 5, 2,  kind(1, D+3, 2),  2,  kind(6, D+3, 2),  2,  kind(2, D+3, 2),  2,  kind(6, D+3, 2)},
    { 6, 2,  kind(6, D+3, 2),  2,  kind(2, D+3, 2),  2,  cls(7, D+1, 0.8),  2,  kind(2, D+3, 2)},
    { 7, 2,  cls(18, D+3, 2),  2,  kind(8, D+3, 2),  2,  cls(7, D+1, 0.8),  2,  kind(8, D+3, 2)},
    { 8, 2,  cls(6, D+3, 2),  2,  cls(6, D+3, 2),  2,  cls(7, D+1, 0.8),  2,  cls(18, D+3, 2)},
    { 9, 2,  kind(8, D+3, 2),  2,  cls(6, D+3, 2),  2,  cls(7, D+1, 0.8),  2,  cls(6, D+3, 2)},
    {10, 2,  cls(5, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(5, D+3, 0.8),  1,  kind(107, D+1, 4)},
    {11, 2,  cls(18, D+3, 0.8),  1,  cls(5, D+3, 0.8),  1,  kind(2, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {12, 2,  cls(6, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+1, 0.8),  1,  cls(17, D+3, 0.8)},
    {13, 2,  kind(10, D+3, 0.8),  1,  cls(5, D+3, 0.8),  1,  cls(7, D+1, 0.8),  1,  kind(17, D+3, 0.8)},
    {14, 2,  cls(5, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(6, D+3, 0.8),  1,  cls(18, D+3, 0.8)},
    {15, 2,  cls(19, D+3, 0.8),  1,  cls(5, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(6, D+3, 0.8)},
    {16, 2,  cls(18, D+7, 0.8),  0.8,  kind(3, D+7, 0.8),  0.8,  cls(17, D+7, 0.8),  0.8,  cls(18, D+7, 0.8)},
    {17, 2,  cls(17, D+7, 0.8),  0.8,  kind(3, D+7, 0.8),  0.8,  cls(18, D+7, 0.8),  0.8,  cls(18, D+7, 0.8)},
    {18, 2,  cls(18, D+3, 0.8),  0.8,  kind(3, D+3, 0.8),  0.8,  cls(17, D+3, 0.8),  0.8,  cls(18, D+3, 0.8)},
    {19, 2,  cls(18, D+3, 0.8),  0.8,  cls(17, D+3, 0.8),  0.8,  kind(3, D+3, 0.8),  0.8,  cls(18, D+3, 0.8)},
    {20, 2,  cls(18, D+3, 0.8),  0.8,  cls(17, D+3, 0.8),  0.8,  cls(18, D+3, 0.8),  0.8,  cls(34, D+1, 8)},
};
// Mission id 2 is the third script with the repeat flag set and twenty rows, so past wave 20 it
// repeats rows 11 to 19: wave 48 reads row 18, which is 10 plus 48 mod 10. Wave 50 fails the
// below-50 test and is looked up as itself, which finds nothing among these rows. Adding rows 21
// to 29 here would change nothing while the flag stays set, because waveOf never asks findRow for
// those numbers. Rows 16 and 17 add D+7 against D+3 in their neighbours.
const MissionScript kMission2Script{2, true, kWaves2};

// Mission 3 (snowfield, long road): armoured machines, plain walkers.
// Paced: short pauses, groups 0.8 s apart from wave 10, a few walkers a group, plain
// walkers where the middle waves had machines (the same coins for less armour), fast fliers
// closing each wave so it clears quickly, and the machines back in a crowd of slow walkers
// in the last five waves.
// Bosses: wave 10 kind 103, wave 20 class 35, wave 30 class 36 (walkers' bosses, quicker
// on the long road than the machines' own).
const Wave kWaves3[] = {
    { 1, 2,  kind(1, 2, 2),  2,  kind(4, 1, 2),  2,  kind(1, 2, 2),  2,  kind(5, 1, 2)},
    { 2, 2,  kind(4, 1, 2),  2,  kind(2, 2, 2),  2,  kind(5, 1, 2),  2,  kind(0, 2, 2)},
    { 3, 2,  kind(0, 2, 2),  2,  kind(3, 2, 2),  2,  kind(2, 2, 2),  2,  cls(7, 2, 2)},
    { 4, 2,  kind(3, 2, 2),  2,  kind(1, 2, 2),  2,  kind(3, 2, 2),  2,  cls(7, 2, 2)},
    { 5, 2,  kind(2, D+2, 2),  2,  cls(18, D+1, 2),  2,  kind(1, D+2, 2),  2,  cls(7, D+1, 2)},
    { 6, 2,  cls(18, D+2, 2),  2,  kind(2, D+2, 2),  2,  cls(18, D+1, 2),  2,  cls(7, D+2, 2)},
    { 7, 2,  kind(2, D+2, 2),  2,  cls(18, D+2, 2),  2,  kind(0, D+2, 2),  2,  cls(7, D+2, 2)},
    { 8, 2,  kind(2, D+2, 2),  2,  kind(0, D+2, 2),  2,  kind(2, D+2, 2),  2,  cls(7, D+2, 2)},
    { 9, 2,  cls(18, D+2, 2),  2,  kind(2, D+2, 2),  2,  cls(18, D+2, 2),  2,  cls(7, D+2, 2)},
    {10, 2,  cls(18, D+2, 0.8),  1,  cls(18, D+2, 0.8),  1,  cls(17, D+2, 0.8),  1,  kind(103, D+1, 4)},
    {11, 2,  cls(17, D+2, 0.8),  1,  kind(10, D+1, 0.8),  1,  cls(18, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {12, 2,  cls(18, D+2, 0.8),  1,  cls(18, D+2, 0.8),  1,  kind(12, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {13, 2,  cls(17, D+2, 0.8),  1,  cls(17, D+2, 0.8),  1,  kind(11, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {14, 2,  cls(18, D+2, 0.8),  1,  cls(18, D+2, 0.8),  1,  kind(3, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {15, 2,  cls(18, D+2, 0.8),  1,  cls(19, D+2, 0.8),  1,  cls(18, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {16, 2,  cls(19, D+2, 0.8),  1,  cls(17, D+2, 0.8),  1,  cls(18, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {17, 2,  kind(10, D+2, 0.8),  1,  cls(17, D+2, 0.8),  1,  cls(19, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {18, 2,  cls(18, D+2, 0.8),  1,  cls(19, D+2, 0.8),  1,  kind(11, D+1, 0.8),  1,  cls(7, D+2, 0.8)},
    {19, 2,  cls(17, D+2, 0.8),  1,  kind(3, D+2, 0.8),  1,  kind(10, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {20, 2,  kind(12, D+2, 0.8),  1,  cls(17, D+2, 0.8),  1,  cls(18, D+2, 0.8),  1,  cls(35, D+1, 4)},
    {21, 2,  cls(18, D+2, 0.8),  1,  cls(18, D+2, 0.8),  1,  cls(19, D+2, 0.8),  1,  cls(7, D+1, 0.8)},
    {22, 2,  kind(10, D+1, 0.8),  1,  cls(19, D+2, 0.8),  1,  cls(18, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {23, 2,  cls(17, D+2, 0.8),  1,  kind(3, D+2, 0.8),  1,  cls(17, D+2, 0.8),  1,  cls(7, D+2, 0.8)},
    {24, 2,  cls(19, D+1, 0.8),  1,  cls(17, D+2, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(7, D+2, 0.8)},
    {25, 2,  cls(17, D+2, 0.8),  1,  cls(17, D+1, 0.8),  1,  cls(17, D+2, 0.8),  1,  cls(7, D+1, 0.8)},
    {26, 2,  kind(3, D+1, 0.8),  0.8,  cls(10, D+1, 0.8),  0.8,  cls(18, D+1, 0.8),  0.8,  cls(17, D+1, 0.8)},
    {27, 2,  cls(10, D+1, 0.8),  0.8,  kind(3, D+1, 0.8),  0.8,  cls(17, D+1, 0.8),  0.8,  cls(18, D+1, 0.8)},
    {28, 2,  kind(3, D+1, 0.8),  0.8,  cls(10, D+1, 0.8),  0.8,  cls(18, D+1, 0.8),  0.8,  cls(17, D+1, 0.8)},
    {29, 2,  kind(3, D+1, 0.8),  0.8,  cls(10, D+1, 0.8),  0.8,  cls(17, D+1, 0.8),  0.8,  cls(18, D+1, 0.8)},
    {30, 2,  kind(3, D+2, 0.8),  0.8,  cls(10, D+2, 0.8),  0.8,  cls(18, D+2, 0.8),  0.8,  cls(36, D+1, 4)},
};
// Mission id 3 clears the repeat flag, so waveOf passes every wave number straight to findRow and
// rows 21 to 29 are read as written: wave 23 reads row 23, not row 13. With rows 1 to 30, any wave
// past 30, wave 0 or a negative wave finds no row and returns nullptr. Setting the flag here would
// hide rows 21 to 29 behind rows 11 to 19 while leaving row 30 reachable.
const MissionScript kMission3Script{3, false, kWaves3};

// Mission 4 (swamp): swarms (dense groups), fast fliers.
// Paced: short pauses, groups a second apart from wave 10 (0.8 s from wave 21), fewer
// walkers a wave, and a crowd in the last five waves.
// Bosses: wave 10 kind 103, wave 20 class 26, wave 30 class 34.
const Wave kWaves4[] = {
    { 1, 0.8, kind(19, D, 0.8),   0.8, kind(19, D, 0.8),   2, kind(7, D+2, 2),      2, kind(0, D+1, 2)},
    { 2, 2, kind(2, D+2, 2),      2, kind(6, D+4, 2),      2, kind(1, D+3, 2),      2, kind(7, D+3, 2)},
    { 3, 2, kind(6, D+5, 2),      2, kind(0, D+2, 2),      2, kind(7, D+3, 2),      2, kind(0, D+2, 2)},
    { 4, 2, kind(1, D+3, 2),      2, kind(0, D+2, 2),      2, kind(1, D+4, 2),      2, kind(1, D+3, 2)},
    { 5, 2, kind(8, D+6, 2),      2, cls(18, D+4, 2),      2, cls(18, D+4, 2),      2, cls(18, D+3, 2)},
    { 6, 2, kind(0, D+4, 2),      2, cls(18, D+5, 2),      2, cls(18, D+5, 2),      2, kind(6, D+10, 2)},
    { 7, 2, kind(2, D+6, 2),      2, kind(1, D+6, 2),      2, cls(6, D+9, 2),       2, cls(18, D+7, 2)},
    { 8, 2, kind(1, D+7, 2),      2, kind(8, D+9, 2),      2, cls(18, D+6, 2),      2, kind(7, D+10, 2)},
    { 9, 2, cls(6, D+11, 2),      2, kind(1, D+9, 2),      2, cls(18, D+7, 2),      2, cls(18, D+7, 2)},
    {10, 2, cls(17, D+1, 1),      1, cls(6, D+2, 1),       1, cls(17, D+1, 1),      1, kind(103, D+1, 4)},
    {11, 2, cls(6, D+2, 1),       1, kind(1, D+1, 1),      1, cls(6, D+1, 1),       1, kind(10, D+1, 1)},
    {12, 2, cls(18, D+1, 1),      1, cls(6, D+2, 1),       1, cls(17, D+1, 1),      1, cls(5, D+2, 1)},
    {13, 2, cls(5, D+2, 1),       1, kind(12, D+1, 1),     1, cls(6, D+2, 1),       1, cls(17, D+1, 1)},
    {14, 2, cls(17, D+1, 1),      1, kind(16, D+2, 1),     1, cls(17, D+1, 1),      1, cls(5, D+2, 1)},
    {15, 2, cls(7, D+2, 1),       1, cls(17, D+1, 1),      1, cls(5, D+2, 1),       1, cls(17, D+2, 1)},
    {16, 2, cls(17, D+2, 1),      1, cls(6, D+3, 1),       1, kind(11, D+1, 1),     1, cls(18, D+2, 1)},
    {17, 2, cls(5, D+2, 1),       1, cls(19, D+2, 1),      1, cls(6, D+3, 1),       1, cls(17, D+2, 1)},
    {18, 2, cls(17, D+1, 1),      1, kind(7, D+2, 1),      1, cls(19, D+1, 1),      1, cls(6, D+1, 1)},
    {19, 2, cls(7, D+1, 1),       1, kind(12, D+1, 1),     1, cls(7, D+2, 1),       1, kind(12, D+1, 1)},
    {20, 2, kind(12, D+2, 1),     1, kind(2, D+2, 1),      1, cls(18, D+2, 1),      1, cls(26, D+2, 4)},
    {21, 2, kind(8, D+1, 0.8),    1, cls(17, D+1, 0.8),    1, cls(5, D+1, 0.8),     1, kind(2, D+1, 0.8)},
    {22, 2, cls(17, D+1, 0.8),    1, cls(7, D+1, 0.8),     1, cls(17, D+1, 0.8),    1, kind(16, D+1, 0.8)},
    {23, 2, kind(8, D+2, 0.8),    1, cls(17, D+1, 0.8),    1, cls(5, D+2, 0.8),     1, kind(10, D+1, 0.8)},
    {24, 2, kind(0, D+1, 0.8),    1, cls(6, D+2, 0.8),     1, cls(17, D+1, 0.8),    1, cls(18, D+1, 0.8)},
    {25, 2, cls(7, D+2, 0.8),     1, cls(17, D+1, 0.8),    1, cls(5, D+2, 0.8),     1, cls(17, D+1, 0.8)},
    {26, 2, cls(19, D+7, 0.8),    1, cls(5, D+11, 0.8),    1, cls(18, D+7, 0.8),    1, cls(6, D+9, 0.8)},
    {27, 2, cls(5, D+7, 0.8),     1, kind(12, D+4, 0.8),   1, cls(6, D+7, 0.8),     1, kind(12, D+4, 0.8)},
    {28, 2, cls(17, D+5, 0.8),    1, kind(0, D+4, 0.8),    1, cls(17, D+5, 0.8),    1, cls(5, D+7, 0.8)},
    {29, 2, cls(7, D+8, 0.8),     1, cls(17, D+4, 0.8),    1, cls(6, D+8, 0.8),     1, cls(19, D+5, 0.8)},
    {30, 2, cls(18, D+8, 0.8),    1, cls(6, D+12, 0.8),    1, cls(18, D+8, 0.8),    1, cls(34, D+1, 3)},
};
// Mission id 4 has thirty rows and the flag cleared, so each wave from 1 to 30 reads its own row.
// Row order in kWaves4 does not matter to findRow, which scans every row for an equal number. What
// matters is that each number from 1 to 30 appears exactly once: a gap turns that wave into a
// nullptr lookup, and a duplicate hides the later row.
const MissionScript kMission4Script{4, false, kWaves4};

// Mission 5 (volcanic rock): armoured machines, heavy walkers, swarms (dense groups).
// Paced: short pauses, groups 0.8 s apart from wave 10, a few walkers a group, plain
// walkers where the middle waves had machines and heavy walkers (the same coins for less
// armour), fast fliers closing each wave, and the machines back in a crowd of slow walkers
// in the last five waves.
// Bosses: wave 10 kind 106, wave 20 class 31, wave 30 class 32.
const Wave kWaves5[] = {
    { 1, 2,  kind(9, 1, 2),  2,  kind(2, 2, 2),  2,  kind(4, 1, 2),  2,  kind(9, 1, 2)},
    { 2, 2,  kind(5, 1, 2),  2,  kind(3, 1, 2),  2,  kind(9, 1, 2),  2,  kind(0, 3, 2)},
    { 3, 2,  kind(2, 1, 2),  2,  kind(1, 2, 2),  2,  kind(2, 2, 2),  2,  cls(7, 3, 2)},
    { 4, 2,  kind(0, 2, 2),  2,  kind(1, 3, 2),  2,  kind(1, 2, 2),  2,  cls(7, 2, 2)},
    { 5, 2,  cls(18, D+3, 2),  2,  cls(18, D+1, 2),  2,  cls(18, D+1, 2),  2,  cls(7, D+3, 2)},
    { 6, 2,  kind(1, D+2, 2),  2,  kind(0, D+1, 2),  2,  kind(2, D+3, 2),  2,  cls(7, D+2, 2)},
    { 7, 2,  kind(1, D+3, 2),  2,  cls(18, D+3, 2),  2,  kind(2, D+2, 2),  2,  cls(7, D+3, 2)},
    { 8, 2,  kind(0, D+3, 2),  2,  cls(18, D+3, 2),  2,  kind(0, D+2, 2),  2,  cls(7, D+3, 2)},
    { 9, 2,  cls(18, D+3, 2),  2,  cls(18, D+2, 2),  2,  kind(2, D+3, 2),  2,  cls(7, D+3, 2)},
    {10, 2,  cls(17, D+2, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  kind(106, D+1, 4)},
    {11, 2,  kind(2, D+3, 0.8),  1,  cls(17, D+2, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {12, 2,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {13, 2,  cls(17, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  kind(11, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {14, 2,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {15, 2,  cls(18, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  kind(1, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {16, 2,  kind(11, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {17, 2,  cls(19, D+3, 0.8),  1,  kind(3, D+3, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {18, 2,  cls(19, D+1, 0.8),  1,  cls(18, D+3, 0.8),  1,  kind(11, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {19, 2,  cls(17, D+2, 0.8),  1,  cls(19, D+3, 0.8),  1,  cls(19, D+1, 0.8),  1,  cls(7, D+2, 0.8)},
    {20, 2,  cls(17, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(31, D+1, 4)},
    {21, 2,  cls(18, D+3, 0.8),  1,  cls(19, D+2, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {22, 2,  cls(17, D+2, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+2, 0.8)},
    {23, 2,  cls(17, D+3, 0.8),  1,  kind(2, D+3, 0.8),  1,  cls(18, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {24, 2,  cls(18, D+3, 0.8),  1,  cls(17, D+2, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {25, 2,  cls(18, D+2, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(17, D+3, 0.8),  1,  cls(7, D+3, 0.8)},
    {26, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(18, D+3, 0.8),  0.8,  cls(17, D+3, 0.8)},
    {27, 2,  cls(10, D+2, 0.8),  0.8,  kind(3, D+2, 0.8),  0.8,  cls(17, D+2, 0.8),  0.8,  cls(18, D+2, 0.8)},
    {28, 2,  kind(3, D+2, 0.8),  0.8,  cls(10, D+2, 0.8),  0.8,  cls(18, D+2, 0.8),  0.8,  cls(17, D+2, 0.8)},
    {29, 2,  kind(3, D+2, 0.8),  0.8,  cls(10, D+2, 0.8),  0.8,  cls(17, D+2, 0.8),  0.8,  cls(18, D+2, 0.8)},
    {30, 2,  kind(3, D+3, 0.8),  0.8,  cls(10, D+3, 0.8),  0.8,  cls(18, D+3, 0.8),  0.8,  cls(32, D+1, 4)},
};
// Mission id 5 uses the same thirty-row, flag-cleared layout as missions 3 and 4. Its rows 26 to
// 30 list their entries in the same order as mission 3's; they differ in the D additions and in
// the final class of row 30. findRow starts from row 1 on each call, so finding wave 30 takes
// thirty comparisons. scriptFor walks kScripts from the front and reaches this script on its sixth
// comparison.
const MissionScript kMission5Script{5, false, kWaves5};

// Mission 6 (highland, short road): fast fliers, plain walkers.
// Bosses: wave 10 kind 107, wave 20 class 35, wave 30 class 26.
// Paced: short pauses, groups a second apart from wave 10 (0.8 s from wave 21), fewer
// walkers a wave, and a crowd in the last five waves.
const Wave kWaves6[] = {
    { 1, 0.8, kind(19, D, 0.8),   2, kind(8, D+1, 2),      2, kind(2, D+1, 2),      2, kind(6, D+2, 2)},
    { 2, 2, kind(7, D+2, 2),      2, kind(2, D+2, 2),      2, kind(8, D+2, 2),      2, kind(8, D+2, 2)},
    { 3, 2, kind(2, D+2, 2),      2, kind(8, D+3, 2),      2, kind(1, D+2, 2),      2, kind(6, D+3, 2)},
    { 4, 2, kind(8, D+3, 2),      2, kind(1, D+3, 2),      2, kind(6, D+5, 2),      2, kind(2, D+3, 2)},
    { 5, 2, kind(0, D+4, 2),      2, kind(8, D+6, 2),      2, cls(18, D+4, 2),      2, cls(6, D+7, 2)},
    { 6, 2, cls(6, D+9, 2),       2, cls(18, D+5, 2),      2, cls(6, D+9, 2),       2, kind(2, D+5, 2)},
    { 7, 2, cls(6, D+10, 2),      2, kind(7, D+11, 2),     2, kind(1, D+7, 2),      2, kind(7, D+10, 2)},
    { 8, 2, kind(8, D+12, 2),     2, cls(18, D+8, 2),      2, cls(6, D+11, 2),      2, cls(6, D+13, 2)},
    { 9, 2, cls(18, D+9, 2),      2, kind(6, D+17, 2),     2, cls(18, D+8, 2),      2, kind(6, D+15, 2)},
    {10, 2, cls(5, D+3, 1),       1, cls(17, D+2, 1),      1, cls(5, D+3, 1),       1, kind(107, D+2, 4)},
    {11, 2, cls(18, D+1, 1),      1, cls(5, D+2, 1),       1, cls(18, D+1, 1),      1, cls(6, D+3, 1)},
    {12, 2, cls(5, D+3, 1),       1, cls(17, D+2, 1),      1, cls(6, D+2, 1),       1, kind(0, D+1, 1)},
    {13, 2, cls(17, D+2, 1),      1, cls(5, D+2, 1),       1, cls(18, D+2, 1),      1, cls(6, D+3, 1)},
    {14, 2, cls(5, D+3, 1),       1, cls(18, D+2, 1),      1, cls(6, D+3, 1),       1, cls(18, D+2, 1)},
    {15, 2, kind(10, D+2, 1),     1, cls(6, D+4, 1),       1, cls(17, D+2, 1),      1, cls(5, D+3, 1)},
    {16, 2, cls(6, D+4, 1),       1, kind(0, D+2, 1),      1, cls(5, D+4, 1),       1, kind(11, D+2, 1)},
    {17, 2, cls(18, D+3, 1),      1, cls(7, D+3, 1),       1, kind(12, D+2, 1),     1, cls(7, D+3, 1)},
    {18, 2, cls(6, D+2, 1),       1, cls(18, D+1, 1),      1, cls(5, D+2, 1),       1, cls(18, D+1, 1)},
    {19, 2, cls(19, D+1, 1),      1, kind(17, D+2, 1),     1, cls(19, D+1, 1),      1, cls(7, D+2, 1)},
    {20, 2, cls(5, D+3, 1),       1, cls(18, D+2, 1),      1, cls(5, D+3, 1),       1, cls(35, D+2, 4)},
    {21, 2, cls(19, D+1, 0.8),    1, cls(7, D+2, 0.8),     1, cls(6, D+2, 0.8),     1, kind(16, D+2, 0.8)},
    {22, 2, kind(17, D+2, 0.8),   1, cls(19, D+1, 0.8),    1, kind(17, D+2, 0.8),   1, kind(18, D+1, 0.8)},
    {23, 2, cls(7, D+2, 0.8),     1, cls(7, D+2, 0.8),     1, cls(18, D+2, 0.8),    1, cls(5, D+2, 0.8)},
    {24, 2, kind(8, D+2, 0.8),    1, cls(19, D+1, 0.8),    1, cls(5, D+3, 0.8),     1, kind(12, D+2, 0.8)},
    {25, 2, kind(0, D+1, 0.8),    1, cls(5, D+2, 0.8),     1, cls(18, D+2, 0.8),    1, cls(7, D+2, 0.8)},
    {26, 1, cls(6, D+15, 0.8),    0.8, cls(18, D+8, 0.8),  0.8, kind(17, D+12, 0.8), 0.8, cls(5, D+11, 0.8)},
    {27, 1, cls(18, D+5, 0.8),    0.8, cls(5, D+11, 0.8),  0.8, cls(18, D+7, 0.8),  0.8, cls(5, D+11, 0.8)},
    {28, 1, kind(8, D+9, 0.8),    0.8, cls(18, D+7, 0.8),  0.8, cls(5, D+9, 0.8),   0.8, cls(19, D+5, 0.8)},
    {29, 1, cls(18, D+7, 0.8),    0.8, cls(7, D+8, 0.8),   0.8, cls(18, D+7, 0.8),  0.8, cls(7, D+8, 0.8)},
    {30, 1, cls(6, D+15, 0.8),    0.8, cls(17, D+8, 0.8),  0.8, cls(5, D+12, 0.8),  0.8, cls(26, D+2, 1)},
};
// Mission id 6 is the last script defined here. With the flag cleared and rows 1 to 30, waves 21
// to 29 play rows 21 to 29 as written. Its first row has a single kind(19, D, 0.8) entry where
// missions 1, 2 and 4 have two. The second value of rows 26 to 30 drops to 1 from the 2 used in
// rows 1 to 25, and row 30 ends on cls(26, D+2, 1) with a last value of 1, not the 4 of row 20.
const MissionScript kMission6Script{6, false, kWaves6};

}  // namespace

// Publishes mission 0 under the name that WaveScripts.cpp lists first in kScripts. kMission0Script
// and kWaves0 sit in the anonymous namespace and so have internal linkage, which makes them
// unreachable from other files. This definition, outside that namespace, is the object whose
// address kScripts stores, so scriptFor(0) and allScripts()[0] both yield &kMission0, never
// &kMission0Script.
const MissionScript kMission0 = kMission0Script;
// A const object at namespace scope has internal linkage unless an extern declaration is in scope.
// The declaration that WaveScript.h brings in is what lets the &kMission1 in WaveScripts.cpp link
// to this definition. Renaming this object therefore breaks the kScripts array, while the names
// inside the anonymous namespace can change freely without affecting any other file.
const MissionScript kMission1 = kMission1Script;
// kScripts holds this object's address, which is an address constant, so the pointer table is
// constant-initialized and does not depend on the order in which the two files' objects are set
// up. Entries are ordered by their position in the array, not by missionId. The 2 inside the
// script matters only to scriptFor, which compares it; allScripts returns entries in array order.
const MissionScript kMission2 = kMission2Script;
// scriptFor(3) walks kScripts from index 0 and stops here on the fourth comparison, because the
// three entries before it carry ids 0 to 2. An id that no entry holds, such as 20, is compared
// against all thirty entries before scriptFor returns nullptr. Callers must check that result
// before passing it to waveOf, which takes a reference and cannot accept null.
const MissionScript kMission3 = kMission3Script;
// Both the pointers in kScripts and the objects they point to are const, so scriptFor and
// allScripts give callers read-only access. If two entries carried the same missionId, scriptFor
// would return only the earlier one. allScripts would still list both, so the two lookups would
// disagree.
const MissionScript kMission4 = kMission4Script;
// Only exported objects reach kScripts. A new script added to this file's anonymous namespace
// stays invisible to scriptFor and allScripts until it has an export like this one, a declaration
// visible to WaveScripts.cpp, and its own entry in the kScripts array.
const MissionScript kMission5 = kMission5Script;
// The last export of this file, at index 6 of kScripts. It has static storage duration, so the
// pointer kScripts stores stays valid for the whole run of the program. kMission7 onward are
// defined the same way in WaveTablesMissions07to13.cpp.
const MissionScript kMission6 = kMission6Script;

}  // namespace waves
