// The mission tables, the tower prices and the tower tuning values of the world.
#include <algorithm>
#include <cstring>

#include "game/CCGameWorld.h"

namespace {

// One row per mission: its id, wave count, starting money, starting lives, and for each of the
// twelve tower types a 1 if that type may be built.
struct MissionRow {
    int32_t id;
    int32_t waves;
    int32_t money;
    int32_t lives;
    int32_t towers[12];
};

// Equal to 1, so a row written with A offers every tower type, exactly like a row of ones.
constexpr int32_t A = 1;  // tower type offered
// Ids run 0..19 and 50..59, and setStateAndTables writes each row at index id, so the per-mission
// arrays need room up to 59; for example mission 12, {0,1,0,0,1,0,0,1,0,0,1,0}, offers only
// Slower, Electric, Ice and Lightning.
const MissionRow kMissions[] = {
    {0, 20, 300, 20, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, 20, 500, 20, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
    {2, 20, 550, 20, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
    {3, 30, 550, 20, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
    {4, 30, 550, 20, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
    {5, 30, 550, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {6, 30, 500, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {7, 30, 500, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {8, 30, 550, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {9, 30, 800, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {10, 30, 600, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {11, 30, 600, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {12, 30, 850, 20, {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0}},
    {13, 30, 650, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {14, 30, 850, 20, {0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1}},
    {15, 30, 650, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {16, 30, 2000, 20, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
    {17, 30, 850, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {18, 30, 1000, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {19, 40, 1000, 20, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {50, 20, 300, 20, {1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0}},
    {51, 20, 300, 20, {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0}},
    {52, 20, 300, 25, {1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 0}},
    {53, 30, 400, 25, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {54, 30, 400, 30, {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1}},
    {55, 30, 400, 30, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {56, 30, 400, 30, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {57, 30, 400, 30, {A, A, A, A, A, A, A, A, A, A, A, A}},
    {58, 30, 800, 30, {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
    {59, 30, 400, 30, {A, A, A, A, A, A, A, A, A, A, A, A}},
};

// Tower types: Gun A, Slower, Fire A, Missile A, Electric, Laser A, Gun B, Ice, Fire B,
// Missile B, Lightning, Laser B.
const float kCost[12][5] = {
    {60, 80, 100, 150, 300},   {60, 100, 200, 250, 400},  {100, 150, 220, 350, 400},
    {100, 150, 250, 300, 450}, {110, 250, 350, 450, 550}, {180, 250, 350, 450, 600},
    {90, 100, 150, 250, 450},  {150, 200, 250, 300, 450}, {150, 200, 300, 400, 550},
    {150, 200, 300, 400, 550}, {180, 250, 350, 400, 600}, {200, 250, 350, 450, 600}};

// Money kept back when a tower is sold, by level.
const float kDeductGun[5] = {5, 20, 50, 70, 100};      // Gun A, Slower, Gun B, Ice
const float kDeductFire[5] = {5, 20, 80, 100, 150};    // Fire A, Fire B
const float kDeductMissileB[5] = {10, 50, 80, 100, 150};
const float kDeductOther[5] = {20, 50, 80, 100, 150};  // Missile A, Electric, Lasers, Lightning
// Picks each tower type's deduction row in the type order of kCost: Missile A (index 3) uses the
// shared row, while Missile B (index 9) has its own.
const float* const kDeduct[12] = {kDeductGun,   kDeductGun,   kDeductFire,  kDeductOther,
                                  kDeductOther, kDeductOther, kDeductGun,   kDeductGun,
                                  kDeductFire,  kDeductMissileB, kDeductOther, kDeductOther};

// Rows follow the tower type order of kCost, columns the levels 0..4; this table, kRange and
// kDamage are copied unchanged into the tower stats.
const float kInterval[12][5] = {
    {0.5f, 0.5f, 0.45f, 0.45f, 0.4f}, {2, 2, 2, 2, 2},        {8, 8, 8, 8, 8},
    {3, 3, 3, 2.8f, 2.6f},            {4, 3.8f, 3.5f, 3.2f, 3}, {4.5f, 4.3f, 4, 3.8f, 3.6f},
    {0.4f, 0.38f, 0.35f, 0.33f, 0.3f}, {4, 3.8f, 3.6f, 3.4f, 3.2f}, {8, 8, 8, 8, 8},
    {3.5f, 3.3f, 3.1f, 3, 3},         {4.5f, 4.2f, 4, 3.8f, 3.5f}, {4.6f, 4.4f, 4.2f, 4, 3.8f}};

const float kRange[12][5] = {
    {100, 100, 105, 105, 115}, {100, 110, 120, 130, 140}, {100, 105, 110, 120, 125},
    {140, 150, 165, 180, 200}, {105, 110, 115, 120, 130}, {100, 105, 105, 110, 120},
    {100, 105, 110, 115, 125}, {100, 110, 125, 140, 155}, {100, 105, 110, 120, 135},
    {145, 160, 175, 200, 220}, {110, 115, 125, 135, 150}, {100, 110, 115, 125, 135}};

// Slower and Ice shots carry no damage.
const float kDamage[12][5] = {
    {6, 7, 9, 10, 11},         {0, 0, 0, 0, 0},           {0.05f, 0.08f, 0.11f, 0.14f, 0.18f},
    {40, 50, 65, 80, 90},      {3, 4.5f, 6, 7, 8},        {0.5f, 0.8f, 1.3f, 1.6f, 1.8f},
    {6, 8, 10, 12, 14},        {0, 0, 0, 0, 0},           {0.08f, 0.12f, 0.16f, 0.2f, 0.24f},
    {15, 20, 25, 30, 35},      {4, 5, 6.5f, 8, 9},        {0.6f, 1, 1.5f, 2, 2}};

// The sell value at a level is everything paid up to and including it, minus that level's
// deduction; for Gun A at level 2 that is 60 + 80 + 100 = 240, minus 50, giving 190.
void fillTowerStats(TowerStats& s, const float cost[12][5]) {
    for (int t = 0; t < 12; ++t) {
        float paid = 0.0f;
        for (int level = 0; level < 5; ++level) {
            paid += cost[t][level];
            s.sell[t][level] = paid - kDeduct[t][level];
        }
    }
    // memcpy takes its size from the destination, so these stats fields must be 12 by 5 floats,
    // laid out like the tables they copy.
    std::memcpy(s.interval, kInterval, sizeof s.interval);
    std::memcpy(s.range, kRange, sizeof s.range);
    std::memcpy(s.damage, kDamage, sizeof s.damage);
    // Per-level values for levels 0..4, copied into the stats one level per entry.
    const float slow[5] = {0.7f, 0.65f, 0.6f, 0.5f, 0.4f};
    const float ice[5] = {1, 2, 3, 4, 4.5f};
    const float green[5] = {0.5f, 0.9f, 0.5f, 0.5f, 1};
    const float blue[5] = {0.5f, 0.9f, 0.9f, 0.9f, 1};
    std::copy(slow, slow + 5, s.slowFactor);
    std::copy(ice, ice + 5, s.iceDuration);
    std::fill(s.fireBRed, s.fireBRed + 5, 0.6f);
    std::copy(green, green + 5, s.fireBGreen);
    std::copy(blue, blue + 5, s.fireBBlue);
    // Three-entry phase values, unlike the five-level tables above.
    const float ringA[3] = {1.0f, 0.5f, 1.0f};
    const float ringB[3] = {0.5f, 2.0f, 0.5f};
    std::copy(ringA, ringA + 3, s.ringPhaseA);
    std::copy(ringB, ringB + 3, s.ringPhaseB);
    // Fixed pairs rather than per-level values; in each pair the second entry is half of the
    // first.
    s.fireIntervals[0] = 0.05f;
    s.fireIntervals[1] = 0.025f;
    s.boltDuration[0] = 0.8f;
    s.boltDuration[1] = 0.4f;
    s.boltTick[0] = 0.02f;
    s.boltTick[1] = 0.01f;
    s.laserDuration[0][0] = 0.4f;
    s.laserDuration[0][1] = 0.2f;
    s.laserDuration[1][0] = 0.8f;
    s.laserDuration[1][1] = 0.4f;
}

}  // namespace

// Puts the world into a fresh-game state (mission 0, wave 1, money 300, lives 30) and fills the
// mission, price and tuning tables; a level start later sets money and lives from startMoney and
// startLives.
void CCGameWorld::setStateAndTables() {
    currentMission = 0;
    currentWave = 1;
    waveCount = 0;
    difficulty = 0;
    money = 300;
    lives = 30;
    unlockedMission = 0;

    // Only ids that have a row are written; the slots for 20..49 keep whatever the arrays already
    // held.
    for (const MissionRow& row : kMissions) {
        wavesPerMission[row.id] = row.waves;
        startMoney[row.id] = row.money;
        startLives[row.id] = row.lives;
        std::copy(row.towers, row.towers + kTowerTypes, towerAvailable[row.id]);
    }
    firstMission = 0;
    firstMissionPack2 = 50;
    lastMission = 4;
    lastMissionPack2 = 59;

    // Every state flag and sound request starts cleared, except gameOverSoundArmed, which is set
    // so that the first Game Over is heard.
    paused = doubleSpeed = levelWon = soundMuted = 0;
    muteRequest = unmuteRequest = speedUpRequest = normalSpeedRequest = 0;
    gameOver = pauseMenuOpen = resumeSavedGame = 0;
    std::fill(towerFireSound, towerFireSound + kTowerTypes, 0);
    enemyOutSound = enemyOut3Sound = click1Sound = uiClickSound = click3Sound = click4Sound = 0;
    rewardSound = towerSellSound = towerUpgradeSound = towerBuildSound = 0;
    enemyEscapeSound = levelWonSound = gameOverSound = 0;
    gameOverSoundArmed = 1;
    logoSound = musicStartRequest = musicStopRequest = 0;

    // towerBaseCost keeps a copy of the starting prices, and the sell values are worked out once,
    // here, from towerCost as it stands at this point.
    std::memcpy(towerCost, kCost, sizeof towerCost);
    std::memcpy(towerBaseCost, towerCost, sizeof towerBaseCost);
    fillTowerStats(towerStats, towerCost);
}
