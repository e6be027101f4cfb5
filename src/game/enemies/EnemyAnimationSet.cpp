/*
 * Builds the frame lists of each enemy and stone look from the world's picture rows, and manages
 * how long they live. Each look holds four vectors of three frames, and drawnFrame reads only
 * vector kDrawn. buildEnemyKinds fills the world's enemyKinds table, with the boss ids pointing at
 * the walker looks. releaseEnemyKinds frees each of those objects once.
 */
#include "game/enemies/EnemyAnimationSet.h"

#include <iterator>

#include "game/state/WorldState.h"
#include "objects/CCSpriteImagePro.h"

namespace {

constexpr int kFramesPerVector = 3;
constexpr int kFirstStoneLook = 50;

// The twelve picture slots of a look, or null when the world has no row for it.
CCImage* const* slotsOf(const WorldState& w, int32_t look) {
    const auto enemyLooks = static_cast<int32_t>(std::size(w.enemyImages));
    const auto stoneLooks = static_cast<int32_t>(std::size(w.stoneImages));
    if (look >= 0 && look < enemyLooks) return w.enemyImages[look];
    // Stone looks start at 50, so look 53 reads stone row 3. Looks that fall between the two
    // ranges get null.
    if (look >= kFirstStoneLook && look < kFirstStoneLook + stoneLooks) return w.stoneImages[look - kFirstStoneLook];
    return nullptr;
}

}  // namespace

EnemyAnimationSet::EnemyAnimationSet(WorldState* w, int32_t look_) : world(w), look(look_) {
    for (auto& v : frames) v.reserve(10);
    CCImage* const* slots = w ? slotsOf(*w, look) : nullptr;
    if (!slots) return;  // a look without pictures stays empty
    // The board's new looks (20 and up) are only built once every picture of theirs exists;
    // until then their kinds borrow an older look.
    if (look >= 20 && look < kFirstStoneLook)
        for (int i = 0; i < kVectors * kFramesPerVector; ++i)
            if (!slots[i]) return;
    const float seconds = look >= kFirstStoneLook ? kStoneFrameSeconds : kEnemyFrameSeconds;
    for (int v = 0; v < kVectors; ++v)
        for (int i = 0; i < kFramesPerVector; ++i)
            frames[v].push_back(new CCSpriteImagePro(0, slots[v * kFramesPerVector + i], seconds));
}

EnemyAnimationSet::~EnemyAnimationSet() {
    for (auto& v : frames)
        for (CCSpriteImagePro* f : v) delete f;
}

CCSpriteImagePro* EnemyAnimationSet::drawnFrame(int32_t i) const {
    const auto& v = frames[kDrawn];
    if (i < 0 || static_cast<std::size_t>(i) >= v.size()) return nullptr;
    return v[static_cast<std::size_t>(i)];
}

void EnemyAnimationSet::scaleDurations(float factor) {
    for (auto& v : frames)
        for (CCSpriteImagePro* f : v) f->duration *= factor;
}

void buildEnemyKinds(WorldState& w) {
    for (int32_t k = 0; k < 30; ++k) {
        if (!w.enemyKinds[k]) w.enemyKinds[k] = new EnemyAnimationSet(&w, k);
        // Boss id 100+k is always pointed at the same object as k, so a boss shares its walker's
        // look.
        w.enemyKinds[100 + k] = w.enemyKinds[k];
    }
    for (int32_t k = 0; k < 8; ++k)
        if (!w.enemyKinds[250 + k]) w.enemyKinds[250 + k] = new EnemyAnimationSet(&w, kFirstStoneLook + k);
}

void releaseEnemyKinds(WorldState& w) {
    for (int32_t k = 0; k < 30; ++k) {
        // Only ids 0..29 are deleted, and their boss aliases are just cleared. This keeps each
        // shared look from being deleted twice.
        delete w.enemyKinds[k];
        w.enemyKinds[k] = w.enemyKinds[100 + k] = nullptr;
    }
    for (int32_t k = 250; k < 258; ++k) {
        delete w.enemyKinds[k];
        w.enemyKinds[k] = nullptr;
    }
}
