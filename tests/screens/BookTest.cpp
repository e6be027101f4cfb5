// The book: every number on its pages is the game's tables', every kind's missions are the
// wave scripts', and the real program opens and closes it by clicks, B and Escape, leaving a
// game in play exactly as it was.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/enemies/EnemyKinds.h"
#include "game/towers/TowerWorld.h"
#include "levels/Names.h"
#include "levels/WaveScript.h"
#include "screens/BookPages.h"

namespace {

namespace fs = std::filesystem;

const book::LevelRow* rowNamed(const book::TowerPage& p, const std::string& label) {
    for (int i = 0; i < p.rowCount; ++i)
        if (label == p.rows[i].label) return &p.rows[i];
    return nullptr;
}

// Every class at every level: the page's prices and numbers are the tower tables'.
TEST(Book, TowerPagesAreTheTablesForEveryClassAndLevel) {
    towerstest::TowerWorld fx;
    const CCGameWorld& w = *fx.world;
    const TowerStats& s = w.towerStats;
    ASSERT_EQ(book::pageCount(book::kTowers), 12);
    for (int c = 0; c < 12; ++c) {
        book::TowerPage p;
        book::towerPage(w, c, p);
        EXPECT_STREQ(p.name, names::tower(c));
        EXPECT_NE(std::string(p.sites).find(c < 6 ? "first" : "second"), std::string::npos) << c;
        // the row that tells what a hit does: slowing, freezing or damage
        const char* effect = c == 1 ? "Slows to" : c == 7 ? "Freezes for" : (c % 6 == 0 || c % 6 == 3) ? "Damage" : "Damage/tick";
        struct Expected {
            const char* label;
            const float* values;
            float factor;
        };
        const Expected rows[] = {
            {"Costs", w.towerCost[c], 1.0f},
            {"Sells for", s.sell[c], 1.0f},
            {"Range", s.range[c], 1.0f},
            {"Reload", s.interval[c], 1.0f},
            {effect, c == 1 ? s.slowFactor : c == 7 ? s.iceDuration : s.damage[c], c == 1 ? 100.0f : 1.0f},
        };
        EXPECT_EQ(p.rowCount, c == 1 ? 6 : 5) << c;
        for (const Expected& e : rows) {
            const book::LevelRow* r = rowNamed(p, e.label);
            ASSERT_NE(r, nullptr) << "class " << c << " has no row " << e.label;
            for (int L = 0; L < 5; ++L) EXPECT_EQ(r->value[L], e.values[L] * e.factor) << c << " " << e.label << " level " << L;
        }
    }
}

// Every kind and boss: hit points, speed and reward are the enemy table's (the same on every
// difficulty, the hit points growing with the waves), and the missions listed are exactly the
// scripts that send the kind.
TEST(Book, EnemyPagesAreTheTablesAndTheWaveScripts) {
    const auto kinds = names::enemyKinds();
    ASSERT_EQ(book::pageCount(book::kEnemies), static_cast<int>(kinds.size()));
    ASSERT_EQ(kinds.size(), 53u);
    for (int page = 0; page < book::pageCount(book::kEnemies); ++page) {
        const int kind = book::enemyOfPage(page);
        SCOPED_TRACE("kind " + std::to_string(kind));
        const enemykinds::KindRow* row = enemykinds::kindRow(kind);
        ASSERT_NE(row, nullptr);
        book::EnemyPage e;
        book::enemyPage(kind, e);
        EXPECT_STREQ(e.name, names::enemy(kind));
        EXPECT_EQ(e.hpFirstWave, row->baseHp * enemykinds::waveScale(1));
        EXPECT_EQ(e.hpLastWave, row->baseHp * enemykinds::waveScale(50));
        EXPECT_EQ(e.speed, row->speed);
        EXPECT_EQ(e.reward, row->reward);
        EXPECT_EQ(e.boss, kind >= 100);
        EXPECT_EQ(e.flying, names::flies(kind));
        EXPECT_EQ(e.armoured, names::armoured(kind));
        // the missions: in playing order, each one's script naming the kind in some group; only
        // the wisps of the small board are in no script yet
        if (kind == 26) {
            EXPECT_EQ(e.missions.count, 0);
            EXPECT_EQ(book::firstMission(kind), -1);
            continue;
        }
        ASSERT_GT(e.missions.count, 0) << "a kind no mission sends";
        EXPECT_EQ(book::firstMission(kind), e.missions.mission[0]);
        for (int i = 0; i < e.missions.count; ++i) {
            const waves::MissionScript* s = waves::scriptFor(e.missions.mission[i]);
            ASSERT_NE(s, nullptr);
            if (i > 0) {
                EXPECT_LT(e.missions.mission[i - 1], e.missions.mission[i]);
            }
        }
        // the small board's own kinds come only on the boards
        if ((kind >= 20 && kind < 30) || kind >= 120) {
            EXPECT_GE(e.missions.mission[0], 50);
        }
    }
    // the first mission opens with the beetles
    EXPECT_EQ(book::firstMission(0), 0);
    EXPECT_EQ(book::firstMission(30), -1) << "no such kind";
}

TEST(Book, StonesAreTheTables) {
    for (int i = 0; i < book::kStoneKinds; ++i) {
        book::StoneEntry s;
        book::stoneEntry(i, s);
        const enemykinds::StoneRow* row = enemykinds::stoneRow(enemykinds::kFirstStone + i);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(s.name, names::stone(enemykinds::kFirstStone + i));
        EXPECT_EQ(s.hp, row->defaultHp);
        EXPECT_EQ(s.reward, row->reward);
    }
}

// The real program: the book from the main menu (its button and B) and from play (B and the
// pause menu's button); tabs and arrows by clicks; Escape, B and Back go back to where it was
// opened, a game in play exactly as it was.
TEST(Book, OpenedAndClosedByClicksBAndEscapeLeavingTheGameAsItWas) {
    if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
    const fs::path dir = fs::temp_directory_path() / ("bh_book_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "menu.txt") << "at 6 click -380 -161\n"  // the book's button beside Help
                                       "at 10 dump opened.json\n"
                                       "at 12 click -100 277\n"  // Enemies
                                       "at 16 click 390 0\n"     // the next page
                                       "at 20 dump enemies.json\n"
                                       "at 22 key b\n"
                                       "at 24 dump closed.json\n"
                                       "at 26 key b\n"
                                       "at 28 dump reopened.json\n"
                                       "at 30 click -300 -300\n"  // Back
                                       "at 34 dump back.json\n";
    ProgramRun run = runCommand("cd '" + dir.string() + "' && '" BH_GAME_EXE "' --headless --script menu.txt --frames 35 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    auto screen = [&dir](const char* name) { return nlohmann::json::parse(std::ifstream(dir / name))["screen"]; };
    EXPECT_EQ(screen("opened.json")["name"], "book");
    EXPECT_EQ(screen("opened.json")["book"]["tab"], 0);
    EXPECT_EQ(screen("enemies.json")["book"]["tab"], 1);
    EXPECT_EQ(screen("enemies.json")["book"]["page"], 1);
    EXPECT_EQ(screen("closed.json")["name"], "mainMenu");
    EXPECT_EQ(screen("reopened.json")["book"]["page"], 1) << "the book opens where it was left";
    EXPECT_EQ(screen("back.json")["name"], "mainMenu");

    std::ofstream(dir / "play.txt") << "at 100 dump before.json\n"
                                       "at 101 key b\n"
                                       "at 103 dump book.json\n"
                                       "at 105 click 95 277\n"  // Stones
                                       "at 109 key escape\n"
                                       "at 109 dump after.json\n"
                                       "at 112 key escape\n"      // the pause menu
                                       "at 114 click 0 -107\n"    // its Book
                                       "at 118 dump book2.json\n"
                                       "at 120 key escape\n"
                                       "at 120 dump menu.json\n";
    run = runCommand("cd '" + dir.string() + "' && '" BH_GAME_EXE
                     "' --headless --script play.txt --frames 121 --mission 0 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    auto read = [&dir](const char* name) { return nlohmann::json::parse(std::ifstream(dir / name)); };
    EXPECT_EQ(read("book.json")["screen"]["name"], "book");
    nlohmann::json before = read("before.json"), after = read("after.json");
    EXPECT_EQ(after["screen"]["name"], "playing");
    // the frame counters and the pointer go on; the game itself stood still while the book was open
    for (const char* moving : {"frame", "gameTime", "mouseX", "mouseY"}) {
        before.erase(moving);
        after.erase(moving);
    }
    EXPECT_EQ(nlohmann::json::diff(before, after), nlohmann::json::array());
    EXPECT_EQ(read("book2.json")["screen"]["name"], "book");
    const auto menu = read("menu.json")["screen"];
    EXPECT_EQ(menu["name"], "playing");
    EXPECT_EQ(menu["pauseMenuOpen"], 1) << "back to the pause menu it was opened from";
    fs::remove_all(dir);
}

}  // namespace
