#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/towers/TowerWorld.h"
#include "game/waves/WaveDirector.h"
#include "graphics/CCFont.h"
#include "levels/GroupClasses.h"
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

TEST(WavePreview, HoverTellsNameAndTraits) {
    char line[96];
    wavepreview::describe({7, 3, 0, false, false}, line, sizeof line);
    EXPECT_STREQ(line, "Hornet x3: fast, flying");
    wavepreview::describe({100, 2, 21, false, true}, line, sizeof line);
    EXPECT_STREQ(line, "Footman Lord x2: boss");
    wavepreview::describe({13, 5, 0, false, false}, line, sizeof line);
    EXPECT_STREQ(line, "Steel Beetle x5: armoured");
    wavepreview::describe({6, 9, 5, true, false}, line, sizeof line);
    EXPECT_STREQ(line, "Mixed fliers x9: fast, flying");
    for (int k = 0; k < 123; ++k) {
        if (k >= 30 && k < 100) continue;
        for (const char* c = wavepreview::enemyName(k); *c; ++c)
            EXPECT_TRUE(CCFont::supported(static_cast<unsigned char>(*c))) << wavepreview::enemyName(k);
    }
}

}  // namespace
