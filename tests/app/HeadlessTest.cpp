// Headless runs of the real program: no window, no GL context, no sound device, yet the same
// game as a window gives, frame for frame; the run's end options and the dump at exit.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
        dir = fs::temp_directory_path() / ("bh_headless_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }

    // The game in `where` (a folder of `dir`) with `args`, output captured. Headless runs are
    // started without a display, so any attempt to open a window would fail.
    ProgramRun run(const std::string& args, const std::string& where = ".", const std::string& data = BH_TEST_DATA_DIR) {
        fs::create_directories(dir / where);
        const bool headless = args.find("--headless") != std::string::npos;
        const std::string cmd = "cd '" + (dir / where).string() + "' && " + (headless ? "env -u DISPLAY " : "") + "'" +
                                BH_GAME_EXE + "' --data '" + data + "' " + args + " 2>&1";
        return runCommand(cmd);
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    json dump(const fs::path& name) const {
        std::ifstream f(dir / name);
        if (!f) return json::object();
        return json::parse(f, nullptr, false);
    }

    fs::path dir;
};

// Mission 18 offers every tower. The first six sites near the road get the towers that fire
// bolts (Electric, Lightning), beams (the Lasers) and fire rings (the Fires); at frame 760 they
// are sold and six more sites get the rest, among them all four of mission 0's offer. The game
// runs at double speed; dumps every 20 frames while the first towers fire, one at the end.
std::string everyTowerScript() {
    struct Build {
        int x, y, choice;  // a site's centre and its menu's choice (0..5, the family's classes)
    };
    static const int kChoice[6][2] = {{-45, 30}, {0, 30}, {45, 30}, {-45, -30}, {0, -30}, {45, -30}};
    const Build firing[] = {{-236, 113, 4}, {-60, 113, 5}, {160, 113, 2},   // Electric, Laser A, Fire A
                            {-324, 25, 4},  {-60, -63, 5}, {116, -63, 2}};  // Lightning, Laser B, Fire B
    const Build rest[] = {{336, 113, 0},   {-148, 25, 1},  {28, 25, 3},     // Gun A, Slower, Missile A
                          {-324, -151, 0}, {-16, -283, 1}, {160, -283, 3}}; // Gun B, Ice, Missile B
    std::ostringstream s;
    int f = 80;
    auto build = [&](const Build& b) {
        s << "at " << f << " click " << b.x << ' ' << b.y << "\n";
        s << "at " << f + 4 << " click " << b.x + kChoice[b.choice][0] << ' ' << b.y + kChoice[b.choice][1] << "\n";
        f += 10;
    };
    for (const Build& b : firing) build(b);
    s << "at " << f << " click -252 349\n";  // double speed
    for (int t = 300; t < 760; t += 20) s << "at " << t << " dump fire" << t << ".json\n";
    f = 760;
    for (const Build& b : firing) {  // sell: the site, then the button below it
        s << "at " << f << " click " << b.x << ' ' << b.y << "\n";
        s << "at " << f + 4 << " click " << b.x << ' ' << b.y - 40 << "\n";
        f += 10;
    }
    for (const Build& b : rest) build(b);
    s << "at " << f + 100 << " dump final.json\n";
    return s.str();
}

TEST_F(Headless, GivesTheSameGameAsAWindowByteForByte) {
    const std::string script = everyTowerScript();
    write("s.txt", script);
    const ProgramRun h = run("--headless --mission 18 --script ../s.txt --frames 981 --dump-at-exit end.json", "h");
    ASSERT_EQ(h.status, 0) << h.output;

    // The script did what it is for: bolts, beams and fire rings while the first towers stood,
    // every kind built by the end.
    int bolts = 0, beams = 0, rings = 0;
    std::vector<std::string> dumps = {"end.json", "final.json"};
    for (int t = 300; t < 760; t += 20) {
        const std::string name = "fire" + std::to_string(t) + ".json";
        dumps.push_back(name);
        const json d = dump(fs::path("h") / name);
        bolts += !d["projectiles"]["bolts"].empty();
        beams += !d["projectiles"]["beams"].empty();
        for (const json& site : d["sites"]) rings += site.contains("ringPhase");
    }
    EXPECT_GT(bolts, 0);
    EXPECT_GT(beams, 0);
    EXPECT_GT(rings, 0);
    std::vector<int> kinds;
    for (const json& d : {dump("h/fire740.json"), dump("h/final.json")})
        for (const json& site : d["sites"])
            if (site["built"] == 1) kinds.push_back(site["kind"]);
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    // The window must have the headless run's 1024 x 768 client area: xvfb-run's default screen
    // (4:3) gives it; a 16:9 desktop would give 1280 x 768 and other cursor positions.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display for the windowed run (run under xvfb-run)";
    const ProgramRun w = run("--fixed-step --windowed --mission 18 --script ../s.txt --frames 981 --dump-at-exit end.json", "w");
    ASSERT_EQ(w.status, 0) << w.output;
    for (const std::string& name : dumps) {
        const std::string headless = readWholeFile(dir / "h" / name);
        ASSERT_FALSE(headless.empty()) << name;
        EXPECT_TRUE(headless == readWholeFile(dir / "w" / name)) << name << " differs between headless and windowed";
    }
}

TEST_F(Headless, AtEightTimesCallingWavesGivesTheSameGameAsAWindow) {
    // the same towers, the fast mode at 8x, and N pressed now and then
    std::string script = everyTowerScript();
    for (int t = 320; t < 960; t += 40) script += "at " + std::to_string(t) + " key n\n";
    write("s.txt", script);
    const std::string args = "--fast-speed 8 --mission 18 --script ../s.txt --frames 981 --dump-at-exit end.json";
    const ProgramRun h = run("--headless " + args, "h");
    ASSERT_EQ(h.status, 0) << h.output;
    const json end = dump("h/end.json");
    EXPECT_EQ(end["flags"]["fastSpeed"], 8);
    EXPECT_GE(end["wave"].get<int>(), 3) << "waves were called";
    EXPECT_GT(end["playedSeconds"].get<double>(), 4.0 * end["gameTime"].get<double>()) << "four steps a frame";

    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display for the windowed run (run under xvfb-run)";
    const ProgramRun w = run("--fixed-step --windowed " + args, "w");
    ASSERT_EQ(w.status, 0) << w.output;
    for (const char* name : {"fire400.json", "fire740.json", "final.json", "end.json"}) {
        const std::string headless = readWholeFile(dir / "h" / name);
        ASSERT_FALSE(headless.empty()) << name;
        EXPECT_TRUE(headless == readWholeFile(dir / "w" / name)) << name << " differs between headless and windowed";
    }
}

TEST_F(Headless, UntilEndStopsWhenTheMissionIsLost) {
    // Mission 0 on Easy with no tower: the twentieth enemy through ends it (about 12 700 frames,
    // under a second headless).
    const ProgramRun r = run("--headless --mission 0 --until-end --frames 30000 --dump-at-exit end.json");
    ASSERT_EQ(r.status, 0) << r.output;
    const json d = dump("end.json");
    EXPECT_EQ(d["screenState"], 9);
    EXPECT_EQ(d["lives"], 0);
    EXPECT_LT(d["frame"].get<long>(), 29999) << "the run ended on the loss, not on --frames";
    EXPECT_GT(d["frame"].get<long>(), 1000);
}

TEST_F(Headless, DumpAtExitIsWrittenHoweverTheRunEnds) {
    // Frames 0, 1 and 2 get 0, 17 and 17 ms: the first frame has no frame before it.
    write("quit.txt", "at 5 quit\n");
    const struct {
        const char* args;
        long frame;
        double gameTime;
        int screenState;
    } ends[] = {
        {"--headless --frames 3", 2, 0.034, 4},
        {"--headless --script quit.txt", 5, 0.084, 4},
        {"--headless --frames 1", 0, 0.0, 1},
    };
    for (const auto& e : ends) {
        fs::remove(dir / "end.json");
        const ProgramRun r = run(std::string(e.args) + " --dump-at-exit end.json");
        ASSERT_EQ(r.status, 0) << e.args << "\n" << r.output;
        const json d = dump("end.json");
        EXPECT_EQ(d["frame"], e.frame) << e.args;
        EXPECT_DOUBLE_EQ(d["gameTime"].get<double>(), e.gameTime) << e.args;
        EXPECT_EQ(d["screenState"], e.screenState) << e.args;
    }
    const ProgramRun bad = run("--headless --frames 2 --dump-at-exit no/such/folder/end.json");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("no/such/folder/end.json"), std::string::npos) << bad.output;
}

TEST_F(Headless, ContradictoryOrIncompleteOptionsAreRefusedByName) {
    const struct {
        const char* args;
        int status;
        const char* message;
    } cases[] = {
        {"--fullscreen --windowed", 2, "--windowed contradicts --fullscreen"},
        {"--headless --dump-at-exit", 2, "--dump-at-exit needs a file"},
        {"--headless --fullscreen --frames 2", 0, ""},  // nothing to fill: accepted and ignored
        {"--headless --windowed --frames 2", 0, ""},
        {"--headless --fast-speed 3 --frames 2", 2, "--fast-speed: not a fast speed: '3' (2, 4 or 8)"},
        {"--headless --fast-speed 8x --frames 2", 2, "--fast-speed: not a fast speed: '8x'"},
        {"--headless --fast-speed", 2, "--fast-speed needs 2, 4 or 8"},
        {"--headless --autoplay-pace", 2, "--autoplay-pace needs --mission"},
        {"--headless --fast-speed 4 --frames 2", 0, ""},
    };
    for (const auto& c : cases) {
        const ProgramRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST_F(Headless, DamagedFilesAreNamedAndNeverCrash) {
    // A data folder of links to the real files, three of them replaced.
    const fs::path data = dir / "data";
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(BH_TEST_DATA_DIR))
        fs::create_symlink(entry.path(), data / entry.path().filename());
    fs::remove(data / "sound_click_1.wav");     // missing
    fs::remove(data / "sound_logo.wav");
    write("data/sound_logo.wav", "RIFF....WAVEfmt nonsense");  // damaged
    const std::string map = readWholeFile(fs::path(BH_TEST_DATA_DIR) / "bk5_image.png");
    fs::remove(data / "bk5_image.png");
    write("data/bk5_image.png", map.substr(0, map.size() / 2));  // cut short

    // The menus play on without the sounds.
    const ProgramRun menu = run("--headless --frames 3 --dump-at-exit end.json", ".", data.string());
    EXPECT_EQ(menu.status, 0) << menu.output;
    EXPECT_NE(menu.output.find("sound_click_1.wav"), std::string::npos) << menu.output;
    EXPECT_NE(menu.output.find("sound_logo.wav"), std::string::npos) << menu.output;
    EXPECT_EQ(dump("end.json")["screenState"], 4);

    // Mission 5 cannot be played without its map: said by name, and the program ends cleanly.
    const ProgramRun mission = run("--headless --mission 5 --frames 80", ".", data.string());
    EXPECT_EQ(mission.status, 1) << mission.output;
    EXPECT_NE(mission.output.find("bk5_image.png"), std::string::npos) << mission.output;
}

}  // namespace
