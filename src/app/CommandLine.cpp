/*
 * Turns the program's arguments into a CommandLine in one pass over argv, starting at argv[1].
 * Each option either sets a field or, if it takes a value, reads the next argument through the
 * value lambda and checks it, mostly with wholeNumber and a range. The first bad option ends the
 * pass at once, and so do --help and --version. After the pass, rules that tie options together
 * are checked in a fixed order, and a headless run is given fixed steps. usage() returns the help
 * text describing these options.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// A whole decimal number; false for anything else (empty, trailing text, out of range).
bool wholeNumber(const std::string& text, long& out) {
    // This check comes first because strtol stops at the terminator of an empty string, so the end
    // test alone would accept it as 0.
    if (text.empty()) return false;
    // strtol sets errno only on overflow and never clears it, so a stale value left here would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    // The end pointer must reach the terminator: "12x" stops at 'x' and fails. strtol passes over
    // a leading sign or leading white space, so these are accepted.
    return *end == '\0' && errno == 0;
}

}  // namespace

std::string CommandLine::usage() {
    return "Usage: brinkhold [options]\n"
           "\n"
           "  --fullscreen      start full screen (overrides screen.txt)\n"
           "  --windowed        start in a window (overrides screen.txt)\n"
           "  --window-size WxH open the window at W x H pixels (the picture is scaled into it)\n"
           "  --picture-width W the picture's width in game pixels, 1024 to 1792 (its height\n"
           "                    is 768); by default it follows the desktop's shape\n"
           "  --data DIR        read art, sounds and music from DIR\n"
           "  --save-dir DIR    keep the saves and settings in DIR (made when missing)\n"
           "  --script FILE     play the timed commands of FILE instead of the mouse\n"
           "  --fixed-step      give every frame the same time, without sleeping\n"
           "  --frames N        stop after N frames\n"
           "  --mission N       skip the menus and start mission N (0-19, 50-59)\n"
           "  --difficulty D    with --mission: 0 Easy (default), 1 Normal, 2 Hard\n"
           "  --autoplay        with --mission (or a --script through the menus): the\n"
           "                    computer plays, clicking like a player\n"
           "  --record FILE     with --autoplay and --mission: write its clicks to FILE\n"
           "  --autoplay-pace   as --autoplay, also calling waves early, choosing target\n"
           "                    priorities and playing fast (at 8x unless --fast-speed says)\n"
           "  --fast-speed S    the speed of the fast mode: 2 (default), 4 or 8\n"
           "  --headless        no window, no sound device; fixed-step frames\n"
           "  --until-end       stop when the mission is won or lost\n"
           "  --dump-at-exit F  write the state dump to F as the program ends\n"
           "  --hints           show the first mission's hints also in scripted, headless\n"
           "                    and autoplayed runs\n"
           "  --soak N          play N missions in a row through the menus, autoplayed,\n"
           "                    and report the memory in use (with --autoplay-pace: paced,\n"
           "                    at 8x unless --fast-speed says)\n"
           "  --help            show this help\n"
           "  --version         show the version\n";
}

// Options are read left to right, so an error before --help wins: "--frames 0 --help" fails on
// --frames and never reaches --help.
CommandLine CommandLine::parse(int argc, const char* const* argv) {
    CommandLine c;
    // This flag is needed because difficulty's default 0 is also Easy, so the field alone cannot
    // tell whether the option was given.
    bool difficultyGiven = false;
    std::string screenOption;  // the first of --fullscreen / --windowed
    // Marks c as refused and returns a copy of it; fields set by earlier options stay in that
    // copy.
    auto fail = [&c](const std::string& why) {
        c.action = Action::Error;
        c.error = why;
        return c;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Advances i past the taken argument so the loop does not read it as an option, and
        // returns false when the option is the last argument. Whatever follows is taken, so
        // "--data --headless" makes "--headless" the directory.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            c.action = Action::Help;
            return c;
        } else if (a == "--version") {
            c.action = Action::Version;
            return c;
        } else if (a == "--fullscreen" || a == "--windowed") {
            // Repeating the same screen option is allowed, but the other one after it is refused,
            // as in "--windowed --fullscreen".
            if (!screenOption.empty() && screenOption != a)
                return fail(a + " contradicts " + screenOption);
            screenOption = a;
            c.screenMode = a == "--fullscreen" ? 1 : 0;
        } else if (a == "--window-size") {
            std::string v;
            if (!value(v)) return fail("--window-size needs WIDTHxHEIGHT");
            // Splits at the first 'x': "800x600" gives 800 and 600. "800X600" has no 'x', and
            // "800x600x2" leaves "600x2" for the height, which wholeNumber refuses.
            const size_t x = v.find('x');
            long w = 0, h = 0;
            if (x == std::string::npos || !wholeNumber(v.substr(0, x), w) || !wholeNumber(v.substr(x + 1), h) ||
                w < 64 || h < 48 || w > 16384 || h > 16384)
                return fail("--window-size: not a window size: '" + v + "' (WIDTHxHEIGHT, 64x48 to 16384x16384)");
            c.windowWidth = static_cast<int>(w);
            c.windowHeight = static_cast<int>(h);
        } else if (a == "--picture-width") {
            std::string v;
            if (!value(v)) return fail("--picture-width needs a width");
            long w = 0;
            if (!wholeNumber(v, w) || w < 1024 || w > 1792)
                return fail("--picture-width: not a picture width: '" + v + "' (1024 to 1792)");
            c.pictureWidth = static_cast<int>(w);
        } else if (a == "--headless") {
            c.headless = true;
        } else if (a == "--until-end") {
            c.untilEnd = true;
        } else if (a == "--hints") {
            c.hints = true;
        } else if (a == "--dump-at-exit") {
            // An empty argument is refused just like a missing one.
            if (!value(c.dumpAtExit) || c.dumpAtExit.empty()) return fail("--dump-at-exit needs a file");
        } else if (a == "--soak") {
            std::string n;
            if (!value(n)) return fail("--soak needs a number of missions");
            long v = 0;
            // The upper bound keeps the count well inside int for the cast below.
            if (!wholeNumber(n, v) || v < 1 || v > 1000000)
                return fail("--soak: not a number of missions: '" + n + "'");
            c.soak = static_cast<int>(v);
        } else if (a == "--autoplay") {
            c.autoplay = true;
        } else if (a == "--autoplay-pace") {
            // Pace implies plain autoplay, so the later checks on autoplay apply to it too.
            c.autoplay = true;
            c.autoplayPace = true;
        } else if (a == "--fast-speed") {
            std::string n;
            if (!value(n)) return fail("--fast-speed needs 2, 4 or 8");
            long v = 0;
            if (!wholeNumber(n, v) || (v != 2 && v != 4 && v != 8))
                return fail("--fast-speed: not a fast speed: '" + n + "' (2, 4 or 8)");
            c.fastSpeed = static_cast<int>(v);
        } else if (a == "--record") {
            if (!value(c.recordPath) || c.recordPath.empty()) return fail("--record needs a file");
        } else if (a == "--fixed-step") {
            c.fixedStep = true;
        } else if (a == "--data") {
            if (!value(c.dataDir) || c.dataDir.empty()) return fail("--data needs a directory");
        } else if (a == "--save-dir") {
            if (!value(c.saveDir) || c.saveDir.empty()) return fail("--save-dir needs a folder");
        } else if (a == "--script") {
            if (!value(c.scriptPath) || c.scriptPath.empty()) return fail("--script needs a file");
        } else if (a == "--frames") {
            std::string n;
            if (!value(n)) return fail("--frames needs a number");
            // Parsed inline with the same checks as wholeNumber plus v >= 1, and kept as a long:
            // "0" and "-5" are refused, and "" is caught by n.empty().
            errno = 0;
            char* end = nullptr;
            long v = std::strtol(n.c_str(), &end, 10);
            if (n.empty() || *end != '\0' || errno != 0 || v < 1)
                return fail("--frames: not a frame count: '" + n + "'");
            c.frames = v;
        } else if (a == "--mission") {
            std::string n;
            if (!value(n)) return fail("--mission needs a mission id");
            long id = -1;
            // wholeNumber writes id before missionHasContent sees it: "20" parses but has no
            // content, so it is refused.
            if (!wholeNumber(n, id) || !missionHasContent(id))
                return fail("--mission: no mission '" + n + "' (missions are 0-19 and 50-59)");
            c.mission = static_cast<int>(id);
        } else if (a == "--difficulty") {
            std::string n;
            if (!value(n)) return fail("--difficulty needs 0, 1 or 2");
            long d = -1;
            if (!wholeNumber(n, d) || d < 0 || d > 2)
                return fail("--difficulty: not a difficulty: '" + n + "' (0 Easy, 1 Normal, 2 Hard)");
            c.difficulty = static_cast<int>(d);
            difficultyGiven = true;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Checked after the pass, so order does not matter: "--difficulty 2 --mission 3" is accepted.
    if (difficultyGiven && c.mission < 0) return fail("--difficulty needs --mission");
    if (c.soak > 0) {
        // the soak goes through the menus with an autoplayer of its own for every mission
        if (c.mission >= 0) return fail("--soak plays through the menus: it cannot take --mission");
        if (!c.recordPath.empty()) return fail("--soak cannot take --record");
        if (c.untilEnd) return fail("--soak cannot take --until-end");
        // The pace choice moves to soakPace and both autoplay flags are cleared, so the check
        // below does not demand --mission. A --autoplay given with --soak is thus accepted and
        // dropped.
        c.soakPace = c.autoplayPace;
        c.autoplay = false;
        c.autoplayPace = false;
    }
    // without --mission the script leads through the menus and the autoplayer plays what it starts
    if (c.autoplay && c.mission < 0 && c.scriptPath.empty())
        return fail(c.autoplayPace ? "--autoplay-pace needs --mission, or a --script that starts a mission from the menus"
                                     : "--autoplay needs --mission, or a --script that starts a mission from the menus");
    // By here a soak has cleared autoplay, but it has already refused --record above, so these two
    // checks only meet runs without a soak.
    if (!c.recordPath.empty() && !c.autoplay) return fail("--record needs --autoplay");
    if (!c.recordPath.empty() && c.mission < 0) return fail("--record needs --mission (its replay starts there)");
    // a headless run has no screen: --fullscreen and --windowed are accepted and ignored
    if (c.headless) c.fixedStep = true;
    return c;
}
