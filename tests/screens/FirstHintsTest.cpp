#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/TowerWorld.h"
#include "save/HintFile.h"
#include "screens/FirstHints.h"

namespace {

namespace fs = std::filesystem;

// The hint file lives in the working directory, as the saves do.
class FirstHints : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("bh_hints_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        w().currentMission = 0;
        placeMissionSites(w(), 0);
    }
    void TearDown() override {
        firsthints::setShown(false);
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    CCGameWorld& w() { return *fx_.world; }
    std::string file() {
        std::ifstream f(dir_ / savefiles::kHintFile);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // A stone put on the field and picked by a press.
    void pickStone() {
        w().enemyList->placeObstacle(250, 0.0f, 0.0f, 0.0f);
        w().enemyList->selected = w().enemyList->activeEnemies.back();
    }

    towerstest::TowerWorld fx_;
    fs::path old_, dir_;
};

TEST_F(FirstHints, ShownInTurnUntilDoneAndRememberedBetweenRuns) {
    firsthints::setShown(true);
    EXPECT_EQ(firsthints::current(w()), hintfile::kBuild);
    firsthints::observe(w(), false, nullptr);
    EXPECT_EQ(firsthints::current(w()), hintfile::kBuild);  // nothing done yet

    w().towerListOf(0)->sites().front()->built = 1;
    firsthints::observe(w(), false, nullptr);
    w().towerListOf(0)->sites().front()->built = 0;
    EXPECT_EQ(firsthints::current(w()), hintfile::kStone);
    EXPECT_EQ(file(), "build 1\nstone 0\nfocus 0\n");

    // a stone picked without a press this step (an old pick) is not the player's doing
    pickStone();
    firsthints::observe(w(), false, nullptr);
    EXPECT_EQ(firsthints::current(w()), hintfile::kStone);
    firsthints::observe(w(), true, nullptr);
    EXPECT_EQ(firsthints::current(w()), hintfile::kFocus);

    // the next run reads what was done
    firsthints::setShown(true);
    EXPECT_EQ(firsthints::current(w()), hintfile::kFocus);
    // closing the hint counts as done, for good
    EXPECT_FALSE(firsthints::takePress(w(), 0.0f, 0.0f));
    EXPECT_TRUE(firsthints::takePress(w(), 0.0f, -360.0f));
    EXPECT_EQ(firsthints::current(w()), firsthints::kNone);
    firsthints::setShown(true);
    EXPECT_EQ(firsthints::current(w()), firsthints::kNone);
    EXPECT_EQ(file(), "build 1\nstone 1\nfocus 1\n");
}

TEST_F(FirstHints, OnlyOnTheFirstMissionAndOnlyWhenSwitchedOn) {
    EXPECT_EQ(firsthints::current(w()), firsthints::kNone);  // off unless turned on
    EXPECT_FALSE(firsthints::takePress(w(), 0.0f, -360.0f));
    pickStone();
    firsthints::observe(w(), true, nullptr);
    EXPECT_FALSE(fs::exists(dir_ / savefiles::kHintFile));  // nothing is written while off

    firsthints::setShown(true);
    w().currentMission = 3;
    EXPECT_EQ(firsthints::current(w()), firsthints::kNone);
    firsthints::observe(w(), true, nullptr);
    EXPECT_FALSE(fs::exists(dir_ / savefiles::kHintFile));
    w().currentMission = 0;
    EXPECT_EQ(firsthints::current(w()), hintfile::kBuild);
}

// A bad field falls back to "not done" with a message naming it; the good ones are kept.
TEST_F(FirstHints, BadFieldsAreReadAsNotDoneByName) {
    std::ofstream(dir_ / savefiles::kHintFile) << "stone 1\nbuild 7\nwhatever\n";
    ::testing::internal::CaptureStderr();
    const hintfile::Done d = hintfile::read();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(d.done[hintfile::kBuild]);
    EXPECT_TRUE(d.done[hintfile::kStone]);
    EXPECT_FALSE(d.done[hintfile::kFocus]);
    EXPECT_NE(err.find("'build'"), std::string::npos) << err;
    EXPECT_NE(err.find("'focus'"), std::string::npos) << err;
    EXPECT_EQ(err.find("'stone'"), std::string::npos) << err;

    fs::remove(dir_ / savefiles::kHintFile);
    fs::create_directory(dir_ / savefiles::kHintFile);  // a folder in its place
    ::testing::internal::CaptureStderr();
    const hintfile::Done none = hintfile::read();
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(none.done[0] || none.done[1] || none.done[2]);
}

}  // namespace
