#pragma once
#include <memory>
#include <string>

#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/projectiles/CCBoltBullet.h"
#include "game/projectiles/CCLaserBeam.h"
#include "game/projectiles/CCShotBullet.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/MissionSites.h"
#include "game/towers/CCModel2DTower.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

namespace projectiletest {

constexpr float kFrame = 1.0f / 60.0f;

// A whole world built without art and without a window, playing a mission of its own
// (an id without sites, given the world's site lists emptied) so that only the towers a test builds
// take part; enemies are spawned on mission 0's road and then put where the test wants them.
class ProjectileWorld {
public:
    static constexpr int32_t kMission = 30;

    ProjectileWorld() {
        platform::setDataDir("/nonexistent-brinkhold-projectiles");
        platform::MessageBoxCapture quiet;
        catalogue::setMissingFrameHandler([](const std::string&) {});
        rng::reset();
        world = std::make_unique<CCGameWorld>();
        world->buildContent();
        catalogue::setMissingFrameHandler({});
        w = world.get();
        // The pair with room for 300 sites a family, holding the mission's (none yet).
        delete w->towerList;
        delete w->tower2List;
        w->towerList = new CCActiveTowerList(w);
        w->tower2List = new CCActiveTower_2_List(w);
        w->sitesMission = kMission;
        w->currentMission = kMission;
        w->currentWave = 1;
    }

    CCShotList& shots(int32_t i) const { return *static_cast<CCShotList*>(w->bulletLists[i]); }
    CCBoltList& bolts(int32_t i) const { return *static_cast<CCBoltList*>(w->bulletLists[i]); }
    CCLaserList& beams(int32_t i) const { return *static_cast<CCLaserList*>(w->bulletLists[i]); }

    // A built tower of class `cls` and `level` on a new site of the mission at (x, y).
    CCModel2DTower* build(int32_t cls, float x, float y, int32_t level = 0) {
        BuildSite* site = nullptr;
        if (cls < 6) {
            w->towerListOf(kMission)->addSite(++siteNumber, 0, 0, x, y, 40, 40);
            site = w->towerListOf(kMission)->sites().back();
        } else {
            w->tower2ListOf(kMission)->addSite(++siteNumber, 0, 0, x, y, 40, 40);
            site = w->tower2ListOf(kMission)->sites().back();
        }
        site->built = 1;
        site->kind = cls;
        CCModel2DTower* t = site->towerOfClass(cls);
        t->level = level;
        t->applyLevel();
        return t;
    }
    BuildSite* siteOf(int32_t cls, std::size_t i) const {
        if (cls < 6) return w->towerListOf(kMission)->sites()[i];
        return w->tower2ListOf(kMission)->sites()[i];
    }

    // An enemy of `kind` in play at (x, y) with the given progress and hit points.
    CCEnemy_0* enemy(int32_t kind, float x, float y, float progress = 0.0f, float hp = 100.0f) {
        const int32_t mission = w->currentMission;
        w->currentMission = 0;
        w->enemyList->spawn(kind, 1);
        w->currentMission = mission;
        CCEnemy_0* e = w->enemyList->activeEnemies.back();
        place(e, x, y);
        e->progress = progress;
        e->hp = e->maxHp = hp;
        return e;
    }
    CCEnemy_0* stone(int32_t kind, float x, float y) {
        w->enemyList->placeObstacle(kind, x, y, 0.0f);
        return w->enemyList->activeEnemies.back();
    }
    static void place(CCEnemy_0* e, float x, float y) {
        e->x = x;
        e->y = y;
        e->updateCollisionCircle();
    }

    std::unique_ptr<CCGameWorld> world;
    CCGameWorld* w = nullptr;
    int32_t siteNumber = 0;
};

}  // namespace projectiletest
