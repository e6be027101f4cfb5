#pragma once
#include <cstdint>

#include "objects/CCSprite.h"
#include "objects/CollisionCircle.h"

class AnimFrameList;

// Root of the reward family: it owns a collision circle of radius 25 kept at the reward's
// position (no game rule tests it).
class CCModel2DReward : public CCSprite {
public:
    CCModel2DReward();
    ~CCModel2DReward();
    CCModel2DReward(const CCModel2DReward&) = delete;
    CCModel2DReward& operator=(const CCModel2DReward&) = delete;

    virtual void update(float dt) { (void)dt; }
    virtual void updateCollisionCircle();
    virtual void drawCollisionCircle();
    virtual void afterDraw() {}

    CollisionCircle* collisionCircle = nullptr;
};

// A bonus left where an enemy died ("bi2" or "bi5"). It collects itself once it has been
// shown for more than a second: the money grows by 3 or 10, a pop-up of that amount shows
// at the same place and the reward sound is requested.
class CCReward final : public CCModel2DReward {
public:
    void update(float dt) override;
    void draw();

    // Money paid on collection, by type.
    static constexpr int32_t kPayout[2] = {3, 10};

    int32_t frameIndex = 0;
    int32_t rewardType = 0;  // 0 "bi2", 1 "bi5"
    float r = 255.0f, g = 255.0f, b = 255.0f, a = 1.0f;  // above 1 acts as 1
    AnimFrameList* frameList = nullptr;
    float animTimer = 0.0f;
    float collectTimer = 0.0f;  // seconds since spawn
};
