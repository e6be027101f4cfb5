#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class WorldState;

// The content of the game save, read and checked before anything of it reaches the world.
struct SavedTower {
    int32_t site = 0;
    int32_t type = 0;   // 0..5 first family, 6..11 second
    int32_t level = 0;  // 0..4
};

struct SavedObstacle {
    int32_t kind = 0;    // 250..257
    int32_t health = 0;  // whole hit points; 0 means the kind's full health
    float x = 0.0f;
    float y = 0.0f;
};

struct SavedGame {
    int32_t mission = 0;
    int32_t wave = 0;
    int32_t difficulty = 0;
    int32_t money = 0;
    int32_t lives = 0;
    std::vector<SavedTower> towers;
    std::vector<SavedObstacle> obstacles;
};

// Reads the save file's text (lines ended by LF or CR LF; numbers by their leading digits,
// as atoi and strtod read them) and checks it against the world's missions: the mission must
// have build sites, the wave lie in 1..its wave count, the difficulty in 0..2, the lives be at
// least 1, the money in 0..WorldState::kMaxMoney, the record counts in 0..the mission's sites
// and 0..the enemy pool, every record be complete with a tower type 0..11, a level 0..4, a
// stone kind 250..257, a health not below 0 (between 0 and 1 it reads as 1) and a finite
// position. False with the reason in `why` when anything fails (empty when the first line is
// empty: no game was saved).
bool parseSavedGame(std::string_view text, const WorldState& world, SavedGame& out, std::string& why);
