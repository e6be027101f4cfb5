// The build, upgrade and sell menu of the site lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TowerWorld.h"
#include "game/enemies/CCEnemy_0_List.h"

namespace {

using towerstest::TowerWorld;

class SiteMenu : public ::testing::Test {
protected:
    void SetUp() override {
        tw.world->currentMission = 0;  // offers Gun A, Slower, Fire A, Missile A
        tw.firstList->addSite(7, 0, 0, 100.0f, 50.0f, 40, 40);
        site = tw.firstList->sites().back();
    }
    void click(float dx, float dy) {
        list().clickX = site->centreX + dx;
        list().clickY = site->centreY + dy;
        list().handleClick();
    }
    // Opens the site's menu and clicks the button at `offset`.
    void clickButton(int button) {
        if (list().menuState == 0) click(0, 0);
        click(site->menuOffsets[button][0], site->menuOffsets[button][1]);
    }
    CCActiveTowerList& list() { return *tw.firstList; }

    TowerWorld tw;
    CCActiveTower* site = nullptr;
};

TEST_F(SiteMenu, ClicksOnTheRectangleEdgeMiss) {
    for (const auto& [dx, dy] : std::vector<std::pair<float, float>>{{20, 0}, {-20, 0}, {0, 20}, {0, -20}}) {
        click(dx, dy);
        EXPECT_EQ(list().menuState, 0) << dx << "," << dy;
    }
    click(19.9f, -19.9f);
    EXPECT_EQ(list().menuState, 1);
    EXPECT_EQ(list().selectedSite, site);
}

TEST_F(SiteMenu, BuildingNeedsTheMoneyAndAnOfferedClass) {
    tw.world->money = 59;  // a Gun A costs 60
    clickButton(0);
    EXPECT_EQ(list().menuState, 0);
    EXPECT_EQ(site->built, 0);
    EXPECT_EQ(tw.world->money, 59);
    EXPECT_EQ(tw.world->towerBuildSound, 0);

    tw.world->money = 1000;
    clickButton(4);  // Electric: not offered in the first mission
    EXPECT_EQ(list().menuState, 0);
    EXPECT_EQ(site->built, 0);
    EXPECT_EQ(tw.world->money, 1000);

    clickButton(3);  // Missile A
    EXPECT_EQ(site->built, 1);
    EXPECT_EQ(site->kind, 3);
    EXPECT_EQ(tw.world->money, 900);
    EXPECT_EQ(tw.world->towerBuildSound, 1);
    EXPECT_EQ(list().menuState, 0);

    click(0, 0);  // a built site opens the upgrade and sell menu
    EXPECT_EQ(list().menuState, 2);
}

TEST_F(SiteMenu, TwoUpgradeClicksRaiseTheLevelTwiceAndTheTopLevelIgnoresThem) {
    tw.world->money = 10000;
    clickButton(0);
    click(0, 0);
    ASSERT_EQ(list().menuState, 2);
    click(0, 40);
    click(0, 40);
    EXPECT_EQ(site->builtLevel(), 2);
    EXPECT_EQ(list().menuState, 2);
    EXPECT_EQ(tw.world->money, 10000 - 60 - 80 - 100);
    EXPECT_EQ(tw.world->towerUpgradeSound, 1);

    click(0, 40);
    click(0, 40);
    EXPECT_EQ(site->builtLevel(), 4);
    const int money = tw.world->money;
    click(0, 40);  // nothing left to buy: the click closes the menu
    EXPECT_EQ(site->builtLevel(), 4);
    EXPECT_EQ(tw.world->money, money);
    EXPECT_EQ(list().menuState, 0);
}

TEST_F(SiteMenu, UpgradeWithoutTheMoneyClosesTheMenu) {
    tw.world->money = 60;
    clickButton(0);
    click(0, 0);
    click(0, 40);
    EXPECT_EQ(site->builtLevel(), 0);
    EXPECT_EQ(list().menuState, 0);
}

TEST_F(SiteMenu, SellingALevelFourGunReturns590AndEmptiesTheSite) {
    tw.world->money = 690;
    clickButton(0);
    for (int i = 0; i < 4; ++i) site->towers[i]->upgrade();  // other classes raised too
    site->upgradeTower();
    site->upgradeTower();
    site->upgradeTower();
    ASSERT_EQ(site->builtLevel(), 4);
    const int before = tw.world->money;
    clickButton(BuildSite::kSellButton);
    EXPECT_EQ(tw.world->money, before + 590);
    EXPECT_EQ(site->built, 0);
    EXPECT_EQ(list().menuState, 0);
    EXPECT_EQ(tw.world->towerSellSound, 1);
    for (const CCModel2DTower* t : site->towers) EXPECT_EQ(t->level, 0);
}

// Level start: sites empty and unlocked, towers at level 0 with no bolt, beam, ring or target, and
// every stone back on its site in the enemy list.
TEST_F(SiteMenu, ResetForLevelEmptiesTheSitesAndPutsTheStonesBack) {
    placeMissionSites(*tw.world, 0);
    CCActiveTowerList& stones = *tw.world->towerListOf(0);
    int stoneCount = 0;
    for (const auto* s : stones.sites()) stoneCount += s->stoneKind != 0;
    ASSERT_GT(stoneCount, 0);
    CCActiveTower* s0 = stones.sites()[0];
    s0->built = 1;
    s0->kind = 4;
    s0->targetLocked = 1;
    s0->towers[4]->bolting = 1;
    s0->towers[5]->beaming = 1;
    s0->towers[4]->upgrade();
    towerstest::FakeEnemy ghost(tw.world.get());
    s0->towers[2]->target = &ghost.enemy;
    s0->towers[2]->ringActive = 1;
    const std::size_t enemiesBefore = tw.world->enemyList->activeCount();
    stones.resetForLevel();
    EXPECT_EQ(s0->built, 0);
    EXPECT_EQ(s0->targetLocked, 0);
    EXPECT_EQ(s0->towers[4]->bolting, 0);
    EXPECT_EQ(s0->towers[5]->beaming, 0);
    EXPECT_EQ(s0->towers[4]->level, 0);
    EXPECT_EQ(s0->towers[2]->target, nullptr);
    EXPECT_EQ(s0->towers[2]->ringActive, 0);
    EXPECT_EQ(tw.world->enemyList->activeCount(), enemiesBefore + static_cast<std::size_t>(stoneCount));
}

// A level start closes the menu left open by the last game: the new game's first press on
// where a choice was buys nothing, and no menu waits for a press to close it.
TEST_F(SiteMenu, ALevelStartClosesAnOpenMenu) {
    tw.world->money = 1000;
    for (const int32_t open : {1, 2}) {
        if (open == 2) clickButton(0);  // a Gun, whose menu is the upgrade and sell menu
        click(0, 0);
        ASSERT_EQ(list().menuState, open);
        list().resetForLevel();
        EXPECT_EQ(list().menuState, 0) << "menu " << open;
        click(site->menuOffsets[0][0], site->menuOffsets[0][1]);
        EXPECT_EQ(site->built, 0) << "menu " << open;
        EXPECT_EQ(list().menuState, 0) << "menu " << open;
    }
}

TEST_F(SiteMenu, BuiltSitesAreExportedAndRestored) {
    tw.firstList->addSite(9, 0, 0, -100.0f, 50.0f, 40, 40);
    tw.world->money = 1000;
    clickButton(2);
    site->upgradeTower();
    std::vector<std::string> out;
    list().exportBuiltSites(out);
    EXPECT_EQ(out, (std::vector<std::string>{"7", "2", "1"}));

    EXPECT_TRUE(list().restoreSite(9, 5, 3));
    const CCActiveTower* other = list().sites().back();
    EXPECT_EQ(other->built, 1);
    EXPECT_EQ(other->kind, 5);
    EXPECT_EQ(other->builtLevel(), 3);
    EXPECT_FLOAT_EQ(other->builtRange(), 110.0f);
    // Records that do not fit change nothing.
    EXPECT_FALSE(list().restoreSite(9, 6, 0));   // a second-family class
    EXPECT_FALSE(list().restoreSite(9, 0, 5));   // no level 5
    EXPECT_FALSE(list().restoreSite(99, 0, 0));  // no such site
    EXPECT_EQ(other->kind, 5);
}

TEST(SiteList, AFullListIgnoresMoreSites) {
    TowerWorld tw;
    for (int i = 0; i < 301; ++i) tw.secondList->addSite(i, 0, 0, 0.0f, 0.0f, 40, 40);
    EXPECT_EQ(tw.secondList->sites().size(), 300u);
    EXPECT_EQ(tw.secondList->pooledCount(), 0u);
}

}  // namespace
