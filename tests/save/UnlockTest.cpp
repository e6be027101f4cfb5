#include <string>

#include "SaveTestSupport.h"
#include "save/SaveFiles.h"

namespace {

using namespace savetest;

TEST_F(SaveTest, TheUnlockValueIsTheFirstLinesLeadingNumber) {
    EXPECT_EQ(readCompleted(), 0) << "a fresh installation";
    struct Case {
        std::string text;
        int want;
    };
    const Case cases[] = {
        {"3abc\n", 3}, {"7\r\n", 7}, {"12", 12}, {"", 0}, {"\n5\n", 0}, {"  4\n", 4},
        {"abc\n", 0}, {"-3\n", 0}, {"99999999999999\n", 2147483647},
    };
    for (const Case& c : cases) {
        writeText(savefiles::kCompletedFile, c.text);
        EXPECT_EQ(readCompleted(), c.want) << c.text;
    }
    ASSERT_TRUE(writeCompleted(5));
    EXPECT_EQ(readText(savefiles::kCompletedFile), "5\n");
}

TEST_F(SaveTest, WinningUnlocksTheNextMissionOnlyFromTheFrontier) {
    struct Case {
        const char* stored;  // null: no file
        int mission;
        int wantFile;
        int wantUnlocked;
    };
    const Case cases[] = {
        {"5\n", 2, 5, -7},   // an earlier mission won again: nothing changes
        {"5\n", 5, 6, 6},    // the frontier moves on
        {"5\n", 9, 10, 10},  // any mission beyond it moves it past that mission
        {nullptr, 0, 1, 1},  // the first win of a fresh installation
    };
    for (const Case& c : cases) {
        fs::remove(savefiles::kCompletedFile);
        if (c.stored) writeText(savefiles::kCompletedFile, c.stored);
        w->unlockedMission = -7;
        w->currentMission = c.mission;
        unlockAfterWin(*w);
        EXPECT_EQ(readCompleted(), c.wantFile) << c.mission;
        EXPECT_EQ(w->unlockedMission, c.wantUnlocked) << c.mission;
    }
}

}  // namespace
