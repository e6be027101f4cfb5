/*
 * Implements the flying shots of the six shot families and their lists. A list builds its whole
 * pool once, with each shot bound to the family's frame set and hit radius. fire takes a pooled
 * shot, aims and powers it, and marks it active. update moves every active shot and retires those
 * marked inactive or outside. Fast mode doubles every shot's step and halves the shared frame
 * durations, and leaving it undoes both.
 */
#include "game/projectiles/CCShotBullet.h"

#include "game/projectiles/ProjectileFamilies.h"

#include "game/effects/CCExplosionManager.h"
#include "game/enemies/CCModel2DEnemy.h"
#include "game/state/WorldState.h"
#include "graphics/CCImage.h"
#include "graphics/GLRenderer.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/CollisionCircle.h"

namespace {
constexpr float kTrailSeconds = 0.03f;
}  // namespace

using projectiles::advanceFrame;
using projectiles::damageAt;

void CCShotBullet::update(float dt) {
    // The circle is centred before the move below, so it trails the drawn position by one step.
    updateCollisionCircle();
    lifeTime += dt;
    animTimer += dt;
    trailTimer += dt;
    if (target) {
        if (target->active == 1)
            homeOn(target->x, target->y);
        else
            active = 0;  // the target left play: the shot vanishes at the list's next look
    }
    x += vx;
    y += vy;
    advanceFrame(frameSet, frameIndex, animTimer);
    // At dt = 1/60 the timer passes 0.03 on every second frame (0.033), so a trailing shot puffs
    // every other frame; the reset drops any overshoot.
    if (trailTimer > kTrailSeconds) {
        if (family->trail && world && world->explosions) world->explosions->flicker(x, y);
        trailTimer = 0.0f;
    }
}

void CCShotBullet::draw() {
    drawCollisionCircle();
    CCImage* frame = currentImage();
    GLRenderer& r = *GLRenderer::instance();
    for (int32_t i = 0; i < family->passCount; ++i) {
        const ShotPass& p = family->passes[i];
        if (p.tinted && frame) frame->setColor(p.r, p.g, p.b, p.a);
        r.drawImage(frame, x, y, drawRotation(), p.scale, p.scale);
    }
}

CCShotList::CCShotList(WorldState* w, int32_t towerClass)
    : CCBulletList(w),
      family(*shotFamily(towerClass)),
      pool_(static_cast<std::size_t>(family.poolSize), [w, this] {
          auto* b = new CCShotBullet(w, family);
          b->x = b->y = b->z = 0.0f;
          b->setFrameSet(w ? w->bulletModels[family.frameSet] : nullptr);
          b->hitCircle->setRadius(CCModel2DBullet::kHitRadius);
          return b;
      }) {}

bool CCShotList::fire(int32_t level, float fx, float fy, CCModel2DEnemy* target) {
    CCShotBullet* b = pool_.spawn(ObjectPool<CCShotBullet>::Take::First);
    if (!b) return false;
    b->speed = family.speed;
    b->target = target;
    if (target) b->homeOn(target->x, target->y);
    // Levels outside 0..4 read the nearest row, e.g. level 7 reads row 4.
    if (family.dealsDamage) b->power = damageAt(world, family.towerClass, level);
    b->level = level;
    b->x = fx;
    b->y = fy;
    b->z = 0.0f;
    b->active = 1;
    // The circle moves to the firing point now, so no test sees the position the shot had when it
    // was last retired.
    b->updateCollisionCircle();
    b->lifeTime = 0.0f;
    b->animTimer = 0.0f;
    b->trailTimer = 0.0f;
    return true;
}

void CCShotList::update(float dt) {
    // A shot retires once it is marked inactive, by a hit or by its target leaving play, or once
    // outside reports it.
    pool_.update([dt](CCShotBullet* b) { b->update(dt); },
                 [this](const CCShotBullet* b) { return b->active == 0 || outside(b); });
}

void CCShotList::draw() {
    pool_.forEachActive([](CCShotBullet* b) { b->draw(); });
}

void CCShotList::deactivateAll() {
    for (CCShotBullet* b : pool_.active()) b->active = 0;
}

void CCShotList::setSpeedFactor(float factor) {
    for (CCShotBullet* b : pool_.active()) b->speedFactor = factor;
    for (CCShotBullet* b : pool_.pooled()) b->speedFactor = factor;
}

// Frame sets are shared: both Missile lists halve set 3, which then runs four times as fast.
void CCShotList::enterFastMode() {
    // The fast_ guard pairs halving with doubling; e.g. two enterFastMode calls in a row still
    // halve the durations only once.
    if (fast_) return;
    fast_ = true;
    setSpeedFactor(2.0f);
    if (world && world->bulletModels[family.frameSet]) world->bulletModels[family.frameSet]->scaleDurations(0.5f);
}

void CCShotList::leaveFastMode() {
    if (!fast_) return;
    fast_ = false;
    setSpeedFactor(1.0f);
    if (world && world->bulletModels[family.frameSet]) world->bulletModels[family.frameSet]->scaleDurations(2.0f);
}
