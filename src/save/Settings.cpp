/*
 * Reads and writes the player's settings file through one table, kFields, which ties each
 * setting's name to a Settings member, a message wording and a range check. read walks the file a
 * line at a time. It looks each name up in the table and either sets the member or puts back its
 * default and reports the line. write prints the same names, so a written file reads back through
 * the same table. nextFastSpeed cycles the three speeds the table accepts.
 */
#include "save/Settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "save/SafeFile.h"

namespace {

// A longer file is cut at this size, and read then drops the line the cut went through.
constexpr std::size_t kMaxSettingsBytes = 4096;

// True only when strtol took every character of the text and saw no range error: "80" gives 80,
// while "80%", "" and a value past the range of long fail.
bool wholeNumber(const std::string& text, long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    // the whole text: a zero byte inside it does not end the number
    return end == text.c_str() + text.size() && errno == 0;
}

bool percent(long v) { return v >= 0 && v <= 100; }
bool flag(long v) { return v == 0 || v == 1; }
bool scaling(long v) { return v >= 0 && v <= 2; }
bool speed(long v) { return v == 2 || v == 4 || v == 8; }
bool place(long v) { return v >= -16384 && v <= 16384; }
// 0 stands for no saved window size, so it passes beside 64..16384.
bool size(long v) { return v == 0 || (v >= 64 && v <= 16384); }

// One setting of the file: its name, what a message calls it, the field it fills (a number
// or an on/off flag) and the values it may have.
struct Field {
    const char* name;
    const char* what;
    // Each entry sets exactly one of number and toggle; set, restoreDefault and defaultText choose
    // the member by whether number is non-null.
    int32_t Settings::*number;
    bool Settings::*toggle;
    bool (*allowed)(long);

    // Only called once `allowed` passed, and every allowed range fits in 32 bits, so the cast
    // keeps the value; a flag is true only for 1.
    void set(Settings& s, long v) const {
        if (number) s.*number = static_cast<int32_t>(v);
        else s.*toggle = v == 1;
    }
    // Defaults come from a default-built Settings, so the member initialisers in Settings are the
    // one place they are kept.
    void restoreDefault(Settings& s) const {
        const Settings d;
        if (number) s.*number = d.*number;
        else s.*toggle = d.*toggle;
    }
    // The default as the file would write it: "2" for fast-speed, "1" for hints.
    std::string defaultText() const {
        const Settings d;
        return std::to_string(number ? d.*number : (d.*toggle ? 1 : 0));
    }
};

// window-x and window-y share one message wording, so a report names the window place for either.
const Field kFields[] = {
    {"music", "music volume", &Settings::musicVolume, nullptr, percent},
    {"effects", "effects volume", &Settings::effectsVolume, nullptr, percent},
    {"fullscreen", "full screen", nullptr, &Settings::fullscreen, flag},
    {"fast-speed", "fast speed", &Settings::fastSpeed, nullptr, speed},
    {"hints", "show hints", nullptr, &Settings::showHints, flag},
    {"first-wave-waits", "first wave waits", nullptr, &Settings::firstWaveWaits, flag},
    {"picture-scaling", "picture scaling", &Settings::pictureScaling, nullptr, scaling},
    {"window-x", "window place", &Settings::windowX, nullptr, place},
    {"window-y", "window place", &Settings::windowY, nullptr, place},
    {"window-width", "window width", &Settings::windowWidth, nullptr, size},
    {"window-height", "window height", &Settings::windowHeight, nullptr, size},
};

}  // namespace

// A missing or unreadable file returns every default with no report here; readRegularFile reports
// any refusal other than a missing file. A later line for the same name overrides an earlier one.
Settings Settings::read(const char* path, std::string* problems) {
    Settings s;
    std::string text;
    bool cut = false;
    if (savefiles::readRegularFile(path, text, kMaxSettingsBytes, &cut) != savefiles::ReadStatus::Ok) return s;
    // The same line goes to standard error and to `problems`, so the caller sees exactly what was
    // printed.
    auto report = [&](const std::string& why) {
        const std::string line = std::string("brinkhold: ") + path + ": " + why + "\n";
        std::fputs(line.c_str(), stderr);
        if (problems) *problems += line;
    };
    if (cut) {
        // the line the limit cut through is not read
        report("longer than " + std::to_string(kMaxSettingsBytes) + " bytes; the rest is ignored");
        savefiles::dropCutLine(text);
    }
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // number counts every line, blank ones too, so a reported line number matches the file.
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string name, value, extra;
        if (!(words >> name)) continue;  // blank lines are allowed
        words >> value;
        // A third word spoils the line even when the value is good: "music 80 loud" leaves music
        // at 100 and reports '80 loud'.
        const bool more = static_cast<bool>(words >> extra);
        const Field* field = nullptr;
        for (const Field& f : kFields)
            if (name == f.name) field = &f;
        const std::string at = " on line " + std::to_string(number);
        if (!field) {
            report("unknown setting '" + savefiles::printable(name) + "'" + at + " ignored");
            continue;
        }
        long v = 0;
        // A name with no value leaves `value` empty, which wholeNumber rejects, so that setting
        // takes its default.
        if (!more && wholeNumber(value, v) && field->allowed(v)) {
            field->set(s, v);
        } else {
            // The default is put back even when an earlier line had set this setting.
            field->restoreDefault(s);
            report(std::string("bad ") + field->what + " '" + savefiles::printable(value + (more ? " " + extra : "")) + "'" + at +
                   "; using " + field->defaultText());
        }
    }
    return s;
}

// The window lines are written only when both sizes are above 0; otherwise they are left out, and
// read keeps their defaults of 0.
bool Settings::write(const char* path) const {
    savefiles::FileReplacement file(path);
    if (!file.ok()) return false;
    file.print("music %d\neffects %d\nfullscreen %d\nfast-speed %d\nhints %d\nfirst-wave-waits %d\npicture-scaling %d\n",
               musicVolume, effectsVolume, fullscreen ? 1 : 0, fastSpeed, showHints ? 1 : 0, firstWaveWaits ? 1 : 0,
               pictureScaling);
    if (windowWidth > 0 && windowHeight > 0)
        file.print("window-x %d\nwindow-y %d\nwindow-width %d\nwindow-height %d\n", windowX, windowY, windowWidth,
                   windowHeight);
    return file.commit();
}

// Returns 2 for a speed outside the cycle. For a negative step, adding 2 modulo 3 steps back: from
// 2 (index 0), (0 + 2) % 3 = 2 gives 8.
int32_t Settings::nextFastSpeed(int32_t speed, int step) {
    static const int32_t kSpeeds[3] = {2, 4, 8};
    int i = 0;
    while (i < 3 && kSpeeds[i] != speed) ++i;
    if (i == 3) return 2;
    return kSpeeds[(i + (step < 0 ? 2 : 1)) % 3];
}
