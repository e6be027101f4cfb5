/*
 * Animates one money pop-up: update ages it out after maxLife, steps through its frames and makes
 * it rise after 0.03 s, and draw shows the current frame.
 */
#include "game/effects/CCAddMoney.h"

#include <cstddef>

#include "graphics/GLRenderer.h"
#include "objects/CCSpriteImagePro.h"

void CCAddMoney::update(float dt) {
    animTimer += dt;
    life += dt;
    if (life > maxLife) {
        active = 0;
        life = 0.0f;
    }
    if (frameList && frameIndex >= 0 && static_cast<std::size_t>(frameIndex) < frameList->frames.size() &&
        frameList->frames[frameIndex]->duration < animTimer) {
        // The index wraps after 2, so only frames 0..2 show, which are the three frames each
        // pop-up model is built with.
        frameIndex = frameIndex >= 2 ? 0 : frameIndex + 1;
        animTimer = 0.0f;
    }
    // A short pause, then the picture rises.
    lifeTime += dt;
    if (lifeTime > 0.03f) y += speed * dt;
}

void CCAddMoney::draw() {
    if (!frameList || frameIndex < 0 || static_cast<std::size_t>(frameIndex) >= frameList->frames.size()) return;
    GLRenderer::instance()->drawImage(frameList->frames[frameIndex]->image, x, y, 0.0f, 1.0f, 1.0f);
}
