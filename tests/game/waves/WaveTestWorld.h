#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "WorldTestSupport.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/waves/WaveDirector.h"
#include "objects/Random.h"

// A loaded world on the fixture art, at the start of mission 0 on the chosen difficulty.
class WaveWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        if (!worldtest::ensureContext()) GTEST_SKIP() << "no display";
        art = std::make_unique<worldtest::FixtureArt>();
        rng::reset();
        world = std::make_unique<CCGameWorld>();
        world->loadAll();
        director = world->waveDirector;
        enemies = world->enemyList;
        ASSERT_NE(director, nullptr);
        ASSERT_NE(enemies, nullptr);
        startMission(0, 1);
    }
    void TearDown() override {
        world.reset();
        art.reset();
    }

    void startMission(int32_t mission, int32_t difficulty) {
        world->currentMission = mission;
        world->difficulty = difficulty;
        world->resetLevel();
    }

    // Enemies in play that walk (the mission's stones share the list with them).
    int walkers() const {
        int n = 0;
        for (const CCEnemy_0* e : enemies->activeEnemies) n += e->kind < 200;
        return n;
    }

    std::unique_ptr<worldtest::FixtureArt> art;
    std::unique_ptr<CCGameWorld> world;
    WaveDirector* director = nullptr;
    CCEnemy_0_List* enemies = nullptr;
};
