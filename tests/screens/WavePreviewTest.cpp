#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemies/CCEnemy_0_List.h"
#include "game/state/HudZones.h"
#include "game/towers/TowerWorld.h"
#include "game/waves/WaveDirector.h"
#include "graphics/CCFont.h"
#include "levels/GroupClasses.h"
#include "levels/Names.h"
#include "levels/WaveScript.h"
#include "screens/WavePreview.h"

namespace {

using wavepreview::Entry;
using wavepreview::Preview;

// Hand-worked rows: mission 0's boss waves and a mixed wave, on each difficulty.
TEST(WavePreview, WorkedWavesOfTheFirstMission) {
    struct Row {
        int mission, wave, difficulty;
        std::vector<Entry> entries;  // kind, count, class, mixed, boss
    };
    const Row rows[] = {
        {0, 1, 0, {{0, 4, 0, false, false}}},  // four groups of one footman, merged
        {0, 10, 1, {{0, 6, 0, false, false}, {1, 7, 0, false, false}, {2, 6, 0, false, false}, {100, 2, 21, false, true}}},
        {0, 20, 0, {{0, 54, 18, true, false}, {100, 3, 21, false, true}}},
        {0, 9, 2, {{0, 22, 18, true, false}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("mission " + std::to_string(r.mission) + " wave " + std::to_string(r.wave));
        Preview p;
        ASSERT_TRUE(wavepreview::previewOf(r.mission, r.wave, r.difficulty, p));
        ASSERT_EQ(p.count, static_cast<int>(r.entries.size()));
        for (int i = 0; i < p.count; ++i) {
            EXPECT_EQ(p.entries[i].kind, r.entries[i].kind);
            EXPECT_EQ(p.entries[i].count, r.entries[i].count);
            EXPECT_EQ(p.entries[i].mixed, r.entries[i].mixed);
            EXPECT_EQ(p.entries[i].boss, r.entries[i].boss);
        }
    }
    Preview p;
    EXPECT_FALSE(wavepreview::previewOf(0, 51, 0, p));  // beyond the script
    EXPECT_FALSE(wavepreview::previewOf(30, 1, 0, p));       // no such mission
}

// The preview is what the wave director sets up for that wave, group by group, and reading
// it draws nothing from the game's random generator.
TEST(WavePreview, EqualsWhatTheDirectorSetsUp) {
    towerstest::TowerWorld fx;
    CCGameWorld& w = *fx.world;
    WaveDirector* d = w.waveDirector;
    ASSERT_NE(d, nullptr);
    struct Row {
        int mission, wave, difficulty;
    };
    const Row rows[] = {{0, 10, 2}, {1, 20, 1}, {7, 30, 0}, {13, 14, 2}, {19, 40, 2}, {54, 25, 1}, {57, 10, 0}, {59, 30, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE("mission " + std::to_string(r.mission) + " wave " + std::to_string(r.wave));
        w.currentMission = r.mission;
        w.currentWave = r.wave;
        w.difficulty = r.difficulty;
        rng::setState(12345u);
        Preview p;
        ASSERT_TRUE(wavepreview::previewOf(r.mission, r.wave, r.difficulty, p));
        EXPECT_EQ(rng::state(), 12345u);
        d->reset();
        d->update(0.0f);  // runs the script of the wave
        int total = 0, bosses = 0;
        for (int slot : {2, 4, 6, 8}) {
            if (waves::releasesNothing(d->groupClass[slot])) continue;
            total += d->groupCount[slot];
            if (waves::isBossClass(d->groupClass[slot])) bosses += d->groupCount[slot];
            // every fixed kind the director sends is in the preview
            if (d->groupClass[slot] == 0 || d->groupClass[slot] == 21) {
                bool found = false;
                for (int i = 0; i < p.count; ++i) found = found || (!p.entries[i].mixed && p.entries[i].kind == d->groupKind[slot]);
                EXPECT_TRUE(found || d->groupCount[slot] == 0) << "kind " << d->groupKind[slot];
            }
        }
        int shown = 0, shownBosses = 0;
        for (int i = 0; i < p.count; ++i) {
            shown += p.entries[i].count;
            if (p.entries[i].boss) shownBosses += p.entries[i].count;
        }
        EXPECT_EQ(shown, total);
        EXPECT_EQ(shownBosses, bosses);
    }
}

// Through a wave's opening pause the strip tells that very wave (wave 1 too), until its
// first enemy is out; from then on the next one, and "Last wave" once the last has begun.
TEST(WavePreview, TellsTheComingWaveUntilItsFirstEnemyIsOut) {
    towerstest::TowerWorld fx;
    CCGameWorld& w = *fx.world;
    WaveDirector& d = *w.waveDirector;
    constexpr float kFrame = 1.0f / 60.0f;
    for (int m : {0, 12, 55}) {
        for (int wave : {1, 7, 20}) {
            SCOPED_TRACE("mission " + std::to_string(m) + " wave " + std::to_string(wave));
            w.currentMission = m;
            w.difficulty = 1;
            w.waveCount = 20;
            w.currentWave = wave;
            w.enemyList->clear();
            w.enemyList->update(1.0f);
            d.reset();
            char label[32];
            Preview p;
            int frames = 0;
            while (w.enemyList->activeCount() == 0 && frames < 60 * 60) {
                EXPECT_EQ(wavepreview::shownWave(w), wave) << "frame " << frames;
                d.update(kFrame);
                ++frames;
            }
            ASSERT_GT(w.enemyList->activeCount(), 0u);
            EXPECT_GT(frames, 1);  // the opening pause was told
            EXPECT_EQ(wavepreview::shownWave(w), wave + 1);
            ASSERT_TRUE(wavepreview::labelOf(w, label, sizeof label, p));
            EXPECT_STREQ(label, wave == 20 ? "Last wave" : ("Next: wave " + std::to_string(wave + 1)).c_str());
        }
    }
}

// Every strip of every mission, wave and difficulty: each count (a mixed group's "?"
// included) stays clear of the next icon and its boss square, and the strip stays within
// the part of the screen the site menus and cards keep clear of.
TEST(WavePreview, CountsStayClearOfTheNextIconAndTheStripOfItsZone) {
    for (int m : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 50, 51, 52, 53, 54, 55, 56,
                  57, 58, 59}) {
        for (int wave = 1; wave <= 50; ++wave) {
            for (int difficulty = 0; difficulty < 3; ++difficulty) {
                Preview p;
                if (!wavepreview::previewOf(m, wave, difficulty, p)) continue;
                SCOPED_TRACE("mission " + std::to_string(m) + " wave " + std::to_string(wave));
                const std::string label = "Next: wave " + std::to_string(wave);
                const wavepreview::Layout l = wavepreview::layoutOf(label.c_str(), p);
                for (int i = 0; i + 1 < p.count; ++i) {
                    const std::string count =
                        "x" + std::to_string(p.entries[i].count) + (p.entries[i].mixed ? "?" : "");
                    const float countRight = l.entryLeft[i] + 31.0f + 8.0f * static_cast<float>(count.size());
                    const float nextSquareLeft = l.entryLeft[i + 1] + 15.0f - 16.0f;
                    EXPECT_LT(countRight, nextSquareLeft) << count;
                }
                EXPECT_GE(l.panelLeft, hudzones::kStripLeft);
                EXPECT_LE(l.panelRight, hudzones::kStripRight);
                EXPECT_LE(l.top, hudzones::kStripTop);
                EXPECT_GE(l.bottom, hudzones::kStripBottom);
            }
        }
    }
}

// The families the waves draw from are told as their names say: every kind of the armoured
// family is armoured, and so is the family; the heavy walkers are tough, not armoured; a
// family is named for a trait only when every kind it draws has it.
TEST(WavePreview, FamiliesAreToldAsTheirNamesSay) {
    struct Row {
        int groupClass, count;
        const char* line;
    };
    const Row rows[] = {
        {9, 5, "Mixed armour x5: armoured"},
        {30, 2, "Mixed bosses x2: boss"},  // armoured lords and flying queens
        {13, 3, "Mixed heavies x3: tough"},
        {5, 4, "Mixed racers x4: fast"},  // wasps and bats among buggies and raptors
        {17, 6, "Mixed walkers x6: walker"},
    };
    for (const Row& r : rows) {
        int kinds[30];
        const int n = waves::kindsOf(r.groupClass, 0, kinds);
        ASSERT_GT(n, 0);
        Entry e;
        e.kind = kinds[0];
        e.count = r.count;
        e.groupClass = r.groupClass;
        e.mixed = true;
        char line[96];
        wavepreview::describe(e, line, sizeof line);
        EXPECT_STREQ(line, r.line);
    }
    for (int cls = 0; cls < waves::kGroupClasses; ++cls) {
        int kinds[30];
        const int n = waves::kindsOf(cls, 0, kinds);
        if (n < 2) continue;
        Entry e;
        e.kind = kinds[0];
        e.count = 1;
        e.groupClass = cls;
        e.mixed = true;
        char line[96];
        wavepreview::describe(e, line, sizeof line);
        const std::string name(line);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(name + ": kind " + std::to_string(kinds[i]));
            const wavepreview::Traits t = wavepreview::traitsOf(kinds[i]);
            auto says = [&name](const char* word) { return name.find(word) != std::string::npos; };
            EXPECT_TRUE(!says("flier") || t.flying);
            EXPECT_TRUE(!says("armour") || t.armoured);
            EXPECT_TRUE(!says("heav") || t.tough);
            EXPECT_TRUE(!says("walker") || !t.flying);
        }
    }
    // the board's machines are armoured, its swarms and birds fly, and a boss is told as its kind
    for (int k : {22, 25, 28, 122}) EXPECT_TRUE(wavepreview::traitsOf(k).armoured) << wavepreview::enemyName(k);
    for (int k : {20, 21, 24, 26, 27, 29, 120, 121}) EXPECT_TRUE(wavepreview::traitsOf(k).flying) << wavepreview::enemyName(k);
}

TEST(WavePreview, HoverTellsNameAndTraits) {
    struct Row {
        Entry entry;
        std::string line;
    };
    const Row rows[] = {
        {{7, 3, 0, false, false}, std::string(names::enemy(7)) + " x3: fast, flying"},
        {{100, 2, 21, false, true}, std::string(names::enemy(100)) + " x2: boss"},
        {{13, 5, 0, false, false}, std::string(names::enemy(13)) + " x5: armoured"},
        {{6, 9, 5, true, false}, "Mixed racers x9: fast"},
    };
    char line[96];
    for (const Row& r : rows) {
        wavepreview::describe(r.entry, line, sizeof line);
        EXPECT_EQ(line, r.line);
    }
    for (int k = 0; k < 123; ++k) {
        if (k >= 30 && k < 100) continue;
        for (const char* c = wavepreview::enemyName(k); *c; ++c)
            EXPECT_TRUE(CCFont::supported(static_cast<unsigned char>(*c))) << wavepreview::enemyName(k);
    }
}

}  // namespace
