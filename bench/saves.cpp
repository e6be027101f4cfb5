// The wave save at its largest: every site of mission 10 (both families) built, and the
// enemy list full of stones (600), written as the wave director writes it at a new wave
// (a temporary file flushed to disk and renamed over the old save), then read back as
// Continue reads it. No window is needed. Runs in a temporary folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/MissionSites.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"
#include "save/SaveFiles.h"

namespace {

constexpr int kMission = 10;
namespace fs = std::filesystem;

std::unique_ptr<CCGameWorld> fullBoard() {
    platform::setDataDir("/nonexistent-brinkhold-bench");
    platform::MessageBoxCapture quiet;
    catalogue::setMissingFrameHandler([](const std::string&) {});
    rng::reset();
    auto w = std::make_unique<CCGameWorld>();
    w->buildContent();
    catalogue::setMissingFrameHandler({});
    w->currentMission = kMission;
    placeMissionSites(*w, kMission);
    w->currentWave = 12;
    for (auto* s : w->towerListOf(kMission)->sites()) w->towerListOf(kMission)->restoreSite(s->siteId, 3, 4);
    for (auto* s : w->tower2ListOf(kMission)->sites()) w->tower2ListOf(kMission)->restoreSite(s->siteId, 9, 2);
    w->enemyList->clear();
    w->enemyList->update(1.0f);
    for (int i = 0; i < CCEnemy_0_List::kCapacity; ++i)
        w->enemyList->placeObstacle(250 + i % 8, -300.0f + static_cast<float>(i % 30) * 20.0f,
                                    -200.0f + static_cast<float>(i / 30) * 20.0f, 12.75f);
    return w;
}

// A fresh folder to save into, left again afterwards.
struct TempFolder {
    fs::path home = fs::current_path();
    fs::path dir = fs::temp_directory_path() / ("bh_bench_saves_" + std::to_string(::getpid()));
    TempFolder() {
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    ~TempFolder() {
        fs::current_path(home);
        fs::remove_all(dir);
    }
};

void BM_SaveFullBoard(benchmark::State& state) {
    std::unique_ptr<CCGameWorld> w = fullBoard();
    TempFolder folder;
    for (auto _ : state)
        if (!saveGame(*w)) state.SkipWithError("the save failed");
    state.counters["bytes"] = static_cast<double>(fs::file_size(savefiles::kGameFile));
    state.counters["towers"] = static_cast<double>(w->towerListOf(kMission)->sites().size() + w->tower2ListOf(kMission)->sites().size());
}
BENCHMARK(BM_SaveFullBoard)->Unit(benchmark::kMillisecond);

void BM_LoadFullBoard(benchmark::State& state) {
    std::unique_ptr<CCGameWorld> w = fullBoard();
    TempFolder folder;
    saveGame(*w);
    for (auto _ : state) {
        w->enemyList->clear();
        w->enemyList->update(1.0f);
        if (!loadGame(*w)) state.SkipWithError("the save did not load");
    }
    state.counters["stones"] = static_cast<double>(w->enemyList->activeCount());
}
BENCHMARK(BM_LoadFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
