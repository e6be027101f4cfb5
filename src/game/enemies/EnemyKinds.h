#pragma once
#include <cstdint>

// Numbers of every enemy kind and stone kind.
namespace enemykinds {

// A walking kind: hit points before the wave scale, speed in pixels per second, reward in
// money, collision radius, and the look to borrow while the kind's own look has no frames.
struct KindRow {
    float baseHp;
    float speed;
    float reward;
    float radius;
    int32_t fallbackLook;
};

// A stone: the look it is drawn with, default hit points, reward, radius.
struct StoneRow {
    int32_t look;
    float defaultHp;
    float reward;
    float radius;
};

constexpr float kStoneSpeed = 20.0f;
// How long a slowed enemy keeps its slow.
constexpr float kSlowSeconds = 6.0f;
constexpr int32_t kFirstStone = 250;
constexpr int32_t kLastStone = 257;

// The row of a walking kind (0..29, 100..122), or null for a kind without one.
const KindRow* kindRow(int32_t kind);
// The row of a stone kind (250..257), or null.
const StoneRow* stoneRow(int32_t kind);
// Whether enemyKinds[kind] is one of the world's slots that hold a look (0..29, 100..129,
// 250..257); every other id must not be read.
bool hasLookSlot(int32_t kind);
// The factor on base hit points by the wave at spawn time: 1.0 for waves 1..4 up to 1.7 for
// waves 46..50 (and beyond).
float waveScale(int32_t wave);

}  // namespace enemykinds
