/*
 * Moves and draws one particle. setDirection turns the speed and a heading into a per-update
 * velocity. update applies the kind's rule and clears alive when the particle should end. draw
 * renders one of the world's explosion frames, tinted with the particle's colour.
 */
#include "game/effects/CCProExplosion_1.h"

#include <GL/gl.h>

#include <cmath>

#include "game/state/WorldState.h"
#include "graphics/CCImage.h"
#include "graphics/GLRenderer.h"
#include "objects/Random.h"

namespace {

// A random colour channel 0.00 .. 0.99.
float randomChannel() { return static_cast<float>(rng::rand() % 100) / 100.0f; }

}  // namespace

CCProExplosion_1::CCProExplosion_1(WorldState* w) {
    world = w;
    // Without a world every frame stays null, and draw then does nothing.
    if (w)
        for (int i = 0; i < kFrames; ++i) explosionFrames[i] = w->explosionImages[i];
}

void CCProExplosion_1::applyRotation() { glRotatef(heading, 0.0f, 0.0f, 1.0f); }

void CCProExplosion_1::setDirection(float degrees) {
    angle = degrees;
    // For example, 90 degrees at speed 2 gives vx of about 0 and vy of 2.
    const float radians = degrees * kDegToRad;
    vx = std::cos(radians) * speed;
    vy = std::sin(radians) * speed;
}

void CCProExplosion_1::update(float dt) {
    lifeTime += dt;
    // Spin climbs by 4 per update and returns to 0 only once it is past 360, so 364 becomes 0.
    if (spin > 360.0f)
        spin = 0.0f;
    else
        spin += 4.0f;

    // Each test is made even when an earlier one has already ended the particle.
    if (kind == 6) {
        // Speed falls 0.2 per update, so a fragment starting at 6.2 reaches about 0 after 31
        // updates; fading alpha from 1 by 0.03 takes about 34.
        if (speed > 0.0f)
            speed -= 0.2f;
        else
            alive = 0;
        setDirection(heading);
        posX += vx;
        posY += vy;
        if (a > 0.0f)
            a -= 0.03f;
        else
            alive = 0;
        if (lifeTime > maxAge) alive = 0;
    } else if (kind == 11) {
        posX += vx;
        posY += vy;
        if (scaleX < 0.5f) {
            scaleX += 0.05f;
            scaleY += 0.05f;
        }
        if (a > 0.0f)
            a -= 0.03f;
        else
            alive = 0;
    } else if (kind == 103) {
        // Shrinking by 0.01 per update from the spawn scale of 0.6 ends a flame after about 60
        // updates.
        if (scaleX > 0.0f) {
            scaleX -= 0.01f;
            scaleY -= 0.01f;
            r = randomChannel();
            g = randomChannel();
            b = randomChannel();
        } else {
            alive = 0;
        }
    } else if (kind >= 500 && kind <= 511) {
        if (lifeTime > maxAge) {
            alive = 0;
            lifeTime = 0.0f;
        }
        if (scaleX > 0.0f) scaleX -= 0.01f;
    }
}

void CCProExplosion_1::draw() {
    if (frameIndex < 0 || frameIndex >= kFrames) return;
    CCImage* frame = explosionFrames[frameIndex];
    if (!frame) return;
    // The tint stays on the shared frame until the next particle sets it.
    frame->setColor(r, g, b, a);
    // Spin is offset by 90 degrees before conversion, so a spin of 90 draws unrotated.
    GLRenderer::instance()->drawImage(frame, posX, posY, (spin - 90.0f) * kDegToRad, scaleX, scaleY);
}
