#include <gtest/gtest.h>

#include "support/ProgramRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

// The real program, started straight into a mission and played by a script: the command
// line's mission and difficulty, the intro, and keys pressed through the window's events.
TEST(ScriptedRun, MissionOptionLeadsThroughTheIntroAndKeysWorkInPlay) {
    if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
    const fs::path dir = fs::temp_directory_path() / ("bh_screens_run_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "s.txt") << "at 3 dump intro.json\n"
                                    "at 70 dump play.json\n"
                                    "at 71 key p\n"
                                    "at 71 dump paused.json\n"
                                    "at 72 key escape\n"
                                    "at 72 dump menu.json\n";
    const std::string cmd = "cd '" + dir.string() + "' && '" BH_GAME_EXE
                            "' --script s.txt --fixed-step --windowed --frames 73 --mission 3 --difficulty 1 2>&1";
    const ProgramRun run = runCommand(cmd);
    ASSERT_EQ(run.status, 0) << run.output;

    auto read = [&dir](const char* name) { return nlohmann::json::parse(std::ifstream(dir / name)); };
    const auto intro = read("intro.json");
    EXPECT_EQ(intro["screen"]["name"], "intro");
    EXPECT_EQ(intro["mission"], 3);
    EXPECT_EQ(intro["difficulty"], 1);
    EXPECT_EQ(read("play.json")["screen"]["name"], "playing");
    EXPECT_EQ(read("paused.json")["screen"]["paused"], 1);
    const auto menu = read("menu.json")["screen"];
    EXPECT_EQ(menu["pauseMenuOpen"], 1);
    EXPECT_EQ(menu["paused"], 1);
    fs::remove_all(dir);
}

// On a picture wider than 1024 the top bar's buttons keep to its top-left corner: a click
// there works them, and a click where they stand on a 1024 picture is only on the map.
TEST(ScriptedRun, OnAWidePictureTheTopBarAnswersAtThePicturesCorners) {
    if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
    const fs::path dir = fs::temp_directory_path() / ("bh_screens_wide_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // 1366 wide: the left group stands (1366 - 1024) / 2 = 171 further left
    std::ofstream(dir / "s.txt") << "at 70 click -423 349\n"  // fast speed
                                    "at 74 dump fast.json\n"
                                    "at 76 click -473 349\n"  // pause
                                    "at 80 dump paused.json\n"
                                    "at 82 click -302 349\n"  // pause on a 1024 picture: the map here
                                    "at 86 dump middle.json\n"
                                    "at 88 click -371 349\n"  // sound
                                    "at 92 dump muted.json\n";
    const ProgramRun run = runCommand("cd '" + dir.string() + "' && '" BH_GAME_EXE
                                      "' --headless --picture-width 1366 --script s.txt --frames 93 --mission 3 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    auto screen = [&dir](const char* name) { return nlohmann::json::parse(std::ifstream(dir / name))["screen"]; };
    EXPECT_EQ(screen("fast.json")["doubleSpeed"], 1);
    EXPECT_EQ(screen("paused.json")["paused"], 1);
    EXPECT_EQ(screen("middle.json")["paused"], 1);
    EXPECT_EQ(screen("middle.json")["pauseMenuOpen"], 0);
    EXPECT_EQ(screen("muted.json")["muted"], 1);
    fs::remove_all(dir);
}

// A click on the loading screen or during the intro belongs to neither the main menu nor
// the game: it is dropped, not carried into the first frame of the next screen.
TEST(ScriptedRun, ClicksDuringLoadingAndTheIntroAreDropped) {
    if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
    struct Case {
        const char* what;
        const char* script;
        const char* options;
        const char* screen;  // where the dump at frame 70 finds the player
    } cases[] = {
        // on New game's place while the art loads
        {"loading", "at 0 click 0 100\nat 70 dump d.json\n", "", "mainMenu"},
        // on the pause button while the mission's intro shows
        {"intro", "at 10 click -302 349\nat 70 dump d.json\n", "--mission 3", "playing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = fs::temp_directory_path() / ("bh_screens_drop_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "s.txt") << c.script;
        const std::string cmd = "cd '" + dir.string() + "' && '" BH_GAME_EXE "' --headless --script s.txt --frames 71 " +
                                c.options + " 2>&1";
        const ProgramRun run = runCommand(cmd);
        ASSERT_EQ(run.status, 0) << run.output;
        const auto dump = nlohmann::json::parse(std::ifstream(dir / "d.json"));
        EXPECT_EQ(dump["screen"]["name"], c.screen);
        EXPECT_EQ(dump["screen"]["paused"], 0);
        fs::remove_all(dir);
    }
}

}  // namespace
