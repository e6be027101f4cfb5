#pragma once
#include <cstdint>
#include <vector>

class WorldState;
class CCImage;
class CCSpriteImagePro;

// The look of an enemy kind: four vectors of three frames each, shared by every enemy of
// the look. Only the third vector is read (animation and drawing); all four hold the same
// pictures. Looks 0..29 take the world's enemyImages (a look without a row of pictures
// stays empty), looks 50..57 the stoneImages.
class EnemyAnimationSet {
public:
    static constexpr int kVectors = 4;
    static constexpr int kDrawn = 2;  // the vector that animation and drawing read
    static constexpr float kEnemyFrameSeconds = 0.1f;
    static constexpr float kStoneFrameSeconds = 0.5f;

    EnemyAnimationSet(WorldState* w, int32_t look);
    ~EnemyAnimationSet();
    EnemyAnimationSet(const EnemyAnimationSet&) = delete;
    EnemyAnimationSet& operator=(const EnemyAnimationSet&) = delete;

    // The drawn step of frame i, or null past the end (a look without frames).
    CCSpriteImagePro* drawnFrame(int32_t i) const;
    bool empty() const { return frames[kDrawn].empty(); }
    // Multiplies every frame's duration in all four vectors (fast mode: 0.5, then 2).
    void scaleDurations(float factor);

    WorldState* world = nullptr;
    int32_t look = 0;
    std::vector<CCSpriteImagePro*> frames[kVectors];
};

// The world's enemyKinds: looks 0..29 at ids 0..29 and again at 100..129, the stone looks
// 50..57 at 250..257. Ids already set are kept.
void buildEnemyKinds(WorldState& w);
// Deletes every look once (the boss ids share the objects of 0..29) and clears the ids.
void releaseEnemyKinds(WorldState& w);
