#pragma once
#include <string>
#include <vector>

// A scripted run: timed commands that stand in for a player.
//
//   # comment
//   at 10 move -100 50        cursor to screen-centred (-100, 50) by relative motion
//   at 12 click 0 -30         move there, then press the left button
//   at 20 key escape          press and release a key
//   at 21 pad a               press and release a game controller's button (a, b, x, y,
//                             back, start, leftshoulder, rightshoulder, dpup, dpdown,
//                             dpleft, dpright)
//   at 22 pad a down          only press it (or: up, only release it)
//   at 23 stick 0.5 -1        the left stick held at (0.5, -1) (each -1..1, up positive)
//                             until the next stick line
//   at 24 pad unplug          the controller is unplugged (or: plug, plugged back in)
//   at 30 screenshot a.png    PNG of frame 30: the game's own picture, unscaled
//   at 30 screenshot-window b.png   PNG of frame 30 as the window shows it, scaled
//   at 30 dump state.json     the game's state after frame 30
//   at 40 quit
//
// Frames count from 0, the first frame of the program.
struct ScriptCommand {
    enum class Kind { Move, Click, Key, Pad, Stick, Plug, Screenshot, ScreenshotWindow, Dump, Quit };
    // A pad line's button goes down and up (Both), only down, or only up; a plug line plugs
    // in (Down) or unplugs (Up).
    enum class Edge { Both, Down, Up };
    long frame = 0;
    Kind kind = Kind::Quit;
    int x = 0;
    int y = 0;
    int key = 0;  // a key code, or a pad button
    Edge edge = Edge::Both;
    float stickX = 0.0f;
    float stickY = 0.0f;
    std::string path;
    int line = 0;
};

class Script {
public:
    // Reads a script; false with a message naming the file and line when it is malformed.
    static bool parse(const std::string& text, const std::string& fileName, Script& out, std::string& error);
    static bool load(const std::string& path, Script& out, std::string& error);

    const std::vector<ScriptCommand>& commands() const { return commands_; }
    // Takes the relative files of screenshots and dumps against the working directory, so
    // they stay where the player meant them when the program changes folder.
    void anchorPaths();

private:
    std::vector<ScriptCommand> commands_;  // in frame order; same-frame commands in file order
};
