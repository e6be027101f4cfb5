#include "game/enemies/EnemyKinds.h"

namespace enemykinds {

namespace {

constexpr float kSmall = 18.0f;
constexpr float kBoss = 30.0f;

// Kinds 0..29: the twenty road enemies, then the ten of the small board (missions 50..59),
// which borrow the look named last until their own pictures exist.
constexpr KindRow kWalkers[30] = {
    {300, 45, 5, kSmall, 0},   {250, 50, 5, kSmall, 1},   {290, 45, 5, kSmall, 2},
    {400, 35, 5, kSmall, 3},   {550, 40, 5, kSmall, 4},   {600, 45, 5, kSmall, 5},
    {150, 80, 5, kSmall, 6},   {200, 80, 5, kSmall, 7},   {200, 85, 5, kSmall, 8},
    {700, 55, 5, kSmall, 9},   {300, 50, 5, kSmall, 10},  {300, 50, 5, kSmall, 11},
    {300, 55, 5, kSmall, 12},  {800, 45, 5, kSmall, 13},  {900, 50, 5, kSmall, 14},
    {1000, 45, 5, kSmall, 15}, {200, 90, 5, kSmall, 16},  {200, 95, 5, kSmall, 17},
    {250, 100, 5, kSmall, 18}, {850, 60, 5, kSmall, 19},
    {180, 90, 5, kSmall, 16},   // 20 scout flier: quick and frail
    {150, 85, 5, kSmall, 6},    // 21 swarm drone: comes in crowds
    {900, 35, 5, kSmall, 3},    // 22 armoured crawler
    {1000, 40, 5, kSmall, 15},  // 23 plated machine
    {400, 60, 5, kSmall, 12},   // 24 skirmisher
    {250, 100, 5, kSmall, 18},  // 25 courier: the fastest on the board
    {700, 45, 5, kSmall, 9},    // 26 shield walker
    {600, 70, 5, kSmall, 19},   // 27 heavy flier
    {950, 35, 5, kSmall, 14},   // 28 siege engine
    {200, 95, 5, kSmall, 17},   // 29 shadow swarm
};

// Bosses 100..122: the road's twenty, then the three bosses of the small board.
constexpr KindRow kBosses[23] = {
    {5000, 15, 50, kBoss, 0},   {6000, 15, 50, kBoss, 1},   {7000, 15, 50, kBoss, 2},
    {8000, 15, 50, kBoss, 3},   {9000, 10, 50, kBoss, 4},   {10000, 10, 80, kBoss, 5},
    {11000, 10, 80, kBoss, 6},  {4000, 18, 80, kBoss, 7},   {5000, 19, 80, kBoss, 8},
    {5000, 19, 80, kBoss, 9},   {6000, 15, 50, kBoss, 10},  {7000, 15, 50, kBoss, 11},
    {8000, 15, 50, kBoss, 12},  {8000, 15, 50, kBoss, 13},  {10000, 10, 50, kBoss, 14},
    {11000, 10, 80, kBoss, 15}, {12000, 10, 80, kBoss, 16}, {5500, 19, 80, kBoss, 17},
    {6000, 20, 80, kBoss, 18},  {6000, 20, 80, kBoss, 19},
    {7000, 18, 80, kBoss, 16},   // 120 mother of the fliers
    {9000, 12, 80, kBoss, 3},    // 121 armoured hauler
    {12000, 10, 80, kBoss, 14},  // 122 the great siege engine
};

constexpr StoneRow kStones[8] = {
    {50, 800, 20, kSmall},  {51, 1200, 20, kSmall}, {52, 2000, 50, kSmall}, {53, 2500, 50, kSmall},
    {54, 4000, 50, kSmall}, {55, 5000, 80, kSmall}, {56, 5000, 80, kSmall}, {57, 5000, 80, kSmall},
};

}  // namespace

const KindRow* kindRow(int32_t kind) {
    if (kind >= 0 && kind < 30) return &kWalkers[kind];
    if (kind >= 100 && kind < 100 + 23) return &kBosses[kind - 100];
    return nullptr;
}

const StoneRow* stoneRow(int32_t kind) {
    if (kind >= kFirstStone && kind <= kLastStone) return &kStones[kind - kFirstStone];
    return nullptr;
}

bool hasLookSlot(int32_t kind) {
    return (kind >= 0 && kind < 30) || (kind >= 100 && kind < 130) || (kind >= kFirstStone && kind <= kLastStone);
}

float waveScale(int32_t wave) {
    struct Step {
        int32_t lastWave;
        float scale;
    };
    static constexpr Step kSteps[] = {{4, 1.0f},   {10, 1.03f}, {15, 1.05f}, {20, 1.1f}, {25, 1.2f},
                                      {30, 1.3f},  {35, 1.4f},  {40, 1.5f},  {45, 1.6f}};
    for (const Step& s : kSteps)
        if (wave <= s.lastWave) return s.scale;
    return 1.7f;  // 46..50, and any wave beyond
}

}  // namespace enemykinds
