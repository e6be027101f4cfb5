#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRun.h"

// Real pointer clicks under a virtual display of its own: the desktop's pointer is placed
// on a button by another program (xdotool), as a tablet or a remote desktop would, and the
// game must act on the button under it at every scale of its picture.
namespace {

namespace fs = std::filesystem;

bool have(const char* program) { return runCommand(std::string("command -v ") + program + " >/dev/null 2>&1").status == 0; }

struct RealClicks : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        if (!have("xvfb-run") || !have("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
        if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
        dir = fs::temp_directory_path() / ("bh_clicks_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }

    // Clicks window pixel (x, y) of the game on a screen of `screen`; returns the state dump.
    std::string clickAt(const std::string& screen, const std::string& windowSize, int x, int y) {
        const std::string cmd = "xvfb-run -a -s '-screen 0 " + screen + "x24' '" BH_SOURCE_DIR "/tests/app/real_clicks.sh' '" BH_GAME_EXE
                                "' '" + dir.string() + "' " + windowSize + " " + std::to_string(x) + " " +
                                std::to_string(y) + " 2>&1";
        const ProgramRun run = runCommand(cmd);
        EXPECT_EQ(run.status, 0) << run.output << readWholeFile(dir / "game.log");
        return readWholeFile(dir / "dump.json");
    }
};

// The middle of "New Game" (x from -242 to 264, y from 40 to 167, screen-centred) in window
// pixels, for a picture of gameWidth x 768 at `scale`, `left` pixels from the window's edge.
void newGamePixel(int gameWidth, double scale, int left, int& x, int& y) {
    const int gx = gameWidth / 2 + 11, gy = 384 - 100;
    x = left + static_cast<int>(std::floor((gx + 0.5) * scale));
    y = static_cast<int>(std::floor((gy + 0.5) * scale));
}

TEST_F(RealClicks, NewGameOpensMissionSelectAtEveryScale) {
    struct Case { const char* window; double scale; };
    const Case cases[] = {{"1024x768", 1.0}, {"1536x1152", 1.5}, {"1920x1440", 1.875}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        int x = 0, y = 0;
        newGamePixel(1024, c.scale, 0, x, y);
        const std::string dump = clickAt("2048x1536", c.window, x, y);
        EXPECT_NE(dump.find("\"screenState\":6,"), std::string::npos) << dump.substr(0, 200);
        // the game's pointer stands where the desktop's pointer was put
        EXPECT_NE(dump.find("\"mouseX\":11"), std::string::npos) << dump.substr(0, 200);
        EXPECT_NE(dump.find("\"mouseY\":100"), std::string::npos) << dump.substr(0, 200);
    }
}

TEST_F(RealClicks, FullScreenFromScreenTxtFillsAWideDesktop) {
    std::ofstream(dir / "screen.txt") << "1\n";
    // a player's 16:9 desktop plays in a picture of its shape, 1366 x 768: 2560 / 1366 times
    // fills the screen's width and all but one of its rows, without bars at the sides
    int x = 0, y = 0;
    newGamePixel(1366, 2560.0 / 1366, 0, x, y);
    const std::string dump = clickAt("2560x1440", "-", x, y);
    EXPECT_NE(dump.find("\"screenState\":6,"), std::string::npos) << dump.substr(0, 200);
    EXPECT_NE(readWholeFile(dir / "geometry.txt").find("2560x1440"), std::string::npos)
        << readWholeFile(dir / "geometry.txt");
    EXPECT_EQ(readWholeFile(dir / "game.log").find("模式转换失败"), std::string::npos) << "no failed switch";
}

}  // namespace
