#pragma once
#include <cstdint>
#include <vector>

class CCImage;
class WorldState;

// One step of a frame animation: which frame to show and for how long.
class CCSpriteImagePro {
public:
    CCSpriteImagePro(int32_t variant_, CCImage* image_, float duration_)
        : variant(variant_), image(image_), duration(duration_) {}

    int32_t variant = 0;  // the level or variant the step belongs to
    CCImage* image = nullptr;
    float duration = 0.0f;  // seconds on screen
};

// Advances a two-picture animation: when running and the current step's duration is
// strictly less than the timer, the index moves on (index 1 goes back to 0) and the timer
// restarts. Returns whether the index changed.
bool stepAnimation(const std::vector<CCSpriteImagePro*>& frames, int32_t& index, float& timer, float dt,
                   bool running);

// Frame steps per level 0..4. The world builds one set per (tower type, level) and fills
// only that level's vector; an object indexes a set with its own level both times:
// sets[level]->frames[level][frameIndex].
class AnimFrameSet {
public:
    AnimFrameSet(WorldState* world_) : world(world_) {}
    ~AnimFrameSet();
    AnimFrameSet(const AnimFrameSet&) = delete;
    AnimFrameSet& operator=(const AnimFrameSet&) = delete;

    // Appends a step to a level's vector; the set owns it.
    void add(int32_t level, CCImage* image, float duration);
    CCSpriteImagePro* frame(int32_t level, int32_t index) const { return frames[level][index]; }

    WorldState* world = nullptr;
    std::vector<CCSpriteImagePro*> frames[5];
};

// One vector of frame steps: projectile pictures, rewards and money pop-ups.
class AnimFrameList {
public:
    AnimFrameList(WorldState* world_) : world(world_) {}
    ~AnimFrameList();
    AnimFrameList(const AnimFrameList&) = delete;
    AnimFrameList& operator=(const AnimFrameList&) = delete;

    void add(int32_t variant, CCImage* image, float duration);
    // Multiplies every step's duration (fast mode halves them and doubles them back).
    void scaleDurations(float factor);

    WorldState* world = nullptr;
    std::vector<CCSpriteImagePro*> frames;
};
