/*
 * Runs the program once per requested run, with at most `parallel` children alive at a time, each
 * in its own process group with output sent to a file in its folder. Everything a child needs is
 * built by prepare before fork, so the forked child only redirects its streams, changes directory
 * and execs. runSideBySide fills free slots, then polls each child without blocking and kills the
 * whole group of any run past its deadline. Results are written into `ends` by each run's index,
 * so they keep the order of `runs`.
 */
#include "ChildRuns.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/ChildStacks.h"

extern char** environ;

namespace sweep {

namespace {

using Clock = std::chrono::steady_clock;

// One child still in flight: `index` points into both `runs` and `ends`, and `start` is the time
// its deadline counts from.
struct Running {
    pid_t pid = -1;
    std::size_t index = 0;
    Clock::time_point start;
};

// Everything the child needs, made before fork: after it only async-signal-safe calls run.
struct Prepared {
    std::vector<std::string> argStore;
    // These pointers point into argStore and envStore, so the stores must not change once argv and
    // envp are built; both lists end with nullptr as execve requires.
    std::vector<char*> argv;
    std::vector<std::string> envStore;
    std::vector<char*> envp;
    std::string dir;
    std::string out;
};

Prepared prepare(const std::string& program, const ChildRun& run) {
    Prepared p;
    p.argStore.push_back(program);
    p.argStore.insert(p.argStore.end(), run.args.begin(), run.args.end());
    for (std::string& a : p.argStore) p.argv.push_back(a.data());
    p.argv.push_back(nullptr);
    // Copies the parent's environment as it is, dropping only DISPLAY when the run is not
    // windowed.
    for (char** e = environ; *e; ++e) {
        // without DISPLAY any attempt of a headless run to open a window fails at once
        if (!run.display && std::strncmp(*e, "DISPLAY=", 8) == 0) continue;
        p.envStore.emplace_back(*e);
    }
    for (std::string& e : p.envStore) p.envp.push_back(e.data());
    p.envp.push_back(nullptr);
    p.dir = run.workDir.string();
    p.out = (run.workDir / "out.txt").string();
    return p;
}

// In the parent this returns the child's pid (negative when fork fails); the child never returns,
// since it either execs or exits.
pid_t start(const Prepared& p) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // a group of its own, so that a hung run is killed with anything it started
    ::setpgid(0, 0);
    const int out = ::open(p.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = ::open("/dev/null", O_RDONLY);
    // Exit status 126 means the child's setup failed and 127 means execve failed.
    if (out < 0 || in < 0 || ::chdir(p.dir.c_str()) != 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execve(p.argv[0], p.argv.data(), p.envp.data());
    ::_exit(127);
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

std::vector<ChildEnd> runSideBySide(const std::string& program, const std::vector<ChildRun>& runs, int parallel,
                                    std::chrono::milliseconds deadline) {
    std::vector<ChildEnd> ends(runs.size());
    std::vector<Running> running;
    std::size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        // If fork fails, `started` stays false and the run is passed over.
        while (next < runs.size() && static_cast<int>(running.size()) < parallel) {
            const Prepared p = prepare(program, runs[next]);
            const pid_t pid = start(p);
            if (pid > 0) {
                ::setpgid(pid, pid);  // whichever of the two runs first makes the group
                running.push_back({pid, next, Clock::now()});
                ends[next].started = true;
            }
            ++next;
        }
        bool anyEnded = false;
        for (std::size_t i = 0; i < running.size();) {
            Running& r = running[i];
            ChildEnd& end = ends[r.index];
            int status = 0;
            pid_t done = ::waitpid(r.pid, &status, WNOHANG);
            const Clock::time_point now = Clock::now();
            std::string stacks;
            if (done == 0 && now - r.start > deadline) {
                // The stacks are read before the kill, while the hung threads still exist; the
                // negative pid kills the whole group, and the blocking waitpid then reaps the
                // child.
                stacks = "\n[test] every thread of the hung run:\n" + childstacks::stacksOfGroup(r.pid);
                ::kill(-r.pid, SIGKILL);
                done = ::waitpid(r.pid, &status, 0);
                end.hung = true;
            }
            if (done == 0) {
                ++i;
                continue;
            }
            end.seconds = std::chrono::duration<double>(now - r.start).count();
            // A hung run's SIGKILL came from this loop, so it is not recorded as the signal the
            // run died of.
            if (!end.hung && WIFSIGNALED(status)) end.signal = WTERMSIG(status);
            if (WIFEXITED(status)) end.status = WEXITSTATUS(status);
            end.output = readAll(runs[r.index].workDir / "out.txt") + stacks;
            // `i` is not advanced here, because the next entry moves into slot `i`.
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            anyEnded = true;
        }
        if (!anyEnded && !running.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ends;
}

}  // namespace sweep
