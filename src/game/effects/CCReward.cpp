/*
 * A reward keeps its own time. update advances an animation timer and a collection timer; once the
 * collection timer passes a second, it pays into the world and switches the reward off. It also
 * steps a three-frame animation. draw shows the current frame at 0.8 scale after drawing the
 * recentred collision circle.
 */
#include "game/effects/CCReward.h"

#include <cstddef>

#include "game/effects/CCAddMoneyList.h"
#include "game/state/WorldState.h"
#include "graphics/CCImage.h"
#include "graphics/GLRenderer.h"
#include "objects/CCSpriteImagePro.h"

CCModel2DReward::CCModel2DReward() : collisionCircle(new CollisionCircle()) { collisionCircle->setRadius(25.0f); }

CCModel2DReward::~CCModel2DReward() { delete collisionCircle; }

void CCModel2DReward::updateCollisionCircle() { collisionCircle->setCentre(x, y); }

void CCModel2DReward::drawCollisionCircle() {
    updateCollisionCircle();
    collisionCircle->draw();
}

void CCReward::update(float dt) {
    animTimer += dt;
    collectTimer += dt;
    if (collectTimer > 1.0f) {
        // Without a world, or with a type outside 0..1, the reward still switches off but pays
        // nothing.
        if (world && rewardType >= 0 && rewardType <= 1) {
            const int32_t amount = kPayout[rewardType];
            world->rewardSound = 1;
            world->earn(static_cast<float>(amount));
            if (world->moneyPopupList) world->moneyPopupList->spawn(amount, x, y);
        }
        active = 0;
    }
    if (frameList && frameIndex >= 0 && static_cast<std::size_t>(frameIndex) < frameList->frames.size() &&
        frameList->frames[frameIndex]->duration < animTimer) {
        // Frames cycle 0, 1, 2, 0, moving on each time the shown frame's duration is exceeded.
        frameIndex = frameIndex >= 2 ? 0 : frameIndex + 1;
        animTimer = 0.0f;
    }
}

void CCReward::draw() {
    drawCollisionCircle();
    if (!frameList || frameIndex < 0 || static_cast<std::size_t>(frameIndex) >= frameList->frames.size()) return;
    CCImage* frame = frameList->frames[frameIndex]->image;
    if (!frame) return;
    frame->setColor(r, g, b, a);
    GLRenderer::instance()->drawImage(frame, x, y, 0.0f, 0.8f, 0.8f);
}
