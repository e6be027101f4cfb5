/*
 * Implements the root projectile's shared behaviour: an owned hit circle, the default draw of the
 * current frame, the heading and homing steps, the frame lookup, and the two helpers the bolt
 * builders use. Homing goes through the free homeStep, which the laser root also calls, so shots,
 * bolts and beams turn and snap the same way.
 */
#include "game/projectiles/CCModel2DBullet.h"

#include <cmath>

#include "graphics/GLRenderer.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/CollisionCircle.h"

CCModel2DBullet::CCModel2DBullet(WorldState* w) : hitCircle(new CollisionCircle()) {
    world = w;
    // A new projectile starts 10 px past topEdge with active 0, and keeps that until its list
    // fires it.
    y = topEdge + 10.0f;
    active = 0;
}

CCModel2DBullet::~CCModel2DBullet() { delete hitCircle; }

void CCModel2DBullet::draw() {
    drawCollisionCircle();
    GLRenderer::instance()->drawImage(currentImage(), x, y, drawRotation(), 1.0f, 1.0f);
}

void CCModel2DBullet::updateCollisionCircle() { hitCircle->setCentre(x, y); }

void CCModel2DBullet::drawCollisionCircle() {
    updateCollisionCircle();
    hitCircle->draw();
}

void CCModel2DBullet::setHeading(float degrees) {
    angle = degrees;
    vx = std::cos(angle * kDegToRad) * speed;
    vy = std::sin(angle * kDegToRad) * speed;
}

bool homeStep(CCSprite& s, float speedFactor, float tx, float ty, float& distance) {
    float d = std::atan2(ty - s.y, tx - s.x);
    // atan2 returns -pi..pi, and adding 2 pi maps it to 0..2 pi, so the heading is stored as
    // 0..360 degrees; e.g. dx 0 and dy -10 give -pi/2, stored as 270.
    if (d < 0.0f) d += 6.2831855f;
    s.angle = d / 3.1415927f * 180.0f;
    s.vx = std::cos(s.angle * CCSprite::kDegToRad) * s.speed * speedFactor;
    s.vy = std::sin(s.angle * CCSprite::kDegToRad) * s.speed * speedFactor;
    const float dx = tx - s.x;
    const float dy = ty - s.y;
    distance = std::sqrt(dx * dx + dy * dy);
    // With speed 10, factor 2 and the target 15 px away along +x, vx is 20 > 15, so the sprite
    // lands on the target.
    if (s.vx > distance || s.vy > distance) {
        s.x = tx;
        s.y = ty;
        s.vx = 0.0f;
        s.vy = 0.0f;
        return true;
    }
    return false;
}

bool CCModel2DBullet::homeOn(float tx, float ty) { return homeStep(*this, speedFactor, tx, ty, distanceToTarget); }

CCImage* CCModel2DBullet::currentImage() const {
    // A missing set, or an index left outside the frames, gives nullptr rather than a read past
    // the end.
    if (!frameSet || frameIndex < 0 || static_cast<std::size_t>(frameIndex) >= frameSet->frames.size())
        return nullptr;
    return frameSet->frames[static_cast<std::size_t>(frameIndex)]->image;
}

float CCModel2DBullet::boltLength() const { return target ? distanceToTarget : -1.0f; }

void CCModel2DBullet::closeStrip(BulletQuad* quads, int32_t n, float left, float right, float d) {
    // n must be at least 1, because the closing quad's near corners come from quad n - 1.
    quads[n].continueFrom(quads[n - 1]);
    quads[n].px[2] = left;
    quads[n].py[2] = -d;
    quads[n].px[3] = right;
    quads[n].py[3] = -d;
}
