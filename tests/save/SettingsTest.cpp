/*
 * Tests the settings file: a round trip through its text form, defaults when the file is missing,
 * and per-line fallback to defaults with a report that names the file. It also checks that a
 * failed write leaves the old file and that lines cut by the read limit are dropped. Stray bytes
 * must reach standard error escaped, and the fast-speed steps must cycle. Each test gets a fresh
 * folder from the fixture, which writes and reads the file as raw bytes so CR LF and binary input
 * reach the readers unchanged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "save/HintFile.h"
#include "save/Progress.h"
#include "save/Settings.h"

namespace {

namespace fs = std::filesystem;

// The folder name joins the process id and the test name, so tests and concurrent runs never share
// a file.
struct SettingsFile : ::testing::Test {
    fs::path dir, file;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bh_settings_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same name is cleared, so no stale file changes
        // what a test reads.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / savefiles::kSettingsFile;
    }
    void TearDown() override { fs::remove_all(dir); }
    // The default open mode truncates, so each case starts from exactly the given text.
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string text() const {
        std::ifstream f(file, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(SettingsFile, WhatIsWrittenIsReadBackAndAMissingFileGivesTheDefaults) {
    std::string problems;
    // With no file there is nothing to report, so the problems string stays empty.
    EXPECT_EQ(Settings::read(file.c_str(), &problems), Settings{});
    EXPECT_EQ(problems, "") << "no file is not a problem";

    Settings s;
    s.musicVolume = 30;
    s.effectsVolume = 0;
    s.fullscreen = true;
    s.fastSpeed = 8;
    s.showHints = false;
    s.firstWaveWaits = false;
    s.pictureScaling = 1;
    ASSERT_TRUE(s.write(file.c_str()));
    // Each setting is one "key value" line in a fixed order, with booleans as 0 or 1; the four
    // window lines are left out while no place is set.
    EXPECT_EQ(text(), "music 30\neffects 0\nfullscreen 1\nfast-speed 8\nhints 0\nfirst-wave-waits 0\npicture-scaling 1\n");
    EXPECT_EQ(Settings::read(file.c_str(), &problems), s);
    EXPECT_EQ(problems, "");
    // A successful write leaves no temporary file behind in the folder.
    EXPECT_FALSE(fs::exists(dir / "settings.tmp"));
}

TEST_F(SettingsFile, TheWindowsPlaceIsWrittenOnceThereIsOneAndReadBack) {
    Settings s;
    s.windowX = -40;  // on a display left of the main one
    s.windowY = 30;
    s.windowWidth = 2240;
    s.windowHeight = 1260;
    ASSERT_TRUE(s.write(file.c_str()));
    // The defaults show here: music 100, effects 100, fast speed 2, hints and first-wave-waits on.
    // The window lines follow once a place is set, and a negative x is kept as written.
    EXPECT_EQ(text(), "music 100\neffects 100\nfullscreen 0\nfast-speed 2\nhints 1\nfirst-wave-waits 1\npicture-scaling 0\n"
                      "window-x -40\nwindow-y 30\nwindow-width 2240\nwindow-height 1260\n");
    std::string problems;
    EXPECT_EQ(Settings::read(file.c_str(), &problems), s);
    EXPECT_EQ(problems, "");
}

TEST_F(SettingsFile, ABadLineGivesThatSettingItsDefaultAndNamesIt) {
    struct Case {
        const char* text;
        Settings want;
        const char* message;  // part of the report; empty: no report
    };
    // Every case sets music 40, so each expected value starts from the defaults with that one
    // change.
    auto with = [](auto change) {
        Settings s;
        s.musicVolume = 40;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"music 40\neffects 150\n", with([](Settings&) {}), "bad effects volume '150' on line 2; using 100"},
        {"music 40\nfullscreen yes\n", with([](Settings&) {}), "bad full screen 'yes' on line 2; using 0"},
        {"music 40\nfast-speed 3\nhints 0\n", with([](Settings& s) { s.showHints = false; }),
         "bad fast speed '3' on line 2; using 2"},
        {"music 40\nhints\n", with([](Settings&) {}), "bad show hints '' on line 2; using 1"},
        {"music 40\nfirst-wave-waits 0\n", with([](Settings& s) { s.firstWaveWaits = false; }), ""},
        {"music 40\nfirst-wave-waits 2\n", with([](Settings&) {}), "bad first wave waits '2' on line 2; using 1"},
        {"music 40\npicture-scaling 3\n", with([](Settings&) {}), "bad picture scaling '3' on line 2; using 0"},
        {"music 40\neffects 20 30\n", with([](Settings&) {}), "bad effects volume '20 30' on line 2"},
        {"music 40\r\n\r\ncolour blue\neffects 70\r\n", with([](Settings& s) { s.effectsVolume = 70; }),
         "unknown setting 'colour' on line 3 ignored"},
        // a damaged line after a good one of the same setting still gives the default
        {"effects 10\nmusic 40\neffects -1\n", with([](Settings&) {}), "bad effects volume '-1' on line 3"},
        {"music 40\neffects 99999999999999999999\n", with([](Settings&) {}), "bad effects volume"},
        {"music 40\n\n   \nfast-speed 4\n", with([](Settings& s) { s.fastSpeed = 4; }), ""},
        // the window's place: each field alone falls back to 0 (no place: the first window)
        {"music 40\nwindow-x 90\nwindow-width 20\n", with([](Settings& s) { s.windowX = 90; }),
         "bad window width '20' on line 3; using 0"},
        {"music 40\nwindow-y up\nwindow-height 900\n", with([](Settings& s) { s.windowHeight = 900; }),
         "bad window place 'up' on line 2; using 0"},
    };
    for (const Case& c : cases) {
        write(c.text);
        std::string problems;
        EXPECT_EQ(Settings::read(file.c_str(), &problems), c.want) << c.text;
        // An empty message means no report at all; otherwise the report must also carry the file's
        // path.
        if (*c.message) {
            EXPECT_NE(problems.find(c.message), std::string::npos) << problems;
            EXPECT_NE(problems.find(file.string()), std::string::npos) << "the file is named";
        } else {
            EXPECT_EQ(problems, "");
        }
    }
}

TEST_F(SettingsFile, AFolderInItsPlaceGivesTheDefaultsAndAFailedWriteKeepsTheOldFile) {
    // A folder at the file's path reads as defaults rather than failing.
    fs::create_directories(file);
    EXPECT_EQ(Settings::read(file.c_str()), Settings{});
    fs::remove(file);

    Settings s;
    s.musicVolume = 10;
    ASSERT_TRUE(s.write(file.c_str()));
    // A non-empty folder named settings.tmp cannot be replaced by a file, so the write fails and
    // returns false, and music 10 stays on disk.
    fs::create_directories(dir / "settings.tmp" / "x");  // the temporary file cannot be made
    Settings t;
    t.musicVolume = 90;
    EXPECT_FALSE(t.write(file.c_str()));
    EXPECT_EQ(Settings::read(file.c_str()).musicVolume, 10);
}

// The small files of the player read alike: a line the byte limit cut through is dropped, not
// read short; CR LF line ends read as LF; a damaged line's bytes reach standard error escaped.
TEST_F(SettingsFile, ACutLineIsDroppedCrLfIsReadAndGarbageIsPrintedEscaped) {
    struct Case {
        const char* what;
        std::string text;
        // reads the file at the path and says what it found
        std::string (*read)(const char* path);
        const char* want;
    };
    auto settings = [](const char* path) {
        const Settings s = Settings::read(path);
        return "music " + std::to_string(s.musicVolume) + " effects " + std::to_string(s.effectsVolume);
    };
    auto hints = [](const char* path) {
        const hintfile::Done d = hintfile::read(path);
        std::string out;
        // Each first-mission hint is listed by its field name with 1 or 0.
        for (int h = 0; h < hintfile::kFirstMissionCount; ++h) out += std::string(hintfile::fieldName(h)) + (d.done[h] ? " 1 " : " 0 ");
        return out;
    };
    auto progress = [](const char* path) {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream text;
        text << f.rdbuf();
        Progress p;
        // parse returns the number of lines it refused.
        const int bad = p.parse(text.str(), path);
        return "bad " + std::to_string(bad) + " won " + std::to_string(p.medalsWon());
    };
    // Byte counts: 4088 newlines plus "music 35\n" make 4097 bytes, so the music line crosses the
    // 4096 limit and music stays 100. In the hint case, 16 + 1003 + 8 = 1027 bytes pass the 1024
    // limit, so focus stays 0. The progress text has two damaged lines and one good medal line.
    const Case cases[] = {
        {"settings cut after 4 096 bytes", std::string(4088, '\n') + "music 35\n", settings, "music 100 effects 100"},
        {"settings cut in its last line", "effects 40\n" + std::string(4077, ' ') + "\nmusic 35\n", settings,
         "music 100 effects 40"},
        {"hints with CR LF", "build 1\r\nstone 1\r\nfocus 0\r\n", hints, "build 1 stone 1 focus 0 "},
        {"hints cut after 1 024 bytes", "build 1\nstone 1\n" + std::string(1003, '\n') + "focus 1\n", hints,
         "build 1 stone 1 focus 0 "},
        {"settings with binary garbage", "music \x1b[2J\x07\xff\nfullscreen\t\x01\n\x1b]0;x\x07 1\neffects 30\n",
         settings, "music 100 effects 30"},
        {"progress with binary garbage", "best 3 0 \x1b[2J 12.0\n\x9b\x1b 1\nbest 1 0 5 9.5\n", progress, "bad 2 won 1"},
    };
    for (const Case& c : cases) {
        write(c.text);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(c.read(file.c_str()), c.want) << c.what;
        const std::string err = ::testing::internal::GetCapturedStderr();
        // Only newlines and printable ASCII may appear in what reaches standard error.
        for (const char ch : err)
            EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << c.what << ": a raw byte " << int(ch) << " in " << err;
        // In the garbage cases the escape byte must be printed as the four characters \x1b.
        if (std::string(c.what).find("garbage") != std::string::npos) {
            EXPECT_NE(err.find("\\x1b"), std::string::npos) << c.what << ": " << err;
        }
    }
}

TEST(FastSpeed, StepsCycleThroughTwoFourEight) {
    // Forward steps go 2, 4, 8 and back to 2; a step of -1 walks the cycle in reverse.
    EXPECT_EQ(Settings::nextFastSpeed(2, +1), 4);
    EXPECT_EQ(Settings::nextFastSpeed(4, +1), 8);
    EXPECT_EQ(Settings::nextFastSpeed(8, +1), 2);
    EXPECT_EQ(Settings::nextFastSpeed(2, -1), 8);
    EXPECT_EQ(Settings::nextFastSpeed(8, -1), 4);
}

}  // namespace
