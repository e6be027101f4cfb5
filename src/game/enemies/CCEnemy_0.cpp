#include "game/enemies/CCEnemy_0.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/enemies/EnemyAnimationSet.h"
#include "game/state/WorldState.h"
#include "levels/PathTable.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/CollisionCircle.h"

namespace {

constexpr float kSettleSeconds = 0.03f;  // an object's first moments: it only animates
constexpr double kSpinSeconds = 0.06;
constexpr float kSpinStep = 0.01f;

}  // namespace

CCEnemy_0::CCEnemy_0(WorldState* w) : CCModel2DEnemy(w) {
    active = 0;
    y = topEdge + 10.0f;
    z = -500.0f;
    hp = 100.0f;
    maxHp = 100.0f;
    power = 1.0f;
}

void CCEnemy_0::update(float dt) {
    CCModel2DEnemy::update(dt);
    lifeTime += dt;
    animTimer += dt;
    spinTimer += dt;
    if (healthBarVisible == 1) healthBarTimer += dt;

    if (static_cast<double>(spinTimer) > kSpinSeconds / static_cast<double>(speedFactor)) {
        spin += kSpinStep;
        if (spin >= 360.0f) spin = 0.0f;
        spinTimer = 0.0f;
    }

    if (healthBarDuration < healthBarTimer) {
        healthBarTimer = 0.0f;
        healthBarVisible = 0;
    }

    // Animation runs in every state, stunned included.
    if (const CCSpriteImagePro* shown = animationSet ? animationSet->drawnFrame(frame) : nullptr;
        shown && shown->duration < animTimer) {
        if (frame < 2) {
            ++frame;
            ++overlayFrame;
        } else {
            frame = 0;
            overlayFrame = 0;
        }
        animTimer = 0.0f;
    }

    if (!(lifeTime > kSettleSeconds)) return;
    if (!world || !world->pathTable) return;
    const std::vector<CCPosition*>& path = world->pathTable->pathFor(pathSet, world->currentMission);

    if (kind >= 200) return;  // stones and the like spin in place

    // Bosses shrug stuns off (a shot never stuns them; a stray flag is ignored too).
    if (stunned == 1 && kind < 100) {
        stunTimer += dt;
        const int32_t level = std::clamp(stunLevel, 1, 5);
        if (world->towerStats.iceDuration[level - 1] < stunTimer) {
            stunned = 0;
            stunTimer = 0.0f;
        }
        return;  // no step in any frame the stun is tested, the last one included
    }

    // An enemy past the end of its road (or on a road without waypoints) stands still.
    if (waypointIndex < 0 || static_cast<std::size_t>(waypointIndex) >= path.size()) return;
    const CCPosition& target = *path[static_cast<std::size_t>(waypointIndex)];
    if (moveToward(target.x, target.y, dt) == 0) {
        x += vx;
        y += vy;
        stepCount += 1.0f;
        progress += std::abs(vx) + std::abs(vy);
        return;
    }
    if (static_cast<std::size_t>(waypointIndex) + 1 == path.size()) {
        active = 0;
        world->enemyEscapeSound = 1;
    } else {
        direction = target.direction;
        rewardEligible = target.rewardFlag;
        ++waypointIndex;
    }
}

void CCEnemy_0::updateCollisionCircle() { collisionCircle->setCentre(x, y); }

void CCEnemy_0::afterDraw() { glScalef(0.8f, 0.8f, 1.0f); }
