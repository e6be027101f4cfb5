#pragma once
// Running the real program from a test: a shell command with its output captured, killed
// with its stacks printed when it outlives its deadline.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/ChildStacks.h"

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not exit (a crash or a hang)
    bool hung = false;  // outlived its deadline and was killed
    std::string output;
};

// How long one run may take: BH_TEST_CHILD_SECONDS, or four minutes (below the tests' own
// time limit, so that a hang is reported with its stacks rather than cut off silently).
inline int childSeconds() {
    const char* s = std::getenv("BH_TEST_CHILD_SECONDS");
    const int n = s ? std::atoi(s) : 0;
    return n > 0 ? n : 240;
}

// Runs `command` through the shell in a process group of its own; its standard output (add
// "2>&1" for errors) is kept. A run still going after `seconds` has every thread's stack of
// its processes added to the output and printed on standard error, and is killed.
inline ProgramRun runCommand(const std::string& command, int seconds = childSeconds()) {
    using Clock = std::chrono::steady_clock;
    ProgramRun r;
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return r;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return r;
    }
    if (pid == 0) {
        ::setpgid(0, 0);
        ::dup2(pipeEnds[1], 1);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::setpgid(pid, pid);  // whichever of the two runs first makes the group
    ::close(pipeEnds[1]);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
    auto left = [&] {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    };
    // the output until every writer is gone or the shell has ended (and what it wrote is
    // read), within the deadline
    int st = 0;
    pid_t done = 0;
    bool open = true;
    while (open && left() > 0) {
        if (done == 0 && (done = ::waitpid(pid, &st, WNOHANG)) < 0 && errno == EINTR) done = 0;
        pollfd p{pipeEnds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, std::min(left(), 100));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) {
            if (done != 0) break;  // ended, and nothing more to read
            continue;
        }
        char buf[4096];
        const ssize_t n = ::read(pipeEnds[0], buf, sizeof buf);
        if (n > 0) r.output.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR) open = false;
    }
    while (done == 0 && (done = ::waitpid(pid, &st, WNOHANG)) == 0 && left() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        r.hung = true;
        const std::string report = "\n[test] killed after " + std::to_string(seconds) + " s: " + command +
                                   "\n[test] every thread of it at that moment:\n" + childstacks::stacksOfGroup(pid);
        std::fputs(report.c_str(), stderr);
        r.output += report;
        ::kill(-pid, SIGKILL);
        while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
        }
        ::close(pipeEnds[0]);
        return r;
    }
    ::close(pipeEnds[0]);
    ::kill(-pid, SIGKILL);  // whatever the shell left behind in its group
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// The whole file as bytes, or "" when it cannot be read.
inline std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}
