/*
 * Tests the play-state rules of CCGameWorld on fixture art. These are money arithmetic, sell
 * prices, and the placement of each mission's build sites into the two site lists, one family per
 * list. They also cover grid layouts that do not depend on earlier random draws, lists sized for
 * the largest mission and reused across level starts, and what resetLevel keeps or resets. Before
 * each build the fixture calls rng::reset so every build starts from the same generator state.
 * placeMissionSites fills the world's lists for one mission at a time, and sitesOf reads them back
 * as tuples, list 0 before list 1, for comparison with the level tables.
 */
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
#include "game/towers/CCModel2DTower.h"
#include "game/towers/MissionSites.h"
#include "graphics/CCImageManager.h"
#include "graphics/CCImageSprite.h"
#include "levels/BuildSites.h"
#include "objects/CollisionCircle.h"
#include "objects/Random.h"
#include "screens/PlayCalls.h"

namespace {

// One loaded world on the fixture art, built from a fresh random generator.
class World : public ::testing::Test {
protected:
    // Without a display there is no GL context, so the world is never built and the test is
    // skipped.
    void SetUp() override {
        if (!worldtest::ensureContext()) GTEST_SKIP() << "no display";
        art = std::make_unique<worldtest::FixtureArt>();
        world = build();
    }
    void TearDown() override {
        // The world is destroyed before the art it was loaded from.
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

// (number, occupant, x, y, list) of every site of a mission, in placement order per list,
// as the site lists hold them once the mission's sites are placed.
using Site = std::tuple<int, int, float, float, int>;
// Placing a mission replaces the one placed before, so two calls in turn leave only the second
// id's sites in the lists.
std::vector<Site> sitesOf(CCGameWorld& w, int id) {
    placeMissionSites(w, id);
    std::vector<Site> out;
    for (const CCActiveTower* s : w.towerListOf(id)->sites())
        out.emplace_back(s->siteId, s->stoneKind, s->centreX, s->centreY, 0);
    for (const CCActiveTower_2* s : w.tower2ListOf(id)->sites())
        out.emplace_back(s->siteId, s->stoneKind, s->centreX, s->centreY, 1);
    return out;
}

TEST_F(World, MoneyIsComputedInFloatsAndTruncated) {
    struct Row {
        int money;
        float amount;
        int afterSpend, afterEarn;
    };
    // Spending 62.5 from 100 gives 37.5, truncated to 37. Earning 0.9 on 100 gives 100.9,
    // truncated to 100.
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
    // With 60 money an amount of 60.5 is refused, so the comparison uses the float amount and not
    // a truncated one.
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
    // For type 7 at level index 4, the base cost and the current cost are expected to be equal.
    EXPECT_EQ(world->towerBaseCost[7][4], world->towerCost[7][4]);
}

TEST_F(World, FixedSitesArePlacedAsListed) {
    const auto mission0 = sitesOf(*world, 0);
    ASSERT_GE(mission0.size(), 4u);
    // The first site is number 1 with occupant 250 at (-328, 123). The fourth, number 4, has
    // occupant 0 and sits 132 to the right on the same row.
    EXPECT_EQ(mission0[0], Site(1, 250, -328.0f, 123.0f, 0));
    EXPECT_EQ(mission0[3], Site(4, 0, -196.0f, 123.0f, 0));
    // Missions 0 and 1 place nothing in the second list.
    for (int id : {0, 1}) {
        placeMissionSites(*world, id);
        EXPECT_TRUE(world->tower2ListOf(id)->sites().empty()) << id;
    }
    // Every fixed list arrives whole and in order.
    for (int id : {0, 4, 9, 50, 59})
        for (int list = 0; list < 2; ++list) {
            // fixedSites gives the raw table for one mission and list, and the placed sites of
            // that list must match it entry by entry.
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
    placeMissionSites(*world, 0);
    for (const CCActiveTower* s : world->towerListOf(0)->sites()) {
        // Every placed site gets a 40 by 40 rectangle and points back to the world that placed it.
        EXPECT_EQ(s->rectW, 40.0f);
        EXPECT_EQ(s->rectH, 40.0f);
        EXPECT_EQ(s->world, world.get());
    }
}

TEST_F(World, GridLayoutsAreTheSameOnEveryBuild) {
    // This is the generator state the fixture's own build left behind.
    const uint32_t afterFirstBuild = rng::state();
    // A world built again later in the same run (a new GL context) after play has drawn
    // from the generator still lays its grids out as a fresh program does.
    for (int i = 0; i < 7; ++i) rng::rand();
    auto second = std::make_unique<CCGameWorld>();
    second->loadAll();
    // Seven draws are made before the second build, yet after it the state equals that left by the
    // first build. The build's draws therefore do not depend on what was drawn before.
    EXPECT_EQ(rng::state(), afterFirstBuild);
    for (int id = 10; id <= 19; ++id) {
        const auto a = sitesOf(*world, id);
        EXPECT_FALSE(a.empty()) << id;
        EXPECT_EQ(a, sitesOf(*second, id)) << "mission " << id;
        // The same layout as the level tables compute on their own.
        std::vector<Site> expected;
        // The expected order matches sitesOf: every list 0 site first, then every list 1 site,
        // each in table order.
        for (const levels::GridSite& g : levels::missionSites(id))
            if (g.list == 0) expected.emplace_back(g.number, g.occupant, g.x, g.y, g.list);
        for (const levels::GridSite& g : levels::missionSites(id))
            if (g.list == 1) expected.emplace_back(g.number, g.occupant, g.x, g.y, g.list);
        EXPECT_EQ(a, expected) << "mission " << id;
    }
}

TEST_F(World, OnePairOfListsWithRoomForTheLargestMissionHoldsOneMissionAtATime) {
    ASSERT_NE(world->towerList, nullptr);
    ASSERT_NE(world->tower2List, nullptr);
    std::size_t most[2] = {0, 0};
    for (int id = 0; id < CCGameWorld::kMissionRows; ++id) {
        const std::vector<levels::GridSite> table = levels::missionSites(id);
        placeMissionSites(*world, id);
        const CCActiveTowerList& first = *world->towerList;
        const CCActiveTower_2_List& second = *world->tower2List;
        std::size_t placed[2] = {0, 0};
        // Any list value other than 0 counts toward the second family.
        for (const levels::GridSite& g : table) ++placed[g.list == 0 ? 0 : 1];
        EXPECT_EQ(first.sites().size(), placed[0]) << "mission " << id;
        EXPECT_EQ(second.sites().size(), placed[1]) << "mission " << id;
        for (int list = 0; list < 2; ++list) most[list] = std::max(most[list], placed[list]);
        // Only the mission placed has lists; a mission without sites has none.
        EXPECT_EQ(world->towerListOf(id) != nullptr, !table.empty()) << id;
        EXPECT_EQ(world->tower2ListOf(id) != nullptr, !table.empty()) << id;
        // Placing mission id makes the lookup for a different mission null: mission 1 when id is
        // 0, otherwise mission 0.
        EXPECT_EQ(world->towerListOf(id == 0 ? 1 : 0), nullptr) << id;
    }
    // Room in each family for the most sites any mission places there, and not one more.
    EXPECT_EQ(world->towerList->capacity(), most[0]);
    EXPECT_EQ(world->tower2List->capacity(), most[1]);
    EXPECT_GT(most[0] + most[1], 0u);
}

// Everything of a site and its six towers that play changes, as numbers.
std::vector<double> siteState(const BuildSite& s) {
    // Flags, ids and kinds are turned into doubles, so one vector comparison covers the site and
    // all of its towers.
    std::vector<double> v = {double(s.built), double(s.siteId), double(s.kind), double(s.stoneKind),
                             s.rectX, s.rectY, s.rectW, s.rectH, s.centreX, s.centreY,
                             double(s.targetLocked), double(s.targetPriority)};
    for (const CCModel2DTower* t : s.towers)
        v.insert(v.end(), {double(t->tag), t->lifeTime, t->x, t->y, t->z, t->vx, t->vy, double(t->active), t->speed,
                           t->power, t->angle, double(t->frameIndex), double(t->level), t->rangeCircle->radius,
                           t->rangeCircle->cx, t->rangeCircle->cy, double(t->aimed), t->fireTimer, t->fireInterval,
                           t->animTimer, double(t->target != nullptr), double(t->side), double(t->bolting),
                           double(t->beaming), double(t->ringActive), double(t->ringPhase), t->phaseTimer,
                           t->ringRadius, double(t->ringDirection), t->ringAngle, t->ringAlpha, t->ringColor[0],
                           t->ringColor[1], t->ringColor[2]});
    return v;
}

// The state of each site of a list, and of the same sites made new in a list of their own.
template <class List>
void expectSitesAsNew(CCGameWorld& w, const List& list, int mission, int family) {
    // The fresh list is sized to the current site count and filled from the mission's site table
    // in table order, so index i of each list should be the same site.
    List fresh(&w, static_cast<int32_t>(list.sites().size()));
    for (const levels::GridSite& g : w.siteTable[mission])
        if (g.list == family) fresh.addSite(g.number, 0, g.occupant, g.x, g.y, levels::kSiteSize, levels::kSiteSize);
    ASSERT_EQ(list.sites().size(), fresh.sites().size());
    for (std::size_t i = 0; i < list.sites().size(); ++i)
        EXPECT_EQ(siteState(*list.sites()[i]), siteState(*fresh.sites()[i])) << "site " << i << " of family " << family;
    // The list's menu must be closed, with no site selected and the click point back at zero.
    EXPECT_EQ(std::make_tuple(list.menuState, list.selectedSite, list.clickX, list.clickY),
              std::make_tuple(0, nullptr, 0.0f, 0.0f));
}

TEST_F(World, ALevelStartOfAnotherMissionFindsItsSitesAsNewAfterAGameOnThem) {
    CCGameWorld& w = *world;
    // A game on mission 12: every site built at level 4 in turn through the six classes,
    // towers turning, firing, burning rings, some in fast mode, a menu left open.
    w.currentMission = 12;
    w.resumeSavedGame = 0;
    w.resetLevel();
    int n = 0;
    // n keeps counting across both loops. The first list cycles through classes 0 to 5 and the
    // second through 6 to 11, all at level 4.
    for (CCActiveTower* s : w.towerList->sites()) w.towerList->restoreSite(s->siteId, n++ % 6, 4);
    for (CCActiveTower_2* s : w.tower2List->sites()) w.tower2List->restoreSite(s->siteId, 6 + n++ % 6, 4);
    w.towerList->sites()[1]->targetPriority = 2;
    w.tower2List->sites()[0]->targetLocked = 1;
    bool turned = false, burned = false;
    // 2400 frames of 1/60 s make 40 seconds of play, with fast mode from frame 1200 on.
    for (int frame = 0; frame < 2400; ++frame) {
        if (frame == 1200) playcalls::setFastMode(w, true);
        w.lives = 20;
        playcalls::updateCombat(w, 1.0f / 60.0f);
        playcalls::updateSites(w, 1.0f / 60.0f);
        playcalls::updateEnemiesAndWaves(w, 1.0f / 60.0f);
        playcalls::updateEffects(w, 1.0f / 60.0f);
        playcalls::drawSites(w);
        for (const CCActiveTower* s : w.towerList->sites())
            for (const CCModel2DTower* t : s->towers) {
                turned = turned || t->angle != 0.0f;
                burned = burned || t->ringActive == 1;
            }
    }
    ASSERT_TRUE(turned && burned) << "the game moved the towers";
    // A press at the first site's centre opens a menu on one of the lists, which resetLevel must
    // then close.
    playcalls::setClickPoint(w, w.towerList->sites()[0]->centreX, w.towerList->sites()[0]->centreY);
    playcalls::routePress(w, 1.0f / 60.0f);
    ASSERT_NE(w.towerList->menuState + w.tower2List->menuState, 0);

    // The next level start, on mission 3: the same site objects, as fresh ones are placed.
    w.currentMission = 3;
    w.resetLevel();
    // resetLevel has placed mission 3's sites into the same list objects used for mission 12.
    ASSERT_EQ(w.sitesMission, 3);
    expectSitesAsNew(w, *w.towerList, 3, 0);
    expectSitesAsNew(w, *w.tower2List, 3, 1);
}

TEST_F(World, LevelStartSetsTheMissionUpUnlessResumingASave) {
    CCGameWorld& w = *world;
    w.currentMission = 12;
    w.money = 5;
    w.lives = 1;
    w.currentWave = 9;
    w.paused = 1;
    placeMissionSites(w, 12);
    CCActiveTowerList& sites = *w.towerListOf(12);
    ASSERT_FALSE(sites.sites().empty());
    sites.sites()[0]->built = 1;
    sites.sites()[0]->targetLocked = 1;

    // A resumed save keeps money, lives, wave and built sites. It still clears pause, sets 30
    // waves and loads the map.
    w.resumeSavedGame = 1;
    w.resetLevel();
    EXPECT_EQ(std::make_tuple(w.money, w.lives, w.currentWave), std::make_tuple(5, 1, 9));
    EXPECT_EQ(sites.sites()[0]->built, 1);
    EXPECT_EQ(w.paused, 0);
    EXPECT_EQ(w.waveCount, 30);
    EXPECT_NE(w.levelBackground, nullptr);

    w.resumeSavedGame = 0;
    w.resetLevel();
    // A fresh start of mission 12 gives 850 money, 20 lives and wave 1, and it unbuilds and
    // unlocks the sites.
    EXPECT_EQ(std::make_tuple(w.money, w.lives, w.currentWave), std::make_tuple(850, 20, 1));
    EXPECT_EQ(sites.sites()[0]->built, 0);
    EXPECT_EQ(sites.sites()[0]->targetLocked, 0);

    w.currentMission = 58;  // a board mission plays over its board map
    w.resetLevel();
    EXPECT_NE(w.levelBackground, nullptr);
    // The board mission starts with 800 money, 30 lives and 30 waves.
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
    // A tint still at 0.5 after sixty more level starts shows that the frame of the first load was
    // kept.
    EXPECT_EQ(w.levelBackgroundImage->a, 0.5f) << "the map was loaded again";

    w.currentMission = 7;
    w.resetLevel();
    ASSERT_NE(w.levelBackground, nullptr);
    EXPECT_EQ(w.levelBackground->frame, registry.findImage("bk7"));
    EXPECT_EQ(registry.findTexture("bk3_image.png"), nullptr) << "one map at a time";
}

TEST(SiteList, AFullListIgnoresFurtherSites) {
    // The list is built with no world, so only its own bookkeeping is tested.
    CCActiveTower_2_List list(nullptr);
    for (int i = 1; i <= CCActiveTower_2_List::kCapacity + 2; ++i) list.addSite(i, 0, 250, 0, 0, 40, 40);
    // This only passes if kCapacity is 300: the two extra adds are dropped, the last kept site is
    // number 300, and nothing is left in the pool.
    EXPECT_EQ(list.sites().size(), 300u);
    EXPECT_EQ(list.sites().back()->siteId, 300);
    EXPECT_EQ(list.pooledCount(), 0u);
}

}  // namespace
