#pragma once
#include <memory>
#include <string>

#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCModel2DEnemy.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/MissionSites.h"
#include "game/towers/CCModel2DTower.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

namespace towerstest {

// A whole world built without art and without a window: tables, frame sets (with empty
// frames), site lists and the other lists, as the game builds them.
class TowerWorld {
public:
    TowerWorld() {
        platform::setDataDir("/nonexistent-brinkhold-towers");
        platform::MessageBoxCapture quiet;
        catalogue::setMissingFrameHandler([](const std::string&) {});
        rng::reset();
        world = std::make_unique<CCGameWorld>();
        world->buildContent();
        firstList = std::make_unique<CCActiveTowerList>(world.get());
        secondList = std::make_unique<CCActiveTower_2_List>(world.get());
        catalogue::setMissingFrameHandler({});
    }

    // A fresh tower of class `type` on a new site at (x, y), level 0, in a list of the
    // fixture's own (the world's lists hold the sites of the mission placed in them).
    CCModel2DTower* placeTower(int32_t type, float x = 0.0f, float y = 0.0f) {
        if (type < 6) {
            firstList->addSite(1, 0, 0, x, y, 40, 40);
            return firstList->sites().back()->towerOfClass(type);
        }
        secondList->addSite(1, 0, 0, x, y, 40, 40);
        return secondList->sites().back()->towerOfClass(type);
    }

    std::unique_ptr<CCGameWorld> world;
    std::unique_ptr<CCActiveTowerList> firstList;
    std::unique_ptr<CCActiveTower_2_List> secondList;
};

// An enemy standing at (x, y) with hit points, alive and active.
struct FakeEnemy {
    explicit FakeEnemy(CCGameWorld* w, float x = 100.0f, float y = 0.0f) : enemy(w) {
        enemy.x = x;
        enemy.y = y;
        enemy.hp = 50.0f;
        enemy.active = 1;
    }
    void kill() {
        enemy.hp = 0.0f;
        enemy.active = 0;
    }
    CCModel2DEnemy enemy;
};

}  // namespace towerstest
