/*
 * Tests the saved-game file: saveGame writes the shared world's mission, wave, difficulty, money
 * and lives, then a tower count with one site-type-level record per built tower, then a stone
 * count with one kind-health-x-y record per stone, one value per line, and loadGame reads them
 * back into the world. Each test first calls start() from SaveTest to reset the level, then either
 * saves or writes a file by hand, loads it, and checks the world by field, by finding stones with
 * stoneAt, or by comparing snapshots. A file that loadGame rejects must leave the snapshot exactly
 * as it was.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "save/SaveFiles.h"

namespace {

using namespace savetest;

// The stone of `kind` standing at (x, y), or null.
CCEnemy_0* stoneAt(CCGameWorld& w, int kind, float x, float y) {
    // Only active enemies are searched, and positions must match exactly, so the tests place
    // stones at values that six decimals hold exactly, such as -20.5.
    for (CCEnemy_0* e : w.enemyList->activeEnemies)
        if (e->kind == kind && e->x == x && e->y == y) return e;
    // A null result lets callers assert that the stone is missing.
    return nullptr;
}

// The seven lines are mission, wave, difficulty, money, lives, tower count and stone count; after
// start(0) with the stones removed and difficulty 2 this gives 0, 1, 2, 300, 20, 0, 0.
TEST_F(SaveTest, AnEmptyBoardIsSevenLines) {
    start(0, false);
    w->difficulty = 2;
    ASSERT_TRUE(saveGame(*w));
    EXPECT_EQ(readText(savefiles::kGameFile), "0\n1\n2\n300\n20\n0\n0\n");
    EXPECT_TRUE(hasSavedGame());
}

TEST_F(SaveTest, TheMissionFiftyExampleReadsBackAndWritesTheSameFile) {
    // Right after wave 3 began on Normal: a type-0 tower of level 2 on site 4, a type-1 of
    // level 1 on site 9 and one stone of kind 251 at (-25, -125). (Both sites belong to the
    // first family on this map; site 7, a second-family site here, would drop a type-1 tower.)
    const std::string example = joinLines({"50", "3", "1", "275", "18", "2", "1", "4", "0", "2", "9", "1", "1", "251",
                                           "30.000000", "-25.000000", "-125.000000"});
    // In this file the two tower records read site, type, level as 4 0 2 and 9 1 1, and the stone
    // record reads kind 251, health 30, then x and y.
    writeText(savefiles::kGameFile, example);
    start(2);
    // With the board emptied first, the one stone counted after the load can only have come from
    // the file.
    w->enemyList->clear();  // what the main menu's continue does first
    w->enemyList->update(1.0f);
    ASSERT_TRUE(loadGame(*w));
    EXPECT_EQ(w->currentMission, 50);
    EXPECT_EQ(w->currentWave, 3);
    EXPECT_EQ(w->difficulty, 1);
    EXPECT_EQ(w->money, 275);
    EXPECT_EQ(w->lives, 18);
    ASSERT_EQ(w->enemyList->activeEnemies.size(), 1u) << "only the saved stone stands";
    const CCEnemy_0* stone = stoneAt(*w, 251, -25.0f, -125.0f);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->hp, 30.0f);

    // the level starts of the intro keep what was loaded
    w->resumeSavedGame = 1;
    // Two level starts in a row show that repeated starts still keep the loaded state, and the
    // saved file must then match the example byte for byte.
    w->resetLevel();
    w->resetLevel();
    ASSERT_TRUE(saveGame(*w));
    EXPECT_EQ(readText(savefiles::kGameFile), example);
}

TEST_F(SaveTest, TowersOfBothFamiliesAndStonesGoBackWhereTheyWere) {
    start(50);
    CCActiveTower* a = w->towerListOf(50)->sites().back();
    CCActiveTower_2* b = w->tower2ListOf(50)->sites().front();
    ASSERT_TRUE(w->towerListOf(50)->restoreSite(a->siteId, 3, 4));
    ASSERT_TRUE(w->tower2ListOf(50)->restoreSite(b->siteId, 10, 1));
    w->currentWave = 7;
    w->money = 1234;
    const Snapshot before = snapshot(*w);
    ASSERT_TRUE(saveGame(*w));

    // another game in between, with a tower the save does not know
    start(50);
    // The snapshot taken before holds only towers a and b, so an equal snapshot after the load
    // shows that this extra tower was cleared.
    w->towerListOf(50)->restoreSite(w->towerListOf(50)->sites().front()->siteId, 0, 0);
    // The mission's own stones are removed, so any stones in the snapshot after the load must come
    // from the file.
    emptyEnemies();
    ASSERT_TRUE(loadGame(*w));
    EXPECT_EQ(snapshot(*w), before);
}

TEST_F(SaveTest, StoneHealthIsWrittenWithSixDecimalsAndReadBackWhole) {
    start(50, false);
    w->enemyList->placeObstacle(253, 40.0f, -20.5f, 12.75f);
    ASSERT_TRUE(saveGame(*w));
    const std::vector<std::string> l = lines(readText(savefiles::kGameFile));
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[6], "1");
    EXPECT_EQ(l[7], "253");
    EXPECT_EQ(l[8], "12.750000");
    EXPECT_EQ(l[9], "40.000000");
    EXPECT_EQ(l[10], "-20.500000");
    ASSERT_TRUE(loadGame(*w));
    const CCEnemy_0* stone = stoneAt(*w, 253, 40.0f, -20.5f);
    ASSERT_NE(stone, nullptr);
    // Health 12.75 is written with its fraction but read back as 12.
    EXPECT_EQ(stone->hp, 12.0f);
}

TEST_F(SaveTest, ValuesAtTheirLimitsComeBackAndMoneyNeverPassesTheCap) {
    start(50);
    // one life, the most money a game may hold, a stone with half a hit point left
    writeText(savefiles::kGameFile, "50\n3\n1\n100000000\n1\n0\n1\n252\n0.500000\n40.000000\n-20.500000\n");
    ASSERT_TRUE(loadGame(*w));
    EXPECT_EQ(w->lives, 1);
    EXPECT_EQ(w->money, CCGameWorld::kMaxMoney);
    const CCEnemy_0* stone = stoneAt(*w, 252, 40.0f, -20.5f);
    ASSERT_NE(stone, nullptr);
    // Since 12.75 comes back as 12 above, 0.5 coming back as 1 shows that a fraction below one is
    // raised to one, not cut to zero.
    EXPECT_EQ(stone->hp, 1.0f) << "not back at full health";

    w->earn(80.0f);  // a reward at the cap
    EXPECT_EQ(w->money, CCGameWorld::kMaxMoney);
    w->money = CCGameWorld::kMaxMoney - 10;
    // 3.0e9 does not fit in 32 bits, so the money must stay at the cap rather than wrap around.
    w->earn(3.0e9f);  // far past 32 bits: no wrap
    EXPECT_EQ(w->money, CCGameWorld::kMaxMoney);
    ASSERT_TRUE(saveGame(*w));
    EXPECT_TRUE(loadGame(*w)) << "what the game saves it can load";

    // Zero money is the low edge and still loads.
    writeText(savefiles::kGameFile, "50\n3\n1\n0\n1\n0\n0\n");
    ASSERT_TRUE(loadGame(*w));
    EXPECT_EQ(w->money, 0);
}

TEST_F(SaveTest, TheTypeDecidesTheFamilyWhateverTheOrder) {
    start(50);
    const int second = w->tower2ListOf(50)->sites().front()->siteId;
    const int first = w->towerListOf(50)->sites().front()->siteId;
    // a second-family tower listed first, with CR LF line ends
    writeText(savefiles::kGameFile, "50\r\n1\r\n0\r\n300\r\n20\r\n2\r\n0\r\n" + std::to_string(second) +
                                        "\r\n6\r\n1\r\n" + std::to_string(first) + "\r\n0\r\n0\r\n");
    ASSERT_TRUE(loadGame(*w));
    EXPECT_EQ(w->tower2ListOf(50)->sites().front()->built, 1);
    EXPECT_EQ(w->tower2ListOf(50)->sites().front()->kind, 6);
    EXPECT_EQ(w->tower2ListOf(50)->sites().front()->builtLevel(), 1);
    EXPECT_EQ(w->towerListOf(50)->sites().front()->built, 1);
    EXPECT_EQ(w->towerListOf(50)->sites().front()->kind, 0);
}

TEST_F(SaveTest, AFileThatIsNotASoundGameIsNoGameAndChangesNothing) {
    start(50);
    // Counts the sites in both families, so a tower count one higher than this must be rejected.
    const int sites50 = static_cast<int>(w->towerListOf(50)->sites().size() + w->tower2ListOf(50)->sites().size());
    const std::string stone = "251\n30.000000\n-25.000000\n-125.000000\n";
    struct Case {
        const char* why;
        std::string text;
    };
    // hasSavedGame stays true for every case, so it only checks that a file is there, not what it
    // contains. The last case pads a sound header with 2 << 20 newlines, which is 2097152 extra
    // lines.
    const Case cases[] = {
        {"empty file", ""},
        {"empty first line", "\n1\n0\n300\n20\n0\n0\n"},
        {"mission without sites", "20\n1\n0\n300\n20\n0\n0\n"},
        {"mission past the tables", "100\n1\n0\n300\n20\n0\n0\n"},
        {"negative mission", "-1\n1\n0\n300\n20\n0\n0\n"},
        {"wave 0", "50\n0\n0\n300\n20\n0\n0\n"},
        {"wave past the mission's 20", "50\n21\n0\n300\n20\n0\n0\n"},
        {"difficulty 3", "50\n1\n3\n300\n20\n0\n0\n"},
        {"difficulty -1", "50\n1\n-1\n300\n20\n0\n0\n"},
        {"no life left", "50\n1\n0\n300\n0\n0\n0\n"},
        {"lives below 0", "50\n1\n0\n300\n-3\n0\n0\n"},
        {"money below 0", "50\n1\n0\n-1\n20\n0\n0\n"},
        {"money past the cap", "50\n1\n0\n100000001\n20\n0\n0\n"},
        {"money past 32 bits", "50\n1\n0\n4294967596\n20\n0\n0\n"},
        {"negative tower count", "50\n1\n0\n300\n20\n-1\n0\n"},
        {"more towers than sites", "50\n1\n0\n300\n20\n" + std::to_string(sites50 + 1) + "\n0\n"},
        {"negative stone count", "50\n1\n0\n300\n20\n0\n-1\n"},
        {"more stones than the pool", "50\n1\n0\n300\n20\n0\n601\n"},
        {"cut inside a tower record", "50\n1\n0\n300\n20\n1\n0\n4\n0\n"},
        {"cut inside a stone record", "50\n1\n0\n300\n20\n0\n2\n" + stone + "250\n"},
        {"tower type 12", "50\n1\n0\n300\n20\n1\n0\n4\n12\n0\n"},
        {"tower type -1", "50\n1\n0\n300\n20\n1\n0\n4\n-1\n0\n"},
        {"tower level 5", "50\n1\n0\n300\n20\n1\n0\n4\n0\n5\n"},
        {"a walking enemy as a stone", "50\n1\n0\n300\n20\n0\n1\n3\n30\n0\n0\n"},
        {"negative health", "50\n1\n0\n300\n20\n0\n1\n251\n-4\n0\n0\n"},
        {"position not a number", "50\n1\n0\n300\n20\n0\n1\n251\n30\nnan\n0\n"},
        {"binary junk", std::string("\x01\x02\xff\n\x00\x00", 6)},
        {"far too large", "50\n1\n0\n300\n20\n0\n0\n" + std::string(2 << 20, '\n')},
    };
    for (const Case& c : cases) {
        writeText(savefiles::kGameFile, c.text);
        const Snapshot before = snapshot(*w);
        EXPECT_TRUE(hasSavedGame()) << c.why;
        EXPECT_FALSE(loadGame(*w)) << c.why;
        // An unchanged snapshot shows that a failed load commits nothing, even when some records
        // were read before the fault.
        EXPECT_EQ(snapshot(*w), before) << c.why;
    }
    // the same records, sound, do load
    writeText(savefiles::kGameFile, "50\n20\n2\n300\n20\n0\n1\n" + stone);
    EXPECT_TRUE(loadGame(*w));
}

}  // namespace
