/*
 * Starts the built game as a separate process in a fresh directory and checks what it prints, its
 * exit status and the JSON it dumps. Covered: command-line options, bad scripts, loading into the
 * main menu the same way on every run, and the main menu's quit zone. Each test gets its own
 * directory from the fixture, and tests that need the generated art skip when it is not there.
 */
#include <gtest/gtest.h>

#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using GameRun = ProgramRun;

// Runs the game with `args` in `dir`, standard output and error captured.
GameRun runGame(const fs::path& dir, const std::string& args) {
    // The directory is changed in the same shell so the files the game writes land in the test's
    // directory, and 2>&1 puts the error messages the tests look for into the captured output.
    const std::string cmd = "cd '" + dir.string() + "' && '" BH_GAME_EXE "' " + args + " 2>&1";
    return runCommand(cmd);
}

std::string readFile(const fs::path& p) { return readWholeFile(p); }

struct EndToEnd : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The process id and the test's name make the directory unique, so parallel runs and
        // different tests never share files; anything left from an earlier run is removed first.
        dir = fs::temp_directory_path() / ("bh_e2e_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void writeScript(const std::string& text) { std::ofstream(dir / "s.txt") << text; }
    bool haveArt() const { return fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml"); }
};

TEST_F(EndToEnd, OptionsAndBadScripts) {
    GameRun help = runGame(dir, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--script"), std::string::npos);
    GameRun version = runGame(dir, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.output.find("Brinkhold : The Veldra v1.0"), std::string::npos);
    GameRun bad = runGame(dir, "--warp-speed");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("unknown option '--warp-speed'"), std::string::npos);

    writeScript("at 1 quit\nat 2 jump\n");
    GameRun script = runGame(dir, "--script s.txt");
    EXPECT_EQ(script.status, 2);
    EXPECT_NE(script.output.find("s.txt line 2: unknown command 'jump'"), std::string::npos) << script.output;
    GameRun missing = runGame(dir, "--script nowhere.txt");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("nowhere.txt"), std::string::npos);
}

TEST_F(EndToEnd, LoadsIntoTheMainMenuTheSameWayEveryRun) {
    if (!haveArt()) GTEST_SKIP() << "the generated art is not there";
    writeScript("at 0 dump loading.json\n"
                "at 4 move 100 -50\n"
                "at 6 screenshot menu.png\n"
                "at 6 dump menu.json\n");
    // The fixed step and the windowed mode take out the real clock and the desktop, so two runs
    // with the same script should produce identical dumps.
    GameRun first = runGame(dir, "--script s.txt --fixed-step --windowed --frames 8");
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string loading = readFile(dir / "loading.json");
    const std::string menu = readFile(dir / "menu.json");
    EXPECT_NE(loading.find("\"screenState\":1"), std::string::npos) << loading;
    EXPECT_NE(menu.find("\"screenState\":4"), std::string::npos) << menu;
    EXPECT_NE(menu.find("\"gameMode\":1"), std::string::npos) << menu;
    EXPECT_NE(menu.find("\"mouseX\":100.0,\"mouseY\":-50.0"), std::string::npos) << menu;
    EXPECT_GT(fs::file_size(dir / "menu.png"), 10000u) << "a real picture, not an empty frame";
    // mission 0's road and its first build site
    EXPECT_NE(menu.find("\"path\":[[-347.0,185.0,2,0],"), std::string::npos) << menu;
    EXPECT_NE(menu.find("\"sites\":[{\"number\":1,\"family\":1,\"x\":-328.0,\"y\":123.0,\"stone\":250,"),
              std::string::npos);

    fs::rename(dir / "menu.json", dir / "menu1.json");
    // The first dump is renamed so this run writes menu.json again, and the two files are compared
    // byte for byte.
    GameRun second = runGame(dir, "--script s.txt --fixed-step --windowed --frames 8");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(readFile(dir / "menu.json"), readFile(dir / "menu1.json"));
}

TEST_F(EndToEnd, QuitZoneOfTheMainMenuEndsTheProgram) {
    if (!haveArt()) GTEST_SKIP() << "the generated art is not there";
    writeScript("at 5 click 0 -300\n"
                "at 100 dump late.json\n");
    // 600 frames are allowed, but late.json is due at frame 100; if it does not exist, the click
    // at frame 5 ended the program well before the frame limit.
    GameRun r = runGame(dir, "--script s.txt --fixed-step --windowed --frames 600");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(fs::exists(dir / "late.json")) << "the program should have ended at the click";
}

}  // namespace
