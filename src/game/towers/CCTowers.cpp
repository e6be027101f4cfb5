// The firing cycles of the four tower designs and the drawing of the Fire rings.
#include "game/towers/CCTowers.h"

#include <GL/gl.h>

#include <cmath>

#include "game/state/WorldState.h"
#include "game/towers/TowerClassTable.h"
#include "graphics/GLRenderer.h"
#include "objects/CollisionCircle.h"

namespace {

// Indices into the world's flash images: kWhite2 tints the first Fire ring, and kWhite4 and
// kWhite5 tint the second's alternating bands.
constexpr int kWhite2 = 19, kWhite4 = 21, kWhite5 = 22;  // world flash frames

// Turns the GL matrix about z by angle - 90, the same offset draw uses; each design's
// applyRotation calls it.
void rotateTurret(float angle) { glRotatef(angle - 90.0f, 0.0f, 0.0f, 1.0f); }

}  // namespace

// ---- Single aimed shots ----

void CCShotTower::update(float dt) {
    const TowerClassInfo& info = towerClassInfo(type);
    lifeTime += dt;
    animTimer += dt;
    // Classes whose row sets trackingTimer count fireTimer only after the target checks below, so
    // their interval runs only while a valid target is held; the other classes count on every
    // update.
    if (!info.trackingTimer) fireTimer += dt;

    // With no target the idle picture shows at once; with a target, the firing picture stays up
    // for firingPictureSeconds and then animTimer restarts.
    if (!target) {
        frameIndex = 0;
    } else if (frameIndex == 1 && firingPictureSeconds() < animTimer) {
        frameIndex = 0;
        animTimer = 0.0f;
    }
    if (!target || !isValidTarget(target)) return;

    float tx = 0.0f, ty = 0.0f;
    targetPosition(tx, ty);
    aimAt(tx, ty);
    if (info.trackingTimer) fireTimer += dt;  // Missile B counts only while it tracks

    // Both the interval and aimAt's snap onto the target are needed. Example: with interval 0.5 s
    // and dt 0.2 s, fireTimer passes 0.5 on the third update, but a turret that is still turning
    // waits.
    if (fireInterval < fireTimer && aimed == 1) {
        frameIndex = 1;
        requestFireSound();
        // The projectile list receives the tower level plus the class row's shotLevelAdd.
        const int32_t shotLevel = level + info.shotLevelAdd;
        // Four-corner classes fire from four points 12 px off the centre diagonally; each call can
        // fail on its own when its pool is empty, and the timer resets either way.
        if (info.fourCorners) {
            fire(shotLevel, x - 12.0f, y + 12.0f, 0);
            fire(shotLevel, x + 12.0f, y + 12.0f, 0);
            fire(shotLevel, x - 12.0f, y - 12.0f, 0);
            fire(shotLevel, x + 12.0f, y - 12.0f, 0);
        } else {
            fire(shotLevel, x, y, 0);
        }
        fireTimer = 0.0f;
        animTimer = 0.0f;
    }
}

void CCShotTower::applyRotation() { rotateTurret(angle); }

// ---- Bolts ----

void CCBoltTower::update(float dt) {
    // The range circle follows the tower here on every update; the shot design does not move it in
    // update.
    updateCollisionCircle();
    lifeTime += dt;
    fireTimer += dt;
    if (!target || !isValidTarget(target)) return;
    float tx = 0.0f, ty = 0.0f;
    targetPosition(tx, ty);
    aimAt(tx, ty);
    if (fireInterval < fireTimer) {  // a bolt needs no aiming
        // side flips before each attempt: from the starting 1 the first bolt goes with -1 and the
        // next with 1.
        side = -side;
        requestFireSound();
        // held by its bolt only when one went out: with the pool full it aims on
        if (fire(level, x, y, side)) bolting = 1;
        fireTimer = 0.0f;
        frameIndex = 1;
    }
}

void CCBoltTower::applyRotation() { rotateTurret(angle); }

// ---- Beams ----

void CCBeamTower::update(float dt) {
    updateCollisionCircle();
    lifeTime += dt;
    fireTimer += dt;
    if (!target || !isValidTarget(target)) return;
    float tx = 0.0f, ty = 0.0f;
    targetPosition(tx, ty);
    aimAt(tx, ty);
    // Unlike a bolt, a beam waits for aimed == 1 as well as the interval.
    if (fireInterval < fireTimer && aimed == 1) {
        frameIndex = 1;
        requestFireSound();
        // held by its beam only when one went out: with the pool full it aims on
        if (fire(level, x, y, 0)) beaming = 1;
        fireTimer = 0.0f;
    }
}

void CCBeamTower::applyRotation() { rotateTurret(angle); }

// ---- Fire rings ----

void CCFireTower::update(float dt) {
    // Class 8 is the second Fire set; only it reads the B phase durations and fades ringAlpha.
    const bool secondSet = type == 8;
    updateCollisionCircle();
    lifeTime += dt;
    fireTimer += dt;
    // A burning ring keeps the firing picture up on every update until phase 3 sets it back.
    if (ringActive == 1 && frameIndex == 0) frameIndex = 1;

    if (target && isValidTarget(target)) {
        float tx = 0.0f, ty = 0.0f;
        targetPosition(tx, ty);
        aimAt(tx, ty);
        // A new ring restarts at phase 0 and radius 0 even while one is burning, so an interval
        // shorter than the three phases cuts the previous ring short.
        if (fireInterval < fireTimer) {  // a ring needs no aiming
            requestFireSound();
            ringActive = 1;
            ringPhase = 0;
            ringDirection = 1;
            ringRadius = 0.0f;
            phaseTimer = 0.0f;
            fireTimer = 0.0f;
        }
    }

    // The ring advances even after the target is gone.
    if (ringActive != 1 || !world) return;
    const float* phases = secondSet ? world->towerStats.ringPhaseB : world->towerStats.ringPhaseA;
    phaseTimer += dt;
    // phaseTimer restarts at each change, so with non-negative durations at most one phase change
    // happens per update. Example: growing for 0.25 s with dt 0.1 ends on the third update,
    // counting the firing one (0.3 > 0.25).
    if (phases[0] < phaseTimer && ringPhase == 0) {
        ringPhase = 1;
        phaseTimer = 0.0f;
    }
    if (phases[1] < phaseTimer && ringPhase == 1) {
        ringPhase = 2;
        // The shrink phase flips ringDirection, so the first set's drawn radius starts to fall.
        ringDirection = -1;
        phaseTimer = 0.0f;
    }
    if (phases[2] < phaseTimer && ringPhase == 2) {
        ringPhase = 3;
        phaseTimer = 0.0f;
        // Phase 3 ends the ring and the firing picture, and drawRing then draws nothing.
        ringActive = 0;
        frameIndex = 0;
    }
    // The second set fades its band: +0.01 per update while growing until it passes 0.3, raised to
    // 0.4 while holding, and lowered 0.01 per update while shrinking.
    if (secondSet) {
        if (ringPhase == 0) {
            if (ringAlpha <= 0.3f) ringAlpha += 0.01f;
        } else if (ringPhase == 1) {
            if (ringAlpha <= 0.3f) ringAlpha = 0.4f;
        } else if (ringPhase == 2) {
            if (ringAlpha != 0.0f) ringAlpha -= 0.01f;
        }
    }
}

void CCFireTower::applyRotation() { rotateTurret(angle); }

void CCFireTower::drawRing() {
    // Dispatches on the class number because the ring quads live in the two concrete Fire classes;
    // any other type draws nothing.
    if (ringActive != 1) return;
    if (type == 2)
        static_cast<CCTower_2*>(this)->drawWedgeRing();
    else if (type == 8)
        static_cast<CCTower_8*>(this)->drawBandRing();
}

namespace {

// Places corner i on the circle of the given radius around (cx, cy) at the given angle in degrees.
void setCorner(TowerQuad& q, int i, float cx, float cy, float radius, float degrees) {
    const float rad = degrees * CCSprite::kDegToRad;
    q.px[i] = cx + std::cos(rad) * radius;
    q.py[i] = cy + std::sin(rad) * radius;
}

// Draws with blend mode 2 and unfiltered textures, skipping quads with no image, then sets blend
// mode 1, filtering and lighting 0 for the draws that follow.
void drawQuads(const TowerQuad* quads, int count, CCImage* const* frames) {
    GLRenderer* r = GLRenderer::instance();
    r->setBlendMode(2);
    r->setTextureFilter(false);
    for (int i = 0; i < count; ++i) {
        const TowerQuad& q = quads[i];
        if (frames[i])
            r->drawImageQuad(frames[i], q.px[0], q.py[0], q.px[1], q.py[1], q.px[2], q.py[2], q.px[3], q.py[3]);
    }
    r->setLighting(0);
    r->setBlendMode(1);
    r->setTextureFilter(true);
}

}  // namespace

void CCTower_2::drawWedgeRing() {
    // Each of the 36 quads is a 10-degree wedge, with corners 0 and 1 both at the centre and
    // corners 2 and 3 on the circle of ringRadius + 20; i = 9 spans 90 to 100 degrees.
    for (int i = 0; i < 36; ++i) {
        const float a = 10.0f * static_cast<float>(i);
        TowerQuad& q = ringQuads[i];
        q.px[0] = q.px[1] = x;
        q.py[0] = q.py[1] = y;
        setCorner(q, 2, x, y, ringRadius + 20.0f, a);
        setCorner(q, 3, x, y, ringRadius + 20.0f, a + 10.0f);
    }
    // The radius moves 3 px per draw, not per update; it stops before passing the range or
    // reaching 0, and it stays put while holding. Example: with range 100, radius 96 grows to 99,
    // and then 102 is not below 100, so it stops.
    if (ringPhase != 1) {
        if (ringDirection == 1 && ringRadius + 3.0f < rangeCircle->radius)
            ringRadius += 3.0f;
        else if (ringDirection == -1 && ringRadius - 3.0f > 0.0f)
            ringRadius -= 3.0f;
    }
    // Every wedge uses the one white flash image at 40% opacity; without a world every frame is
    // null and nothing is drawn.
    CCImage* white = world ? world->flashImages[kWhite2] : nullptr;
    if (white) white->setColor(1.0f, 1.0f, 1.0f, 0.4f);
    CCImage* frames[36];
    for (CCImage*& f : frames) f = white;
    drawQuads(ringQuads, 36, frames);
}

void CCTower_8::drawBandRing() {
    // The band reaches the level's range from the table, not from the range circle; without a
    // world or a valid level the outer radius is 0.
    const float outer = (world && level >= 0 && level < 5) ? world->towerStats.range[8][level] : 0.0f;
    // The 72 quads start 5 degrees apart but each spans 10, so neighbours overlap by half; each
    // start angle wraps below 360.
    for (int i = 0; i < 72; ++i) {
        float a = ringAngle + 5.0f * static_cast<float>(i);
        if (a >= 360.0f) a -= 360.0f;
        TowerQuad& q = ringQuads[i];
        setCorner(q, 0, x, y, outer, a);
        setCorner(q, 1, x, y, outer, a + 10.0f);
        setCorner(q, 2, x, y, 20.0f, a);
        setCorner(q, 3, x, y, 20.0f, a + 10.0f);
    }
    // The band turns 0.5 degrees per draw, wrapping at 360.
    ringAngle += 0.5f;
    if (ringAngle >= 360.0f) ringAngle -= 360.0f;
    CCImage* white4 = world ? world->flashImages[kWhite4] : nullptr;
    CCImage* white5 = world ? world->flashImages[kWhite5] : nullptr;
    for (CCImage* f : {white4, white5})
        if (f) f->setColor(ringColor[0], ringColor[1], ringColor[2], ringAlpha);
    CCImage* frames[72];
    // Every fifth quad (i = 4, 9, 14, ...) uses kWhite4, and the rest use kWhite5.
    for (int i = 0; i < 72; ++i) frames[i] = (i + 1) % 5 == 0 ? white4 : white5;
    drawQuads(ringQuads, 72, frames);
}
