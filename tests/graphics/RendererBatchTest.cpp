/*
 * Checks GLRenderer's batching on the real GL context. It covers when queued quads are flushed and
 * how texture, blend, colour-array, lighting and filter changes affect the batch and the bound
 * texture. It also checks which GL blend factors each mode sets and that frames without a texture
 * queue nothing. Counters of quads, binds and flushes are read after each step, and beginFrame2D
 * resets them.
 */
#include <functional>

#include "GraphicsTestSupport.h"

namespace {

class RendererBatch : public gfxtest::GLTest {};

TEST_F(RendererBatch, FullBatchFlushesJustBeforeTheQuadThatWouldNotFit) {
    CCImage* frame = solidFrame("f", 4, 4, 0xffffffff);
    ASSERT_NE(frame, nullptr);
    int32_t most = 0;
    // Each quad adds 6 vertices. 341 quads make 2046, and the 342nd would not fit, so the batch is
    // flushed just before it is added.
    for (int quad = 1; quad <= 400; ++quad) {
        renderer->drawImage(frame, 0, 0, 0, 1, 1);
        most = std::max(most, renderer->vertexCount());
        if (quad == 341) {
            EXPECT_EQ(renderer->vertexCount(), 2046);
            EXPECT_EQ(renderer->counters().flushes, 0);
        }
        if (quad == 342) {
            EXPECT_EQ(renderer->vertexCount(), 6);
            EXPECT_EQ(renderer->counters().flushes, 1);
        }
    }
    EXPECT_LE(most, GLRenderer::kBatchVertices);
    // After the one flush, quads 342 to 400 remain queued, 59 of them.
    EXPECT_EQ(renderer->vertexCount(), 59 * 6);
    renderer->flush();
    EXPECT_EQ(renderer->vertexCount(), 0);
    EXPECT_EQ(renderer->counters().flushes, 2);
    EXPECT_EQ(renderer->counters().quads, 400);
    // Every quad used the same texture, so it was bound only once.
    EXPECT_EQ(renderer->counters().binds, 1);

    // A flush with nothing in the batch draws nothing; a new frame starts the counts over.
    renderer->flush();
    EXPECT_EQ(renderer->counters().flushes, 2);
    renderer->beginFrame2D();
    EXPECT_EQ(renderer->counters().quads, 0);
    EXPECT_EQ(renderer->counters().flushes, 0);
    EXPECT_EQ(renderer->counters().binds, 0);
}

TEST_F(RendererBatch, TextureAndStateChangesFlushWhatIsQueued) {
    CCImage* a = solidFrame("a", 4, 4, 0xff0000ff);
    CCImage* b = solidFrame("b", 4, 4, 0x00ff00ff);
    ASSERT_TRUE(a && b);
    renderer->drawImage(a, 0, 0, 0, 1, 1);
    renderer->drawImage(a, 5, 0, 0, 1, 1);
    EXPECT_EQ(renderer->counters().flushes, 0);
    renderer->drawImage(b, 0, 0, 0, 1, 1);  // another texture
    EXPECT_EQ(renderer->counters().flushes, 1);
    EXPECT_EQ(renderer->vertexCount(), 6);
    EXPECT_EQ(renderer->counters().binds, 2);

    // Each call below must flush the one quad queued just before it.
    const std::pair<const char*, std::function<void()>> switches[] = {
        {"blend mode", [&] { renderer->setBlendMode(0); }},
        {"colour array", [&] { renderer->setColorArray(true); }},
        {"lighting", [&] { renderer->setLighting(0); }},
    };
    for (const auto& [what, change] : switches) {
        SCOPED_TRACE(what);
        renderer->drawImage(b, 0, 0, 0, 1, 1);
        const int32_t before = renderer->counters().flushes;
        change();
        EXPECT_EQ(renderer->counters().flushes, before + 1);
        EXPECT_EQ(renderer->vertexCount(), 0);
    }
    EXPECT_EQ(renderer->counters().binds, 2);  // none of these rebinds the texture
}

TEST_F(RendererBatch, BlendModesSelectTheirFactors) {
    // Mode 7 is outside 0 to 2 and gets the same factors as mode 1.
    const struct { int32_t mode; GLint src, dst; } rows[] = {
        {0, GL_SRC_ALPHA, GL_ONE},
        {1, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {2, GL_SRC_ALPHA, GL_DST_ALPHA},
        {7, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
    };
    for (const auto& r : rows) {
        // The two calls leave mode 0 in force, so each row's factors are read after a call made in
        // this loop and not after SetUp's mode 1.
        renderer->setBlendMode(2);
        renderer->setBlendMode(0);
        renderer->setBlendMode(r.mode);
        GLint src = 0, dst = 0;
        glGetIntegerv(GL_BLEND_SRC, &src);
        glGetIntegerv(GL_BLEND_DST, &dst);
        EXPECT_EQ(src, r.src) << "mode " << r.mode;
        EXPECT_EQ(dst, r.dst) << "mode " << r.mode;
    }
}

TEST_F(RendererBatch, FilterChangeRebindsTheBoundTextureOnlyWhenTheValueChanges) {
    CCImage* frame = solidFrame("f", 4, 4, 0xffffffff);
    ASSERT_NE(frame, nullptr);
    auto minFilter = [] {
        GLint f = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &f);
        return f;
    };
    renderer->drawImage(frame, 0, 0, 0, 1, 1);
    EXPECT_EQ(minFilter(), GL_LINEAR);

    // The same value SetUp set, so the binding is kept and the next draw needs no bind.
    renderer->setTextureFilter(true);  // already in force
    EXPECT_EQ(renderer->boundTexture, static_cast<int32_t>(frame->texture->glName));
    renderer->drawImage(frame, 0, 0, 0, 1, 1);
    EXPECT_EQ(renderer->counters().binds, 1);

    // A new value only drops the binding to -1 and flushes nothing. The next draw rebinds, which
    // flushes the two queued quads and applies nearest filtering.
    renderer->setTextureFilter(false);
    EXPECT_EQ(renderer->boundTexture, -1);
    EXPECT_EQ(renderer->vertexCount(), 12);  // no flush of its own
    renderer->drawImage(frame, 0, 0, 0, 1, 1);
    EXPECT_EQ(renderer->counters().binds, 2);
    EXPECT_EQ(renderer->counters().flushes, 1);  // the rebind flushed the earlier quads
    GLint mag = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    EXPECT_EQ(minFilter(), GL_NEAREST);
    EXPECT_EQ(mag, GL_NEAREST);
}

TEST_F(RendererBatch, FramesWithoutATextureDrawNothing) {
    // One frame on a null texture and one null frame: neither drawing call may queue vertices or
    // count a quad.
    CCImage orphan(nullptr, 0, 0, 10, 10);
    renderer->drawImage(nullptr, 0, 0, 0, 1, 1);
    renderer->drawImage(&orphan, 0, 0, 0, 1, 1);
    renderer->drawImageQuad(&orphan, 0, 0, 1, 0, 0, 1, 1, 1);
    EXPECT_EQ(renderer->vertexCount(), 0);
    EXPECT_EQ(renderer->counters().quads, 0);
}

}  // namespace
