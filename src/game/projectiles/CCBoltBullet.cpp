/*
 * Runs the bolt projectiles of one tower family from a fixed pool. fire takes a pooled bolt and
 * aims it. Each frame, the list's update refreshes the shared timing, ticks every bolt's damage,
 * and retires bolts that are spent or out of bounds, telling the firing tower. Bolts read duration
 * and tick through a pointer to the list's timing_, so one refresh reaches all of them.
 */
#include "game/projectiles/CCBoltBullet.h"

#include "game/effects/CCExplosionManager.h"
#include "game/enemies/CCModel2DEnemy.h"
#include "game/projectiles/TowerLinks.h"
#include "game/state/WorldState.h"
#include "graphics/GLRenderer.h"
#include "objects/CollisionCircle.h"

void CCBoltBullet::update(float dt) {
    // A bolt switched off from outside (a level start) burns nothing more.
    if (active != 1) return;
    lifeTime += dt;
    tickTimer += dt;
    // The tick test is strict and the timer restarts at zero, dropping any surplus. With tick 0.02
    // and dt 0.016, a hit lands every second frame.
    if (timing->tick < tickTimer) {
        if (target) {
            if (target->active != 1) {
                active = 0;  // the target left play: the bolt ends without another hit
            } else {
                target->healthBarVisible = 1;
                target->healthBarTimer = 0.0f;
                target->hp -= power;
                if (world && world->explosions) world->explosions->spawn(target->x, target->y, family->hitEffect, 3);
            }
        }
        tickTimer = 0.0f;
    }
    // A bolt ends once lifeTime passes duration, and families with idleAtEnd then show their tower
    // idle.
    if (timing->duration < lifeTime) {
        active = 0;
        lifeTime = 0.0f;
        if (family->idleAtEnd) towerlinks::showIdle(firingTower);
    }
}

CCBoltList::CCBoltList(WorldState* w, int32_t towerClass)
    : CCBulletList(w),
      family(*boltFamily(towerClass)),
      pool_(static_cast<std::size_t>(family.poolSize), [w, this] {
          auto* b = new CCBoltBullet(w, family, timing_);
          b->x = b->y = b->z = 0.0f;
          b->setFrameSet(w ? w->bulletModels[family.frameSet] : nullptr);
          b->hitCircle->setRadius(CCModel2DBullet::kHitRadius);
          return b;
      }) {}

bool CCBoltList::fire(int32_t level, float fx, float fy, CCModel2DEnemy* target, CCModel2DTower* tower,
                      int32_t side) {
    CCBoltBullet* b = pool_.spawn(ObjectPool<CCBoltBullet>::Take::First);
    // With no free bolt, the shot is dropped and the caller sees false.
    if (!b) return false;
    b->speed = family.speed;
    b->target = target;
    if (target) b->homeOn(target->x, target->y);
    b->power = projectiles::damageAt(world, family.towerClass, level);
    b->level = level;
    b->x = fx;
    b->y = fy;
    b->z = 0.0f;
    b->active = 1;
    // This is called after x and y are set, so the hit circle starts at the muzzle.
    b->updateCollisionCircle();
    b->lifeTime = 0.0f;
    b->tickTimer = 0.0f;
    b->firingTower = tower;
    b->side = side;
    return true;
}

void CCBoltList::update(float dt) {
    // The world's tables are filled after the lists are built, so the timing is read here.
    refreshTiming();
    pool_.update([dt](CCBoltBullet* b) { b->update(dt); },
                 [this](CCBoltBullet* b) {
                     // A bolt is retired either when it is switched off or when it leaves the
                     // limits.
                     if (b->active != 0 && !outside(b)) return false;
                     towerlinks::boltRetired(b->firingTower);
                     return true;
                 });
}

void CCBoltList::draw() {
    GLRenderer& r = *GLRenderer::instance();
    // Filtering is turned back on after the loop, for lightning only.
    if (family.lightning) r.setTextureFilter(false);
    pool_.forEachActive([this](CCBoltBullet* b) {
        // A target that left play this frame still holds its last position (enemies stay in
        // their list's pool): the bolt reaches there until its next tick ends it.
        if (!b->target) return;
        b->homeOn(b->target->x, b->target->y);
        if (family.lightning) {
            b->buildBeam();
            b->buildBolt();
            b->drawBeam();
            b->drawBolt();
        } else {
            b->buildSparkBolt();
            b->drawSparkBolt();
        }
    });
    if (family.lightning) r.setTextureFilter(true);
}

void CCBoltList::deactivateAll() {
    for (CCBoltBullet* b : pool_.active()) b->active = 0;
}

void CCBoltList::refreshTiming() {
    if (!world) return;
    // Column 0 holds the normal-speed timing, column 1 the fast one.
    const int i = fast_ ? 1 : 0;
    timing_.duration = world->towerStats.boltDuration[i];
    timing_.tick = world->towerStats.boltTick[i];
}

void CCBoltList::switchSpeed(bool fast) {
    refreshTiming();
    const float factor = fast ? 2.0f : 1.0f;
    for (CCBoltBullet* b : pool_.active()) b->speedFactor = factor;
    // Pooled bolts get the factor too, so a bolt fired later moves at the current speed.
    for (CCBoltBullet* b : pool_.pooled()) b->speedFactor = factor;
}

void CCBoltList::enterFastMode() {
    // Repeated calls change nothing.
    if (fast_) return;
    fast_ = true;
    switchSpeed(true);
}

void CCBoltList::leaveFastMode() {
    if (!fast_) return;
    fast_ = false;
    switchSpeed(false);
}
