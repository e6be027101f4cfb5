// Sprite throughput of the 2D renderer: frames of 10 000 small rotated, tinted quads, drawn
// into a real 1024 x 768 window (run under Xvfb), each frame finished with glFinish so that
// the figure includes the driver's work. Items per second = quads per second.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "graphics/CCImage.h"
#include "graphics/CCTexture.h"
#include "graphics/GLRenderer.h"
#include "platform/Window.h"

namespace {

constexpr int kQuads = 10000;
constexpr int kSide = 256;  // atlas side; 16 frames of 64 x 64 each, drawn at 16 x 16

struct Scene {
    platform::Window window;
    std::vector<std::unique_ptr<CCTexture>> textures;
    std::vector<std::unique_ptr<CCImage>> frames;  // 16 frames per texture, texture-major
    bool ok = false;

    Scene() {
        if (!platform::initVideo() || !window.create("bench", -1, -1, 1024, 768, false)) return;
        GLRenderer* renderer = GLRenderer::create(1024, 768);
        std::vector<uint8_t> pixels(kSide * kSide * 4);
        for (int t = 0; t < 4; ++t) {
            for (size_t i = 0; i < pixels.size(); i += 4) {
                pixels[i] = static_cast<uint8_t>(i * 7 + t * 60);
                pixels[i + 1] = static_cast<uint8_t>(i >> 8);
                pixels[i + 2] = static_cast<uint8_t>(t * 50);
                pixels[i + 3] = (i / 4) % 5 == 0 ? 0 : 255;
            }
            GLuint name = 0;
            glGenTextures(1, &name);
            glBindTexture(GL_TEXTURE_2D, name);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels.data());
            renderer->boundTexture = -1;
            textures.push_back(std::make_unique<CCTexture>(name, float(kSide), float(kSide)));
            for (int f = 0; f < 16; ++f) {
                frames.push_back(std::make_unique<CCImage>(textures.back().get(), (f % 4) * 64.0f,
                                                           (f / 4) * 64.0f, 64.0f, 64.0f));
                frames.back()->centreAnchor();
                frames.back()->setColor(1.0f, 0.5f + f / 32.0f, 0.8f, 0.9f);
            }
        }
        ok = true;
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

// One frame of kQuads quads; `runLength` quads in a row come from one texture before the
// next texture's turn (textures = 1: everything from one atlas).
// `offscreen` moves every quad outside the window: the driver clips them, and what is left is
// the cost of building and sending the batch.
void drawFrame(Scene& s, int textures, int runLength, bool offscreen) {
    GLRenderer* r = GLRenderer::instance();
    r->beginFrame2D();
    r->setLighting(0);
    r->setBlendMode(1);
    r->setColorArray(true);
    for (int i = 0; i < kQuads; ++i) {
        const int texture = (i / runLength) % textures;
        CCImage* frame = s.frames[texture * 16 + i % 16].get();
        const float x = static_cast<float>((i * 37) % 1000 - 500) + (offscreen ? 4000.0f : 0.0f);
        const float y = static_cast<float>((i * 53) % 740 - 370);
        r->drawImage(frame, x, y, 0.001f * static_cast<float>(i % 6283), 0.25f, 0.25f);
    }
    r->flush();
    glFinish();
}

void run(benchmark::State& state, int textures, int runLength, bool offscreen = false) {
    Scene& s = scene();
    if (!s.ok) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state) drawFrame(s, textures, runLength, offscreen);
    const GLRenderer::Counters& c = GLRenderer::instance()->counters();
    state.SetItemsProcessed(state.iterations() * kQuads);
    state.counters["flushes/frame"] = c.flushes;
    state.counters["binds/frame"] = c.binds;
}

void BM_OneAtlas(benchmark::State& state) { run(state, 1, kQuads); }
void BM_OneAtlasClipped(benchmark::State& state) { run(state, 1, kQuads, true); }
void BM_FourTexturesInRuns(benchmark::State& state) { run(state, 4, static_cast<int>(state.range(0))); }

// Wall-clock time: the software rasteriser works on threads of its own.
BENCHMARK(BM_OneAtlas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneAtlasClipped)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FourTexturesInRuns)->Arg(100)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
