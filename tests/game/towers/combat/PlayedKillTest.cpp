#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/effects/CCAddMoneyList.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCProExplosionList_1.h"
#include "game/projectiles/ProjectileLists.h"
#include "game/projectiles/ProjectileWorld.h"
#include "game/towers/CombatResolver.h"
#include "levels/PathTable.h"

using projectiletest::kFrame;
using projectiletest::ProjectileWorld;

namespace {

// Distance from (px, py) to the segment a-b.
float segmentDistance(float px, float py, const CCPosition& a, const CCPosition& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0.0f ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// One frame of play in the order the play screen runs it; an enemy's circle follows it when
// the enemy is drawn, so that step of drawing is taken here too.
void playFrame(CCGameWorld& w) {
    w.combat->runCombat(kFrame);
    w.towerListOf(0)->update(kFrame);
    w.tower2ListOf(0)->update(kFrame);
    w.enemyList->update(kFrame);
    w.explosions->update(kFrame);
    for (CCSpriteList* list : w.bulletLists) list->update(kFrame);
    w.moneyPopupList->update(kFrame);
    for (CCEnemy_0* e : w.enemyList->activeEnemies) e->drawCollisionCircle();
}

// A Gun A tower beside the first road of mission 0 shoots a walker until it dies.
TEST(PlayedKill, AGunBesideTheRoadKillsAWalkerThatPaysItsReward) {
    ProjectileWorld game;
    CCGameWorld& w = *game.w;
    w.currentMission = 0;
    placeMissionSites(w, 0);
    const auto& road = w.pathTable->pathFor(1, 0);
    ASSERT_GE(road.size(), 2u);
    // The free site of the first family nearest to the road's first stretch.
    BuildSite* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (BuildSite* s : w.towerListOf(0)->sites()) {
        const float d = segmentDistance(s->centreX, s->centreY, *road[0], *road[1]);
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    ASSERT_NE(best, nullptr);
    ASSERT_LT(bestDistance, 90.0f);
    best->built = 1;
    best->kind = 0;
    CCModel2DTower* gun = best->towerOfClass(0);
    gun->level = 4;
    gun->applyLevel();

    w.enemyList->spawn(0, 1);
    ASSERT_EQ(w.enemyList->activeCount(), 1u);
    CCEnemy_0* walker = w.enemyList->activeEnemies.back();
    walker->hp = walker->maxHp = 40.0f;
    const int32_t money = w.money;
    const int32_t lives = w.lives;
    const float reward = walker->reward;

    int frames = 0;
    while (w.enemyList->activeCount() > 0 && frames < 60 * 120) {
        playFrame(w);
        ++frames;
    }
    ASSERT_EQ(w.enemyList->activeCount(), 0u);
    EXPECT_LE(walker->hp, 0.0f);  // killed, not escaped
    EXPECT_EQ(w.lives, lives);
    EXPECT_EQ(w.money, money + static_cast<int32_t>(reward));
    EXPECT_EQ(w.moneyPopupList->popups().size(), 1u);
    int fragments = 0;
    for (const CCProExplosion_1* p : w.explosions->list->particles()) fragments += p->kind == 6 ? 1 : 0;
    EXPECT_GT(fragments, 0);  // the kill's burst
    EXPECT_EQ(gun->target, nullptr);
}

}  // namespace
