/*
 * Parses a text script of "at FRAME COMMAND ..." lines into ScriptCommands, checking every
 * argument, then stably sorts them by frame. load reads a plain file into memory and parses it;
 * anchorPaths turns the file names of screenshot and dump commands into absolute paths. Any parse
 * error leaves the script empty and names the file and line.
 */
#include "app/Script.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/Gamepad.h"
#include "platform/Keys.h"
#include "platform/PlainFile.h"
#include "platform/SaveDir.h"

namespace {

// The whole string must be a base-10 number: the end check rejects "12x", errno catches overflow,
// and the empty check is needed because strtol on "" would leave end on the terminator and look
// like 0.
bool toLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || errno != 0) return false;
    out = v;
    return true;
}

// Coordinates are limited to -100000..100000, which keeps them within int.
bool toCoord(const std::string& s, int& out) {
    long v = 0;
    if (!toLong(s, v) || v < -100000 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

// A stick position: a number of -1..1.
bool toStick(const std::string& s, float& out) {
    // Writing the range test as a negation also rejects NaN, since every comparison with NaN is
    // false.
    if (s.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (*end != '\0' || !(v >= -1.0f && v <= 1.0f)) return false;
    out = v;
    return true;
}

}  // namespace

// number counts every physical line, blank and comment lines included, so error messages point at
// the line in the file.
bool Script::parse(const std::string& text, const std::string& fileName, Script& out, std::string& error) {
    out.commands_.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Clearing commands_ on failure means a caller never sees a half-parsed script.
    auto fail = [&](const std::string& why) {
        error = fileName + " line " + std::to_string(number) + ": " + why;
        out.commands_.clear();
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // A '#' anywhere ends the line's content, so a trailing comment after a command is
        // allowed.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        ScriptCommand c;
        c.line = number;
        // Every command needs at least "at", a frame and a command word.
        if (w[0] != "at" || w.size() < 3) return fail("expected 'at FRAME COMMAND ...'");
        if (!toLong(w[1], c.frame) || c.frame < 0) return fail("not a frame number: '" + w[1] + "'");
        const std::string& cmd = w[2];
        const size_t args = w.size() - 3;
        if (cmd == "move" || cmd == "click") {
            if (args != 2) return fail(cmd + " needs X Y");
            if (!toCoord(w[3], c.x) || !toCoord(w[4], c.y)) return fail("bad coordinates for " + cmd);
            c.kind = cmd == "move" ? ScriptCommand::Kind::Move : ScriptCommand::Kind::Click;
        } else if (cmd == "key") {
            if (args != 1) return fail("key needs a key name");
            c.key = platform::keyCodeFromName(w[3].c_str());
            if (c.key < 0) return fail("unknown key '" + w[3] + "'");
            c.kind = ScriptCommand::Kind::Key;
        } else if (cmd == "pad") {
            // "pad plug" and "pad unplug" reuse Edge: Down plugs in, Up unplugs.
            if (args == 1 && (w[3] == "plug" || w[3] == "unplug")) {
                c.kind = ScriptCommand::Kind::Plug;
                c.edge = w[3] == "plug" ? ScriptCommand::Edge::Down : ScriptCommand::Edge::Up;
            } else {
                if (args != 1 && args != 2) return fail("pad needs a button name, then 'down' or 'up' or nothing");
                c.key = platform::padButtonFromName(w[3].c_str());
                if (c.key < 0) return fail("unknown pad button '" + w[3] + "'");
                if (args == 2 && w[4] != "down" && w[4] != "up") return fail("pad " + w[3] + ": 'down' or 'up', not '" + w[4] + "'");
                // One argument means both edges: "pad a" gives Both, "pad a up" gives Up.
                c.edge = args == 1 ? ScriptCommand::Edge::Both : (w[4] == "down" ? ScriptCommand::Edge::Down : ScriptCommand::Edge::Up);
                c.kind = ScriptCommand::Kind::Pad;
            }
        } else if (cmd == "stick") {
            if (args != 2) return fail("stick needs X Y");
            if (!toStick(w[3], c.stickX) || !toStick(w[4], c.stickY)) return fail("stick X Y must lie in -1..1");
            c.kind = ScriptCommand::Kind::Stick;
        } else if (cmd == "screenshot" || cmd == "screenshot-window" || cmd == "dump") {
            if (args != 1) return fail(cmd + " needs a file name");
            c.path = w[3];
            c.kind = cmd == "screenshot"          ? ScriptCommand::Kind::Screenshot
                     : cmd == "screenshot-window" ? ScriptCommand::Kind::ScreenshotWindow
                                                  : ScriptCommand::Kind::Dump;
        } else if (cmd == "quit") {
            if (args != 0) return fail("quit takes nothing");
            c.kind = ScriptCommand::Kind::Quit;
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        out.commands_.push_back(c);
    }
    // A stable sort keeps same-frame commands in file order, so "at 5 click 0 0" before "at 5 key
    // escape" still clicks first, whatever lines lie between them.
    std::stable_sort(out.commands_.begin(), out.commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return true;
}

void Script::anchorPaths() {
    for (ScriptCommand& c : commands_)
        if (c.kind == ScriptCommand::Kind::Screenshot || c.kind == ScriptCommand::Kind::ScreenshotWindow ||
            c.kind == ScriptCommand::Kind::Dump)
            c.path = platform::absolutePath(c.path);
}

bool Script::load(const std::string& path, Script& out, std::string& error) {
    out.commands_.clear();
    // Only a plain file is read: a folder must not pass for an empty script, and a named
    // pipe would hold the game before its first frame.
    std::string why;
    std::FILE* f = platform::openPlainStream(path.c_str(), why);
    std::string text;
    bool ok = f != nullptr;
    if (f) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        ok = !std::ferror(f);
        if (!ok) why = "a read failed";
        std::fclose(f);
    }
    if (!ok) {
        error = "cannot read script '" + path + "': " + why;
        return false;
    }
    // Parsing uses the path as the file name in its messages.
    return parse(text, path, out, error);
}
