// The heaviest frame the game can meet, on the generated art: mission 19 with every build
// site built (the six classes of each family in turn, all at the top level), 600 enemies
// walking the road, the towers firing shots, bolts, beams and fire rings at them, and the
// explosion pool kept at its 120 particles. Between measured frames the field is topped up
// (escaped and killed enemies come back, particles are spawned again); that work is not timed.
//
//   BM_FrameUpdate               the play screen's update of one frame (combat, sites,
//                                enemies, waves, effects, HUD buttons)
//   BM_FrameSubmission           the play screen's draw of one frame with the renderer
//                                recording: every quad built and batched, no GL call made
//   BM_FrameUpdateAndSubmission  both: the game's own share of a frame (goal: 1.7 ms)
//   BM_FrameAt8x                 the same at the top fast speed: the fast mode with four game
//                                steps and one submission a frame (goal: 4 ms)
//   BM_WholeFrame                update, draw, glFinish and the buffer swap: the frame as the
//                                player gets it, rasterised by Mesa's software renderer
//   BM_WholeFrameFullScreen      the same with the window in full screen, the picture scaled
//                                into the whole display (run on a 2560 x 1440 screen to see
//                                the cost of scaling there; bars cleared black), drawn from
//                                the art set the game picks for that scale
// The two whole-frame runs each start the scene anew, so they draw the same frames.
// BRINKHOLD_PICTURE_SCALING=window or =picture chooses how the full screen is drawn (see
// GLRenderer::Scaling); without it, as the game would on this renderer.
// The first three count the game thread's processor time (the machine is shared); the last
// two count wall time, since the software rasteriser works on threads of its own, and report
// the program's processor time a frame beside it (process_cpu_ms, rasteriser included; the X
// server's copy of the swapped picture is not in it).
//
// Run under Xvfb: xvfb-run -a -s "-screen 0 2560x1440x24" bench_frame (data: $BRINKHOLD_DATA
// or build/data).
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/CCGameApp.h"
#include "game/CCGameWorld.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCProExplosionList_1.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/projectiles/CCBulletList.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/CCModel2DTower.h"
#include "graphics/ArtSet.h"
#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"
#include "levels/PathTable.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace {

constexpr int kMission = 19;
constexpr uint32_t kFrameMs = 17;
constexpr int kWarmUpFrames = 600;  // time for every weapon to be out

struct App : CCGameApp {
    App() : CCGameApp("OpenGL") {}
};

template <class List>
void buildEverySite(CCGameWorld& w, List* list, int& n) {
    for (auto* site : list->sites()) {
        site->built = 1;
        site->kind = site->firstClass + (n++ % 6);
        CCModel2DTower* t = site->towerOfClass(site->kind);
        t->level = CCGameWorld::kLevels - 1;
        t->applyLevel();
    }
    (void)w;
}

struct Scene {
    platform::Window window;
    std::unique_ptr<App> app;
    std::filesystem::path workDir;
    bool ok = false;
    int kind = 0;

    Scene() {
        if (!platform::initVideo() || !window.create("bench", -1, -1, 1024, 768, false)) return;
        GLRenderer::create(1024, 768);
        GLRenderer::instance()->setScaling(GLRenderer::scalingNamed(std::getenv("BRINKHOLD_PICTURE_SCALING")));
        const char* data = std::getenv("BRINKHOLD_DATA");
        platform::setDataDir(data ? data : BH_SOURCE_DIR "/build/data");
        // the wave saves go to a folder of their own
        workDir = std::filesystem::temp_directory_path() / ("bh_bench_frame_" + std::to_string(::getpid()));
        std::filesystem::create_directories(workDir);
        std::filesystem::current_path(workDir);
        platform::MessageBoxCapture quiet;
        rng::reset();
        app = std::make_unique<App>();
        app->world = new CCGameWorld();
        app->world->loadAll();
        CCGameWorld& w = *app->world;
        w.gameMode = 1;
        w.currentMission = kMission;
        w.resumeSavedGame = 0;
        app->resetLevel();
        app->screenState = CCGameApp::SCREEN_PLAYING;
        int n = 0;
        buildEverySite(w, w.towerListOf(kMission), n);
        buildEverySite(w, w.tower2ListOf(kMission), n);
        // every frame is drawn: the shots' hit circles follow them as they are drawn
        GLRenderer::instance()->setRecording(true);
        for (int f = 0; f < kWarmUpFrames; ++f) {
            topUp(CCEnemy_0_List::kCapacity);
            app->update(kFrameMs);
            app->draw();
        }
        GLRenderer::instance()->setRecording(false);
        ok = w.enemyList->activeCount() == CCEnemy_0_List::kCapacity;
    }
    ~Scene() {
        if (app) {
            delete app->world;
            app->world = nullptr;
        }
        // the textures belong to this window's context
        CCImageManager::instance().clear();
        CCImageManager::instance().useTexelScale(1);
        std::error_code ec;
        std::filesystem::remove_all(workDir, ec);
    }

    // Up to `enemies` new walkers (most of them too strong to die), the lives kept, and the
    // explosion pool filled with bursts over the field.
    void topUp(int enemies) {
        CCGameWorld& w = *app->world;
        CCEnemy_0_List& list = *w.enemyList;
        const std::vector<CCPosition*>& road = w.pathTable->pathFor(1, kMission);
        for (int i = 0; i < enemies && list.pooledCount() > 0; ++i) {
            list.spawn(kind % 20, 1);
            CCEnemy_0* e = list.activeEnemies.back();
            if (kind % 10 != 0) e->hp = e->maxHp = 1.0e9f;
            // somewhere along the road, walking on from there
            const std::size_t leg = static_cast<std::size_t>(kind) % (road.size() - 1);
            const float t = static_cast<float>((kind * 37) % 100) / 100.0f;
            e->x = road[leg]->x + (road[leg + 1]->x - road[leg]->x) * t;
            e->y = road[leg]->y + (road[leg + 1]->y - road[leg]->y) * t;
            e->direction = road[leg]->direction;
            e->waypointIndex = static_cast<int32_t>(leg) + 1;
            e->updateCollisionCircle();
            ++kind;
        }
        w.lives = 30;
        CCExplosionManager& ex = *w.explosions;
        std::size_t next = 0;
        while (ex.list->pooledCount() > 0 && !list.activeEnemies.empty()) {
            const CCEnemy_0* e = list.activeEnemies[next++ % list.activeEnemies.size()];
            ex.burst(e->x, e->y);
        }
    }

    // What one frame holds, added up over the measured frames.
    struct Tally {
        double enemies = 0, particles = 0, shots = 0, bolts = 0, beams = 0, rings = 0, quads = 0, flushes = 0;
        int frames = 0;
        double worstSeconds = 0, quadsOfWorst = 0, mostQuads = 0;
        int overGoal = 0;  // frames above the goal
    };
    void count(Tally& t) const {
        const CCGameWorld& w = *app->world;
        auto weapons = [&](const auto* list) {
            for (const auto* site : list->sites())
                if (const CCModel2DTower* tower = site->builtTower()) {
                    t.rings += tower->ringActive;
                    t.beams += tower->beaming;
                }
        };
        weapons(w.towerListOf(kMission));
        weapons(w.tower2ListOf(kMission));
        for (int i : {0, 1, 3, 6, 7, 9})
            t.shots += static_cast<double>(static_cast<CCBulletList*>(w.bulletLists[i])->activeCount());
        for (int i : {4, 10})
            t.bolts += static_cast<double>(static_cast<CCBulletList*>(w.bulletLists[i])->activeCount());
        t.enemies += static_cast<double>(w.enemyList->activeCount());
        t.particles += static_cast<double>(w.explosions->list->particles().size());
        t.quads += GLRenderer::instance()->counters().quads;
        t.mostQuads = std::max(t.mostQuads, static_cast<double>(GLRenderer::instance()->counters().quads));
        t.flushes += GLRenderer::instance()->counters().flushes;
        ++t.frames;
    }
    void report(benchmark::State& state, const Tally& t) const {
        const CCGameWorld& w = *app->world;
        const double n = t.frames > 0 ? t.frames : 1;
        state.counters["sites"] = static_cast<double>(w.towerListOf(kMission)->sites().size() +
                                                      w.tower2ListOf(kMission)->sites().size());
        state.counters["enemies"] = t.enemies / n;
        state.counters["particles"] = t.particles / n;
        state.counters["shots"] = t.shots / n;
        state.counters["bolts"] = t.bolts / n;
        state.counters["beams"] = t.beams / n;
        state.counters["rings"] = t.rings / n;
        state.counters["quads"] = t.quads / n;
        state.counters["flushes"] = t.flushes / n;
        state.counters["most_quads"] = t.mostQuads;
        state.counters["worst_us"] = t.worstSeconds * 1e6;
        state.counters["quads_of_worst"] = t.quadsOfWorst;
        state.counters["over_goal"] = t.overGoal / n;
    }
};

std::unique_ptr<Scene>& sceneSlot() {
    static std::unique_ptr<Scene> s;
    return s;
}

Scene& scene() {
    if (!sceneSlot()) sceneSlot() = std::make_unique<Scene>();
    return *sceneSlot();
}

// The scene built anew from the same start: the whole-frame runs in a window and in full
// screen then draw the same frames, so their times compare like with like.
Scene& freshScene() {
    sceneSlot().reset();
    return scene();
}

enum class Part { Update, Submission, UpdateAndSubmission, Whole, WholeFullScreen, At8x };

// Puts the window in or out of full screen and the picture where the window shows it.
bool placeInWindow(Scene& s, bool fullscreen) {
    if (!s.window.setFullscreen(fullscreen)) return false;
    // let the display answer: the size change arrives as events
    platform::Event e;
    for (int i = 0; i < 50; ++i) {
        while (s.window.pollEvent(e)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const platform::ViewTransform& v = s.window.view();
    GLRenderer::instance()->placePicture(v.left, v.bottom(), v.width, v.height, v.drawableWidth, v.drawableHeight);
    // the art set the game picks: the sharp one when the window's scale asks for it and the
    // frame is drawn at that scale
    CCImageManager::instance().useTexelScale(artset::texelScaleFor(GLRenderer::instance()->drawsAtPictureSize() ? 1.0f : v.scale));
    return true;
}

// The fast mode at `speed` (2 or 8) switched on or off through the play screen's own request,
// served by one frame that is not measured.
void setSpeed(Scene& s, bool fast, int32_t speed) {
    CCGameWorld& w = *s.app->world;
    w.fastSpeed = speed;
    if ((w.doubleSpeed == 1) == fast) return;
    w.doubleSpeed = fast ? 1 : 0;
    (fast ? w.speedUpRequest : w.normalSpeedRequest) = 1;
    GLRenderer::instance()->setRecording(true);
    s.app->update(kFrameMs);
    s.app->draw();
    GLRenderer::instance()->setRecording(false);
}

// The game thread's own processor time: the machine is shared, and a frame's cost is the
// work it does, not the time other programs took the processor away.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The processor time of the whole program, the software rasteriser's threads included: on a
// shared machine it compares two kinds of frame more steadily than the wall clock.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void run(benchmark::State& state, Part part) {
    Scene& s = part == Part::Whole || part == Part::WholeFullScreen ? freshScene() : scene();
    if (!s.ok) {
        state.SkipWithError("no display, no art, or the road did not fill");
        return;
    }
    GLRenderer& renderer = *GLRenderer::instance();
    using Clock = std::chrono::steady_clock;
    Scene::Tally tally;
    if (part == Part::WholeFullScreen && !placeInWindow(s, true)) {
        state.SkipWithError("no full screen");
        return;
    }
    const double goal = part == Part::At8x ? 4.0e-3 : 1.7e-3;
    double processCpu = 0.0;  // the whole frames' processor time, the rasteriser's threads included
    if (part == Part::At8x) setSpeed(s, true, 8);
    for (auto _ : state) {
        s.topUp(CCEnemy_0_List::kCapacity);
        double seconds = 0.0;
        if (part == Part::Whole || part == Part::WholeFullScreen) {
            const Clock::time_point start = Clock::now();
            const double cpuStart = processSeconds();
            s.app->update(kFrameMs);
            s.app->draw();
            glFinish();
            s.window.swapBuffers();
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            processCpu += processSeconds() - cpuStart;
        } else {
            // Every frame is drawn (the shots' hit circles follow them as they are drawn),
            // with the renderer recording: the quads are built and batched, the driver
            // receives nothing.
            renderer.setRecording(true);
            double start = threadSeconds();
            if (part != Part::Submission) s.app->update(kFrameMs);
            if (part == Part::Update) seconds = threadSeconds() - start;
            if (part == Part::Submission) {
                s.app->update(kFrameMs);
                start = threadSeconds();
            }
            s.app->draw();
            if (part != Part::Update) seconds = threadSeconds() - start;
            renderer.setRecording(false);
        }
        state.SetIterationTime(seconds);
        s.count(tally);
        if (seconds > goal) ++tally.overGoal;
        if (seconds > tally.worstSeconds) {
            tally.worstSeconds = seconds;
            tally.quadsOfWorst = GLRenderer::instance()->counters().quads;
        }
    }
    s.report(state, tally);
    if (part == Part::Whole || part == Part::WholeFullScreen)
        state.counters["process_cpu_ms"] = processCpu * 1e3 / (tally.frames > 0 ? tally.frames : 1);
    if (part == Part::WholeFullScreen) {
        const platform::ViewTransform& v = s.window.view();
        state.counters["drawable_w"] = v.drawableWidth;
        state.counters["drawable_h"] = v.drawableHeight;
        state.counters["scale"] = v.scale;
        placeInWindow(s, false);
    }
    if (part == Part::At8x) setSpeed(s, false, 2);
}

void BM_FrameUpdate(benchmark::State& state) { run(state, Part::Update); }
void BM_FrameSubmission(benchmark::State& state) { run(state, Part::Submission); }
void BM_FrameUpdateAndSubmission(benchmark::State& state) { run(state, Part::UpdateAndSubmission); }
void BM_WholeFrame(benchmark::State& state) { run(state, Part::Whole); }
void BM_WholeFrameFullScreen(benchmark::State& state) { run(state, Part::WholeFullScreen); }
void BM_FrameAt8x(benchmark::State& state) { run(state, Part::At8x); }

}  // namespace

BENCHMARK(BM_FrameUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSubmission)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUpdateAndSubmission)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAt8x)->UseManualTime()->Unit(benchmark::kMicrosecond);
// Frames come in waves of fire (from about 1 200 quads to 17 000): a few hundred frames
// take in several of them.
BENCHMARK(BM_WholeFrame)->UseManualTime()->Iterations(150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrameFullScreen)->UseManualTime()->Iterations(150)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
