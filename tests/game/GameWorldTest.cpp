#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "WorldTestSupport.h"
#include "game/CCGameWorld.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "graphics/CCImageManager.h"
#include "graphics/CCImageSprite.h"
#include "levels/BuildSites.h"
#include "objects/Random.h"

namespace {

// One loaded world on the fixture art, built from a fresh random generator.
class World : public ::testing::Test {
protected:
    void SetUp() override {
        if (!worldtest::ensureContext()) GTEST_SKIP() << "no display";
        art = std::make_unique<worldtest::FixtureArt>();
        world = build();
    }
    void TearDown() override {
        world.reset();
        art.reset();
    }
    static std::unique_ptr<CCGameWorld> build() {
        rng::reset();
        auto w = std::make_unique<CCGameWorld>();
        w->loadAll();
        return w;
    }

    std::unique_ptr<worldtest::FixtureArt> art;
    std::unique_ptr<CCGameWorld> world;
};

// (number, occupant, x, y, list) of every site of a mission, in placement order per list.
using Site = std::tuple<int, int, float, float, int>;
std::vector<Site> sitesOf(const CCGameWorld& w, int id) {
    std::vector<Site> out;
    for (const CCActiveTower* s : w.towerLists[id]->sites())
        out.emplace_back(s->siteId, s->stoneKind, s->centreX, s->centreY, 0);
    for (const CCActiveTower_2* s : w.tower2Lists[id]->sites())
        out.emplace_back(s->siteId, s->stoneKind, s->centreX, s->centreY, 1);
    return out;
}

TEST_F(World, MoneyIsComputedInFloatsAndTruncated) {
    struct Row {
        int money;
        float amount;
        int afterSpend, afterEarn;
    };
    const Row rows[] = {
        {100, 62.5f, 37, 162},
        {100, 0.9f, 99, 100},
        {0, 2.5f, -2, 2},  // truncation goes toward zero on both sides
    };
    for (const Row& r : rows) {
        world->money = r.money;
        world->spend(r.amount);
        EXPECT_EQ(world->money, r.afterSpend) << r.amount;
        world->money = r.money;
        world->earn(r.amount);
        EXPECT_EQ(world->money, r.afterEarn) << r.amount;
    }
    world->money = 60;
    EXPECT_TRUE(world->canAfford(60.0f));
    EXPECT_FALSE(world->canAfford(61.0f));
    EXPECT_FALSE(world->canAfford(60.5f));
}

TEST_F(World, SellPricesComeFromTheCostsLessTheDeduction) {
    struct Row {
        int type;
        float sell[5];
    };
    const Row rows[] = {
        {0, {55, 120, 190, 320, 590}},   {2, {95, 230, 390, 720, 1070}},
        {3, {80, 200, 420, 700, 1100}},  {9, {140, 300, 570, 950, 1450}},
        {11, {180, 400, 720, 1150, 1700}},
    };
    for (const Row& r : rows)
        for (int level = 0; level < 5; ++level)
            EXPECT_FLOAT_EQ(world->towerStats.sell[r.type][level], r.sell[level]) << r.type << "/" << level;
    EXPECT_EQ(world->towerBaseCost[7][4], world->towerCost[7][4]);
}

TEST_F(World, FixedSitesArePlacedAsListed) {
    const auto mission0 = sitesOf(*world, 0);
    ASSERT_GE(mission0.size(), 4u);
    EXPECT_EQ(mission0[0], Site(1, 250, -328.0f, 123.0f, 0));
    EXPECT_EQ(mission0[3], Site(4, 0, -196.0f, 123.0f, 0));
    for (int id : {0, 1}) EXPECT_TRUE(world->tower2Lists[id]->sites().empty()) << id;
    // Every fixed list arrives whole and in order.
    for (int id : {0, 4, 9, 50, 59})
        for (int list = 0; list < 2; ++list) {
            const levels::SiteSpan span = levels::fixedSites(id, list);
            std::vector<Site> expected;
            for (int i = 0; i < span.count; ++i)
                expected.emplace_back(span.sites[i].number, span.sites[i].occupant, span.sites[i].x,
                                      span.sites[i].y, list);
            std::vector<Site> got;
            for (const Site& s : sitesOf(*world, id))
                if (std::get<4>(s) == list) got.push_back(s);
            EXPECT_EQ(got, expected) << "mission " << id << " list " << list;
        }
    for (const CCActiveTower* s : world->towerLists[0]->sites()) {
        EXPECT_EQ(s->rectW, 40.0f);
        EXPECT_EQ(s->rectH, 40.0f);
        EXPECT_EQ(s->world, world.get());
    }
}

TEST_F(World, GridLayoutsAreTheSameOnEveryBuild) {
    const uint32_t afterFirstBuild = rng::state();
    // A world built again later in the same run (a new GL context) after play has drawn
    // from the generator still lays its grids out as a fresh program does.
    for (int i = 0; i < 7; ++i) rng::rand();
    auto second = std::make_unique<CCGameWorld>();
    second->loadAll();
    EXPECT_EQ(rng::state(), afterFirstBuild);
    for (int id = 10; id <= 19; ++id) {
        const auto a = sitesOf(*world, id);
        EXPECT_FALSE(a.empty()) << id;
        EXPECT_EQ(a, sitesOf(*second, id)) << "mission " << id;
        // The same layout as the level tables compute on their own.
        std::vector<Site> expected;
        for (const levels::GridSite& g : levels::missionSites(id))
            if (g.list == 0) expected.emplace_back(g.number, g.occupant, g.x, g.y, g.list);
        for (const levels::GridSite& g : levels::missionSites(id))
            if (g.list == 1) expected.emplace_back(g.number, g.occupant, g.x, g.y, g.list);
        EXPECT_EQ(a, expected) << "mission " << id;
    }
}

TEST_F(World, EachMissionsListsHoldExactlyItsSitesAndNoSpares) {
    // Every site of a mission's lists is one of its level's sites, and no site (with its six
    // towers) waits unused in a pool.
    for (int id : {0, 1, 9, 10, 15, 19, 50, 59}) {
        ASSERT_NE(world->towerLists[id], nullptr) << id;
        EXPECT_EQ(world->towerLists[id]->pooledCount(), 0u) << "mission " << id;
        EXPECT_EQ(world->tower2Lists[id]->pooledCount(), 0u) << "mission " << id;
        EXPECT_EQ(sitesOf(*world, id).size(), levels::missionSites(id).size()) << "mission " << id;
    }
}

TEST_F(World, GridSkipsExcludedNumbersAndDrawsStonesForTheRest) {
    CCGameWorld& w = *world;
    EXPECT_EQ(w.towerLists[99], nullptr);  // an unused mission row gets no lists, and no grid
    w.buildSiteGrid(99, 0, 0, 1, 1, {}, {});

    // A fresh list pair in an unused row: 3 x 2 cells, cell 2 excluded, cell 5 free.
    const int32_t excluded[] = {2};
    const int32_t free[] = {5};
    w.towerLists[98] = new CCActiveTowerList(&w);
    w.tower2Lists[98] = new CCActiveTower_2_List(&w);
    rng::reset();
    w.buildSiteGrid(98, -100, 50, 2, 1, excluded, free);
    std::vector<Site> got = sitesOf(w, 98);
    std::sort(got.begin(), got.end());
    // Draws: occupant then list for each stone site, list only for the free one.
    rng::reset();
    std::vector<Site> expected;
    const float xs[] = {-100, -56, -12};
    for (int n = 1; n <= 6; ++n) {
        if (n == 2) continue;
        const int occupant = n == 5 ? 0 : 250 + rng::rand() % 8;
        const int list = rng::rand() % 2 == 1 ? 0 : 1;
        expected.emplace_back(n, occupant, xs[(n - 1) % 3], n <= 3 ? 50.0f : 6.0f, list);
    }
    EXPECT_EQ(got, expected);
}

TEST_F(World, LevelStartSetsTheMissionUpUnlessResumingASave) {
    CCGameWorld& w = *world;
    w.currentMission = 12;
    w.money = 5;
    w.lives = 1;
    w.currentWave = 9;
    w.paused = 1;
    CCActiveTowerList& sites = *w.towerLists[12];
    ASSERT_FALSE(sites.sites().empty());
    sites.sites()[0]->built = 1;
    sites.sites()[0]->targetLocked = 1;

    w.resumeSavedGame = 1;
    w.resetLevel();
    EXPECT_EQ(std::make_tuple(w.money, w.lives, w.currentWave), std::make_tuple(5, 1, 9));
    EXPECT_EQ(sites.sites()[0]->built, 1);
    EXPECT_EQ(w.paused, 0);
    EXPECT_EQ(w.waveCount, 30);
    EXPECT_NE(w.levelBackground, nullptr);

    w.resumeSavedGame = 0;
    w.resetLevel();
    EXPECT_EQ(std::make_tuple(w.money, w.lives, w.currentWave), std::make_tuple(850, 20, 1));
    EXPECT_EQ(sites.sites()[0]->built, 0);
    EXPECT_EQ(sites.sites()[0]->targetLocked, 0);

    w.currentMission = 58;  // a board mission plays over its board map
    w.resetLevel();
    EXPECT_NE(w.levelBackground, nullptr);
    EXPECT_EQ(std::make_tuple(w.money, w.lives, w.waveCount), std::make_tuple(800, 30, 30));
}

TEST_F(World, LevelStartsOfOneMissionKeepItsMapAndAnotherMissionReplacesIt) {
    CCGameWorld& w = *world;
    CCImageManager& registry = CCImageManager::instance();
    w.currentMission = 3;
    w.resetLevel();
    ASSERT_NE(w.levelBackgroundImage, nullptr);
    w.levelBackgroundImage->setColor(1, 1, 1, 0.5f);  // marks this load's frame
    for (int frame = 0; frame < 60; ++frame) w.resetLevel();  // the intro's second
    EXPECT_EQ(w.levelBackgroundImage, registry.findImage("bk3"));
    EXPECT_EQ(w.levelBackgroundImage->a, 0.5f) << "the map was loaded again";

    w.currentMission = 7;
    w.resetLevel();
    ASSERT_NE(w.levelBackground, nullptr);
    EXPECT_EQ(w.levelBackground->frame, registry.findImage("bk7"));
    EXPECT_EQ(registry.findTexture("bk3_image.png"), nullptr) << "one map at a time";
}

TEST(SiteList, AFullListIgnoresFurtherSites) {
    CCActiveTower_2_List list(nullptr);
    for (int i = 1; i <= CCActiveTower_2_List::kCapacity + 2; ++i) list.addSite(i, 0, 250, 0, 0, 40, 40);
    EXPECT_EQ(list.sites().size(), 300u);
    EXPECT_EQ(list.sites().back()->siteId, 300);
    EXPECT_EQ(list.pooledCount(), 0u);
}

}  // namespace
