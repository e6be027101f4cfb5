#include <gtest/gtest.h>

#include "platform/ViewTransform.h"

namespace {

using platform::ViewTransform;

TEST(ViewTransform, TheLargestUniformScaleCentredWithBars) {
    struct Case {
        int gw, gh, ww, wh, dw, dh;  // game, window (pointer units), drawable (pixels)
        float scale;
        int left, top, width, height;
    };
    const Case cases[] = {
        {1024, 768, 1024, 768, 1024, 768, 1.0f, 0, 0, 1024, 768},      // as drawn
        {1024, 768, 1536, 1152, 1536, 1152, 1.5f, 0, 0, 1536, 1152},   // 1.5, no bars
        {1024, 768, 1920, 1440, 1920, 1440, 1.875f, 0, 0, 1920, 1440}, // 1.875, no bars
        {1280, 768, 2560, 1440, 2560, 1440, 1.875f, 80, 0, 2400, 1440},// full screen 16:9: pillars
        {1024, 768, 2560, 1440, 2560, 1440, 1.875f, 320, 0, 1920, 1440},
        {1024, 768, 1024, 1000, 1024, 1000, 1.0f, 0, 116, 1024, 768},  // letterbox
        {1024, 768, 1023, 767, 1023, 767, 767.0f / 768, 0, 0, 1023, 767}, // odd sizes
        {1024, 768, 801, 600, 801, 600, 600.0f / 768, 0, 0, 800, 600},   // odd bar: rounds left
        {1024, 768, 1024, 768, 2048, 1536, 2.0f, 0, 0, 2048, 1536},    // HiDPI: the drawable counts
        {1024, 768, 0, 0, 0, 0, 1.0f / 1024, 0, 0, 1, 1},              // a degenerate window
    };
    for (const Case& c : cases) {
        const ViewTransform t = ViewTransform::fit(c.gw, c.gh, c.ww, c.wh, c.dw, c.dh);
        SCOPED_TRACE(::testing::Message() << c.gw << "x" << c.gh << " in " << c.dw << "x" << c.dh);
        EXPECT_FLOAT_EQ(t.scale, c.scale);
        EXPECT_EQ(t.left, c.left);
        EXPECT_EQ(t.top, c.top);
        EXPECT_EQ(t.width, c.width);
        EXPECT_EQ(t.height, c.height);
        EXPECT_EQ(t.bottom() + t.top + t.height, t.drawableHeight);
    }
}

TEST(ViewTransform, PointsMapBothWaysThroughThePicture) {
    struct Case {
        int ww, wh, dw, dh;
        double wx, wy;  // a window point
        int gx, gy;     // the game pixel it lands on
    };
    const Case cases[] = {
        {1024, 768, 1024, 768, 523.0, 284.0, 523, 284},      // scale 1: the same pixel
        {1536, 1152, 1536, 1152, 785.0, 426.0, 523, 284},    // 1.5
        {1920, 1440, 1920, 1440, 981.0, 533.0, 523, 284},    // 1.875
        {2560, 1440, 2560, 1440, 320.0 + 981.0, 533.0, 523, 284},  // beside the pillar
        {2560, 1440, 2560, 1440, 100.0, 700.0, 0, 373},      // over the left bar: held to the edge
        {2560, 1440, 2560, 1440, 2550.0, 5.0, 1024, 2},      // over the right bar
        {1024, 768, 2048, 1536, 523.25, 284.75, 523, 284},   // HiDPI: window units are half pixels
    };
    for (const Case& c : cases) {
        const ViewTransform t = ViewTransform::fit(1024, 768, c.ww, c.wh, c.dw, c.dh);
        SCOPED_TRACE(::testing::Message() << c.dw << "x" << c.dh << " at " << c.wx << "," << c.wy);
        int gx = -1, gy = -1;
        t.windowToGame(c.wx, c.wy, gx, gy);
        EXPECT_EQ(gx, c.gx);
        EXPECT_EQ(gy, c.gy);
        if (gx > 0 && gx < 1024) {
            // the centre of the game pixel comes back to the same pixel
            double wx = 0, wy = 0;
            t.gameToWindow(gx, gy, wx, wy);
            int bx = -1, by = -1;
            t.windowToGame(wx, wy, bx, by);
            EXPECT_EQ(bx, gx);
            EXPECT_EQ(by, gy);
        }
    }
}

TEST(ViewTransform, ThePointerIsHeldToThePictureInWindowUnits) {
    const ViewTransform t = ViewTransform::fit(1024, 768, 1280, 720, 2560, 1440);  // HiDPI pillars
    int x = 0, y = 0, w = 0, h = 0;
    t.pictureInWindow(x, y, w, h);
    EXPECT_EQ(x, 160);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 720);
}

TEST(ViewTransform, TheWindowOpensAtTheLargestWholeMultipleThatFits) {
    struct Case { int gw, gh, aw, ah, k; };
    const Case cases[] = {
        {1024, 768, 1280, 1024, 1}, {1024, 768, 2560, 1600, 2}, {1280, 768, 2560, 1400, 1},
        {1280, 768, 3840, 2120, 2}, {1024, 768, 800, 600, 1},   {1024, 768, 3072, 2304, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::wholeScaleFor(c.gw, c.gh, c.aw, c.ah), c.k) << c.aw << "x" << c.ah;
}

TEST(PictureShape, TheWidthFollowsTheDisplayFromFourThreeToTheWidest) {
    struct Case { int dw, dh, width; };
    const Case cases[] = {
        {1024, 768, 1024}, {1600, 1200, 1024},  // 4:3
        {1280, 1024, 1024},                     // 5:4 is narrower: the narrowest, letterboxed
        {1280, 800, 1230}, {1920, 1200, 1230},  // 16:10 (1228.8, up to even)
        {1920, 1080, 1366}, {2560, 1440, 1366}, {1366, 768, 1366}, {1600, 900, 1366},  // 16:9
        {2560, 1080, 1792}, {3440, 1440, 1792}, {5120, 1440, 1792},  // 21:9 and beyond: the widest
        {1024, 600, 1312},                                           // any shape between
        {0, 0, 1024}, {1920, 0, 1024},                               // no display
    };
    for (const Case& c : cases) EXPECT_EQ(platform::pictureWidthFor(c.dw, c.dh), c.width) << c.dw << "x" << c.dh;
}

TEST(PictureShape, TheFirstWindowTakesMostOfTheUsableDesktopAtAnyScale) {
    struct Case { int pw, ph, aw, ah, width, height; };
    const Case cases[] = {
        {1366, 768, 2560, 1400, 2241, 1260},  // 1.64: the height decides
        {1230, 768, 1680, 1010, 1456, 909},   // 16:10 with a panel
        {1792, 768, 3440, 1400, 2940, 1260},  // 21:9: the height decides
        {1024, 768, 1024, 740, 987, 740},     // a small desktop: as large as fits
        {1230, 768, 1280, 770, 1230, 768},    // the picture's own size where nine tenths would be less
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        platform::firstWindowSize(c.pw, c.ph, c.aw, c.ah, w, h);
        EXPECT_EQ(w, c.width) << c.aw << "x" << c.ah;
        EXPECT_EQ(h, c.height) << c.aw << "x" << c.ah;
    }
}

}  // namespace
