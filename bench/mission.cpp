// A whole 20-wave mission played by the autoplayer's judgement, headless: no window and no GL
// context (the renderer records; pictures are sized from their PNG headers), frames of
// 17, 17, 16 ms as the fixed-step loop gives them, each updated and drawn. The lives are kept
// so that every wave is played whatever the balance of the day. One iteration = one mission.
//
// Counters: frames and game seconds per mission; "x_real_time" is game time over the game
// thread's processor time (the machine is shared), "x_real_time_wall" over wall time.
// Goal: at least 200 times faster than real time.
//
// Run: bench_mission (data: $BRINKHOLD_DATA or build/data).
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CCGameApp.h"
#include "app/autoplay/AutoplayPlanner.h"
#include "game/CCGameWorld.h"
#include "graphics/GLRenderer.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

namespace {

constexpr int32_t kMission = 0;  // twenty waves
constexpr int kClickGap = 6;     // the autoplayer's frames between two clicks
constexpr long kFrameLimit = 400000;

struct App : CCGameApp {
    App() : CCGameApp("OpenGL") {}
};

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Headless {
    std::unique_ptr<App> app;
    std::filesystem::path workDir;
    uint32_t step = 0;

    Headless() {
        GLRenderer::instance()->setRecording(true);
        GLRenderer::create(1024, 768);
        const char* data = std::getenv("BRINKHOLD_DATA");
        platform::setDataDir(data ? data : BH_SOURCE_DIR "/build/data");
        // the wave saves go to a folder of their own
        workDir = std::filesystem::temp_directory_path() / ("bh_bench_mission_" + std::to_string(::getpid()));
        std::filesystem::create_directories(workDir);
        std::filesystem::current_path(workDir);
        platform::MessageBoxCapture quiet;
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

    // One frame as the fixed-step loop runs it.
    void frame(float x, float y, bool pressed) {
        app->applyPointer(static_cast<int32_t>(x) + 512, 384 - static_cast<int32_t>(y), pressed, 1024, 768);
        app->world->lives = 30;
        app->update(step++ % 3 == 2 ? 16 : 17);
        app->draw();
    }

    // The mission from its start to its last wave won; the frames it took.
    long playMission() {
        rng::reset();
        CCGameWorld& w = *app->world;
        w.currentMission = kMission;
        w.difficulty = 0;
        w.resumeSavedGame = 0;
        app->resetLevel();
        app->screenState = CCGameApp::SCREEN_PLAYING;
        autoplay::AutoplayPlanner planner;
        long frames = 0;
        int gap = 0;
        while (w.levelWon == 0 && frames < kFrameLimit) {
            const autoplay::PlannedAction a = ++gap >= kClickGap ? planner.decide(w) : autoplay::PlannedAction{};
            if (a.kind != autoplay::PlannedAction::Kind::Wait) {
                frame(a.x, a.y, true);
                frame(a.x, a.y, false);
                frames += 2;
                gap = 0;
            } else {
                frame(0.0f, 0.0f, false);
                ++frames;
            }
        }
        return w.levelWon == 1 ? frames : -1;
    }
};

void BM_WholeMissionHeadless(benchmark::State& state) {
    Headless h;
    double cpu = 0.0, wall = 0.0, gameSeconds = 0.0;
    long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadSeconds();
        const long f = h.playMission();
        cpu += threadSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (f < 0) {
            state.SkipWithError("the mission did not end in a win");
            return;
        }
        frames += f;
        gameSeconds += static_cast<double>(f) / 60.0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / n;
    state.counters["game_s"] = gameSeconds / n;
    state.counters["x_real_time"] = gameSeconds / cpu;
    state.counters["x_real_time_wall"] = gameSeconds / wall;
    state.counters["us_per_frame"] = cpu * 1e6 / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(BM_WholeMissionHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
