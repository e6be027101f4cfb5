#include "game/projectiles/CCLaserBeam.h"

#include <utility>

#include "game/enemies/CCModel2DEnemy.h"
#include "game/projectiles/ProjectileFamilies.h"
#include "game/projectiles/TowerLinks.h"
#include "game/state/WorldState.h"
#include "graphics/GLRenderer.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/Random.h"

namespace {

constexpr int kExplosion7 = 6;

// One strand's core: quad 0 from (-5, 0), (5, 0) to the family's first width, then steps of
// `segment` pixels that drift sideways by 0..2 px, to the left while the left edge lies less
// than 15 px left of the axis and to the right beyond that, closed at y = -length with the
// width it has. A mirrored strand drifts the other way. Returns the quads used.
int32_t buildStrand(BulletQuad* core, const LaserFamily& f, float length, bool mirrored) {
    rng::rand();  // decides nothing visible
    rng::rand();
    const float w = f.firstFarHalfWidth;
    core[0].set(-5.0f, 0.0f, 5.0f, 0.0f, -w, -f.segment, w, -f.segment);
    int32_t n = 1;
    for (float covered = f.segment; covered + 10.0f < length && n < CCModel2DBulletLaser::kStripQuads - 1;
         covered += f.segment, ++n) {
        const BulletQuad& prev = core[n - 1];
        const int32_t k = rng::rand() % 3;
        const float dx = static_cast<float>(prev.px[2] + 15.0f > 0.0f ? -k : k);
        core[n].continueFrom(prev);
        core[n].px[2] = prev.px[2] + dx;
        core[n].py[2] = prev.py[2] - f.segment;
        core[n].px[3] = prev.px[3] + dx;
        core[n].py[3] = prev.py[3] - f.segment;
    }
    core[n].continueFrom(core[n - 1]);
    core[n].px[2] = core[n - 1].px[2];
    core[n].py[2] = -length;
    core[n].px[3] = core[n - 1].px[3];
    core[n].py[3] = -length;
    ++n;
    // The second strand is the mirror image of the first way of wandering.
    if (mirrored)
        for (int32_t i = 0; i < n; ++i) {
            BulletQuad& q = core[i];
            q.set(-q.px[1], q.py[1], -q.px[0], q.py[0], -q.px[3], q.py[3], -q.px[2], q.py[2]);
        }
    return n;
}

void drawStrip(GLRenderer& r, CCImage* frame, const BulletQuad* quads, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const BulletQuad& q = quads[i];
        r.drawImageQuad(frame, q.px[0], q.py[0], q.px[1], q.py[1], q.px[2], q.py[2], q.px[3], q.py[3]);
    }
}

}  // namespace

void CCLaserBeam::update(float dt) {
    updateCollisionCircles();
    lifeTime += dt;
    animTimer += dt;
    if (target) {
        if (target->active == 1)
            homeOn(target->x, target->y);  // turns only: the beam stays on its tower
        else
            active = 0;
    }
    projectiles::advanceFrame(frameSet, frameIndex, animTimer);
    if (*duration < lifeTime) {
        active = 0;
        lifeTime = 0.0f;
        towerlinks::showIdle(firingTower);
    }
}

void CCLaserBeam::buildStrips() {
    const LaserFamily& f = *family;
    const float length = f.lengthFactor * rightLimit;
    for (int32_t s = 0; s < f.strands; ++s) {
        BulletQuad* core = strips[s][0];
        stripQuadCount = buildStrand(core, f, length, s == 1);
        strips::widen(core, strips[s][1], stripQuadCount, f.middleWiden, f.middleWiden, f.middleWiden);
        const BulletQuad* base = f.outerFromMiddle ? strips[s][1] : core;
        strips::widen(base, strips[s][2], stripQuadCount, f.outerWiden, f.outerWiden, f.outerWiden);
    }
    for (int32_t s = 0; s < f.strands; ++s)
        for (BulletQuad* strip : strips[s]) strips::place(strip, stripQuadCount, angle, x, y);
}

void CCLaserBeam::drawStrips() {
    const LaserFamily& f = *family;
    GLRenderer& r = *GLRenderer::instance();
    r.setBlendMode(0);
    r.setTextureFilter(false);
    r.setLighting(0);
    // Outer to core; with two strands, each pair strip by strip.
    for (int32_t role = 2; role >= 0; --role)
        for (int32_t s = 0; s < f.strands; ++s)
            drawStrip(r, world ? world->flashImages[f.pictures[s][role]] : nullptr, strips[s][role], stripQuadCount);
    r.setLighting(1);
    r.drawImage(world ? world->explosionImages[kExplosion7] : nullptr, x, y, 0.0f, f.flameScale, f.flameScale);
    r.setLighting(0);
    r.setBlendMode(1);
    r.setTextureFilter(true);
}

CCLaserList::CCLaserList(WorldState* w, int32_t towerClass)
    : CCBulletList(w),
      family(kLaserFamilies[towerClass == 11 ? 1 : 0]),
      pool_(kPoolSize, [w, this] {
          auto* b = new CCLaserBeam(w, family, duration_);
          b->x = b->y = b->z = 0.0f;
          b->frameSet = w ? w->bulletModels[kFrameSet] : nullptr;
          return b;
      }) {}

bool CCLaserList::fire(int32_t level, float fx, float fy, CCModel2DEnemy* target, CCModel2DTower* tower) {
    CCLaserBeam* b = pool_.spawn(ObjectPool<CCLaserBeam>::Take::First);
    if (!b) return false;
    b->speed = 6.0f;
    b->target = target;
    b->firingTower = tower;
    towerlinks::showFiring(tower);
    if (target) b->homeOn(target->x, target->y);
    b->power = projectiles::damageAt(world, family.towerClass, level);
    b->level = level;
    b->x = fx;
    b->y = fy;
    b->z = 0.0f;
    b->active = 1;
    b->lifeTime = 0.0f;
    b->animTimer = 0.0f;
    return true;
}

void CCLaserList::update(float dt) {
    // The world's tables are filled after the lists are built, so the duration is read here.
    refreshDuration();
    pool_.update([dt](CCLaserBeam* b) { b->update(dt); },
                 [this](CCLaserBeam* b) {
                     if (b->active != 0 && !outside(b)) return false;
                     // The tower may aim anew once its beam is gone.
                     towerlinks::beamRetired(b->firingTower);
                     return true;
                 });
}

void CCLaserList::draw() {
    pool_.forEachActive([](CCLaserBeam* b) {
        b->buildStrips();
        b->drawStrips();
    });
}

void CCLaserList::deactivateAll() {
    for (CCLaserBeam* b : pool_.active()) b->active = 0;
}

void CCLaserList::refreshDuration() {
    if (world) duration_ = world->towerStats.laserDuration[family.laserIndex][fast_ ? 1 : 0];
}

// Both beam lists share frame set 5 and each halves it.
void CCLaserList::switchSpeed(bool fast) {
    fast_ = fast;
    refreshDuration();
    const float factor = fast ? 2.0f : 1.0f;
    for (CCLaserBeam* b : pool_.active()) b->speedFactor = factor;
    for (CCLaserBeam* b : pool_.pooled()) b->speedFactor = factor;
    if (world && world->bulletModels[kFrameSet]) world->bulletModels[kFrameSet]->scaleDurations(fast ? 0.5f : 2.0f);
}

void CCLaserList::enterFastMode() {
    if (!fast_) switchSpeed(true);
}

void CCLaserList::leaveFastMode() {
    if (fast_) switchSpeed(false);
}
