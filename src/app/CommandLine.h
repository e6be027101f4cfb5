#pragma once
#include <string>

// The program's command-line options.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    std::string error;      // why the line was refused
    std::string dataDir;    // --data DIR
    int screenMode = -1;    // --fullscreen 1, --windowed 0, else "screen.txt" decides
    std::string scriptPath; // --script FILE
    bool fixedStep = false; // --fixed-step
    long frames = -1;       // --frames N

    static CommandLine parse(int argc, const char* const* argv);
    static std::string usage();
};
