// The enemy list at full strength: 600 walkers on mission 19's road, topped up whenever some
// escape, with one kill every tenth frame and the explosion pool kept at its 120 particles,
// for 1000 frames of 1/60 s. No window is needed: only the update runs. The "frame" counter
// is the time of one frame's update (the enemy list and the explosions).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCProExplosionList_1.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/enemies/EnemyAnimationSet.h"
#include "levels/PathTable.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kFrames = 1000;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kMission = 19;

// A world without art that holds only the roads, the enemy looks, the enemy list and the
// explosions.
struct Scene {
    std::unique_ptr<CCGameWorld> world;

    Scene() {
        platform::setDataDir("/nonexistent-brinkhold-bench");
        {
            platform::MessageBoxCapture quiet;
            catalogue::setMissingFrameHandler([](const std::string&) {});
            world = std::make_unique<CCGameWorld>();
            catalogue::setMissingFrameHandler({});
        }
        CCGameWorld& w = *world;
        w.pathTable = new PathTable();
        buildEnemyKinds(w);
        w.enemyList = new CCEnemy_0_List(&w);
        w.explosions = new CCExplosionManager(&w);
        w.currentMission = kMission;
        w.currentWave = 12;
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_EnemyListUpdate(benchmark::State& state) {
    CCGameWorld& w = *scene().world;
    CCEnemy_0_List& list = *w.enemyList;
    CCExplosionManager& explosions = *w.explosions;
    int kind = 0;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            while (list.pooledCount() > 0) list.spawn(kind++ % 20, 1);
            while (explosions.list->pooledCount() > 0) explosions.burst(0.0f, 0.0f);
            if (f % 10 == 0) list.activeEnemies.front()->hp = 0.0f;
            w.lives = 20;
            list.update(kStep);
            explosions.update(kStep);
        }
        benchmark::ClobberMemory();
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_EnemyListUpdate)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
