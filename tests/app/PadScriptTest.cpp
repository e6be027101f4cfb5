// A whole start of a game played by a scripted game controller, headless and in a window:
// the menus by focus, a tower built, upgraded and sold by the pointer, a wave called, the
// pause menu opened and closed, and the same game both ways.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// From the main menu: A on New Game, A on the first open difficulty; in play the D-pad snaps
// the pointer from site to site up to a free one, A opens its menu, up and A build the middle
// choice, down and A open the built tower's menu, up and A upgrade it, a shoulder moves it to
// its next target priority, down and A sell it; Y
// goes fast, X calls the next wave, Start opens the pause menu and closes it.
constexpr const char* kScript =
    "at 10 pad a\n"
    "at 14 pad a\n"
    "at 80 dump play.json\n"
    "at 81 pad dpright\n"
    "at 83 pad dpup\n"
    "at 85 pad dpup\n"
    "at 87 pad dpup\n"
    "at 89 pad a\n"
    "at 93 dump menu.json\n"
    "at 94 pad dpup\n"
    "at 97 pad a\n"
    "at 101 dump built.json\n"
    "at 102 pad dpdown\n"
    "at 104 pad a\n"
    "at 107 pad dpup\n"
    "at 110 pad a\n"
    "at 112 pad rightshoulder\n"
    "at 114 dump upgraded.json\n"
    "at 115 pad dpdown\n"
    "at 118 pad a\n"
    "at 122 dump sold.json\n"
    "at 123 pad y\n"
    "at 400 stick 0.8 -0.3\n"
    "at 430 stick 0 0\n"
    "at 900 pad x\n"
    "at 904 dump called.json\n"
    "at 905 pad start\n"
    "at 908 dump paused.json\n"
    "at 909 pad start\n"
    "at 912 dump resumed.json\n";

class PadScript : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
        dir = fs::temp_directory_path() / ("bh_pad_script_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "s.txt") << kScript;
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }
    ProgramRun run(const std::string& how, const std::string& where) {
        fs::create_directories(dir / where);
        const bool headless = how == "--headless";
        return runCommand("cd '" + (dir / where).string() + "' && " + (headless ? "env -u DISPLAY " : "") + "'" +
                          BH_GAME_EXE + "' --data '" BH_TEST_DATA_DIR "' " + how +
                          " --script ../s.txt --frames 913 2>&1");
    }
    json dump(const std::string& name) const { return json::parse(std::ifstream(dir / "h" / name)); }
    fs::path dir;
};

TEST_F(PadScript, AGameIsPlayedByPadAloneAndTheSameHeadlessAndWindowed) {
    const ProgramRun h = run("--headless", "h");
    ASSERT_EQ(h.status, 0) << h.output;
    EXPECT_EQ(dump("play.json")["screen"]["name"], "playing");
    auto menuOf = [](const json& d) { return d["siteLists"][0]["menuState"].get<int>(); };
    auto built = [](const json& d) {
        std::vector<std::vector<int>> out;
        for (const json& s : d["sites"])
            if (s["built"] == 1) out.push_back({s["number"], s["kind"], s["level"]});
        return out;
    };
    const json menu = dump("menu.json");
    EXPECT_EQ(menuOf(menu), 1) << "the build menu of a free site";
    const int site = menu["siteLists"][0]["selectedSite"];
    EXPECT_EQ(built(dump("built.json")), (std::vector<std::vector<int>>{{site, 1, 0}}));
    EXPECT_EQ(built(dump("upgraded.json")), (std::vector<std::vector<int>>{{site, 1, 1}}));
    const json upgraded = dump("upgraded.json");  // kept: the loop walks inside it
    for (const json& s : upgraded["sites"]) {
        if (s["number"] == site) {
            EXPECT_EQ(s["priority"], 1) << "a shoulder: the next priority";
        }
    }
    EXPECT_TRUE(built(dump("sold.json")).empty());
    EXPECT_GT(dump("sold.json")["money"].get<int>(), dump("upgraded.json")["money"].get<int>());
    const json called = dump("called.json");
    EXPECT_EQ(called["wave"], 2);
    EXPECT_EQ(called["screen"]["doubleSpeed"], 1);
    EXPECT_EQ(dump("paused.json")["screen"]["pauseMenuOpen"], 1);
    EXPECT_EQ(dump("resumed.json")["screen"]["pauseMenuOpen"], 0);

    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display for the windowed run (run under xvfb-run)";
    const ProgramRun w = run("--fixed-step --windowed", "w");
    ASSERT_EQ(w.status, 0) << w.output;
    for (const char* name : {"play.json", "menu.json", "built.json", "upgraded.json", "sold.json", "called.json",
                             "paused.json", "resumed.json"}) {
        const std::string headless = readWholeFile(dir / "h" / name);
        ASSERT_FALSE(headless.empty()) << name;
        EXPECT_TRUE(headless == readWholeFile(dir / "w" / name)) << name << " differs between headless and windowed";
    }
}

}  // namespace
