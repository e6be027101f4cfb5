/*
 * Gives every tower class its shared body: construction with an owned range circle, turret drawing
 * from the per-level frame sets, the stepwise turn toward a target, and the loading of interval,
 * range, power and ring colour from the world's stat tables by class and level. renew puts a
 * pooled tower back to its starting state without reallocating its range circle, so a site's
 * towers can serve another mission. createTower and destroyTower go together: one allocates the
 * concrete class by number, and the other deletes through that class because the root destructor
 * is protected.
 */
#include "game/towers/CCModel2DTower.h"

#include <cmath>

#include "game/projectiles/ProjectileFire.h"
#include "game/state/WorldState.h"
#include "game/towers/CCTowers.h"
#include "game/towers/TowerClassTable.h"
#include "graphics/GLRenderer.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/CollisionCircle.h"

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;
// Also the snap window: a bearing within 15 degrees of the heading is taken exactly.
constexpr float kStep = 15.0f;  // degrees the turret turns per update
}  // namespace

CCModel2DTower::CCModel2DTower(WorldState* w, int32_t type_) : type(type_) {
    world = w;
    x = 0.0f;
    // renew uses the same starting y, so a renewed tower starts where a new one does.
    y = topEdge + 10.0f;
    z = -500.0f;
    power = 1.0f;
    // Owned for the tower's life; renew resets it in place rather than replacing it, and only the
    // destructor frees it. 80 is the radius before any level is applied.
    rangeCircle = new CollisionCircle();
    rangeCircle->setRadius(80.0f);
}

CCModel2DTower::~CCModel2DTower() { delete rangeCircle; }

void CCModel2DTower::draw() {
    drawCollisionCircle();
    beforeDraw();
    // The frame list is chosen by level twice: first the set for the level, then that set's list
    // for the same level. frameIndex then picks 0 idle or 1 firing; any miss draws nothing, but
    // beforeDraw and afterDraw still run.
    const AnimFrameSet* set = (level >= 0 && level < 5) ? frameSets[level] : nullptr;
    if (set && frameIndex >= 0 && static_cast<std::size_t>(frameIndex) < set->frames[level].size()) {
        const CCSpriteImagePro* f = set->frames[level][frameIndex];
        if (f && f->image) {
            const float s = towerClassInfo(type).turretScale;
            GLRenderer::instance()->drawImage(f->image, x, y, drawRotation(), s, s);
        }
    }
    afterDraw();
}

void CCModel2DTower::updateCollisionCircle() { rangeCircle->setCentre(x, y); }

void CCModel2DTower::drawCollisionCircle() { rangeCircle->draw(); }

bool CCModel2DTower::aimAt(float tx, float ty) {
    // The bearing is shifted into 0..2π and turned into degrees, so d lies in 0..360; a target at
    // (x+10, y+10) gives π/4, so d is 45.
    float d = std::atan2(ty - y, tx - x);
    if (d < 0.0f) d += kTwoPi;
    d = d / kPi * 180.0f;

    // The sign and size of diff pick the turn direction. Example: angle 90 and d 45 give diff 45,
    // so angle drops to 75; angle 10 and d 350 give diff -340, so angle goes to -5 and wraps to
    // 355.
    const float diff = std::fabs(angle) - std::fabs(d);
    if (std::fabs(diff) < kStep) {
        angle = d;
        aimed = 1;
    } else {
        aimed = 0;
        if ((diff > 0.0f && diff < 180.0f) || (diff > -360.0f && diff < -180.0f)) {
            angle -= kStep;
            if (angle < 0.0f) angle += 360.0f;
        } else {
            angle += kStep;
            if (angle > 360.0f) angle -= 360.0f;
        }
    }

    // The velocity follows the exact bearing d, not the turned heading; when either component
    // exceeds the distance to the point, both are zeroed.
    const float rad = d * kDegToRad;
    vx = std::cos(rad) * speed;
    vy = std::sin(rad) * speed;
    const float dist = std::sqrt((tx - x) * (tx - x) + (ty - y) * (ty - y));
    if (vx > dist || vy > dist) {
        vx = 0.0f;
        vy = 0.0f;
        return true;
    }
    return false;
}

void CCModel2DTower::applyLevel() {
    // These guards keep every table lookup in range; outside them the tower keeps its current
    // values.
    if (!world || type < 0 || type >= 12 || level < 0 || level >= 5) return;
    const TowerStats& s = world->towerStats;
    fireInterval = s.interval[type][level];
    // With the world's doubleSpeed flag at 1 the loaded interval is halved, so a 0.8 s table entry
    // becomes 0.4 s.
    if (world->doubleSpeed == 1) fireInterval *= 0.5f;
    rangeCircle->setRadius(s.range[type][level]);
    // Only classes whose row sets powerFromTable take power from the damage table; the others keep
    // the power they have.
    if (towerClassInfo(type).powerFromTable) power = s.damage[type][level];
    // Class 8 is the second Fire tower; its band colour comes per level from the fireB tables.
    if (type == 8) {
        ringColor[0] = s.fireBRed[level];
        ringColor[1] = s.fireBGreen[level];
        ringColor[2] = s.fireBBlue[level];
    }
}

void CCModel2DTower::upgrade() {
    // At the top level a call changes nothing and reloads nothing.
    if (level >= 4) return;
    ++level;
    applyLevel();
}

void CCModel2DTower::renew() {
    WorldState* const w = world;
    // Assigning a default sprite would also clear world, so the pointer is saved before and
    // restored after.
    static_cast<CCSprite&>(*this) = CCSprite();
    world = w;
    y = topEdge + 10.0f;
    frameIndex = 0;
    level = 0;
    *rangeCircle = CollisionCircle();
    // The circle is reset by value in place, so the tower keeps owning the same object.
    rangeCircle->setRadius(80.0f);
    // Until setFrameSets runs again, draw finds a null set and shows no turret.
    for (AnimFrameSet*& set : frameSets) set = nullptr;
    aimed = 0;
    fireTimer = 0.0f;
    fireInterval = 0.1f;
    animTimer = 0.0f;
    target = nullptr;
    side = 1;
    bolting = 0;
    beaming = 0;
    ringActive = 0;
    ringPhase = 0;
    phaseTimer = 0.0f;
    ringRadius = 0.0f;
    ringDirection = 1;
    ringAngle = 0.0f;
    ringAlpha = 0.0f;
    for (float& c : ringColor) c = 0.0f;
}

void CCModel2DTower::setFrameSets(AnimFrameSet* const sets[5]) {
    for (int i = 0; i < 5; ++i) frameSets[i] = sets[i];
}

void CCModel2DTower::requestFireSound() {
    // Sets a per-class flag in the world; several requests in one update still leave a single
    // flag.
    if (world && type >= 0 && type < 12) world->towerFireSound[type] = 1;
}

bool CCModel2DTower::fire(int32_t shotLevel, float fx, float fy, int32_t shotSide) {
    // Without a world nothing fires and the result is false; otherwise fireProjectile's result is
    // passed on.
    return world && fireProjectile(*world, type, shotLevel, fx, fy, target, this, shotSide);
}

float CCModel2DTower::firingPictureSeconds() const {
    const AnimFrameSet* set = (level >= 0 && level < 5) ? frameSets[level] : nullptr;
    // The firing picture is frame 1 of the level's list; with no set or fewer than two frames it
    // lasts 0 s, so CCShotTower drops back to idle on its next update.
    if (!set || set->frames[level].size() < 2) return 0.0f;
    return set->frames[level][1]->duration;
}

CCModel2DTower* createTower(WorldState* w, int32_t type) {
    // Class numbers map one to one onto the twelve concrete classes, and destroyTower must keep
    // the same mapping.
    switch (type) {
        case 0: return new CCTower_0(w);
        case 1: return new CCTower_1(w);
        case 2: return new CCTower_2(w);
        case 3: return new CCTower_3(w);
        case 4: return new CCTower_4(w);
        case 5: return new CCTower_5(w);
        case 6: return new CCTower_6(w);
        case 7: return new CCTower_7(w);
        case 8: return new CCTower_8(w);
        case 9: return new CCTower_9(w);
        case 10: return new CCTower_10(w);
        case 11: return new CCTower_11(w);
        default: return nullptr;
    }
}

void destroyTower(CCModel2DTower* t) {
    if (!t) return;
    // Deletion goes through the concrete class that the number names, since the root destructor is
    // protected; a type outside 0..11 is not deleted.
    switch (t->type) {
        case 0: delete static_cast<CCTower_0*>(t); break;
        case 1: delete static_cast<CCTower_1*>(t); break;
        case 2: delete static_cast<CCTower_2*>(t); break;
        case 3: delete static_cast<CCTower_3*>(t); break;
        case 4: delete static_cast<CCTower_4*>(t); break;
        case 5: delete static_cast<CCTower_5*>(t); break;
        case 6: delete static_cast<CCTower_6*>(t); break;
        case 7: delete static_cast<CCTower_7*>(t); break;
        case 8: delete static_cast<CCTower_8*>(t); break;
        case 9: delete static_cast<CCTower_9*>(t); break;
        case 10: delete static_cast<CCTower_10*>(t); break;
        case 11: delete static_cast<CCTower_11*>(t); break;
        default: break;
    }
}
