#pragma once
// What a hung child was doing: every thread's stack of every process of its process group,
// taken with gdb (bounded, so a stuck debugger cannot hang the test in turn). A test that
// kills a child for outliving its deadline prints this first, so that a hang explains itself.
#include <dirent.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace childstacks {

// The processes whose process group is `group`, the group's leader first.
inline std::vector<pid_t> processesOfGroup(pid_t group) {
    std::vector<pid_t> out;
    DIR* proc = ::opendir("/proc");
    if (!proc) return out;
    while (const dirent* e = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (pid <= 0 || *end != '\0') continue;
        std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
        std::string line;
        std::getline(stat, line);
        // pid (name) state ppid pgrp ...: the name may hold spaces, so read after its ')'
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        std::string state;
        long parent = 0, pgrp = 0;
        if (!(rest >> state >> parent >> pgrp) || pgrp != group) continue;
        out.insert(pid == group ? out.begin() : out.end(), static_cast<pid_t>(pid));
    }
    ::closedir(proc);
    return out;
}

// The processor time the process has used so far, in seconds (user and system), or -1: a hung
// process uses none from one look to the next, a slow one keeps using it.
inline double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream rest(line.substr(close + 1));
    std::string field;
    unsigned long long user = 0, system = 0;
    // after the name: state, then fields 4..13, then utime (14) and stime (15)
    for (int i = 3; i <= 13 && rest >> field; ++i) {
    }
    if (!(rest >> user >> system)) return -1.0;
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

inline std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return "(could not run: " + command + ")\n";
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    return out;
}

// Every thread's stack of one process, as text.
inline std::string stacksOfProcess(pid_t pid) {
    std::ifstream cmd("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::string line((std::istreambuf_iterator<char>(cmd)), std::istreambuf_iterator<char>());
    for (char& c : line)
        if (c == '\0') c = ' ';
    // two looks a second apart: a process that used processor time between them is slow, not stuck
    const double before = cpuSeconds(pid);
    ::sleep(1);
    const double after = cpuSeconds(pid);
    // the machine's load tells a starved process (its share of the cores) from a stuck one (none)
    std::ifstream loadFile("/proc/loadavg");
    double load = 0.0;
    loadFile >> load;
    char cpu[160];
    std::snprintf(cpu, sizeof cpu, "%.2f s of processor time, %.2f s of it in the last second (load average %.1f)",
                  after, after - before, load);
    std::string out = "---- process " + std::to_string(pid) + ": " + line + "\n---- " + cpu + "\n";
    const std::string gdb = "timeout 60 gdb -batch -nx -p " + std::to_string(pid) +
                            " -ex 'thread apply all bt' 2>&1 | grep -E '^(Thread|#)'";
    std::string stacks = commandOutput(gdb);
    if (stacks.empty()) {
        // no gdb (or no right to attach): at least where each thread sleeps in the kernel
        stacks = commandOutput("for t in /proc/" + std::to_string(pid) +
                               "/task/*; do echo \"$t $(cat $t/comm) $(cat $t/wchan)\"; done 2>&1");
    }
    return out + stacks;
}

// Every thread's stack of every process of the group, as text.
inline std::string stacksOfGroup(pid_t group) {
    std::string out;
    for (const pid_t pid : processesOfGroup(group)) out += stacksOfProcess(pid);
    return out;
}

}  // namespace childstacks
