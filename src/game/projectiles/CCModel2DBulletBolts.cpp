// The electric bolts of the root projectile: building the strips and drawing them.
#include <algorithm>

#include "game/projectiles/CCModel2DBullet.h"
#include "game/state/WorldState.h"
#include "graphics/GLRenderer.h"
#include "objects/Random.h"

namespace {

// Indices into the world's flash frames and explosion frames.
constexpr int kWhite4_1 = 1, kWhite4_3 = 3, kWhite10a_1 = 7, kWhite10a_3 = 9;
constexpr int kExplosion7 = 6;

// Each quad is one four-corner image of the same frame, drawn in strip order.
void drawQuads(GLRenderer& r, CCImage* frame, const BulletQuad* quads, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const BulletQuad& q = quads[i];
        r.drawImageQuad(frame, q.px[0], q.py[0], q.px[1], q.py[1], q.px[2], q.py[2], q.px[3], q.py[3]);
    }
}

// Without a world both lookups hand the renderer nullptr.
CCImage* flash(const WorldState* w, int i) { return w ? w->flashImages[i] : nullptr; }
CCImage* flame(const WorldState* w) { return w ? w->explosionImages[kExplosion7] : nullptr; }

// Moves the far corners of quads[n] to its near corners shifted by (dx, dy).
void stepFar(BulletQuad& q, float dx, float dy) {
    q.px[2] = q.px[0] + dx;
    q.py[2] = q.py[0] + dy;
    q.px[3] = q.px[1] + dx;
    q.py[3] = q.py[1] + dy;
}

}  // namespace

void CCModel2DBullet::buildBolt() {
    boltQuadCount = 0;
    const float d = boltLength();
    if (d < 0.0f) return;
    // Two draws give the first quad's sideways jitter j in -4..4, with the sign from parity and
    // the size 0..4; e.g. draws 7 and 13 give j = 3, so the first far corners sit at (0, -5) and
    // (6, -5).
    const int32_t sign = (rng::rand() % 2 == 1) ? 1 : -1;
    const float j = static_cast<float>(sign * (rng::rand() % 5));
    boltCore[0].set(-2.0f, 0.0f, 2.0f, 0.0f, j - 3.0f, -5.0f, j + 3.0f, -5.0f);
    int32_t n = 1;
    // Each step leans back toward the axis by up to 9 px; room is kept for the closing quad.
    for (float covered = 5.0f; d > covered + 10.0f && n < kBoltQuads - 1; covered += 5.0f, ++n) {
        const BulletQuad& prev = boltCore[n - 1];
        // k is 0..9 and takes one draw every step; the far-left corner + 3 is the strip's centre,
        // so a centre right of the axis turns k negative.
        int32_t k = rng::rand() % 10;
        if (prev.px[2] + 3.0f > 0.0f) k = -k;
        boltCore[n].continueFrom(prev);
        stepFar(boltCore[n], static_cast<float>(k), -5.0f);
    }
    // For d = 40 the loop builds quads 1..5 (covered 5..25), stops at covered 30 with n = 6, and
    // quad 6 closes to y = -40, giving 7 quads.
    closeStrip(boltCore, n, -2.0f, 2.0f, d);
    boltQuadCount = n + 1;
    strips::widen(boltCore, boltGlow1, boltQuadCount, 4.0f, 0.0f, 4.0f);
    // The second glow widens the first glow, not the core, so the two widenings add up.
    strips::widen(boltGlow1, boltGlow2, boltQuadCount, 4.0f, 0.0f, 4.0f);
    for (BulletQuad* strip : {boltCore, boltGlow1, boltGlow2}) strips::place(strip, boltQuadCount, angle, x, y);
}

void CCModel2DBullet::buildBeam() {
    // Without a target d is 0 and the build still runs, so every beam takes the same eight draws
    // and the script stays in step.
    const float d = std::max(boltLength(), 0.0f);
    rng::rand();
    rng::rand();
    beamCore[0].set(-3.0f, 0.0f, 3.0f, 0.0f, -3.0f, -10.0f, 3.0f, -10.0f);
    // Targets closer than 8 px would leave nothing to divide by: the segments then grow by 1.
    const int32_t divisor = std::max(static_cast<int32_t>(d / 8.0f), 1);
    float s = 0.0f;
    for (int32_t i = 1; i <= 3; ++i) {
        // Each middle segment ends a cumulative 1..divisor further out; e.g. d = 40 gives divisor
        // 5, and draws 2, 9, 4 add 3, 5, 5, so quads 1..3 end at y = -13, -21, -34 before quad 4
        // closes at -40.
        s += static_cast<float>(rng::rand() % divisor + 1);
        beamCore[i].continueFrom(beamCore[i - 1]);
        stepFar(beamCore[i], 0.0f, -s);
        rng::rand();
    }
    closeStrip(beamCore, 4, -3.0f, 3.0f, d);
    strips::widen(beamCore, beamGlow1, kBeamQuads, 10.0f, 10.0f, 10.0f);
    // Both glows widen the core directly, unlike the bolts' stacked glows.
    strips::widen(beamCore, beamGlow2, kBeamQuads, 20.0f, 20.0f, 20.0f);
    for (BulletQuad* strip : {beamCore, beamGlow1, beamGlow2}) strips::place(strip, kBeamQuads, angle, x, y);
}

void CCModel2DBullet::buildSparkBolt() {
    boltQuadCount = 0;
    const float d = boltLength();
    if (d < 0.0f) return;
    // sign persists across steps and flips only when the centre (far-left corner + 5) passes +6 or
    // -6, so the bolt drifts one way until it reaches a limit.
    int32_t sign = (rng::rand() % 2 == 1) ? 1 : -1;
    const float j = static_cast<float>(sign * (rng::rand() % 3));
    boltCore[0].set(-2.0f, 0.0f, 2.0f, 0.0f, j - 5.0f, -2.0f, j + 5.0f, -2.0f);
    int32_t n = 1;
    // The bolt wanders sideways between two limits; the last 16 px run straight.
    for (float covered = 2.0f; d > covered + 4.0f && n < kBoltQuads - 1; covered += 2.0f, ++n) {
        const BulletQuad& prev = boltCore[n - 1];
        if (prev.px[2] + 5.0f > 6.0f) sign = -1;
        if (prev.px[2] + 5.0f < -6.0f) sign = 1;
        int32_t k = 0;
        // Near the target k stays 0, but a number is still drawn, so each step takes exactly one
        // draw whatever d is.
        if (d > covered + 16.0f)
            k = rng::rand() % 3;
        else
            rng::rand();
        boltCore[n].continueFrom(prev);
        stepFar(boltCore[n], static_cast<float>(sign * k), -2.0f);
    }
    closeStrip(boltCore, n, -5.0f, 5.0f, d);
    boltQuadCount = n + 1;
    strips::widen(boltCore, boltGlow1, boltQuadCount, 10.0f, 10.0f, 5.0f);
    strips::widen(boltGlow1, boltGlow2, boltQuadCount, 10.0f, 10.0f, 5.0f);
    for (BulletQuad* strip : {boltCore, boltGlow1, boltGlow2}) strips::place(strip, boltQuadCount, angle, x, y);
}

void CCModel2DBullet::drawBeam() {
    GLRenderer& r = *GLRenderer::instance();
    // The outer glow goes first so the core lies on top; the blend mode and filter are set back to
    // 1 and on before returning.
    r.setBlendMode(0);
    r.setTextureFilter(false);
    r.setLighting(0);
    drawQuads(r, flash(world, kWhite10a_3), beamGlow2, kBeamQuads);
    drawQuads(r, flash(world, kWhite10a_1), beamCore, kBeamQuads);
    r.setBlendMode(1);
    r.setTextureFilter(true);
}

void CCModel2DBullet::drawBolt() {
    GLRenderer& r = *GLRenderer::instance();
    r.setBlendMode(0);
    r.setLighting(0);
    drawQuads(r, flash(world, kWhite10a_3), boltGlow2, boltQuadCount);
    drawQuads(r, flash(world, kWhite10a_1), boltCore, boltQuadCount);
    r.setLighting(1);
    // The flame is drawn at the projectile's own position at half scale, with lighting 1 for this
    // image only.
    r.drawImage(flame(world), x, y, 0.0f, 0.5f, 0.5f);
    r.setLighting(0);
    r.setBlendMode(1);
}

void CCModel2DBullet::drawSparkBolt() {
    GLRenderer& r = *GLRenderer::instance();
    r.setBlendMode(0);
    r.setTextureFilter(false);
    r.setLighting(0);
    drawQuads(r, flash(world, kWhite4_3), boltGlow2, boltQuadCount);
    drawQuads(r, flash(world, kWhite4_1), boltCore, boltQuadCount);
    r.setLighting(1);
    r.drawImage(flame(world), x, y, 0.0f, 0.5f, 0.5f);
    r.setLighting(0);
    r.setBlendMode(1);
    r.setTextureFilter(true);
}
