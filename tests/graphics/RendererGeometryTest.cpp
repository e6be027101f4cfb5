#include <array>
#include <cmath>

#include "GraphicsTestSupport.h"

namespace {

using Corner = std::array<float, 2>;

class RendererGeometry : public gfxtest::GLTest {
protected:
    // Vertex v of the batch: position and texture coordinates.
    Corner at(int v) const { return {renderer->positions()[v * 2], renderer->positions()[v * 2 + 1]}; }
    Corner st(int v) const { return {renderer->texCoords()[v * 2], renderer->texCoords()[v * 2 + 1]}; }

    // A 40 x 30 frame in the middle of a 100 x 100 picture.
    CCImage* frame() {
        solidFrame("sheet", 100, 100, 0xffffffff);
        return registry.addImage("f", dir.path("sheet.png"), 20, 10, 40, 30);
    }
};

TEST_F(RendererGeometry, QuadPlacesTheAnchorOnThePointInCornerOrder) {
    CCImage* f = frame();
    ASSERT_NE(f, nullptr);
    f->setAnchor(10, 5);
    renderer->drawImage(f, 100, 50, 0.0f, 2.0f, 0.5f);
    ASSERT_EQ(renderer->vertexCount(), 6);
    // left = 100 - 10 * 2, top = 50 + 5 * 0.5; size 80 x 15.
    const Corner c0{80, 52.5f}, c1{160, 52.5f}, c2{80, 37.5f}, c3{160, 37.5f};
    const Corner expected[6] = {c0, c1, c2, c3, c2, c1};
    const Corner tex0{0.2f, 0.1f}, tex1{0.6f, 0.1f}, tex2{0.2f, 0.4f}, tex3{0.6f, 0.4f};
    const Corner expectedSt[6] = {tex0, tex1, tex2, tex3, tex2, tex1};
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(at(v), expected[v]) << "vertex " << v;
        EXPECT_FLOAT_EQ(st(v)[0], expectedSt[v][0]) << "vertex " << v;
        EXPECT_FLOAT_EQ(st(v)[1], expectedSt[v][1]) << "vertex " << v;
    }
}

TEST_F(RendererGeometry, RotatesAboutTheDrawingPointUnlessTheAngleIsExactlyZero) {
    CCImage* f = frame();
    ASSERT_NE(f, nullptr);
    f->setAnchor(0, 0);
    // Exactly 0: the corners stand as computed, bit for bit.
    renderer->drawImage(f, 0.1f, 0.7f, 0.0f, 1, 1);
    EXPECT_EQ(at(1), (Corner{40.1f, 0.7f}));
    EXPECT_EQ(at(3), (Corner{40.1f, 0.7f - 30.0f}));

    // A quarter turn counter-clockwise takes the top-right corner (40, 0) to (0, 40).
    renderer->drawImage(f, 0, 0, static_cast<float>(M_PI / 2), 1, 1);
    EXPECT_NEAR(at(6 + 1)[0], 0.0f, 1e-4);
    EXPECT_NEAR(at(6 + 1)[1], 40.0f, 1e-4);
    EXPECT_NEAR(at(6 + 3)[0], 30.0f, 1e-4);  // bottom-right (40, -30) goes to (30, 40)
    EXPECT_NEAR(at(6 + 3)[1], 40.0f, 1e-4);

    // However small the angle, the formula applies: at 1000 pixels, 0.001 rad lifts 1 pixel.
    f->setRect(0, 0, 1000, 1);
    renderer->drawImage(f, 0, 0, 0.001f, 1, 1);
    EXPECT_NEAR(at(12 + 1)[1], 1.0f, 1e-3);
    EXPECT_EQ(at(12)[0], 0.0f);  // the drawing point itself stays
}

TEST_F(RendererGeometry, FlipsMirrorThePictureInsideTheSameRectangle) {
    CCImage* f = frame();
    ASSERT_NE(f, nullptr);
    renderer->drawImage(f, 7, 9, 0, 1, 1);
    f->flipX = true;
    renderer->drawImage(f, 7, 9, 0, 1, 1);
    f->flipX = false;
    f->flipY = true;
    renderer->drawImage(f, 7, 9, 0, 1, 1);
    // The edge coordinate a vertex has, swapped for the opposite edge.
    auto other = [](float c, float lo, float hi) { return c == lo ? hi : lo; };
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(at(6 + v), at(v));
        EXPECT_EQ(at(12 + v), at(v));
        EXPECT_EQ(st(6 + v), (Corner{other(st(v)[0], f->s0, f->s1), st(v)[1]}));
        EXPECT_EQ(st(12 + v), (Corner{st(v)[0], other(st(v)[1], f->t0, f->t1)}));
    }
}

TEST_F(RendererGeometry, StretchedQuadUsesTheGivenCornersOnly) {
    CCImage* f = frame();
    ASSERT_NE(f, nullptr);
    f->flipX = true;  // anchor (centred), flips and scale play no part here
    renderer->setColorArray(true);
    f->setColor(0.25f, 0.5f, 0.75f, 1.0f);
    renderer->drawImageQuad(f, 0, 10, 100, 12, 1, 0, 99, 2);
    const Corner expected[6] = {{0, 10}, {100, 12}, {1, 0}, {99, 2}, {1, 0}, {100, 12}};
    const Corner tex[6] = {{f->s0, f->t0}, {f->s1, f->t0}, {f->s0, f->t1},
                           {f->s1, f->t1}, {f->s0, f->t1}, {f->s1, f->t0}};
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(at(v), expected[v]);
        EXPECT_EQ(st(v), tex[v]);
        EXPECT_EQ(renderer->colors()[v * 4 + 2], 0.75f);
    }
}

// Pixels of a real frame. The window is 1024 x 768; (sx, sy) is a screen-centred point.
class RendererPixels : public gfxtest::GLTest {
protected:
    std::array<int, 3> pixel(float sx, float sy) {
        unsigned char rgba[4] = {};
        glReadPixels(static_cast<GLint>(sx + 512), static_cast<GLint>(sy + 384), 1, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }
    static constexpr std::array<int, 3> kRed{255, 0, 0}, kGreen{0, 255, 0}, kWhite{255, 255, 255},
        kBlue{0, 0, 255};
};

TEST_F(RendererPixels, TopLeftTexelLandsAtTheTopLeftAndFlipMirrorsIt) {
    // 4 x 4 green picture with a red top-left texel, magnified 8 times with the nearest filter.
    CCImage* f = solidFrame("p", 4, 4, 0x00ff00ff, 0xff0000ff);
    ASSERT_NE(f, nullptr);
    renderer->setTextureFilter(false);
    renderer->drawImage(f, 0, 0, 0, 8, 8);
    renderer->flush();
    EXPECT_EQ(pixel(2, -3), kRed);
    EXPECT_EQ(pixel(10, -3), kGreen);
    EXPECT_EQ(pixel(2, -11), kGreen);
    EXPECT_EQ(pixel(26, -3), kGreen);

    renderer->beginFrame2D();
    f->flipX = true;
    renderer->drawImage(f, 0, 0, 0, 8, 8);
    renderer->flush();
    EXPECT_EQ(pixel(26, -3), kRed);
    EXPECT_EQ(pixel(2, -3), kGreen);
    EXPECT_EQ(pixel(-2, -3), (std::array<int, 3>{0, 0, 0}));  // nothing outside the rectangle
}

TEST_F(RendererPixels, TintShowsOnlyWithTheColourArrayAndNotUnderLighting) {
    CCImage* f = solidFrame("w", 8, 8, 0xffffffff);
    ASSERT_NE(f, nullptr);
    f->setColor(1.0f, 0.0f, 0.0f, 1.0f);
    const struct { const char* what; bool colours; int32_t lighting; std::array<int, 3> seen; } rows[] = {
        {"colours on", true, 0, kRed},
        {"colours off", false, 0, kWhite},
        {"colours on, lit", true, 1, kWhite},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        renderer->beginFrame2D();
        renderer->setColorArray(r.colours);
        renderer->setLighting(r.lighting);
        renderer->drawImage(f, -100, 100, 0, 1, 1);
        renderer->flush();
        EXPECT_EQ(pixel(-96, 96), r.seen);
        renderer->setLighting(0);
    }
}

TEST_F(RendererPixels, LoadingATextureDoesNotLeaveTheOldOneTakenAsBound) {
    CCImage* red = solidFrame("red", 4, 4, 0xff0000ff);
    ASSERT_NE(red, nullptr);
    renderer->drawImage(red, 0, 0, 0, 1, 1);
    renderer->flush();
    ASSERT_NE(solidFrame("blue", 4, 4, 0x0000ffff), nullptr);  // the upload binds the new one
    renderer->beginFrame2D();
    renderer->drawImage(red, 0, 0, 0, 4, 4);
    renderer->flush();
    EXPECT_EQ(pixel(5, -5), kRed);
}

}  // namespace
