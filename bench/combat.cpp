// The combat pass of one frame at its heaviest: every build site of mission 19 built (the
// six classes of each family in turn, at the top level, fire rings burning and lasers
// beaming), 600 enemies spread over the field and shots of every shot family in flight.
// No window is needed: the world is built without art. Time per iteration = one frame's pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/projectiles/CCShotBullet.h"
#include "game/projectiles/ProjectileFamilies.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/MissionSites.h"
#include "game/towers/CCModel2DTower.h"
#include "game/towers/CombatResolver.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

namespace {

constexpr int32_t kMission = 19;

template <class List>
void buildEverySite(List* list) {
    int32_t i = 0;
    for (BuildSite* site : list->sites()) {
        site->built = 1;
        site->kind = site->firstClass + (i++ % 6);
        CCModel2DTower* t = site->towerOfClass(site->kind);
        t->level = 4;
        t->applyLevel();
        t->ringActive = 1;
        t->beaming = 1;
        t->angle = static_cast<float>((i * 37) % 360);
    }
}

struct Battle {
    std::unique_ptr<CCGameWorld> world;

    Battle() {
        platform::setDataDir("/nonexistent-brinkhold-bench");
        platform::MessageBoxCapture quiet;
        catalogue::setMissingFrameHandler([](const std::string&) {});
        rng::reset();
        world = std::make_unique<CCGameWorld>();
        world->buildContent();
        catalogue::setMissingFrameHandler({});
        CCGameWorld& w = *world;
        w.currentMission = kMission;
        placeMissionSites(w, kMission);
        buildEverySite(w.towerListOf(kMission));
        buildEverySite(w.tower2ListOf(kMission));
        // 600 walkers on a grid over the board, never dying.
        for (int32_t i = 0; i < CCEnemy_0_List::kCapacity; ++i) {
            w.enemyList->spawn(i % 20, 1);
            CCEnemy_0* e = w.enemyList->activeEnemies.back();
            e->x = -380.0f + static_cast<float>((i % 30) * 26);
            e->y = -260.0f + static_cast<float>((i / 30) * 26);
            e->progress = static_cast<float>(rng::rand() % 2000);
            e->hp = e->maxHp = 1.0e9f;
            e->updateCollisionCircle();
        }
        for (const ShotFamily& f : kShotFamilies) {
            auto* list = static_cast<CCShotList*>(w.bulletLists[f.towerClass]);
            for (int32_t i = 0; i < f.poolSize; ++i) {
                CCEnemy_0* e = w.enemyList->activeEnemies[static_cast<std::size_t>(i * 5)];
                list->fire(2, e->x + 300.0f, e->y, e);  // far from their targets: still in flight
            }
        }
    }
};

void BM_CombatPass(benchmark::State& state) {
    Battle battle;
    CombatResolver& combat = *battle.world->combat;
    for (auto _ : state) {
        combat.runCombat(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.counters["sites"] = static_cast<double>(battle.world->towerListOf(kMission)->sites().size() +
                                                  battle.world->tower2ListOf(kMission)->sites().size());
    state.counters["enemies"] = static_cast<double>(battle.world->enemyList->activeCount());
}
BENCHMARK(BM_CombatPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
