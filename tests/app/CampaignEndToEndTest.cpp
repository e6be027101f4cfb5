// A player with the first campaign and the frontier up to mission 11 won goes from the main
// menu by clicks into mission 12 on Normal, which the autoplayer wins at double speed; the
// next start shows its medal on its card and mission 13 open.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "save/Progress.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json readJson(const fs::path& p) {
    std::ifstream f(p);
    return f ? json::parse(f, nullptr, false) : json::object();
}

TEST(CampaignEndToEnd, FromTheMainMenuIntoMissionTwelveWonAndItsMedalOnTheCard) {
    if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
    const fs::path dir = fs::temp_directory_path() / ("bh_campaign_e2e_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "savecompletedleveldatapack_1") << "5\n";
    {
        std::ofstream progress(dir / "progress.txt");
        for (int m = 5; m <= 11; ++m) progress << "best " << m << " 0 20 5000.0\n";
    }
    auto run = [&dir](const std::string& script, const std::string& args) {
        std::ofstream(dir / "s.txt") << script;
        return runCommand("cd '" + dir.string() + "' && '" BH_GAME_EXE "' --headless --script s.txt " + args +
                          " 2>&1");
    };
    // The main menu is up from frame 2: New game, the frontier's tab (its furthest open card,
    // 12), Normal; the intro takes a second, then F for double speed.
    const ProgramRun won = run("at 4 click 11 103\n"
                               "at 12 click -424 190\n"
                               "at 18 dump card.json\n"
                               "at 20 click 100 -299\n"
                               "at 100 key f\n",
                               "--autoplay --until-end --dump-at-exit end.json");
    ASSERT_EQ(won.status, 0) << won.output;
    const json card = readJson(dir / "card.json");
    EXPECT_EQ(card["screen"]["selectedMission"], 12) << card.dump();
    EXPECT_EQ(card["screen"]["missionLocked"], false);
    const json end = readJson(dir / "end.json");
    ASSERT_EQ(end["flags"]["levelWon"], 1) << won.output;
    EXPECT_EQ(end["mission"], 12);
    EXPECT_EQ(end["difficulty"], 1);
    const int lives = end["lives"].get<int>();
    ASSERT_GE(lives, 1);
    EXPECT_NE(won.output.find("autoplay: mission 12, difficulty 1: won"), std::string::npos) << won.output;

    Progress kept;
    const fs::path home = fs::current_path();
    fs::current_path(dir);
    ASSERT_TRUE(kept.load());
    fs::current_path(home);
    EXPECT_EQ(kept.best(12, 1).lives, lives);
    // the game time counts at normal speed: double speed made it half as many frames
    EXPECT_GT(kept.best(12, 1).seconds, 1.8f * static_cast<float>(end["frame"].get<long>()) / 60.0f);
    EXPECT_EQ(kept.medalsWon(), 8);

    // the next start: the frontier's tab now shows mission 13; one step left is 12 with its medal
    const ProgramRun after = run("at 4 click 11 103\n"
                                "at 12 click -424 190\n"
                                "at 18 dump open.json\n"
                                "at 20 click -390 0\n"
                                "at 26 dump medal.json\n",
                                "--frames 28");
    ASSERT_EQ(after.status, 0) << after.output;
    EXPECT_EQ(readJson(dir / "open.json")["screen"]["selectedMission"], 13);
    const json medal = readJson(dir / "medal.json")["screen"];
    EXPECT_EQ(medal["selectedMission"], 12);
    const int want = static_cast<int>(medalFor(lives, 20));
    EXPECT_EQ(medal["medals"], json::array({0, want, 0})) << "the new medal on Normal";
    EXPECT_EQ(medal["medalsWon"], 8);
    fs::remove_all(dir);
}

}  // namespace
