// The tests that start the real program never wait for it without a bound: a run that
// outlives its deadline is killed, and what each of its threads was doing is told first.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/ProgramRun.h"

namespace {

TEST(ChildDeadline, ARunPastItsDeadlineIsKilledWithItsStacksAndOtherRunsEndAsTheyDo) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    ::testing::internal::CaptureStderr();
    const ProgramRun hung = runCommand("echo started; exec sleep 120", 2);
    const std::string told = ::testing::internal::GetCapturedStderr();
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    EXPECT_TRUE(hung.hung);
    EXPECT_EQ(hung.status, -1);
    EXPECT_LT(seconds, 100.0) << "the deadline of 2 s (and a bounded look at the stacks) was not kept";
    EXPECT_NE(hung.output.find("started\n"), std::string::npos) << "the output before the kill is kept";
    for (const char* part : {"killed after 2 s", "---- process", "sleep 120", "of processor time"})
        EXPECT_NE(hung.output.find(part), std::string::npos) << part << " missing from: " << hung.output;
    EXPECT_NE(told.find("killed after 2 s"), std::string::npos) << "the kill is told on standard error";

    struct Case {
        const char* command;
        int status;
        const char* output;
    } cases[] = {
        {"echo done; exit 3", 3, "done\n"},
        {"printf 'a\\nb'", 0, "a\nb"},
        // a child left in the background keeps the output open: the shell's end still counts
        {"(sleep 120 &) ; echo bye", 0, "bye\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = runCommand(c.command, 5);
        EXPECT_FALSE(r.hung) << c.command;
        EXPECT_EQ(r.status, c.status) << c.command;
        EXPECT_EQ(r.output, c.output) << c.command;
    }
}

}  // namespace
