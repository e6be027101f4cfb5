// Towers at full strength: every site of mission 10 (both families, stones ignored) built at
// level 4 with the classes in turn, all shooting at enemies circling the board, for frames of
// 1/60 s. No window is needed: only the site lists' update runs (fired shots go into the
// projectile pools, which are emptied between iterations). A second benchmark times the
// world's construction, which makes the site table of every mission and one pair of site lists
// with room for the largest mission (each site with its six towers).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCModel2DEnemy.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/MissionSites.h"
#include "objects/CCSpriteList.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kMission = 10;

std::unique_ptr<CCGameWorld> buildWorld() {
    platform::setDataDir("/nonexistent-brinkhold-bench");
    platform::MessageBoxCapture quiet;
    catalogue::setMissingFrameHandler([](const std::string&) {});
    rng::reset();
    auto w = std::make_unique<CCGameWorld>();
    w->buildContent();
    catalogue::setMissingFrameHandler({});
    return w;
}

template <class List>
void buildAll(List& list, int firstClass, std::vector<std::unique_ptr<CCModel2DEnemy>>& enemies, int& n) {
    for (auto* site : list.sites()) {
        site->built = 1;
        site->kind = firstClass + n % 6;
        CCModel2DTower* t = site->builtTower();
        for (int i = 0; i < 4; ++i) t->upgrade();
        t->target = enemies[static_cast<std::size_t>(n) % enemies.size()].get();
        ++n;
    }
}

void BM_SiteListsUpdate(benchmark::State& state) {
    std::unique_ptr<CCGameWorld> world = buildWorld();
    CCGameWorld& w = *world;
    w.currentMission = kMission;
    placeMissionSites(w, kMission);
    std::vector<std::unique_ptr<CCModel2DEnemy>> enemies;
    for (int i = 0; i < 8; ++i) {
        enemies.push_back(std::make_unique<CCModel2DEnemy>(&w));
        enemies.back()->hp = 100.0f;
        enemies.back()->active = 1;
    }
    CCActiveTowerList& first = *w.towerListOf(kMission);
    CCActiveTower_2_List& second = *w.tower2ListOf(kMission);
    int n = 0;
    buildAll(first, 0, enemies, n);
    buildAll(second, 6, enemies, n);
    state.counters["towers"] = n;

    float t = 0.0f;
    for (auto _ : state) {
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const float a = t + static_cast<float>(i) * 0.785f;
            enemies[i]->x = 300.0f * std::cos(a);
            enemies[i]->y = 200.0f * std::sin(a);
        }
        t += 0.01f;
        first.update(kStep);
        second.update(kStep);
        state.PauseTiming();
        for (CCSpriteList* l : w.bulletLists)  // spent shots back to their pools
            if (l) l->update(10.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SiteListsUpdate)->Unit(benchmark::kMicrosecond);

void BM_WorldConstruction(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<CCGameWorld> w = buildWorld();
        benchmark::DoNotOptimize(w.get());
    }
}
BENCHMARK(BM_WorldConstruction)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
