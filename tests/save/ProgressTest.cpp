// The progress file and what it opens: medals by lives left, the file's round trip, its
// damaged lines, a kill while it is written, and which missions a player's wins open.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "save/Campaigns.h"
#include "save/Progress.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A fresh working folder for each test: the progress file lives there.
class ProgressFile : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("bh_progress_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(home_);
        fs::remove_all(dir_);
    }

private:
    fs::path home_, dir_;
};

TEST(Medals, GradedByLivesLeftAtTheBoundaries) {
    struct Case {
        int lives, start;
        Medal want;
    };
    const Case cases[] = {
        {20, 20, Medal::Gold},   {19, 20, Medal::Silver}, {10, 20, Medal::Silver}, {9, 20, Medal::Bronze},
        {1, 20, Medal::Bronze},  {0, 20, Medal::None},    {11, 21, Medal::Silver}, {10, 21, Medal::Bronze},
        {1, 1, Medal::Gold},     {1, 2, Medal::Silver},   {-3, 20, Medal::None},
    };
    for (const Case& c : cases) EXPECT_EQ(medalFor(c.lives, c.start), c.want) << c.lives << " of " << c.start;
}

TEST(Medals, TheBestResultIsKeptPerMissionAndDifficulty) {
    Progress p;
    EXPECT_TRUE(p.record(12, 1, 15, 900.0f));
    EXPECT_FALSE(p.record(12, 1, 14, 100.0f)) << "fewer lives, however fast";
    EXPECT_FALSE(p.record(12, 1, 15, 950.0f)) << "as many lives, slower";
    EXPECT_TRUE(p.record(12, 1, 15, 800.0f)) << "as many lives, faster";
    EXPECT_TRUE(p.record(12, 1, 20, 2000.0f)) << "more lives";
    EXPECT_TRUE(p.record(12, 2, 3, 1000.0f));
    EXPECT_FALSE(p.record(12, 0, 0, 10.0f)) << "no life left is no win";
    EXPECT_FALSE(p.record(20, 0, 5, 10.0f)) << "no such mission";
    EXPECT_FALSE(p.record(12, 3, 5, 10.0f)) << "no such difficulty";
    EXPECT_EQ(p.best(12, 1).lives, 20);
    EXPECT_EQ(p.best(12, 1).seconds, 2000.0f);
    EXPECT_FALSE(p.best(12, 0).won());
    EXPECT_TRUE(p.won(12));
    EXPECT_FALSE(p.won(13));
    EXPECT_EQ(p.medalsWon(), 2);
}

TEST_F(ProgressFile, RoundTripThroughTheFile) {
    Progress none;
    EXPECT_TRUE(none.load()) << "no file: nothing won";
    EXPECT_EQ(none.medalsWon(), 0);

    Progress p;
    p.record(0, 0, 20, 1234.5f);
    p.record(4, 2, 7, 8000.0f);
    p.record(19, 1, 1, 0.02f);  // a time is never written as 0
    p.record(50, 0, 30, 600.25f);
    p.record(59, 2, 12, 9999999.0f);
    ASSERT_TRUE(p.save());
    EXPECT_EQ(readText("progress.txt"),
              "# Brinkhold progress: best MISSION DIFFICULTY LIVES SECONDS\n"
              "best 0 0 20 1234.5\n"
              "best 4 2 7 8000.0\n"
              "best 19 1 1 0.1\n"
              "best 50 0 30 600.2\n"
              "best 59 2 12 9999999.0\n");
    EXPECT_FALSE(fs::exists("progress.txt.tmp"));
    Progress back;
    ASSERT_TRUE(back.load());
    EXPECT_EQ(back.medalsWon(), 5);
    EXPECT_EQ(back.best(4, 2).lives, 7);
    EXPECT_EQ(back.best(19, 1).seconds, 0.1f);
    ASSERT_TRUE(back.save());
    Progress again;
    again.load();
    EXPECT_EQ(again, back) << "a second round trip changes nothing";
}

// Each damaged line is reported by line and field and ignored; the sound lines around it count.
TEST_F(ProgressFile, DamagedLinesAreIgnoredOneByOne) {
    struct Bad {
        std::string line, named;
    };
    const Bad bad[] = {
        {"best 20 0 5 10", "'20'"},          {"best 60 0 5 10", "'60'"},         {"best -1 0 5 10", "'-1'"},
        {"best x 0 5 10", "'x'"},            {"best 5 3 5 10", "'3'"},           {"best 5 -1 5 10", "'-1'"},
        {"best 5 1 0 10", "'0'"},            {"best 5 1 1001 10", "'1001'"},     {"best 5 1 5x 10", "'5x'"},
        {"best 5 1 5 0", "'0'"},             {"best 5 1 5 -4", "'-4'"},          {"best 5 1 5 nan", "'nan'"},
        {"best 5 1 5 inf", "'inf'"},         {"best 5 1 5 1e9", "'1e9'"},        {"best 5 1 5", "cut short"},
        {"best 5 1 5 10 7", "'7'"},          {"won 5", "'won'"},                 {"best 99999999999999999 1 5 10", "'99999999999999999'"},
        {std::string("best 5 1 5 1\0" "0", 13), "line"},
        {"seen 30", "'30'"},                 {"seen 123", "'123'"},              {"seen x", "'x'"},
        {"seen", "missing"},                 {"seen 4 5", "'5'"},
    };
    std::string text = "# a comment\nbest 5 0 12 700.5\r\n\n";
    for (const Bad& b : bad) text += b.line + "\n";
    text += "best 5 0 11 100\nbest 6 2 3 50\n";  // a worse duplicate, then a last sound line
    writeText("progress.txt", text);

    testing::internal::CaptureStderr();
    Progress p;
    ASSERT_TRUE(p.load());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p.medalsWon(), 2) << said;
    EXPECT_EQ(p.best(5, 0).lives, 12);
    EXPECT_EQ(p.best(5, 0).seconds, 700.5f);
    EXPECT_EQ(p.best(6, 2).lives, 3);
    EXPECT_FALSE(p.won(4)) << "nothing more is opened or won than the sound lines say";
    int line = 4;
    for (const Bad& b : bad) {
        const std::string where = "'progress.txt' line " + std::to_string(line++) + ": ";
        const size_t at = said.find(where);
        ASSERT_NE(at, std::string::npos) << where << " in:\n" << said;
        const std::string message = said.substr(at, said.find('\n', at) - at);
        EXPECT_NE(message.find(b.named), std::string::npos) << message;
        EXPECT_NE(message.find("ignored"), std::string::npos) << message;
    }
    EXPECT_EQ(said.find("line 1:"), std::string::npos) << "comments, blank lines and CR LF are fine";

    // garbage, an empty file and a folder in its place never stop the game
    for (const std::string& junk : {std::string("\x01\xff\xfe best\n\n\n best"), std::string()}) {
        writeText("progress.txt", junk);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(p.load());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(p.medalsWon(), 0);
    }
    fs::remove("progress.txt");
    fs::create_directory("progress.txt");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(p.load());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("progress.txt"), std::string::npos);
    EXPECT_EQ(p.medalsWon(), 0);
    EXPECT_FALSE(p.save()) << "nothing is written over a folder";
}

// The enemy kinds met are kept beside the results and read back; a file written before they
// were kept loads with its results and no kind met.
TEST_F(ProgressFile, KindsMetAreKeptAndReadBack) {
    Progress p;
    for (int kind : {0, 29, 100, 122}) EXPECT_TRUE(p.markSeen(kind)) << kind;
    EXPECT_FALSE(p.markSeen(29)) << "met once";
    for (int kind : {-1, 30, 99, 123, 250}) EXPECT_FALSE(p.markSeen(kind)) << "no kind to meet: " << kind;
    p.record(3, 1, 9, 500.0f);
    ASSERT_TRUE(p.save());
    const std::string text = readText("progress.txt");
    EXPECT_NE(text.find("best 3 1 9 500.0\nseen 0\nseen 29\nseen 100\nseen 122\n"), std::string::npos) << text;
    Progress back;
    ASSERT_TRUE(back.load());
    EXPECT_EQ(back, p);
    for (int kind = -1; kind < 260; ++kind)
        EXPECT_EQ(back.seen(kind), kind == 0 || kind == 29 || kind == 100 || kind == 122) << kind;

    writeText("progress.txt", "# Brinkhold progress: best MISSION DIFFICULTY LIVES SECONDS\nbest 3 1 9 500.0\n");
    testing::internal::CaptureStderr();
    Progress old;
    ASSERT_TRUE(old.load());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "an older file is no damaged one";
    EXPECT_EQ(old.best(3, 1).lives, 9);
    for (int kind : {0, 29, 100, 122}) EXPECT_FALSE(old.seen(kind));
    EXPECT_FALSE(old == p) << "the kinds met count in the comparison";
}

TEST_F(ProgressFile, AFaultIsToldOnceHoweverOftenTheMenusReadTheFile) {
    // the loading screen reads the file, then every New game and Continue again
    auto saidOnLoad = [](Progress& p) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(p.load());
        return testing::internal::GetCapturedStderr();
    };
    writeText("progress.txt", "best 5 0 12 700.5\nbest 5 9 1 1\n");
    Progress p;
    EXPECT_NE(saidOnLoad(p).find("line 2"), std::string::npos);
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(saidOnLoad(p), "");
        EXPECT_EQ(p.best(5, 0).lives, 12) << "read again all the same";
    }
    // a file changed since is told about anew
    writeText("progress.txt", "best 5 0 12 700.5\nbest 5 9 1 1\nwon 6\n");
    const std::string changed = saidOnLoad(p);
    EXPECT_NE(changed.find("line 2"), std::string::npos) << changed;
    EXPECT_NE(changed.find("line 3"), std::string::npos) << changed;
}

// A child writes two different progress files in turn (the first write changes the file), as
// fast as it can, and is killed at random moments: the file is always one of the two, whole.
TEST_F(ProgressFile, AKillWhileWritingLeavesTheOldOrTheNewFile) {
    Progress a, b;
    a.record(0, 0, 20, 100.0f);
    b.record(0, 0, 20, 100.0f);
    for (int32_t m : {1, 2, 3, 4, 5, 6, 7, 50, 51}) b.record(m, 1, 9, 300.0f + static_cast<float>(m));
    ASSERT_TRUE(a.save());
    const std::string textA = readText("progress.txt");
    ASSERT_TRUE(b.save());
    const std::string textB = readText("progress.txt");

    std::mt19937 rng(26);
    int sawA = 0, sawB = 0;
    for (int kill = 0; kill < 40; ++kill) {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (long i = 0;; ++i) (i % 2 ? b : a).save();  // the first write changes the file
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 12000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const std::string now = readText("progress.txt");
        ASSERT_TRUE(now == textA || now == textB) << "kill " << kill << " left:\n" << now;
        (now == textA ? sawA : sawB)++;
        Progress read;
        ASSERT_TRUE(read.load());
        EXPECT_EQ(read, now == textA ? a : b);
    }
    EXPECT_GT(sawA + sawB, 0);
    std::printf("40 kills: %d left the first file, %d the second\n", sawA, sawB);
}

// Which missions open: the first five by the unlock value alone, as ever; the frontier and
// the boards from the first campaign won, each further mission once the one before it is won.
TEST(Unlocking, WonMissionsOpenTheNextOnes) {
    struct Case {
        int32_t unlockValue;
        std::vector<int32_t> won;  // missions won (on any difficulty) in the progress file
        std::set<int32_t> open;
    };
    const Case cases[] = {
        {0, {}, {0}},
        {3, {0, 1, 2}, {0, 1, 2, 3}},
        {0, {0, 1, 2, 3}, {0}},                   // the first five follow the unlock file alone
        {4, {0, 1, 2, 3}, {0, 1, 2, 3, 4}},
        {5, {}, {0, 1, 2, 3, 4, 5, 50}},          // won before there was a progress file
        {0, {4}, {0, 5, 50}},                     // mission 4 won, the unlock file lost
        {5, {5}, {0, 1, 2, 3, 4, 5, 6, 50}},
        {5, {5, 6, 7, 50}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 50, 51}},
        {5, {6, 7, 52}, {0, 1, 2, 3, 4, 5, 50}},  // wins out of order open nothing past a gap
        {59, {}, {0, 1, 2, 3, 4, 5, 50}},         // a large unlock value opens no more
        {4, {5, 6, 50}, {0, 1, 2, 3, 4}},         // nor do wins before the first campaign is won
        {5, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 50}},
    };
    for (const Case& c : cases) {
        Progress p;
        for (int32_t m : c.won) p.record(m, 2, 1, 1000.0f);
        std::set<int32_t> open;
        for (int32_t m = -1; m < 100; ++m)
            if (campaigns::open(m, c.unlockValue, p)) open.insert(m);
        EXPECT_EQ(open, c.open) << "unlock value " << c.unlockValue << ", " << c.won.size() << " won";
        EXPECT_EQ(campaigns::firstWon(c.unlockValue, p), open.count(5) == 1);
    }
}

// The mission a locked card names is the one whose win opens it: with what leads up to it won,
// the card is closed, and winning the named mission opens it.
TEST(Unlocking, TheMissionNamedOnALockedCardIsTheOneThatOpensIt) {
    EXPECT_EQ(campaigns::openedBy(0), -1);
    EXPECT_EQ(campaigns::openedBy(20), -1);
    EXPECT_EQ(campaigns::openedBy(5), 4);
    EXPECT_EQ(campaigns::openedBy(50), 4);
    for (int32_t m = 1; m < 60; ++m) {
        const int32_t by = campaigns::openedBy(m);
        if (campaigns::of(m) < 0) continue;
        ASSERT_GE(by, 0) << m;
        const int c = campaigns::of(by);
        Progress p;
        int32_t unlockValue = c == 0 ? by : 5;
        for (int32_t before = campaigns::campaign(c).first; c > 0 && before < by; ++before) p.record(before, 0, 1, 10.0f);
        EXPECT_TRUE(campaigns::open(by, unlockValue, p)) << m;
        EXPECT_FALSE(campaigns::open(m, unlockValue, p)) << m;
        if (c == 0)
            unlockValue = by + 1;
        else
            p.record(by, 0, 1, 10.0f);
        EXPECT_TRUE(campaigns::open(m, unlockValue, p)) << m << " after winning " << by;
    }
}

TEST(Unlocking, ArrowsCycleInsideTheCampaign) {
    struct Case {
        int32_t from, next, previous;
    };
    const Case cases[] = {
        {0, 1, 4}, {4, 0, 3}, {5, 6, 19}, {19, 5, 18}, {12, 13, 11}, {50, 51, 59}, {59, 50, 58},
        {20, 0, 4}, {-1, 0, 4}, {99, 0, 4},  // no campaign: into the first one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(campaigns::next(c.from), c.next) << c.from;
        EXPECT_EQ(campaigns::previous(c.from), c.previous) << c.from;
    }
    EXPECT_STREQ(campaigns::missionName(12), "Stone Heights");
    EXPECT_STREQ(campaigns::missionName(20), "");
    std::set<std::string> names;
    for (int s = 0; s < Progress::kMissions; ++s) names.insert(campaigns::missionName(Progress::missionOfSlot(s)));
    EXPECT_EQ(names.size(), 30u) << "every mission its own name";
}

}  // namespace
