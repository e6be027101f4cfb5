#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <vector>

#include "WaveTestWorld.h"
#include "game/enemies/EnemyKinds.h"
#include "levels/GroupClasses.h"
#include "levels/WaveScript.h"

namespace {

using waves::Group;
using waves::MissionScript;
using waves::Wave;

const Group& groupOf(const Wave& w, int i) {
    const Group* g[4] = {&w.group2, &w.group4, &w.group6, &w.group8};
    return *g[i];
}
int32_t pauseOf(const Wave& w, int i) {
    const int32_t p[4] = {w.pause1.entry, w.pause3.entry, w.pause5.entry, w.pause7.entry};
    return p[i];
}

bool namesBoardKinds(int32_t id) { return id >= 50 && id <= 57; }
bool hasQuietGroups(int32_t id) { return id == 54 || id >= 56; }
bool repeatsMiddle(int32_t id) { return id <= 2 || id >= 50; }
// The missions whose waves come close together: short pauses, dense groups, fewer walkers
// a wave and a crowd in the last five waves. That is every designed mission; the first keeps
// its given rows (and the first board mission its given first ten waves).
bool paced(int32_t id) {
    return (id >= 1 && id <= 19) || id >= 50;
}

// Expected hit points of one group on a difficulty: its count times the mean base hit
// points of what it can release, times the wave's scale.
double groupHitPoints(const Group& g, int32_t wave, int32_t difficulty) {
    int32_t count = 0;
    if (!waves::groupCount(g.groupClass, g.base.at(difficulty), wave, count)) return 0.0;
    int32_t kinds[30];
    const int32_t n = waves::kindsOf(g.groupClass, g.kind, kinds);
    if (n == 0) return 0.0;
    double sum = 0.0;
    for (int32_t i = 0; i < n; ++i) sum += enemykinds::kindRow(kinds[i])->baseHp;
    return count * sum / n * enemykinds::waveScale(wave);
}

double waveHitPoints(const Wave& w, int32_t wave, int32_t difficulty) {
    double total = 0.0;
    for (int i = 0; i < 4; ++i) total += groupHitPoints(groupOf(w, i), wave, difficulty);
    return total;
}

// The world's mission tables say how many waves each mission plays.
class Scripts : public WaveWorld {
protected:
    std::vector<const Wave*> played(const MissionScript& s) {
        std::vector<const Wave*> out;
        for (int32_t w = 1; w <= world->wavesPerMission[s.missionId]; ++w) out.push_back(waves::waveOf(s, w));
        return out;
    }
};

TEST_F(Scripts, EveryMissionHasAScriptForEveryWaveItPlays) {
    std::set<int32_t> ids;
    for (const MissionScript* s : waves::allScripts()) {
        ids.insert(s->missionId);
        EXPECT_EQ(s->repeatsMiddleWaves, repeatsMiddle(s->missionId)) << s->missionId;
        ASSERT_GE(world->wavesPerMission[s->missionId], 20) << s->missionId;
        const std::vector<const Wave*> rows = played(*s);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int32_t wave = static_cast<int32_t>(i) + 1;
            ASSERT_NE(rows[i], nullptr) << "mission " << s->missionId << " wave " << wave;
            if (s->repeatsMiddleWaves && wave > 20 && wave % 10 != 0)
                EXPECT_EQ(rows[i], waves::waveOf(*s, 10 + wave % 10)) << s->missionId << " " << wave;
            else
                EXPECT_EQ(rows[i]->number, wave);
        }
        if (!s->repeatsMiddleWaves) {
            EXPECT_EQ(waves::waveOf(*s, world->wavesPerMission[s->missionId] + 1), nullptr) << s->missionId;
        }
    }
    std::set<int32_t> expected;
    for (int32_t id = 0; id <= 19; ++id) expected.insert(id);
    for (int32_t id = 50; id <= 59; ++id) expected.insert(id);
    EXPECT_EQ(ids, expected);
}

TEST_F(Scripts, GroupsUseKnownClassesKindsAndDurations) {
    for (const MissionScript* s : waves::allScripts()) {
        const int32_t id = s->missionId;
        bool quiet = false, boardKinds = false;
        for (const Wave* w : played(*s)) {
            const int32_t wave = w->number;
            for (int i = 0; i < 4; ++i) {
                const Group& g = groupOf(*w, i);
                ASSERT_GE(g.groupClass, 0);
                ASSERT_LT(g.groupClass, waves::kGroupClasses);
                EXPECT_GE(pauseOf(*w, i), 0);
                EXPECT_LT(pauseOf(*w, i), waves::kDurationEntries);
                EXPECT_GE(g.intervalEntry, 0);
                EXPECT_LT(g.intervalEntry, waves::kDurationEntries);
                EXPECT_TRUE(g.base.perDifficulty == 0 || g.base.perDifficulty == 1);
                quiet = quiet || waves::releasesNothing(g.groupClass);
                int32_t kinds[30];
                const int32_t n = waves::kindsOf(g.groupClass, g.kind, kinds);
                for (int32_t k = 0; k < n; ++k) {
                    const bool board = (kinds[k] >= 20 && kinds[k] < 30) || kinds[k] >= 120;
                    boardKinds = boardKinds || board;
                    EXPECT_NE(enemykinds::kindRow(kinds[k]), nullptr) << id << " wave " << wave;
                    if (!namesBoardKinds(id)) {
                        EXPECT_FALSE(board) << id << " wave " << wave << " kind " << kinds[k];
                    }
                }
                // Fixed kinds: normal ones in class 0, bosses in class 21.
                if (g.groupClass == 0) {
                    EXPECT_LT(g.kind, 100) << id << " wave " << wave;
                }
                if (g.groupClass == 21) {
                    EXPECT_GE(g.kind, 100) << id << " wave " << wave;
                }
            }
        }
        EXPECT_EQ(quiet, hasQuietGroups(id)) << id;
        EXPECT_EQ(boardKinds, namesBoardKinds(id)) << id;
    }
}

TEST_F(Scripts, EveryTenthWaveEndsWithABossAndOnlyThoseHaveBosses) {
    for (const MissionScript* s : waves::allScripts()) {
        for (const Wave* w : played(*s)) {
            const int32_t wave = (w->number % 10 == 0) ? w->number : -1;
            for (int i = 0; i < 4; ++i) {
                const Group& g = groupOf(*w, i);
                const bool boss = waves::isBossClass(g.groupClass) && !waves::releasesNothing(g.groupClass);
                EXPECT_EQ(boss, wave > 0 && i == 3) << "mission " << s->missionId << " wave " << w->number;
            }
        }
    }
}

// The count rules over each mission for every difficulty: every group that releases
// something releases at least one (a group of the difficulty alone, the opening rush of some
// missions, only on Normal and Hard), harder is never smaller, and no wave outgrows the pool.
TEST_F(Scripts, CountsSuitEveryDifficulty) {
    for (const MissionScript* s : waves::allScripts()) {
        const std::vector<const Wave*> rows = played(*s);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int32_t wave = static_cast<int32_t>(i) + 1;
            int32_t previous[4] = {0, 0, 0, 0};
            for (int32_t d = 0; d <= 2; ++d) {
                int32_t total = 0;
                for (int gi = 0; gi < 4; ++gi) {
                    const Group& g = groupOf(*rows[i], gi);
                    int32_t count = -1;
                    ASSERT_TRUE(waves::groupCount(g.groupClass, g.base.at(d), wave, count));
                    const bool rush = g.base.constant == 0 && g.base.perDifficulty > 0;
                    EXPECT_GE(count, rush ? d : 1) << s->missionId << " wave " << wave << " difficulty " << d;
                    EXPECT_GE(count, previous[gi]) << s->missionId << " wave " << wave;
                    previous[gi] = count;
                    total += count;
                }
                EXPECT_LE(total, 600) << s->missionId << " wave " << wave << " difficulty " << d;
            }
        }
    }
}

// On Normal, the enemy hit points a mission sends rise from each ten waves to the next and
// from boss wave to boss wave. Missions are not ranked against each other: every designed
// mission holds its waves to about a minute, so how hard it is lies in its kinds and its
// road, not in a total of hit points.
TEST_F(Scripts, MissionsGrowHarderWaveByWave) {
    std::printf("mission: Normal hit points of waves 1, 10, 20, 30, 40\n");
    for (const MissionScript* s : waves::allScripts()) {
        const std::vector<const Wave*> rows = played(*s);
        std::vector<double> hp;
        for (std::size_t i = 0; i < rows.size(); ++i)
            hp.push_back(waveHitPoints(*rows[i], static_cast<int32_t>(i) + 1, 1));
        double previousDecade = 0.0;
        for (std::size_t start = 0; start < hp.size(); start += 10) {
            double decade = 0.0;
            for (std::size_t i = start; i < start + 10; ++i) decade += hp[i];
            EXPECT_GT(decade, previousDecade) << s->missionId << " waves from " << start + 1;
            previousDecade = decade;
        }
        for (std::size_t boss = 19; boss < hp.size(); boss += 10) EXPECT_GT(hp[boss], hp[boss - 10]) << s->missionId;
        EXPECT_LT(hp[0], hp[9]);
        std::printf("%7d:", s->missionId);
        for (std::size_t w : {1u, 10u, 20u, 30u, 40u})
            if (w <= hp.size()) std::printf(" %8.0f", hp[w - 1]);
        std::printf("\n");
    }
}

// Seconds a wave takes to release on Normal: its pauses and, for every release, its group's
// interval (the walking out after the last release is not counted).
double releaseSeconds(const Wave& w, int32_t wave) {
    auto seconds = [](int32_t entry) { return entry == 0 ? 0.8 : static_cast<double>(entry); };
    double total = 0.0;
    for (int i = 0; i < 4; ++i) {
        const Group& g = groupOf(w, i);
        int32_t count = 0;
        waves::groupCount(g.groupClass, g.base.at(1), wave, count);
        if (waves::releasesNothing(g.groupClass)) count = 0;
        total += seconds(pauseOf(w, i)) + count * seconds(g.intervalEntry);
    }
    return total;
}

// A paced mission keeps its waves short (on Normal they release in under 55 s on average, so
// a wave with its walk lasts about a minute) and ends with crowds: each of its last five
// waves releases at least 25 walkers, the ordinary groups at most a second apart.
TEST_F(Scripts, PacedMissionsReleaseQuicklyAndEndWithCrowds) {
    int32_t checked = 0;
    for (const MissionScript* s : waves::allScripts()) {
        if (!paced(s->missionId)) continue;
        ++checked;
        const std::vector<const Wave*> rows = played(*s);
        const int32_t n = static_cast<int32_t>(rows.size());
        double total = 0.0;
        for (int32_t i = 0; i < n; ++i) total += releaseSeconds(*rows[i], i + 1);
        EXPECT_LT(total / n, 55.0) << s->missionId;
        for (int32_t i = n - 5; i < n; ++i) {
            int32_t walkers = 0;
            for (int gi = 0; gi < 4; ++gi) {
                const Group& g = groupOf(*rows[i], gi);
                int32_t count = 0;
                waves::groupCount(g.groupClass, g.base.at(1), i + 1, count);
                walkers += count;
                if (!waves::isBossClass(g.groupClass)) {
                    EXPECT_LE(g.intervalEntry, 1) << s->missionId << " wave " << i + 1;
                }
            }
            EXPECT_GE(walkers, 25) << s->missionId << " wave " << i + 1;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace

namespace {

// A few rows of the first mission and of the first board mission, field by field.
TEST(FixedScripts, BossWavesOfTheFirstMissionsAreAsDesigned) {
    struct Row {
        int32_t mission, wave, slot;  // slot 0..3: groups 2, 4, 6, 8
        int32_t pauseSeconds, classOf, kind, perDifficulty, constant;
        float interval;
    };
    const Row rows[] = {
        {0, 10, 0, 5, 0, 0, 1, 4, 1.0f},    {0, 10, 1, 5, 0, 1, 1, 5, 2.0f},
        {0, 10, 3, 6, 21, 100, 1, 1, 10.0f}, {0, 20, 0, 5, 18, 0, 1, 8, 1.0f},
        {0, 20, 2, 1, 18, 0, 1, 8, 1.0f},    {0, 20, 3, 1, 21, 100, 1, 2, 10.0f},
        {0, 4, 3, 5, 0, 1, 0, 2, 1.0f},      {50, 5, 2, 5, 0, 22, 1, 2, 1.0f},
        {50, 10, 1, 5, 17, 0, 1, 3, 2.0f},   {50, 10, 3, 5, 34, 0, 1, 2, 12.0f},
    };
    for (const Row& r : rows) {
        const waves::Wave* w = waves::waveOf(*waves::scriptFor(r.mission), r.wave);
        ASSERT_NE(w, nullptr);
        const waves::Group& g = groupOf(*w, r.slot);
        const int32_t pauseEntry = pauseOf(*w, r.slot);
        EXPECT_EQ(pauseEntry, r.pauseSeconds) << r.mission << "/" << r.wave << "/" << r.slot;
        EXPECT_EQ(g.groupClass, r.classOf) << r.mission << "/" << r.wave << "/" << r.slot;
        if (g.groupClass == 0 || g.groupClass == 21) {
            EXPECT_EQ(g.kind, r.kind);
        }
        EXPECT_EQ(g.base.perDifficulty, r.perDifficulty);
        EXPECT_EQ(g.base.constant, r.constant);
        EXPECT_EQ(g.intervalEntry == 0 ? 0.8f : static_cast<float>(g.intervalEntry), r.interval);
    }
}

}  // namespace
