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

// The fields after the first mission's three, none done.
const std::string kLaterFields =
    "family2 0\nboard 0\nboss 0\nstone-a 0\nstone-b 0\nstone-c 0\nstone-d 0\nstone-e 0\nstone-f 0\nstone-g 0\nstone-h 0\n";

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
    EXPECT_EQ(file(), "build 1\nstone 0\nfocus 0\n" + kLaterFields);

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
    EXPECT_EQ(file(), "build 1\nstone 1\nfocus 1\n" + kLaterFields);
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
    EXPECT_FALSE(hintfile::read().done[hintfile::kStone]) << "a stone picked elsewhere is not the first mission's";
    EXPECT_NE(firsthints::current(w()), hintfile::kBuild);
    w().currentMission = 0;
    EXPECT_EQ(firsthints::current(w()), hintfile::kBuild);
}

// Something new is told once: in the mission where it first appears, until closed; a later
// mission with the same thing, and a later run, say nothing of it.
TEST_F(FirstHints, EachNewThingIsToldOnceWhereItFirstAppears) {
    struct Case {
        const char* what;
        int32_t mission;
        int32_t stoneKind;  // a stone put on the field as the mission begins (0: none)
        int32_t walkerKind; // a walker on the road after the start (-1: none)
        int32_t hint;
    };
    const Case cases[] = {
        {"the second tower family", 5, 0, -1, hintfile::kSecondFamily},
        {"a board", 50, 0, -1, hintfile::kBoard},
        {"a new kind of stone", 2, 253, -1, hintfile::kStoneKindA + 3},
        {"a boss", 2, 0, 100, hintfile::kBoss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir_ / savefiles::kHintFile);
        firsthints::setShown(true);
        for (const bool again : {false, true}) {
            // another mission in between: the next start of c.mission begins it anew
            w().currentMission = 1;
            placeMissionSites(w(), 1);
            w().enemyList->clear();
            w().enemyList->update(1.0f);
            firsthints::observe(w(), false, nullptr);
            EXPECT_EQ(firsthints::current(w()), firsthints::kNone) << "the second mission brings nothing new";

            w().currentMission = c.mission;
            placeMissionSites(w(), c.mission);
            if (c.stoneKind) w().enemyList->placeObstacle(c.stoneKind, 0.0f, 0.0f, 0.0f);
            firsthints::observe(w(), false, nullptr);
            if (c.walkerKind >= 0) {
                w().enemyList->spawn(c.walkerKind, 1);
                firsthints::observe(w(), false, nullptr);
            }
            if (again) {
                EXPECT_EQ(firsthints::current(w()), firsthints::kNone) << "told once only";
                continue;
            }
            // what else is new here (a board's second family) is told first
            for (int i = 0; i < 3 && firsthints::current(w()) != c.hint; ++i)
                if (!firsthints::takePress(w(), 0.0f, -360.0f)) break;
            ASSERT_EQ(firsthints::current(w()), c.hint);
            EXPECT_TRUE(hintfile::read().done[c.hint]) << "kept as soon as shown";
            EXPECT_TRUE(firsthints::takePress(w(), 0.0f, -360.0f));
            EXPECT_EQ(firsthints::current(w()), firsthints::kNone) << "closed";
        }
        firsthints::setShown(true);  // a later run
        EXPECT_EQ(firsthints::current(w()), firsthints::kNone);
    }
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
