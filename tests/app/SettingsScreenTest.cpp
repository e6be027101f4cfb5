#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRun.h"

// The settings screen as a player meets it: the gear of the main menu, clicks on the rows,
// and the file beside the saves that keeps every change.
namespace {

namespace fs = std::filesystem;

// A scripted run goes through the screen like a player, but the player's file stays as it was
// (the settings a player's own run keeps are tested on the screen itself).
TEST(SettingsScreen, AScriptedRunClicksThroughTheScreenAndWritesNoSettings) {
    if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
    const fs::path dir = fs::temp_directory_path() / ("bh_settings_screen_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // a damaged music line: the music starts at its default, the rest as stored
    std::ofstream(dir / "settings") << "music loud\neffects 30\n";
    std::ofstream(dir / "s.txt") << "at 4 click 448 328\n"    // the gear
                                    "at 8 click 49 170\n"     // music -
                                    "at 12 click 49 170\n"    // music -
                                    "at 16 click 251 -70\n"   // fast speed +
                                    "at 20 click 150 -150\n"  // hints off
                                    "at 24 dump settings.json\n"
                                    "at 26 key escape\n"
                                    "at 30 dump menu.json\n";
    const ProgramRun run = runCommand("cd '" + dir.string() + "' && '" BH_GAME_EXE
                                      "' --script s.txt --fixed-step --windowed --frames 32 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("bad music volume 'loud' on line 1; using 100"), std::string::npos) << run.output;
    EXPECT_NE(readWholeFile(dir / "settings.json").find("\"screenState\":13,"), std::string::npos);
    EXPECT_NE(readWholeFile(dir / "menu.json").find("\"screenState\":4,"), std::string::npos) << "Escape goes back";
    EXPECT_EQ(readWholeFile(dir / "settings"), "music loud\neffects 30\n");
    fs::remove_all(dir);
}

}  // namespace
