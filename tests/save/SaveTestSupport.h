/*
 * Shared support for the save tests: plain file read and write helpers, line splitting and joining
 * to match the one-value-per-line save format, a Snapshot of everything a load may change, and the
 * SaveTest fixture. SaveTest builds one CCGameWorld per test suite, then moves each test into its
 * own temporary folder, so save files with relative names land there and are removed afterwards.
 * Tests reset the shared world through start(), and compare snapshots taken before and after a
 * load.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "objects/Random.h"

namespace savetest {

namespace fs = std::filesystem;

inline std::string readText(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// std::getline keeps a trailing '\r' and adds no empty entry after a final newline, so "a\nb\n"
// gives two lines.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Each line, the last one included, ends in '\n', which matches how the save files end.
inline std::string joinLines(const std::vector<std::string>& ls) {
    std::string s;
    for (const std::string& l : ls) s += l + "\n";
    return s;
}

// Everything a load may change: the mission state, every built site, every enemy in play.
struct Snapshot {
    // Holds all values as doubles, so whole-number fields and float health and positions compare
    // in one vector; each tower adds its mission, a family tag of 1 or 2, site, kind and level.
    std::vector<double> values;
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot snapshot(const CCGameWorld& w) {
    Snapshot s;
    for (int32_t v : {w.currentMission, w.currentWave, w.difficulty, w.money, w.lives}) s.values.push_back(v);
    for (int m = 0; m < CCGameWorld::kMissionRows; ++m) {
        // Missions without a tower list are skipped.
        if (!w.towerListOf(m)) continue;
        for (const CCActiveTower* t : w.towerListOf(m)->sites())
            if (t->built) s.values.insert(s.values.end(), {double(m), 1, double(t->siteId), double(t->kind), double(t->builtLevel())});
        for (const CCActiveTower_2* t : w.tower2ListOf(m)->sites())
            if (t->built) s.values.insert(s.values.end(), {double(m), 2, double(t->siteId), double(t->kind), double(t->builtLevel())});
    }
    for (const CCEnemy_0* e : w.enemyList->activeEnemies)
        s.values.insert(s.values.end(), {double(e->kind), e->hp, e->x, e->y, double(e->active)});
    return s;
}

// One world for the whole program (building it is the slow part) and a fresh working
// folder for every test, where the save files go.
class SaveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // If no context can be made, world_ stays null and every test skips itself in SetUp.
        if (!worldtest::ensureContext()) return;
        art_ = new worldtest::FixtureArt();
        rng::reset();
        world_ = new CCGameWorld();
        world_->loadAll();
        world_->gameMode = 1;
    }
    static void TearDownTestSuite() {
        delete world_;
        world_ = nullptr;
        delete art_;
        art_ = nullptr;
    }
    void SetUp() override {
        if (!world_) GTEST_SKIP() << "no display";
        home_ = fs::current_path();
        // The folder name holds the process id and the test's name, so concurrent runs and
        // separate tests never share a folder.
        dir = fs::temp_directory_path() / ("bh_saves_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Moving into the folder sends the save files' relative paths there; TearDown moves back
        // before removing it.
        fs::current_path(dir);
        // Every test gets the same world, so its state carries over until start() resets it.
        w = world_;
    }
    void TearDown() override {
        if (!world_) return;
        fs::current_path(home_);
        fs::remove_all(dir);
    }

    // A fresh start of `mission`, as the mission intro makes it; `stones` false empties the
    // board of the mission's stones.
    void start(int mission, bool stones = true) {
        w->currentMission = mission;
        // A resumeSavedGame of 0 makes resetLevel start the mission fresh; the save tests show
        // that 1 keeps what was loaded.
        w->resumeSavedGame = 0;
        w->resetLevel();
        if (!stones) emptyEnemies();
    }
    void emptyEnemies() {
        w->enemyList->clear();
        // The load tests rely on this clear-then-update pair leaving no enemy in activeEnemies.
        w->enemyList->update(1.0f);
    }

    fs::path dir;
    CCGameWorld* w = nullptr;

private:
    fs::path home_;
    static inline worldtest::FixtureArt* art_ = nullptr;
    static inline CCGameWorld* world_ = nullptr;
};

}  // namespace savetest
