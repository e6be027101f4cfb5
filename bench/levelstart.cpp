// The cost of a level start, headless (no window and no GL context: the renderer records and
// pictures are sized from their PNG headers), on the real data. One iteration = one level
// start as the play screen makes it after the intro (the application's resetLevel), with
// every site of the mission built at level 4 before it, so that the start empties them all.
//
//   BM_LevelStart/0  the same mission again (a restart)
//   BM_LevelStart/1  another mission than the last (the two largest in turn): its sites
//                    are placed in the site lists and its map replaces the last
//   BM_PlaceMissionSites  only the placing of the sites, the same two missions in turn
//
// Counters: "sites" emptied and placed per start; "room" the sites the two lists hold at most.
//
// Run: bench_levelstart (data: $BRINKHOLD_DATA or build/data).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CCGameApp.h"
#include "game/CCGameWorld.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/MissionSites.h"
#include "graphics/GLRenderer.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/Headless.h"
#include "platform/MessageBox.h"

namespace {

constexpr int32_t kMissions[2] = {11, 19};  // the two with the most sites

struct App : CCGameApp {
    App() : CCGameApp("OpenGL") {}
};

struct Headless {
    std::unique_ptr<App> app;
    std::filesystem::path workDir;

    Headless() {
        platform::setHeadless(true);
        GLRenderer::instance()->setRecording(true);
        GLRenderer::create(1024, 768);
        const char* data = std::getenv("BRINKHOLD_DATA");
        platform::setDataDir(data ? data : BH_SOURCE_DIR "/build/data");
        workDir = std::filesystem::temp_directory_path() / ("bh_bench_levelstart_" + std::to_string(::getpid()));
        std::filesystem::create_directories(workDir);
        std::filesystem::current_path(workDir);
        platform::MessageBoxCapture quiet;
        rng::reset();
        app = std::make_unique<App>();
        app->world = new CCGameWorld();
        app->world->loadAll();
        app->world->gameMode = 1;
    }
    ~Headless() {
        delete app->world;
        app->world = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(workDir, ec);
    }

    // Every site of the mission being played built at level 4.
    template <class List>
    static void buildAll(List* list, int32_t firstClass) {
        if (!list) return;
        int n = 0;
        for (auto* s : list->sites()) list->restoreSite(s->siteId, firstClass + n++ % 6, 4);
    }
    void startLevel(int32_t mission) {
        CCGameWorld& w = *app->world;
        w.currentMission = mission;
        w.resumeSavedGame = 0;
        app->resetLevel();
    }
    void buildEverySite() {
        CCGameWorld& w = *app->world;
        buildAll(w.towerListOf(w.currentMission), 0);
        buildAll(w.tower2ListOf(w.currentMission), 6);
    }
};

// The sites of the mission being played.
std::size_t sitesInPlay(const CCGameWorld& w) {
    const int32_t m = w.currentMission;
    return w.towerListOf(m)->sites().size() + w.tower2ListOf(m)->sites().size();
}

void BM_LevelStart(benchmark::State& state) {
    const bool otherMission = state.range(0) == 1;
    Headless h;
    h.startLevel(kMissions[0]);
    int turn = 0;
    std::size_t sites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        h.buildEverySite();
        sites += sitesInPlay(*h.app->world);
        if (otherMission) turn ^= 1;
        state.ResumeTiming();
        h.startLevel(kMissions[turn]);
    }
    state.counters["sites"] = static_cast<double>(sites) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelStart)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlaceMissionSites(benchmark::State& state) {
    Headless h;
    h.startLevel(kMissions[0]);
    CCGameWorld& w = *h.app->world;
    int turn = 0;
    std::size_t sites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        h.buildEverySite();
        sites += sitesInPlay(w);
        turn ^= 1;
        w.currentMission = kMissions[turn];
        state.ResumeTiming();
        placeMissionSites(w, kMissions[turn]);
    }
    state.counters["sites"] = static_cast<double>(sites) / static_cast<double>(state.iterations());
    state.counters["room"] = static_cast<double>(w.towerList->capacity() + w.tower2List->capacity());
}
BENCHMARK(BM_PlaceMissionSites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
