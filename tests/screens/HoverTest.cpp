#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

class HoverRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
        dir_ = fs::temp_directory_path() / ("bh_hover_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Plays mission 0 on Easy with the script, drawn in a window, and returns the final dump.
    nlohmann::json play(const std::string& name, const std::string& script) {
        std::ofstream(dir_ / (name + ".txt")) << script;
        const std::string cmd = "cd '" + dir_.string() + "' && '" BH_GAME_EXE "' --script " + name +
                                ".txt --fixed-step --windowed --frames 402 --mission 0 --difficulty 0 2>&1";
        const ProgramRun run = runCommand(cmd);
        EXPECT_EQ(run.status, 0) << run.output;
        return nlohmann::json::parse(std::ifstream(dir_ / (name + ".json")));
    }

    fs::path dir_;
};

// Resting the pointer on the build choices, the upgrade and sell buttons, the wave preview
// and the HUD buttons shows cards, ranges, names, lights and tooltips, and changes nothing of
// the game: the same clicks with and without hovering end in the same state and the same
// random state.
TEST_F(HoverRun, HoveringIsNotPlay) {
    const nlohmann::json probe = play("probe", "at 70 dump probe.json\n");
    float sx = 0, sy = 0;
    bool found = false;
    for (const auto& s : probe["sites"]) {
        if (s["stone"] == 0 && s["family"] == 1) {
            sx = s["x"].get<float>();
            sy = s["y"].get<float>();
            found = true;
            break;
        }
    }
    ASSERT_TRUE(found);
    auto at = [](int frame, const char* what, float x, float y) {
        return "at " + std::to_string(frame) + " " + what + " " + std::to_string(static_cast<int>(x)) + " " +
               std::to_string(static_cast<int>(y)) + "\n";
    };
    auto script = [&](bool hover, const char* dump) {
        std::string s = at(80, "click", sx, sy);
        if (hover) s += at(83, "move", sx - 45, sy + 30) + at(85, "move", sx, sy - 30) + at(87, "move", sx + 45, sy + 30);
        s += at(90, "click", sx - 45, sy + 30) + at(95, "click", sx, sy);
        if (hover) s += at(97, "move", sx, sy + 40) + at(99, "move", sx, sy - 40) + at(101, "move", 420, 311) +
                        at(103, "move", 480, 311) + at(105, "move", 300, 311);
        s += at(110, "click", sx + 200, sy);
        // then over every HUD button and the next-wave button, resting on each
        if (hover)
            s += at(120, "move", -353, 349) + at(150, "move", -302, 349) + at(180, "move", -252, 349) +
                 at(210, "move", -201, 349) + at(240, "move", 187, 350) + at(300, "move", sx + 200, sy);
        s += "at 400 dump " + std::string(dump) + ".json\n";
        return s;
    };
    const nlohmann::json plain = play("plain", script(false, "plain"));
    const nlohmann::json hovered = play("hovered", script(true, "hovered"));
    bool built = false;
    for (const auto& s : plain["sites"]) built = built || s["built"] == 1;
    EXPECT_TRUE(built) << "the script's tower was not built";
    EXPECT_EQ(plain["random"], hovered["random"]);
    EXPECT_EQ(plain, hovered);
}

}  // namespace
