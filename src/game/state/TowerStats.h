#pragma once

// Tuning values of the twelve tower types by level 0..4, with the timings that fast mode
// switches. The world fills them at construction from the tower cost table.
struct TowerStats {
    float sell[12][5] = {};      // money back for a tower of that level
    float interval[12][5] = {};  // seconds between shots
    float range[12][5] = {};     // pixels
    float damage[12][5] = {};    // per shot, per tick, or per ring tick

    float slowFactor[5] = {};    // Slower shot: speed multiplier by shot level
    float iceDuration[5] = {};   // Ice shot: seconds the enemy stays frozen
    float fireBRed[5] = {};      // second-family fire ring colour by level
    float fireBGreen[5] = {};
    float fireBBlue[5] = {};

    float ringPhaseA[3] = {};    // first-family fire ring: grow, hold, shrink (seconds)
    float ringPhaseB[3] = {};    // second-family fire ring
    float fireIntervals[2] = {}; // firing picture of the quick guns: normal, fast
    float boltDuration[2] = {};  // electric bolts: normal, fast
    float boltTick[2] = {};      // electric bolt damage tick: normal, fast
    float laserDuration[2][2] = {};  // beams of the first and second Laser: normal, fast
};
