// The autoplayer's decision of one frame at its heaviest: mission 19 (the most build sites),
// every other site built, a stone on each of the rest and 300 enemies on the road. No window
// is needed: the world is built without art. Time per iteration = one frame's decision while
// the board stays (the ratings kept), then one where a tower changes every frame (the ratings
// made anew); the road survey is measured apart (it runs once per mission).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/autoplay/AutoplayPlanner.h"
#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/MissionSites.h"
#include "game/towers/CCModel2DTower.h"
#include "levels/PathTable.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

namespace {

constexpr int32_t kMission = 19;

template <class List>
void fill(List* list, CCEnemy_0_List& enemies) {
    int32_t i = 0;
    for (BuildSite* site : list->sites()) {
        if (i++ % 2 == 0) {
            site->built = 1;
            site->kind = site->firstClass + (i % 6);
            CCModel2DTower* t = site->towerOfClass(site->kind);
            t->level = 2;
            t->applyLevel();
        } else {
            enemies.placeObstacle(250 + i % 8, site->centreX, site->centreY, 0.0f);
        }
    }
}

struct Board {
    std::unique_ptr<CCGameWorld> world;

    Board() {
        platform::setDataDir("/nonexistent-brinkhold-bench");
        platform::MessageBoxCapture quiet;
        catalogue::setMissingFrameHandler([](const std::string&) {});
        rng::reset();
        world = std::make_unique<CCGameWorld>();
        world->buildContent();
        catalogue::setMissingFrameHandler({});
        world->currentMission = kMission;
        placeMissionSites(*world, kMission);
        world->money = 5000;
        CCEnemy_0_List& enemies = *world->enemyList;
        fill(world->towerListOf(kMission), enemies);
        fill(world->tower2ListOf(kMission), enemies);
        const auto& road = world->pathTable->pathFor(1, kMission);
        for (int n = 0; n < 300 && !road.empty(); ++n) {
            enemies.spawn(n % 20, 1);
            CCEnemy_0* e = enemies.activeEnemies.back();
            const CCPosition* p = road[static_cast<size_t>(n) % road.size()];
            e->x = p->x;
            e->y = p->y;
            e->progress = static_cast<float>(n);
        }
    }
};

void BM_AutoplayDecision(benchmark::State& state) {
    Board board;
    autoplay::AutoplayPlanner planner;
    planner.survey(*board.world);
    for (auto _ : state) benchmark::DoNotOptimize(planner.decide(*board.world));
}
BENCHMARK(BM_AutoplayDecision)->Unit(benchmark::kMicrosecond);

void BM_AutoplayDecisionBoardChanging(benchmark::State& state) {
    Board board;
    autoplay::AutoplayPlanner planner;
    planner.survey(*board.world);
    BuildSite* site = board.world->towerListOf(kMission)->sites().front();
    CCModel2DTower* tower = site->builtTower();
    for (auto _ : state) {
        tower->level = tower->level == 2 ? 3 : 2;
        tower->applyLevel();
        benchmark::DoNotOptimize(planner.decide(*board.world));
    }
}
BENCHMARK(BM_AutoplayDecisionBoardChanging)->Unit(benchmark::kMicrosecond);

void BM_AutoplayRoadSurvey(benchmark::State& state) {
    Board board;
    autoplay::AutoplayPlanner planner;
    for (auto _ : state) {
        planner.survey(*board.world);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AutoplayRoadSurvey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
