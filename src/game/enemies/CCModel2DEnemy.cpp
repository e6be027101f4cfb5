/*
 * Moves and draws one enemy. moveToward turns it toward a waypoint and computes one step, scaled
 * by any slow, which the caller applies. drawBody draws the current frame of its look, and
 * drawOverlay draws the health bar and slow marker. Drawing the body also re-centres the owned
 * collision circle on (x, y).
 */
#include "game/enemies/CCModel2DEnemy.h"

#include <algorithm>
#include <cmath>

#include "game/enemies/EnemyAnimationSet.h"
#include "game/enemies/EnemyKinds.h"
#include "game/state/WorldState.h"
#include "graphics/CCImage.h"
#include "graphics/GLRenderer.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/CollisionCircle.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
using enemykinds::kSlowSeconds;

// How each kind range is drawn: rotation from the heading or the stone's spin, and scale.
struct BodyStyle {
    bool spins;
    float scale;
};
// Ranges are tested from the top down: kind 250 spins at scale 0.5, kind 120 follows its heading
// at 0.6, and kind 7 at 0.4.
BodyStyle bodyStyle(int32_t kind) {
    if (kind >= 200) return {true, 0.5f};
    if (kind >= 100) return {false, 0.6f};
    return {false, 0.4f};
}

}  // namespace

CCModel2DEnemy::CCModel2DEnemy(WorldState* w) {
    world = w;
    collisionCircle = new CollisionCircle();
    collisionCircle->setRadius(18.0f);
}

CCModel2DEnemy::~CCModel2DEnemy() { delete collisionCircle; }

void CCModel2DEnemy::update(float dt) { (void)dt; }

void CCModel2DEnemy::updateCollisionCircle() { collisionCircle->setCentre(x, y); }

void CCModel2DEnemy::drawCollisionCircle() {
    updateCollisionCircle();
    collisionCircle->draw();
}

int32_t CCModel2DEnemy::moveToward(float tx, float ty, float dt) {
    float h = std::atan2(ty - y, tx - x);
    // atan2 returns -pi..pi, and adding 2 pi keeps angle in 0..360: a target straight below (dx 0,
    // dy -10) gives -pi/2, then 3pi/2, so angle is 270.
    if (h < 0.0f) h += kTwoPi;
    angle = h / kPi * 180.0f;

    const float r = angle * kDegToRad;
    float factor = 1.0f;
    if (slowLevel != 0) {
        // The timer grows before the factor is read, so the step that carries it past kSlowSeconds
        // is still slowed. The next call clears the slow and moves at full speed.
        if (slowTimer < kSlowSeconds) {
            slowTimer += dt;
            // Levels outside 1..5 (never set by a shot) slow as the nearest level does.
            const int32_t level = std::clamp(slowLevel, 1, 5);
            factor = world ? world->towerStats.slowFactor[level - 1] : 1.0f;
        } else {
            slowLevel = 0;
            slowTimer = 0.0f;
        }
    }
    vx = std::cos(r) * speed * speedFactor * dt * factor;
    vy = std::sin(r) * speed * speedFactor * dt * factor;

    const float dx = tx - x;
    const float dy = ty - y;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float s = std::sqrt(vx * vx + vy * vy);
    // With speed 45, speedFactor 1, dt 0.1 and no slow, the step is 4.5 px, so a target 3 px away
    // counts as reached and the enemy snaps onto it.
    if (s > d) {
        x = tx;
        y = ty;
        vx = vy = 0.0f;
        return 1;
    }
    return 0;
}

CCImage* CCModel2DEnemy::currentImage() const {
    const CCSpriteImagePro* f = animationSet ? animationSet->drawnFrame(frame) : nullptr;
    return f ? f->image : nullptr;
}

void CCModel2DEnemy::drawBody() {
    drawCollisionCircle();
    CCImage* image = currentImage();
    if (!image) return;  // a look without pictures draws nothing
    image->setColor(tint[0], tint[1], tint[2], tint[3]);
    const BodyStyle style = bodyStyle(kind);
    const float rotation = style.spins ? spin : drawRotation();
    GLRenderer::instance()->drawImage(image, x, y, rotation, style.scale, style.scale);
}

void CCModel2DEnemy::drawOverlay() {
    if (!world) return;
    GLRenderer* renderer = GLRenderer::instance();
    // The maxHp > 0 test guards the division below. The front bar is scaled to hp / maxHp across,
    // so 25 of 100 hp draws it at 0.25.
    if (hp != maxHp && healthBarVisible == 1 && maxHp > 0.0f) {
        // Bosses carry the bar higher; stones have a bar of their own.
        const bool stone = kind >= 250;
        const bool boss = kind >= 100 && kind < 200;
        CCImage* back = world->healthBarImages[stone ? 2 : 0];
        CCImage* front = world->healthBarImages[stone ? 3 : 1];
        const float dy = boss ? 35.0f : 25.0f;
        renderer->drawImage(back, x - 15.0f, y + dy, 0.0f, 1.0f, 1.0f);
        renderer->drawImage(front, x - 15.0f, y + dy, 0.0f, hp / maxHp, 1.0f);
    }
    if (slowLevel != 0)
        renderer->drawImage(world->slowImages[std::clamp(overlayFrame, 0, 2)], x, y, 0.0f, 0.9f, 0.9f);
}
