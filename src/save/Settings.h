#pragma once
#include <cstdint>
#include <string>

// The player's settings, kept in a small text file beside the saves, one setting a line:
//
//   music 80          music volume, percent 0..100
//   effects 100       sound effects volume, percent 0..100
//   fullscreen 0      start full screen: 1 yes, 0 no ("screen.txt", when present, wins)
//   fast-speed 2      how fast the fast button plays: 2, 4 or 8
//   hints 1           show hints: 1 yes, 0 no
//   first-wave-waits 1   a mission's first wave waits for the player's start: 1 yes, 0 no
//   picture-scaling 0 how an enlarged picture reaches the window: 0 as suits the computer
//                     (at the picture's size and scaled on a software renderer, else drawn
//                     at the window's size), 1 always at the window's size (sharpest),
//                     2 always at the picture's size and scaled (fastest)
//   window-x 120      where the window was left on the desktop, and its size (written once a
//   window-y 80       player's window has been closed; a width of 0 means none yet, and the
//   window-width 2240 first window then takes most of the desktop)
//   window-height 1260
//
// The file is replaced whole like the saves (temporary file, flush, rename). It is read line
// by line: a missing file gives every default; a line that cannot be read (a value out of
// range or not a number, an unknown name) leaves that setting at its default and is reported
// by name on standard error; the other lines still count.
namespace savefiles {
inline constexpr const char* kSettingsFile = "settings";
}  // namespace savefiles

struct Settings {
    int32_t musicVolume = 100;
    int32_t effectsVolume = 100;
    bool fullscreen = false;
    int32_t fastSpeed = 2;
    bool showHints = true;
    bool firstWaveWaits = true;
    int32_t pictureScaling = 0;
    int32_t windowX = 0;
    int32_t windowY = 0;
    int32_t windowWidth = 0;
    int32_t windowHeight = 0;

    // The settings stored in `path`; `problems` (when given) receives one line per line of
    // the file that was not taken, as reported.
    static Settings read(const char* path, std::string* problems = nullptr);
    // Replaces `path` with these settings; false when it could not be written (the old file
    // stays).
    bool write(const char* path) const;

    // The next fast speed after this one: 2, 4, 8, then 2 again (or back from 2 to 8).
    static int32_t nextFastSpeed(int32_t speed, int step);

    bool operator==(const Settings&) const = default;
};
