// The autoplayer's decisions over a world built without art: where it clicks, what it builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayPlanner.h"
#include "app/autoplay/RoadCoverage.h"
#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/MissionSites.h"
#include "levels/PathTable.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

namespace {

using autoplay::AutoplayPlanner;
using autoplay::PlannedAction;

TEST(RoadCoverage, MeasuresTheRoadInsideTheCircle) {
    struct Case {
        float x0, y0, x1, y1;
        float expected;
        const char* what;
    } cases[] = {
        {-200, 0, 200, 0, 200, "through the centre: the diameter"},
        {-200, 100, 200, 100, 0, "touching the circle: nothing"},
        {-200, 150, 200, 150, 0, "passing by: nothing"},
        {0, 0, 300, 0, 100, "starting at the centre: the radius"},
        {-50, 0, 50, 0, 100, "wholly inside: its length"},
        {-200, 60, 200, 60, 160, "a chord: 2 * sqrt(100^2 - 60^2)"},
        {5, 5, 5, 5, 0, "a point: nothing"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(autoplay::segmentLengthInCircle(c.x0, c.y0, c.x1, c.y1, 0, 0, 100), c.expected, 0.01f) << c.what;

    // a road turning a corner at the centre sees two radii; a U-turn inside sees more than 2r
    CCPosition a(1, -300, 0, 1), b(1, 0, 0, 2), c(1, 0, 300, 4);
    EXPECT_NEAR(autoplay::roadLengthInCircle({&a, &b, &c}, 0, 0, 100), 200, 0.01f);
    CCPosition u(1, 0, 50, 0), v(1, -300, 50, 4);
    EXPECT_NEAR(autoplay::roadLengthInCircle({&a, &b, &u, &v}, 0, 0, 100), 100 + 50 + 86.6025f, 0.01f);
    EXPECT_EQ(autoplay::roadLengthInCircle({&a, &b}, 0, 0, 0), 0.0f);
    EXPECT_EQ(autoplay::roadLengthInCircle({}, 0, 0, 100), 0.0f);
}

// A world as the game builds it, without art; the mission's sites and road are the real ones.
class Planner : public ::testing::Test {
public:
    void SetUp() override {
        platform::setDataDir("/nonexistent-brinkhold-autoplay");
        platform::MessageBoxCapture quiet;
        catalogue::setMissingFrameHandler([](const std::string&) {});
        rng::reset();
        world = std::make_unique<CCGameWorld>();
        world->buildContent();
        catalogue::setMissingFrameHandler({});
    }

    void start(int32_t mission, int32_t money) {
        world->currentMission = mission;
        placeMissionSites(*world, mission);
        world->money = money;
    }

    // A group of walkers seen on the road, placed out of every tower's range.
    void showWave(int walkers, float hp) {
        const auto& road = world->pathTable->pathFor(1, world->currentMission);
        for (int n = 0; n < walkers; ++n) {
            world->enemyList->spawn(0, 1);
            CCEnemy_0* e = world->enemyList->activeEnemies.back();
            e->maxHp = e->hp = hp;
            e->x = road.back()->x;
            e->y = road.back()->y + 2000.0f;
            e->progress = 45.0f * static_cast<float>(n);
        }
    }

    std::vector<BuildSite*> allSites() const {
        std::vector<BuildSite*> out;
        const int32_t m = world->currentMission;
        if (world->towerListOf(m))
            for (BuildSite* s : world->towerListOf(m)->sites()) out.push_back(s);
        if (world->tower2ListOf(m))
            for (BuildSite* s : world->tower2ListOf(m)->sites()) out.push_back(s);
        return out;
    }

    // A press at (x, y) routed the way the play screen routes it.
    void press(float x, float y) {
        const int32_t m = world->currentMission;
        CCActiveTowerList* a = world->towerListOf(m);
        CCActiveTower_2_List* b = world->tower2ListOf(m);
        a->clickX = b->clickX = x;
        a->clickY = b->clickY = y;
        if (a->menuState != 0) {
            a->handleClick();
        } else if (b->menuState != 0) {
            b->handleClick();
        } else if (!world->enemyList->pickEnemy(0.0f)) {
            a->handleClick();
            b->handleClick();
        }
    }

    std::unique_ptr<CCGameWorld> world;
    AutoplayPlanner planner;
};

TEST_F(Planner, OpensAFreeSiteThenBuildsAnOfferedAffordableTowerOnIt) {
    start(0, 1000);
    const PlannedAction open = planner.decide(*world);
    ASSERT_EQ(open.kind, PlannedAction::Kind::OpenSite);
    ASSERT_NE(open.site, nullptr);
    EXPECT_EQ(open.site->built, 0);
    EXPECT_TRUE(open.site->hits(-1, open.x, open.y));

    press(open.x, open.y);
    const PlannedAction build = planner.decide(*world);
    ASSERT_EQ(build.kind, PlannedAction::Kind::Build);
    EXPECT_EQ(build.site, open.site);
    const int32_t c = build.towerClass;
    EXPECT_EQ(world->towerAvailable[0][c], 1);
    EXPECT_TRUE(build.site->hits(c - build.site->firstClass, build.x, build.y));

    press(build.x, build.y);
    EXPECT_EQ(open.site->built, 1);
    EXPECT_EQ(open.site->kind, c);
    EXPECT_EQ(world->money, 1000 - static_cast<int32_t>(world->towerCost[c][0]));
}

TEST_F(Planner, WaitsWithoutMoneyAndClosesAMenuItDidNotMean) {
    start(0, 0);
    EXPECT_EQ(planner.decide(*world).kind, PlannedAction::Kind::Wait);

    // a build menu open on a site it cannot pay for is closed on its own site
    BuildSite* site = allSites().front();
    press(site->centreX, site->centreY);
    const PlannedAction close = planner.decide(*world);
    ASSERT_EQ(close.kind, PlannedAction::Kind::CloseMenu);
    press(close.x, close.y);
    EXPECT_EQ(world->towerListOf(0)->menuState + world->tower2ListOf(0)->menuState, 0);
    EXPECT_EQ(site->built, 0);
}

TEST_F(Planner, PrefersSitesThatSeeMoreRoad) {
    start(0, 60);  // one Gun
    const PlannedAction open = planner.decide(*world);
    ASSERT_EQ(open.kind, PlannedAction::Kind::OpenSite);
    const auto& road = world->pathTable->pathFor(1, 0);
    const auto reach = [&](const BuildSite* s) {
        return world->towerStats.range[s->firstClass][0] + autoplay::AutoplayPlanner::kWalkerRadius;
    };
    const float chosen = autoplay::roadLengthInCircle(road, open.site->centreX, open.site->centreY, reach(open.site));
    for (const BuildSite* s : allSites())
        EXPECT_LE(autoplay::roadLengthInCircle(road, s->centreX, s->centreY, reach(s)), chosen * 1.0001f);
}

// Stones: with every other site covered, the stone over the best site is clicked while the
// road is empty (one stone at a time); when an enemy comes into reach of the towers held on
// it, the enemy is clicked and the towers turn onto it.
TEST_F(Planner, ClearsAStoneOverAGoodSiteAndTurnsBackForEnemies) {
    start(0, 60);
    PlannedAction a = planner.decide(*world);
    ASSERT_EQ(a.kind, PlannedAction::Kind::OpenSite);
    press(a.x, a.y);
    a = planner.decide(*world);
    ASSERT_EQ(a.kind, PlannedAction::Kind::Build);
    press(a.x, a.y);
    const BuildSite* gun = a.site;
    ASSERT_EQ(gun->built, 1);

    // a weak stone on every other site
    CCEnemy_0_List& enemies = *world->enemyList;
    for (const BuildSite* s : allSites())
        if (s != gun) enemies.placeObstacle(250, s->centreX, s->centreY, 50.0f);
    world->money = 500;
    a = planner.decide(*world);
    ASSERT_EQ(a.kind, PlannedAction::Kind::ClickStone);
    const float range = world->towerStats.range[gun->kind][0];
    EXPECT_LT(std::hypot(a.x - gun->centreX, a.y - gun->centreY), range) << "a stone the gun reaches";
    press(a.x, a.y);
    ASSERT_NE(enemies.selected, nullptr);
    EXPECT_EQ(enemies.selected->kind, 250);
    EXPECT_EQ(gun->targetLocked, 1);
    EXPECT_NE(planner.decide(*world).kind, PlannedAction::Kind::ClickStone) << "one stone at a time";

    // an enemy walks into the held gun's range
    enemies.spawn(0, 1);
    CCEnemy_0* walker = enemies.activeEnemies.back();
    ASSERT_LT(walker->kind, 200);
    walker->x = gun->centreX + 30.0f;
    walker->y = gun->centreY + 50.0f;
    a = planner.decide(*world);
    ASSERT_EQ(a.kind, PlannedAction::Kind::ClickEnemy);
    press(a.x, a.y);
    EXPECT_EQ(enemies.selected, walker);
}

// Plays decisions into the world with the money topped up before each, as a player earning
// steadily would; returns the classes built, in order.
std::vector<int32_t> playBuilds(Planner& t, AutoplayPlanner& planner, int steps, int32_t pay) {
    std::vector<int32_t> built;
    for (int step = 0; step < steps; ++step) {
        t.world->money += pay;
        const PlannedAction a = planner.decide(*t.world);
        if (a.kind == PlannedAction::Kind::Wait) continue;
        t.press(a.x, a.y);
        if (a.kind == PlannedAction::Kind::Build) built.push_back(a.towerClass);
    }
    return built;
}

bool slowing(int32_t c) { return c == 1 || c == 7; }

// The opening is damage first: with every kind offered, the first towers are damage dealers
// and the very first is a plain Gun; slowing towers join only once the damage standing covers
// the hit points a wave seen on the road brings. Before any wave is seen, and against a crowd
// of heavy walkers, it is damage all the way.
TEST_F(Planner, OpensWithDamageAndSlowsOnlyOnceTheDamageCoversTheRoad) {
    struct Case {
        const char* what;
        int walkers;
        float hp;
        bool slows;
    } cases[] = {
        {"no wave seen yet", 0, 0.0f, false},
        {"a light group seen", 3, 300.0f, true},
        {"a crowd of heavy walkers seen", 20, 20000.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        planner = AutoplayPlanner();
        start(5, 0);
        showWave(c.walkers, c.hp);
        const std::vector<int32_t> built = playBuilds(*this, planner, 400, 30);
        ASSERT_GE(built.size(), 6u);
        EXPECT_TRUE(built[0] == 0 || built[0] == 6) << "first tower " << built[0];
        for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(slowing(built[i])) << "tower " << i << " is class " << built[i];
        EXPECT_EQ(std::any_of(built.begin(), built.end(), slowing), c.slows);
    }
}

// The ratings are kept while the board stays: money picks among them without a new rating,
// and a tower built (by any hand) or a stone placed makes them anew.
TEST_F(Planner, RatesAnewOnlyWhenTheBoardChanges) {
    start(0, 0);
    EXPECT_EQ(planner.decide(*world).kind, PlannedAction::Kind::Wait);
    const long passes = planner.ratingPasses();
    EXPECT_EQ(planner.decide(*world).kind, PlannedAction::Kind::Wait);
    world->money = 60;
    const PlannedAction open = planner.decide(*world);
    ASSERT_EQ(open.kind, PlannedAction::Kind::OpenSite);
    EXPECT_EQ(planner.ratingPasses(), passes) << "money alone rates nothing anew";

    // a Gun stands on the chosen site: the next choice is another site
    BuildSite* site = const_cast<BuildSite*>(open.site);
    site->built = 1;
    site->kind = site->firstClass;
    const PlannedAction next = planner.decide(*world);
    EXPECT_EQ(planner.ratingPasses(), passes + 1);
    ASSERT_EQ(next.kind, PlannedAction::Kind::OpenSite);
    EXPECT_NE(next.site, open.site);

    // a stone lying on the next site takes it off the choices
    world->enemyList->placeObstacle(250, next.site->centreX, next.site->centreY, 800.0f);
    const PlannedAction third = planner.decide(*world);
    EXPECT_EQ(planner.ratingPasses(), passes + 2);
    EXPECT_NE(third.site, next.site);
}

// A long game of decisions on a small screen, money topped up between clicks: every click
// lies inside the screen, every tower goes on a site that was free, with the money to pay,
// of a class the mission offers; towers get upgraded once the good sites are taken.
TEST_F(Planner, EveryClickIsOnScreenAndEveryBuildIsOnAFreeAffordableSite) {
    for (int32_t mission : {0, 3, 12}) {
        SCOPED_TRACE(mission);
        SetUp();
        planner = AutoplayPlanner();
        start(mission, 0);
        showWave(3, 300.0f);  // a first wave on the road, as in a game
        world->viewWidth = 640;  // menus of sites near the edge fall outside
        world->viewHeight = 480;
        int builds = 0, upgrades = 0;
        for (int step = 0; step < 600; ++step) {
            world->money += 40;
            const PlannedAction a = planner.decide(*world);
            if (a.kind == PlannedAction::Kind::Wait) continue;
            ASSERT_TRUE(std::fabs(a.x) < 319 && std::fabs(a.y) < 239) << a.x << "," << a.y;
            std::vector<int32_t> builtBefore;
            for (const BuildSite* s : allSites()) builtBefore.push_back(s->built);
            const int32_t moneyBefore = world->money;
            const int32_t levelBefore = a.site ? a.site->builtLevel() : 0;
            press(a.x, a.y);
            if (a.kind == PlannedAction::Kind::Build) {
                ASSERT_EQ(a.site->built, 1);
                const auto sites = allSites();
                for (size_t i = 0; i < sites.size(); ++i)
                    EXPECT_TRUE(sites[i] != a.site || builtBefore[i] == 0) << "built on a site already built";
                EXPECT_EQ(world->towerAvailable[mission][a.towerClass], 1);
                EXPECT_GE(moneyBefore, static_cast<int32_t>(world->towerCost[a.towerClass][0]));
                ++builds;
            } else if (a.kind == PlannedAction::Kind::Upgrade) {
                EXPECT_EQ(a.site->builtLevel(), levelBefore + 1);
                ++upgrades;
            }
        }
        EXPECT_GT(builds, 5);
        EXPECT_GT(upgrades, 0);
        int kinds = 0;
        for (int32_t c = 0; c < 12; ++c) {
            bool any = false;
            for (const BuildSite* s : allSites()) any = any || (s->built == 1 && s->kind == c);
            kinds += any ? 1 : 0;
        }
        EXPECT_GE(kinds, 3) << "a mix of kinds";
    }
}

}  // namespace
