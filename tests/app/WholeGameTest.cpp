// A whole game played by the real program: menus, a tower, a wave, the save at the next wave,
// quitting to the main menu and continuing the saved game; and starting from the command line.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class WholeGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
        dir = fs::temp_directory_path() / ("bh_whole_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }

    // The game in `dir` with `args`, its output captured.
    ProgramRun play(const std::string& script, const std::string& args) {
        std::ofstream(dir / "s.txt") << script;
        const std::string cmd = "cd '" + dir.string() + "' && '" BH_GAME_EXE "' --script s.txt --fixed-step --windowed " +
                                args + " 2>&1";
        return runCommand(cmd);
    }
    json dump(const std::string& name) const {
        std::ifstream f(dir / name);
        if (!f) return json::object();
        return json::parse(f, nullptr, false);
    }
    std::vector<std::string> saveLines() const {
        std::ifstream f(dir / "savetowerdata");
        std::vector<std::string> out;
        for (std::string l; std::getline(f, l);) out.push_back(l);
        return out;
    }

    fs::path dir;
};

// The built sites of a dump as (number, kind, level).
std::vector<std::vector<int>> builtSites(const json& d) {
    std::vector<std::vector<int>> out;
    for (const json& s : d.value("sites", json::array()))
        if (s.value("built", 0) == 1) out.push_back({s["number"].get<int>(), s["kind"].get<int>(), s["level"].get<int>()});
    return out;
}

// Walking enemies (below kind 200) that have lost hit points.
int woundedWalkers(const json& d) {
    int n = 0;
    for (const json& e : d.value("enemies", json::array()))
        if (e.value("kind", 999) < 200 && e.value("hp", 0.0) < e.value("maxHp", 0.0)) ++n;
    return n;
}

TEST_F(WholeGame, NewGameBuildAWaveQuitAndContinueTheSavedWave) {
    // Frames: the main menu is up from frame 2; the intro lasts a second (about 61 frames).
    // Site 23 of mission 0 (24, -97) lies beside two stretches of the road and out of reach
    // of every stone; its menu's first choice, the Gun, sits 45 left and 30 up of it.
    const char* script =
        "at 5 click 0 100\n"          // New Game
        "at 8 dump select.json\n"
        "at 12 click -100 -300\n"     // Easy, mission 1 (id 0)
        "at 14 dump intro.json\n"
        "at 90 dump play.json\n"
        "at 92 click 24 -97\n"        // the site's build menu
        "at 96 click -21 -67\n"       // the Gun
        "at 100 dump built.json\n"
        "at 104 click -252 349\n"     // double speed
        "at 900 dump shooting.json\n"
        "at 2000 click -353 349\n"    // the pause menu, in wave 2
        "at 2003 dump paused.json\n"
        "at 2006 click 0 -55\n"       // Quit
        "at 2010 dump quit.json\n"
        "at 2014 click 0 -30\n"       // Continue
        "at 2018 dump continued.json\n"
        "at 2100 dump resumed.json\n"
        "at 2100 screenshot resumed.png\n";
    const ProgramRun r = play(script, "--frames 2101");
    ASSERT_EQ(r.status, 0) << r.output;

    EXPECT_EQ(dump("select.json")["screenState"], 6);
    const json intro = dump("intro.json");
    EXPECT_EQ(intro["screenState"], 2);
    EXPECT_EQ(intro["mission"], 0);
    EXPECT_EQ(intro["difficulty"], 0);
    const json start = dump("play.json");
    EXPECT_EQ(start["screenState"], 9);
    EXPECT_EQ(start["money"], 300);
    EXPECT_TRUE(builtSites(start).empty());

    const json built = dump("built.json");
    EXPECT_EQ(builtSites(built), (std::vector<std::vector<int>>{{23, 0, 0}}));
    EXPECT_EQ(built["money"], 240) << "a Gun costs 60";
    EXPECT_GT(woundedWalkers(dump("shooting.json")), 0) << "the Gun hits the first wave";

    // the wave save: written when wave 2 began, with the Gun and the stones left
    const json paused = dump("paused.json");
    ASSERT_EQ(paused["wave"], 2) << "the quit should fall inside wave 2";
    const std::vector<std::string> saved = saveLines();
    ASSERT_GE(saved.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(saved.begin(), saved.begin() + 3), (std::vector<std::string>{"0", "2", "0"}));
    EXPECT_EQ(saved[5], "1") << "one tower";
    EXPECT_EQ(std::vector<std::string>(saved.begin() + 7, saved.begin() + 10),
              (std::vector<std::string>{"23", "0", "0"}));
    const int stones = std::stoi(saved[6]);
    EXPECT_EQ(saved.size(), 10u + 4u * static_cast<size_t>(stones));

    const json quit = dump("quit.json");
    EXPECT_EQ(quit["screenState"], 4);
    EXPECT_EQ(quit["wave"], 1) << "quitting starts the level over";
    EXPECT_TRUE(builtSites(quit).empty());

    const json continued = dump("continued.json");
    EXPECT_EQ(continued["screenState"], 2) << "continue leads through the intro";
    const json resumed = dump("resumed.json");
    EXPECT_EQ(resumed["screenState"], 9);
    EXPECT_EQ(resumed["mission"], 0);
    EXPECT_EQ(resumed["wave"], 2);
    EXPECT_EQ(resumed["difficulty"], 0);
    EXPECT_EQ(resumed["money"], std::stoi(saved[3]));
    EXPECT_EQ(resumed["lives"], std::stoi(saved[4]));
    EXPECT_EQ(resumed["flags"]["resumeSavedGame"], 0);
    EXPECT_EQ(builtSites(resumed), (std::vector<std::vector<int>>{{23, 0, 0}}));
    int standing = 0;
    for (const json& e : resumed["enemies"])
        if (e.value("kind", 0) >= 250) ++standing;
    EXPECT_EQ(standing, stones);
}

TEST_F(WholeGame, TheCommandLineStartsAMissionStraightAway) {
    const ProgramRun r = play("at 4 dump intro.json\nat 80 dump play.json\n", "--mission 53 --difficulty 2 --frames 81");
    ASSERT_EQ(r.status, 0) << r.output;
    const json intro = dump("intro.json");
    EXPECT_EQ(intro["screenState"], 2);
    EXPECT_EQ(intro["mission"], 53);
    EXPECT_EQ(intro["difficulty"], 2);
    const json playing = dump("play.json");
    EXPECT_EQ(playing["screenState"], 9);
    EXPECT_EQ(playing["mission"], 53);
    EXPECT_EQ(playing["wave"], 1);
    EXPECT_EQ(playing["waveCount"], 30);

    const std::pair<const char*, const char*> refusals[] = {{"--mission 20", "'20'"},
                                                           {"--mission 1 --difficulty 5", "'5'"}};
    for (const auto& [args, named] : refusals) {
        const ProgramRun refused = play("", args);
        EXPECT_EQ(refused.status, 2) << args;
        EXPECT_NE(refused.output.find(named), std::string::npos) << refused.output;
    }
}

// A run on counted frames whose window is taken off the screen (unmapped, as X does for a
// window hidden or moved between modes) plays on to its last frame: its frames never wait
// for the window to come back.
TEST_F(WholeGame, AHiddenWindowNeverStopsARunOnCountedFrames) {
    if (!std::getenv("DISPLAY") || runCommand("command -v xdotool >/dev/null 2>&1").status != 0)
        GTEST_SKIP() << "needs a display and xdotool";
    std::ofstream(dir / "s.txt") << "at 1499 dump end.json\n";
    const std::string cmd = "cd '" + dir.string() + "' && { '" BH_GAME_EXE
                            "' --script s.txt --fixed-step --windowed --frames 1500 > game.log 2>&1 & game=$!; "
                            "w=$(timeout 60 xdotool search --sync --onlyvisible --pid $game --name Brinkhold | head -n 1); "
                            "kill -0 $game 2>/dev/null && [ -n \"$w\" ] && xdotool windowunmap \"$w\" && echo hidden; "
                            "wait $game; echo \"exit $?\"; }";
    const ProgramRun r = runCommand(cmd, 150);
    ASSERT_FALSE(r.hung) << "the run stopped with its window hidden\n" << r.output;
    EXPECT_NE(r.output.find("hidden\n"), std::string::npos) << "the window was not hidden while the game ran: "
                                                            << r.output;
    EXPECT_NE(r.output.find("exit 0"), std::string::npos) << r.output << readWholeFile(dir / "game.log");
    EXPECT_EQ(dump("end.json")["frame"], 1499);
}

}  // namespace
