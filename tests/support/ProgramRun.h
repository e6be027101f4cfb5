#pragma once
// Running the real program from a test: a shell command with its output captured.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not exit (a crash)
    std::string output;
};

// Runs `command` through the shell; its standard output (add "2>&1" for errors) is kept.
inline ProgramRun runCommand(const std::string& command) {
    ProgramRun r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
    const int st = pclose(p);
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
