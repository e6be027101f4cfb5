/*
 * Tests the file of tower target priorities kept beside the save. savePriorities writes a mission
 * header and a line for each tower whose priority differs from its class rule. loadPriorities puts
 * every tower back on its class rule, then applies the lines and returns how many applied. Each
 * test builds mission 50 with one tower of each family through the SaveTest fixture. The tests
 * cover bad lines, missing or foreign files, and the wave director's save writer and remover,
 * which handle this file as well.
 */
#include <string>

#include "SaveTestSupport.h"
#include "game/towers/TargetPriority.h"
#include "game/waves/WaveDirector.h"
#include "save/PriorityFile.h"
#include "save/SaveFiles.h"
#include "screens/PlayCalls.h"

namespace {

using namespace savetest;

// Mission 50 with a tower on the first site of each family.
struct TwoTowers {
    CCActiveTower* a;
    CCActiveTower_2* b;
};
// Restores a built tower on the first site of each of mission 50's two tower lists, so both sites
// hold standing towers the file can name.
TwoTowers buildTwo(CCGameWorld* w) {
    TwoTowers t{w->towerListOf(50)->sites().front(), w->tower2ListOf(50)->sites().front()};
    w->towerListOf(50)->restoreSite(t.a->siteId, 3, 2);
    w->tower2ListOf(50)->restoreSite(t.b->siteId, 6, 0);
    return t;
}

TEST_F(SaveTest, PrioritiesGoBesideTheSaveAndComeBackWithIt) {
    start(50, false);
    TwoTowers t = buildTwo(w);
    t.a->targetPriority = priority::kStrongest;
    ASSERT_TRUE(savePriorities(*w));
    // the tower on its class's rule is not written
    EXPECT_EQ(readText(savefiles::kPriorityFile), "mission 50\n" + std::to_string(t.a->siteId) + " strongest\n");

    t.a->targetPriority = priority::kLast;
    t.b->targetPriority = priority::kClosest;
    // Loading first resets both towers to their class rule, then the single line restores a's
    // strongest. The result is 1, and b's kClosest is gone.
    EXPECT_EQ(loadPriorities(*w), 1);
    EXPECT_EQ(t.a->targetPriority, priority::kStrongest);
    EXPECT_EQ(t.b->targetPriority, priority::kClassRule) << "a site the file does not name is on its class's rule";
}

TEST_F(SaveTest, ABadPriorityLineIsSkippedWithAMessageAndTheRestApplies) {
    start(50, false);
    TwoTowers t = buildTwo(w);
    // The list's last site stays unbuilt, giving a real site number with no tower on it.
    const CCActiveTower* empty = w->towerListOf(50)->sites().back();
    ASSERT_EQ(empty->built, 0);
    const std::string a = std::to_string(t.a->siteId), b = std::to_string(t.b->siteId);
    struct Row {
        std::string line;
        const char* says;
    } bad[] = {
        {"x7 first", "not a site number"},
        {a + " fastest", "not a priority"},
        {a, "not a priority"},
        {std::to_string(empty->siteId) + " last", "no tower stands"},
        {"99999 last", "no tower stands"},
    };
    std::string text = "mission 50\r\n";
    for (const Row& r : bad) text += r.line + "\n";
    text += b + " closest\n\n" + a + " last";  // an empty line, and a last line without its break
    writeText(savefiles::kPriorityFile, text);
    testing::internal::CaptureStderr();
    // Only b closest and the final a last apply, so the count is 2 and a ends on last.
    EXPECT_EQ(loadPriorities(*w), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(t.a->targetPriority, priority::kLast);
    EXPECT_EQ(t.b->targetPriority, priority::kClosest);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(err.find("'savetowerpriorities' line " + std::to_string(i + 2)), std::string::npos) << err;
        EXPECT_NE(err.find(bad[i].says), std::string::npos) << bad[i].line;
    }
}

TEST_F(SaveTest, AMissingForeignOrHeadlessPriorityFileLeavesEveryTowerOnItsClassRule) {
    start(50, false);
    TwoTowers t = buildTwo(w);
    const std::string a = std::to_string(t.a->siteId);
    // The cases are an empty header, a header for mission 51, a header with a non-numeric mission
    // and no file at all. In each, a line is added that would set a to first if it were applied.
    for (const char* text : std::initializer_list<const char*>{"", "mission 51\n", "mission fifty\n", nullptr}) {
        std::error_code ec;
        // The error-code form of remove keeps a missing file from throwing.
        std::filesystem::remove(savefiles::kPriorityFile, ec);
        if (text) writeText(savefiles::kPriorityFile, std::string(text) + a + " first\n");
        t.a->targetPriority = priority::kLast;
        testing::internal::CaptureStderr();
        EXPECT_EQ(loadPriorities(*w), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(t.a->targetPriority, priority::kClassRule) << (text ? text : "(no file)");
        // Each file that exists but cannot be used reports on standard error; only a missing file
        // stays silent.
        EXPECT_EQ(err.empty(), text == nullptr) << err;
    }
}

TEST_F(SaveTest, AWaveSaveWritesThePrioritiesAndContinueReadsThem) {
    start(50, false);
    TwoTowers t = buildTwo(w);
    t.b->targetPriority = priority::kFirst;
    // the writer the hub gives the wave director, as a new wave calls it
    ASSERT_NE(w->waveDirector->saveWriter, nullptr);
    EXPECT_TRUE(w->waveDirector->saveWriter(*w));
    EXPECT_TRUE(std::filesystem::exists(savefiles::kPriorityFile));
    // The test reads the same site objects after the restart through t, relying on them surviving
    // it.
    start(50, false);  // a new game empties the sites and their priorities
    EXPECT_EQ(t.b->targetPriority, priority::kClassRule);
    playcalls::emptyEnemies(*w);
    // Continuing restores the built tower first and then its priority from the file beside the
    // save.
    ASSERT_TRUE(playcalls::loadGame(*w));
    EXPECT_EQ(t.b->built, 1);
    EXPECT_EQ(t.b->targetPriority, priority::kFirst);
}

TEST_F(SaveTest, AWinRemovesTheSaveAndThePrioritiesBesideIt) {
    start(50, false);
    TwoTowers t = buildTwo(w);
    t.a->targetPriority = priority::kStrongest;
    ASSERT_TRUE(w->waveDirector->saveWriter(*w));
    ASSERT_TRUE(std::filesystem::exists(savefiles::kGameFile));
    ASSERT_TRUE(std::filesystem::exists(savefiles::kPriorityFile));
    // the remover the hub gives the wave director, as a won mission calls it
    ASSERT_NE(w->waveDirector->saveRemover, nullptr);
    EXPECT_TRUE(w->waveDirector->saveRemover());
    EXPECT_FALSE(std::filesystem::exists(savefiles::kGameFile));
    EXPECT_FALSE(std::filesystem::exists(savefiles::kPriorityFile));
    // A second call, with both files already gone, must still report success.
    EXPECT_TRUE(w->waveDirector->saveRemover()) << "nothing left to remove is fine";
}

}  // namespace
