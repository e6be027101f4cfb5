/*
 * Checks small platform services. Message boxes are either recorded by a capture object or, with
 * dialogs sent to standard error, printed and answered without waiting. The mouse queue buffers
 * records only after acquire, returns them in arrival order and drops the oldest when full. Key
 * names map to codes or to -1, and data file names resolve against a chosen directory unless they
 * are already absolute.
 */
#include <gtest/gtest.h>

#include "platform/DataDir.h"
#include "platform/Keys.h"
#include "platform/MessageBox.h"
#include "platform/MouseQueue.h"

namespace {

TEST(MessageBoxes, CaptureRecordsInsteadOfShowing) {
    // While the capture lives, each box is recorded with its text, caption and buttons, and the
    // answer set on it is returned in place of a dialog's.
    platform::MessageBoxCapture capture;
    capture.setAnswer(platform::BoxAnswer::Retry);
    // Non-ASCII text is expected back byte for byte in the record.
    platform::messageBox("创建OpenGL窗口错误", "Error", platform::BoxIcon::Warning);
    EXPECT_EQ(platform::abortRetryIgnoreBox("x", "程序错误", platform::BoxIcon::Error),
              platform::BoxAnswer::Retry);
    ASSERT_EQ(capture.boxes().size(), 2u);
    EXPECT_EQ(capture.boxes()[0].text, "创建OpenGL窗口错误");
    EXPECT_EQ(capture.boxes()[0].caption, "Error");
    EXPECT_EQ(capture.boxes()[1].buttons, platform::BoxButtons::AbortRetryIgnore);
}

TEST(MessageBoxes, WithDialogsOffTheyGoToStandardErrorAndNeverBlock) {
    platform::setDialogsToStderr(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::abortRetryIgnoreBox("bad thing", "程序错误", platform::BoxIcon::Error),
              platform::BoxAnswer::Ignore);
    const std::string err = testing::internal::GetCapturedStderr();
    // The switch stays set across tests, so it is turned off right after the one call that needs
    // it.
    platform::setDialogsToStderr(false);
    EXPECT_NE(err.find("bad thing"), std::string::npos);
}

TEST(MouseQueue, KeepsArrivalOrderAndDropsNothingButTheOldestWhenFull) {
    platform::MouseQueue q;
    q.pushMotion(1, 1);
    EXPECT_EQ(q.size(), 0u) << "nothing is buffered before the device is acquired";
    ASSERT_TRUE(q.acquire());
    q.pushMotion(3, 0);
    q.pushButton(true);
    q.pushMotion(0, -2);
    platform::MouseRecord r;
    ASSERT_TRUE(q.pop(r));
    EXPECT_EQ(r.offset, platform::MOUSE_X);
    EXPECT_EQ(r.data, 3);
    ASSERT_TRUE(q.pop(r));
    EXPECT_EQ(r.offset, platform::MOUSE_BUTTON0);
    // A pressed button is reported as data 0x80.
    EXPECT_EQ(r.data, 0x80);
    ASSERT_TRUE(q.pop(r));
    EXPECT_EQ(r.offset, platform::MOUSE_Y);
    EXPECT_EQ(r.data, -2);
    EXPECT_FALSE(q.pop(r));

    // Pushes the values 1 to kCapacity+5 into the emptied queue; the five oldest (1 to 5) are
    // dropped, so the first pop gives 6.
    for (size_t i = 0; i < platform::MouseQueue::kCapacity + 5; ++i) q.pushMotion(static_cast<int>(i) + 1, 0);
    EXPECT_EQ(q.size(), platform::MouseQueue::kCapacity);
    ASSERT_TRUE(q.pop(r));
    EXPECT_EQ(r.data, 6);
}

TEST(Keys, WindowsNumbersWhereTheyExistOthersOutsideTheTable) {
    EXPECT_EQ(platform::keyCodeFromName("escape"), 0x1B);
    EXPECT_EQ(platform::keyCodeFromName("A"), 'A');
    EXPECT_EQ(platform::keyCodeFromName("f11"), 0x7A);
    // A key with no code in the table gives -1, the same as an unknown name.
    EXPECT_EQ(platform::keyCodeFromName("f13"), -1);
    EXPECT_EQ(platform::keyCodeFromName("nokey"), -1);
}

TEST(DataDir, PlainNamesResolveAgainstTheChosenDirectory) {
    platform::setDataDir("/tmp/somewhere");
    EXPECT_EQ(platform::dataPath("z4.xml"), "/tmp/somewhere/z4.xml");
    EXPECT_EQ(platform::dataPath("/abs/file.png"), "/abs/file.png");
}

}  // namespace
