// The autoplayer in the real program: what it records, played back, gives the same game.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using GameRun = ProgramRun;

GameRun runGame(const fs::path& dir, const std::string& args) {
    const std::string cmd = "cd '" + dir.string() + "' && '" BH_GAME_EXE "' " + args + " 2>&1";
    return runCommand(cmd);
}

std::string readFile(const fs::path& p) { return readWholeFile(p); }

// The wave number in a state dump ("currentWave":N), or -1.
int waveIn(const std::string& dump) {
    const auto at = dump.find("\"currentWave\"");
    if (at == std::string::npos) return -1;
    return std::atoi(dump.c_str() + dump.find(':', at) + 1);
}

class Autoplay : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bh_autoplay_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    bool haveArt() const { return fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml"); }
    fs::path dir;
};

// The first waves of mission 0 (about 3 waves), played by the autoplayer, recorded, and
// replayed as a script: the two end states are the same, byte for byte. The record is a
// plain script: no two clicks closer than the autoplayer's gap, none outside the screen.
TEST_F(Autoplay, ARecordedGameReplaysToTheSameState) {
    if (!haveArt()) GTEST_SKIP() << "no generated art";
    constexpr long kEnd = 6500;
    std::ofstream(dir / "dump1.txt") << "at " << kEnd << " dump auto.json\n";
    GameRun played = runGame(dir, "--headless --mission 0 --autoplay --record rec.txt --frames " +
                                      std::to_string(kEnd + 1) + " --script dump1.txt");
    ASSERT_EQ(played.status, 0) << played.output;
    EXPECT_NE(played.output.find("autoplay: mission 0, difficulty 0"), std::string::npos) << played.output;

    std::string record = readFile(dir / "rec.txt");
    ASSERT_FALSE(record.empty());
    std::istringstream lines(record);
    std::string line;
    long last = -1000, clicks = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        long frame = 0;
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "at %ld click %d %d", &frame, &x, &y), 3) << line;
        EXPECT_GE(frame - last, 6) << line;
        EXPECT_TRUE(x > -512 && x < 512 && y > -384 && y < 384) << line;
        last = frame;
        ++clicks;
    }
    EXPECT_GT(clicks, 3);

    std::ofstream(dir / "replay.txt") << record << "at " << kEnd << " dump replay.json\n";
    GameRun replayed = runGame(dir, "--headless --mission 0 --frames " + std::to_string(kEnd + 1) +
                                        " --script replay.txt");
    ASSERT_EQ(replayed.status, 0) << replayed.output;

    const std::string a = readFile(dir / "auto.json"), b = readFile(dir / "replay.json");
    ASSERT_FALSE(a.empty());
    EXPECT_GE(waveIn(a), 3);
    EXPECT_NE(a.find("\"built\":1"), std::string::npos) << "towers stand";
    EXPECT_TRUE(a == b) << "the replay went another way";
}

TEST_F(Autoplay, OptionsNeedAMissionAndRecordNeedsTheAutoplayer) {
    for (const char* args : {"--autoplay", "--record r.txt", "--mission 0 --record r.txt", "--mission 0 --autoplay --record"}) {
        GameRun r = runGame(dir, args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
    }
}

}  // namespace
