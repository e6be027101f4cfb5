/*
 * Tests CError, which formats an error's file, line, name and result code into report text, writes
 * that text to a fixed report file in the working directory, and shows it in a dialog through
 * reportError. The report-file tests run in a scratch working directory so the relative report
 * name lands there and leaves nothing behind. The dialog tests answer through MessageBoxCapture or
 * send the report to standard error. Abort and Retry are checked in death-test children, since
 * they end the process.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "diag/CError.h"
#include "diag/ResultCodes.h"
#include "platform/MessageBox.h"

namespace fs = std::filesystem;

namespace {

const char* const kPlayFailed = "播放（运行）失败。";

TEST(CErrorText, NamesPlaceLineAndNameAndTheReasonOnlyForAFailureCode) {
    // The text is a fixed heading, two blank lines, then the file, line and name lines, and a
    // reason line that code 0 does not get.
    const CError withReason(diag::hr::E_NOINTERFACE, "src/audio/CMP3.cpp", 42, kPlayFailed);
    EXPECT_EQ(withReason.text(),
              "遇到了一个错误。\n\n\n文件：src/audio/CMP3.cpp\n行  ：42\n名称：播放（运行）失败。\n原因：E_NOINTERFACE");

    const CError noReason(0, "a.cpp", 7, "x");
    EXPECT_EQ(noReason.text(), "遇到了一个错误。\n\n\n文件：a.cpp\n行  ：7\n名称：x");
}

TEST(CErrorText, ReasonIsTheSymbolicNameElseTheCodeInHexadecimal) {
    const struct {
        int32_t code;
        const char* reason;
    } cases[] = {
        {0, ""},
        {diag::hr::S_FALSE, "S_FALSE"},
        {diag::hr::E_FAIL, "E_FAIL"},
        {diag::hr::E_OUTOFMEMORY, "E_OUTOFMEMORY"},
        {diag::hr::code(0x88780078u), "0x88780078"},
        {-1, "0xFFFFFFFF"},
    };
    // A known code gives its symbolic name, another gives 0x and eight uppercase hexadecimal
    // digits, so -1 reads 0xFFFFFFFF, and 0 gives an empty reason.
    for (const auto& c : cases) EXPECT_EQ(CError(c.code, "f", 1, "n").reason, c.reason) << c.code;
}

// Runs each test in a scratch working directory and comes back afterwards.
class CErrorReportFile : public testing::Test {
protected:
    void SetUp() override {
        home_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("cerror-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        // Changing into the scratch folder makes the relative CError::kReportFile land there;
        // TearDown must first go back home, since the folder is then removed.
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(home_);
        fs::remove_all(dir_);
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path home_, dir_;
};

TEST_F(CErrorReportFile, WritesTheTextToTheFixedNameReplacingAnOlderReport) {
    {
        std::ofstream old(CError::kReportFile);
        // 500 bytes, longer than the new text, so an exact match below proves the old report was
        // truncated and not just overwritten at its start.
        old << std::string(500, 'x');
    }
    const CError e(diag::hr::E_FAIL, "CMP3.cpp", 9, kPlayFailed);
    ASSERT_TRUE(e.writeReport());
    EXPECT_EQ(read(dir_ / "错误报告 Error report.txt"), e.text());
}

TEST_F(CErrorReportFile, FailsWithoutChangingAnythingWhereItCannotWrite) {
    // The report's name taken by a folder: the folder stays as it was.
    fs::create_directory(CError::kReportFile);
    EXPECT_FALSE(CError(0, "f", 1, "n").writeReport());
    EXPECT_TRUE(fs::is_directory(CError::kReportFile));
    EXPECT_TRUE(fs::is_empty(CError::kReportFile));

    // A working directory that no longer exists.
    const fs::path gone = dir_ / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    // The working directory is removed while still current, so writing relative to it fails.
    fs::remove(gone);
    EXPECT_FALSE(CError(0, "f", 1, "n").writeReport());
    fs::current_path(dir_);
    EXPECT_FALSE(fs::exists(gone));
}

TEST(CErrorReport, IgnoreCarriesOnAfterShowingTheReportWithItsButtons) {
    platform::MessageBoxCapture capture;
    capture.setAnswer(platform::BoxAnswer::Ignore);
    // Answering Ignore makes reportError return true; the shown text is the report followed by one
    // line on the three buttons.
    EXPECT_TRUE(CError::reportError(diag::hr::E_FAIL, "CMP3.cpp", 30, kPlayFailed));
    ASSERT_EQ(capture.boxes().size(), 1u);
    const platform::BoxRecord& box = capture.boxes()[0];
    EXPECT_EQ(box.caption, "程序错误");
    EXPECT_EQ(box.buttons, platform::BoxButtons::AbortRetryIgnore);
    EXPECT_EQ(box.icon, platform::BoxIcon::Error);
    EXPECT_EQ(box.text, CError(diag::hr::E_FAIL, "CMP3.cpp", 30, kPlayFailed).text() +
                            "\n\n按“终止”键终止程序，按“重试”键调试程序，按“忽略”键继续运行。");
}

TEST(CErrorReport, WithoutADisplayTheReportGoesToStandardErrorAndCountsAsIgnore) {
    // With dialogs going to standard error there is no answer to give, and reportError returns
    // true as for Ignore.
    platform::setDialogsToStderr(true);
    testing::internal::CaptureStderr();
    const bool carriedOn = CError::reportError(diag::hr::E_FAIL, "CMP3.cpp", 30, kPlayFailed);
    const std::string err = testing::internal::GetCapturedStderr();
    platform::setDialogsToStderr(false);
    EXPECT_TRUE(carriedOn);
    EXPECT_NE(err.find("名称：播放（运行）失败。"), std::string::npos);
    EXPECT_NE(err.find("原因：E_FAIL"), std::string::npos);
}

void answerReport(platform::BoxAnswer answer) {
    platform::MessageBoxCapture capture;
    capture.setAnswer(answer);
    CError::reportError(diag::hr::E_FAIL, "CMP3.cpp", 30, kPlayFailed);
    std::fputs("carried on\n", stderr);
    // Runs in a death-test child: "carried on" is printed and the exit code is 0 only if
    // reportError returned.
    std::exit(0);
}

TEST(CErrorReportDeathTest, AbortAndRetryWithoutADebuggerEndTheProcess) {
    // The threadsafe style starts each child afresh rather than forking the running test.
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    // Abort and Retry must end the child before it reaches exit(0); Ignore must let it print and
    // exit with 0.
    EXPECT_DEATH(answerReport(platform::BoxAnswer::Abort), "");
    EXPECT_DEATH(answerReport(platform::BoxAnswer::Retry), "");
    EXPECT_EXIT(answerReport(platform::BoxAnswer::Ignore), testing::ExitedWithCode(0), "carried on");
}

}  // namespace
