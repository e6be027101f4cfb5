#pragma once
#include <string>
#include <vector>

// A scripted run: timed commands that stand in for a player.
//
//   # comment
//   at 10 move -100 50        cursor to screen-centred (-100, 50) by relative motion
//   at 12 click 0 -30         move there, then press the left button
//   at 20 key escape          press and release a key
//   at 30 screenshot a.png    PNG of frame 30: the game's own picture, unscaled
//   at 30 screenshot-window b.png   PNG of frame 30 as the window shows it, scaled
//   at 30 dump state.json     the game's state after frame 30
//   at 40 quit
//
// Frames count from 0, the first frame of the program.
struct ScriptCommand {
    enum class Kind { Move, Click, Key, Screenshot, ScreenshotWindow, Dump, Quit };
    long frame = 0;
    Kind kind = Kind::Quit;
    int x = 0;
    int y = 0;
    int key = 0;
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
