#pragma once
#include <cstdint>

#include "objects/CCSprite.h"

class AnimFrameList;

// Root of the money pop-up family. Pop-ups have no collision circle.
class CCModel2DAddMoney : public CCSprite {
public:
    virtual void update(float dt) { (void)dt; }
    virtual void updateCollisionCircle() {}
    virtual void drawCollisionCircle() { updateCollisionCircle(); }
    virtual void afterDraw() {}
};

// The picture of an amount earned ("pic_add_3" .. "pic_add_80"): it waits 0.03 s, rises at
// `speed` pixels per second and is gone after 0.7 s.
class CCAddMoney final : public CCModel2DAddMoney {
public:
    void update(float dt) override;
    void draw();

    int32_t frameIndex = 0;
    int32_t amountType = 0;  // 0..5: 3, 5, 10, 20, 50, 80
    AnimFrameList* frameList = nullptr;
    float life = 0.0f;
    float maxLife = 0.7f;
    float animTimer = 0.0f;
};
