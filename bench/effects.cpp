// Explosion particles: a full pool of 120 kept full for 1000 frames (whatever ends is spawned
// again), updated each frame; the second figure also draws them into a real 1024 x 768
// window (run under Xvfb) in the one additive pass, each frame finished with glFinish.
// Items per second = particle updates (and draws) per second.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCProExplosionList_1.h"
#include "graphics/CCImage.h"
#include "graphics/CCTexture.h"
#include "graphics/GLRenderer.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace {

constexpr int kFrames = 1000;
constexpr float kStep = 1.0f / 60.0f;

// A world without art whose explosion slots hold frames of one texture (a real one when a
// window could be opened, none otherwise).
struct Scene {
    platform::Window window;
    std::unique_ptr<CCTexture> texture;
    std::vector<std::unique_ptr<CCImage>> frames;
    std::unique_ptr<CCGameWorld> world;
    bool drawable = false;

    Scene() {
        if (platform::initVideo() && window.create("bench", -1, -1, 1024, 768, false)) {
            GLRenderer::create(1024, 768);
            std::vector<uint8_t> pixels(64 * 64 * 4, 200);
            GLuint name = 0;
            glGenTextures(1, &name);
            glBindTexture(GL_TEXTURE_2D, name);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            GLRenderer::instance()->boundTexture = -1;
            texture = std::make_unique<CCTexture>(name, 64.0f, 64.0f);
            drawable = true;
        }
        platform::setDataDir("/nonexistent-brinkhold-bench");
        {
            platform::MessageBoxCapture quiet;
            catalogue::setMissingFrameHandler([](const std::string&) {});
            world = std::make_unique<CCGameWorld>();
            catalogue::setMissingFrameHandler({});
        }
        for (int i = 0; i < 11; ++i) {
            frames.push_back(std::make_unique<CCImage>(texture.get(), 0.0f, 0.0f, 32.0f, 32.0f));
            frames.back()->centreAnchor();
            world->explosionImages[i] = frames.back().get();
        }
        world->explosions = new CCExplosionManager(world.get());
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

// Tops the pool up: fragments of kills, missile puffs and hit flashes.
void fill(CCExplosionManager& m) {
    int turn = 0;
    while (m.list->pooledCount() > 0) {
        switch (turn++ % 3) {
            case 0: m.burst(0.0f, 0.0f); break;
            case 1: m.flicker(100.0f, -50.0f); break;
            default: m.spawn(-100.0f, 40.0f, 500 + turn % 12, 3); break;
        }
    }
}

void run(benchmark::State& state, bool draw) {
    Scene& s = scene();
    if (draw && !s.drawable) {
        state.SkipWithError("no display");
        return;
    }
    CCExplosionManager& m = *s.world->explosions;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            fill(m);
            m.update(kStep);
            if (draw) {
                GLRenderer::instance()->beginFrame2D();
                m.draw();
                GLRenderer::instance()->flush();
                glFinish();
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFrames * 120);
}

void BM_ExplosionUpdate(benchmark::State& state) { run(state, false); }
void BM_ExplosionUpdateAndDraw(benchmark::State& state) { run(state, true); }

}  // namespace

BENCHMARK(BM_ExplosionUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplosionUpdateAndDraw)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
