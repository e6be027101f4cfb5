#pragma once
// Starting the real program many times side by side, each run in its own folder with its
// output kept in a file there, and each killed when it outlives its deadline.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace sweep {

struct ChildRun {
    std::filesystem::path workDir;   // the run's working directory; its output goes to workDir/out.txt
    std::vector<std::string> args;   // the program's arguments (without the program itself)
    bool display = false;            // keeps DISPLAY for a windowed run; headless runs get none
};

struct ChildEnd {
    bool started = false;   // false: the program could not be started at all
    bool hung = false;      // outlived the deadline and was killed
    int signal = 0;         // the signal it died of, 0 when it exited
    int status = -1;        // its exit status when it exited
    double seconds = 0.0;   // wall time from start to end
    std::string output;     // standard output and standard error, interleaved
};

// Runs `program` once per entry of `runs`, at most `parallel` at a time, and returns how each
// ended, in the order of `runs`.
std::vector<ChildEnd> runSideBySide(const std::string& program, const std::vector<ChildRun>& runs, int parallel,
                                    std::chrono::milliseconds deadline);

}  // namespace sweep
