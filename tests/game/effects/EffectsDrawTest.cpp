#include <gtest/gtest.h>

#include <GL/gl.h>

#include "EffectsWorld.h"
#include "graphics/GLRenderer.h"
#include "support/GLContext.h"

namespace {

using effectstest::EffectsWorld;

// Each particle sets its tint on its frame just before it is drawn, all in one additive pass
// that leaves normal blending behind.
TEST(EffectsDraw, ParticlesDrawTheirOwnTintsInOneAdditivePass) {
    if (!testsupport::ensureGLContext()) GTEST_SKIP() << "no display";
    EffectsWorld fx;
    GLRenderer* renderer = GLRenderer::instance();
    renderer->beginFrame2D();
    fx.explosions().spawn(10, 20, 505, 3);
    fx.explosions().spawn(-10, 0, 508, 4);
    fx.explosions().draw();
    // The switch back to normal blending sends the pass.
    EXPECT_EQ(renderer->counters().quads, 2);
    EXPECT_EQ(renderer->vertexCount(), 0);
    GLint dst = 0;
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    struct Tint {
        int frame;
        float r, g, b, a;
    };
    for (const Tint& t : {Tint{3, 1.0f, 0.3f, 0.8f, 0.8f}, Tint{4, 0.1f, 0.8f, 0.5f, 0.8f}}) {
        const CCImage& f = *fx.world->explosionImages[t.frame];
        EXPECT_FLOAT_EQ(f.r, t.r);
        EXPECT_FLOAT_EQ(f.g, t.g);
        EXPECT_FLOAT_EQ(f.b, t.b);
        EXPECT_FLOAT_EQ(f.a, t.a);
    }
}

// Pop-ups at full size, rewards at 0.8 with their tint on the frame: two quads of 8 x 8 and
// 6.4 x 6.4 pixels.
TEST(EffectsDraw, PopupsAndRewardsDrawAtTheirPlaceAndScale) {
    if (!testsupport::ensureGLContext()) GTEST_SKIP() << "no display";
    EffectsWorld fx;
    GLRenderer* renderer = GLRenderer::instance();
    renderer->beginFrame2D();
    fx.popups().spawn(50, 100, 50);
    fx.rewards().spawn(1, -100, 0);
    fx.popups().draw();
    fx.rewards().draw();
    ASSERT_EQ(renderer->vertexCount(), 12);
    const float* p = renderer->positions();
    EXPECT_FLOAT_EQ(p[2] - p[0], 8.0f);    // first quad's top edge
    EXPECT_FLOAT_EQ(p[0], 100.0f);
    EXPECT_FLOAT_EQ(p[14] - p[12], 6.4f);  // second quad's top edge
    EXPECT_FLOAT_EQ(p[12], -100.0f);
    EXPECT_FLOAT_EQ(fx.world->rewardImages[1]->r, 255.0f);
    renderer->flush();
}

}  // namespace
