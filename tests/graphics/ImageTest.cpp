/*
 * Checks CCImage's arithmetic without a GL context. Texture coordinates are the frame's rectangle
 * divided by the texture size, and a new frame starts white, unanchored and unflipped.
 */
#include <gtest/gtest.h>

#include "graphics/CCImage.h"

namespace {

// CCTexture's destructor deletes its GL object; name 0 keeps these tests free of GL.
TEST(CCImage, TextureCoordinatesFollowTheRectangle) {
    CCTexture texture(0, 300.0f, 200.0f);
    struct Row { float x, y, w, h, s0, t0, s1, t1; };
    // Third row: 30 / 300 = 0.1, 50 / 200 = 0.25, (30 + 60) / 300 = 0.3 and (50 + 100) / 200 =
    // 0.75.
    const Row rows[] = {
        {0, 0, 150, 100, 0.0f, 0.0f, 0.5f, 0.5f},
        {0, 0, 300, 200, 0.0f, 0.0f, 1.0f, 1.0f},
        {30, 50, 60, 100, 0.1f, 0.25f, 0.3f, 0.75f},
        {0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Row& r : rows) {
        CCImage frame(&texture, r.x, r.y, r.w, r.h);
        EXPECT_FLOAT_EQ(frame.s0, r.s0);
        EXPECT_FLOAT_EQ(frame.t0, r.t0);
        EXPECT_FLOAT_EQ(frame.s1, r.s1);
        EXPECT_FLOAT_EQ(frame.t1, r.t1);
    }
    CCImage frame(&texture, 0, 0, 10, 10);
    // setRect recomputes the coordinates: s0 = 150 / 300 = 0.5 and t1 = (100 + 100) / 200 = 1.
    frame.setRect(150, 100, 150, 100);
    EXPECT_FLOAT_EQ(frame.s0, 0.5f);
    EXPECT_FLOAT_EQ(frame.t1, 1.0f);
    EXPECT_FLOAT_EQ(frame.w, 150.0f);
}

TEST(CCImage, StartsWhiteUnanchoredUnflippedAndCentresItsAnchor) {
    CCTexture texture(0, 64.0f, 64.0f);
    CCImage frame(&texture, 4, 4, 40, 30);
    EXPECT_EQ(frame.texture, &texture);
    EXPECT_EQ((std::vector<float>{frame.r, frame.g, frame.b, frame.a}),
              (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(frame.anchorX, 0.0f);
    EXPECT_EQ(frame.anchorY, 0.0f);
    EXPECT_FALSE(frame.flipX || frame.flipY);
    // Half the size, 40 / 2 = 20 and 30 / 2 = 15, whatever the rectangle's offset of (4, 4).
    frame.centreAnchor();
    EXPECT_EQ(frame.anchorX, 20.0f);
    EXPECT_EQ(frame.anchorY, 15.0f);
}

}  // namespace
