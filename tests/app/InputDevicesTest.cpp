/*
 * Tests MouseDevice reading motion and button records from a platform::MouseQueue into a cursor
 * clamped to a 1024 x 768 client. Each poll drains at most sixteen records. A press shows only in
 * the poll that reads it. A poll returns false while input is unavailable and acquires the device
 * again once input returns.
 */
#include <gtest/gtest.h>

#include "app/InputDevices.h"

namespace {

using platform::MouseQueue;

struct MouseFixture : ::testing::Test {
    MouseQueue queue;
    // Declared after queue, so the queue already exists when the device is built over it.
    MouseDevice mouse{queue, 1024, 768};
};

TEST_F(MouseFixture, CursorStartsAtClientCentreAndClampsWithoutOvershoot) {
    EXPECT_EQ(mouse.cursorX, 512);
    EXPECT_EQ(mouse.cursorY, 384);
    queue.pushMotion(-5000, 9000);
    mouse.poll();
    EXPECT_EQ(mouse.cursorX, 0);
    EXPECT_EQ(mouse.cursorY, 768);  // one past the last row is reachable
    // The cursor was clamped at 0 and 768, so moving by 7 and -3 lands at 7 and 765 rather than
    // being swallowed by the earlier -5000 and +9000.
    queue.pushMotion(7, -3);
    mouse.poll();
    EXPECT_EQ(mouse.cursorX, 7);  // moving back acts at once: no stored overshoot
    EXPECT_EQ(mouse.cursorY, 765);
}

TEST_F(MouseFixture, AtMostSixteenRecordsPerPollTheRestWait) {
    for (int i = 0; i < 20; ++i) queue.pushMotion(1, 0);
    mouse.poll();
    // Twenty records of +1: the first poll reads sixteen, the second reads the last four, and the
    // third finds none.
    EXPECT_EQ(mouse.cursorX, 512 + 16);
    mouse.poll();
    EXPECT_EQ(mouse.cursorX, 512 + 20);
    mouse.poll();
    EXPECT_EQ(mouse.cursorX, 512 + 20);
    for (const auto& r : mouse.events) EXPECT_EQ(r.offset, 0u) << "unfilled records are zero";
}

TEST_F(MouseFixture, PressIsSeenOnlyInThePollThatReadsIt) {
    for (int i = 0; i < 16; ++i) queue.pushMotion(0, 1);
    queue.pushButton(true);
    mouse.poll();
    EXPECT_FALSE(mouse.leftPressed()) << "the press sits behind sixteen motion records";
    mouse.poll();
    EXPECT_TRUE(mouse.leftPressed());
    mouse.poll();
    EXPECT_FALSE(mouse.leftPressed()) << "holding the button gives no new press";
    queue.pushButton(false);
    mouse.poll();
    EXPECT_FALSE(mouse.leftPressed()) << "a release is not a press";
}

TEST_F(MouseFixture, LostFocusKeepsTheCursorAndReacquiresOnReturn) {
    queue.pushMotion(100, 0);
    mouse.poll();
    queue.setInputAvailable(false);
    queue.unacquire();
    queue.pushMotion(50, 0);  // nobody reads these while the window is in the background
    EXPECT_FALSE(mouse.poll());
    EXPECT_EQ(mouse.cursorX, 612);
    queue.setInputAvailable(true);
    EXPECT_TRUE(mouse.poll()) << "the poll acquires the device again";
    queue.pushMotion(3, 0);
    EXPECT_TRUE(mouse.poll());
    EXPECT_EQ(mouse.cursorX, 615);
}

}  // namespace
