#pragma once
#include <string>

// The program's command-line options.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    std::string error;      // why the line was refused
    std::string dataDir;    // --data DIR
    std::string saveDir;    // --save-dir DIR: the player's files go here instead of the usual folder
    int screenMode = -1;    // --fullscreen 1, --windowed 0, else "screen.txt" decides
    std::string scriptPath; // --script FILE
    bool fixedStep = false; // --fixed-step
    long frames = -1;       // --frames N
    int mission = -1;       // --mission N: start straight into this mission's intro (-1: the menus)
    int difficulty = 0;     // --difficulty 0|1|2 with --mission: Easy, Normal, Hard
    bool autoplay = false;  // --autoplay: the computer plays the mission, through the pointer
    bool autoplayPace = false;  // --autoplay-pace: the autoplayer also calls waves early, sets
                                // priorities and plays in the fast mode
    int fastSpeed = 0;      // --fast-speed 2|4|8 (0: not given, the default 2x)
    std::string recordPath; // --record FILE: the autoplayer's clicks as a script
    bool headless = false;  // --headless: no window, no GL context, no audio device; fixed steps
    bool untilEnd = false;  // --until-end: stop when the mission is won or lost
    std::string dumpAtExit; // --dump-at-exit FILE: the state dump as the program ends
    int soak = 0;           // --soak N: N missions in a row through the menus, autoplayed
    bool soakPace = false;  // --soak N --autoplay-pace: its autoplayer plays paced, in the fast mode
    int windowWidth = 0;    // --window-size WxH: the window's client size (0: the game chooses)
    int windowHeight = 0;
    int pictureWidth = 0;   // --picture-width W: the picture's width in game pixels (0: the game chooses)
    bool hints = false;     // --hints: the first mission's hints also in scripted, headless, autoplayed runs

    // A run a player plays: no script, not headless, not played by the computer (autoplay, soak).
    bool playersOwnRun() const { return scriptPath.empty() && !headless && !autoplay && soak == 0; }
    // Whether the first mission's hints are shown: in a player's own runs, or when asked.
    bool showsHints() const { return hints || playersOwnRun(); }

    // The mission ids that have content: 0..19 and 50..59.
    static bool missionHasContent(long id) { return (id >= 0 && id <= 19) || (id >= 50 && id <= 59); }

    static CommandLine parse(int argc, const char* const* argv);
    static std::string usage();
};
