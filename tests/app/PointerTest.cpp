#include <gtest/gtest.h>

#include "app/CCGameApp.h"

namespace {

TEST(Pointer, ClientPixelsBecomeScreenCentredWithYUp) {
    struct Case { int32_t px, py, w, h; float x, y; };
    const Case cases[] = {
        {512, 384, 1024, 768, 0.0f, 0.0f},
        {0, 0, 1024, 768, -512.0f, 384.0f},
        {1024, 768, 1024, 768, 512.0f, -384.0f},
        {640, 384, 1280, 768, 0.0f, 0.0f},
        {511, 383, 1023, 767, 0.0f, 0.0f},  // odd sizes: the centre rounds toward zero
    };
    for (const Case& c : cases) {
        CCGameApp app("OpenGL");
        app.applyPointer(c.px, c.py, false, c.w, c.h);
        EXPECT_EQ(app.mouseX, c.x) << c.px << "," << c.py;
        EXPECT_EQ(app.mouseY, c.y) << c.px << "," << c.py;
    }
}

TEST(Pointer, APressIsDownAtOnceAndAClickOnTheNextFrameOnly) {
    CCGameApp app("OpenGL");
    app.applyPointer(0, 0, true, 1024, 768);
    EXPECT_EQ(app.buttonDown, 1);
    EXPECT_EQ(app.buttonHeld, 1);
    EXPECT_EQ(app.buttonReleased, 0) << "the click comes the frame after the press";

    app.applyPointer(0, 0, false, 1024, 768);  // holding the button reads no new press
    EXPECT_EQ(app.buttonReleased, 1);
    EXPECT_EQ(app.buttonDown, 0);
    EXPECT_EQ(app.buttonHeld, 0);

    app.buttonReleased = 0;  // the screen consumed it
    app.applyPointer(0, 0, false, 1024, 768);
    EXPECT_EQ(app.buttonReleased, 0) << "holding does not repeat the click";

    app.applyPointer(0, 0, true, 1024, 768);  // a press while a click is pending cancels it
    EXPECT_EQ(app.buttonReleased, 0);
}

}  // namespace
