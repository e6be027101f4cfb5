#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "WorldTestSupport.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/MissionSites.h"
#include "objects/Random.h"

// A loaded world on the fixture art, on mission 0 with its sites placed, with an empty enemy
// list.
class EnemyWorld : public ::testing::Test {
protected:
    void SetUp() override {
        if (!worldtest::ensureContext()) GTEST_SKIP() << "no display";
        art = std::make_unique<worldtest::FixtureArt>();
        rng::reset();
        world = std::make_unique<CCGameWorld>();
        world->loadAll();
        list = world->enemyList;
        world->currentMission = 0;
        placeMissionSites(*world, 0);
        world->currentWave = 1;
        world->money = 100;
        world->lives = 20;
    }
    void TearDown() override {
        world.reset();
        art.reset();
    }

    // A fresh enemy of `kind` on the current mission's road, past its first moments (which
    // only animate), standing again on the road's first waypoint.
    CCEnemy_0* walker(int32_t kind) {
        list->spawn(kind, 1);
        CCEnemy_0* e = list->activeEnemies.back();
        e->lifeTime = 1.0f;
        return e;
    }
    CCEnemy_0* stone(int32_t kind, float x, float y, float hp = 0.0f) {
        list->placeObstacle(kind, x, y, hp);
        return list->activeEnemies.back();
    }
    // Empties the list as a level start does.
    void emptyList() {
        list->clear();
        list->update(1.0f);
    }

    std::unique_ptr<worldtest::FixtureArt> art;
    std::unique_ptr<CCGameWorld> world;
    CCEnemy_0_List* list = nullptr;
};
