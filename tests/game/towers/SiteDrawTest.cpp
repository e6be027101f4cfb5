// What the menus, sites and rings draw, read back from the renderer's batch. Every picture
// of the world is replaced by a frame whose texture coordinate s0 names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "TowerWorld.h"
#include "game/state/HudZones.h"
#include "game/towers/CCTowers.h"
#include "graphics/CCTexture.h"
#include "graphics/GLRenderer.h"
#include "levels/BuildSites.h"
#include "support/GLContext.h"

namespace {

using towerstest::TowerWorld;

enum : int { kBox = 1, kMoneyBar = 2, kUpgrade = 3, kUpgradeOff = 4, kSell = 5, kWhite2 = 6, kWhite3 = 7,
             kWhite4 = 8, kWhite5 = 9, kEmptySite = 10, kIcon = 20, kIconOff = 40, kTurret = 60,
             kTurretOff = 80 };

class SiteDraw : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::ensureGLContext()) GTEST_SKIP() << "no display";
        texture = std::make_unique<CCTexture>(0u, 1000.0f, 8.0f);
        texture->textureWidth = 1000.0f;
        texture->textureHeight = 8.0f;
        CCGameWorld& w = *tw.world;
        w.boxImage = frame(kBox);
        w.moneyBarImage = frame(kMoneyBar);
        w.buildMenuImages[0] = frame(kUpgrade);
        w.buildMenuImages[1] = frame(kUpgradeOff);
        w.buildMenuImages[2] = frame(kSell);
        w.flashImages[19] = frame(kWhite2);
        w.flashImages[20] = frame(kWhite3);
        w.flashImages[21] = frame(kWhite4);
        w.flashImages[22] = frame(kWhite5);
        w.towerGroupBackImages[0] = frame(kEmptySite);
        for (int c = 0; c < 12; ++c) {
            w.towerImages.icon[c] = frame(kIcon + c);
            w.towerImages.iconDisabled[c] = frame(kIconOff + c);
            w.towerImages.turret[c][0][0] = frame(kTurret + c);
            w.towerImages.disabledBase[c] = frame(kTurretOff + c);
        }
        w.currentMission = 0;  // offers classes 0..3
        tw.firstList->addSite(1, 0, 0, 100.0f, 50.0f, 40, 40);
        site = tw.firstList->sites().back();
        GLRenderer::instance()->flush();
        GLRenderer::instance()->beginFrame2D();
    }

    CCImage* frame(int id) {
        frames.push_back(std::make_unique<CCImage>(texture.get(), static_cast<float>(id), 0, 8, 8));
        return frames.back().get();
    }
    // The pictures drawn since the last flush, by id.
    static std::vector<int> drawn() {
        const GLRenderer* r = GLRenderer::instance();
        std::vector<int> ids;
        for (int v = 0; v < r->vertexCount(); v += 6)
            ids.push_back(static_cast<int>(std::lround(r->texCoords()[2 * v] * 1000.0f)));
        return ids;
    }
    void open(int state) {
        tw.firstList->menuState = state;
        tw.firstList->selectedSite = site;
    }

    std::unique_ptr<CCTexture> texture;
    std::vector<std::unique_ptr<CCImage>> frames;
    TowerWorld tw;
    CCActiveTower* site = nullptr;
};

// 60 buys a Gun A and a Slower but not the Fire and Missile towers, which show their
// disabled pictures; every offered choice shows its price bar.
TEST_F(SiteDraw, BuildMenuShowsAffordableAndDisabledChoices) {
    tw.world->money = 60;
    open(1);
    tw.firstList->draw();
    EXPECT_EQ(drawn(), (std::vector<int>{kBox, kIcon + 0, kTurret + 0, kMoneyBar, kIcon + 1, kTurret + 1, kMoneyBar,
                                         kIconOff + 2, kTurretOff + 2, kMoneyBar, kIconOff + 3, kTurretOff + 3,
                                         kMoneyBar}));
    const GLRenderer* r = GLRenderer::instance();
    // The first choice sits at (-45, 30) from the centre, its base at half size.
    EXPECT_FLOAT_EQ(r->positions()[6 * 2 + 0], 100.0f - 45.0f);
    EXPECT_FLOAT_EQ(r->positions()[6 * 2 + 1], 50.0f + 30.0f);
    EXPECT_FLOAT_EQ(r->positions()[6 * 2 + 2], 100.0f - 45.0f + 4.0f);
}

// A level-4 tower has no upgrade button; the range circle has 36 wedges out to the range.
TEST_F(SiteDraw, UpgradeMenuOfATopLevelTowerShowsOnlySelling) {
    tw.world->money = 10000;
    site->built = 1;
    site->kind = 3;
    for (int i = 0; i < 4; ++i) site->upgradeTower();
    open(2);
    tw.firstList->draw();
    EXPECT_EQ(GLRenderer::instance()->counters().quads, 36 + 3);
    EXPECT_EQ(drawn(), (std::vector<int>{kSell, kMoneyBar, kMoneyBar}));
    const TowerQuad& q = tw.firstList->rangeQuads[9];  // 90 to 100 degrees
    EXPECT_FLOAT_EQ(q.px[0], 100.0f);
    EXPECT_FLOAT_EQ(q.py[1], 50.0f);
    EXPECT_NEAR(q.px[2], 100.0f, 1e-3);
    EXPECT_NEAR(q.py[2], 50.0f + 200.0f, 1e-3);

    site->towers[3]->level = 0;
    site->towers[3]->applyLevel();
    GLRenderer::instance()->flush();
    tw.firstList->draw();
    EXPECT_EQ(drawn(), (std::vector<int>{kUpgrade, kMoneyBar, kSell, kMoneyBar, kMoneyBar}));
}

TEST_F(SiteDraw, SitesDrawTheirEmptyPictureOrTheBuiltTowerBase) {
    tw.firstList->addSite(2, 0, 0, -100.0f, 50.0f, 40, 40);
    site->built = 1;
    site->kind = 1;
    tw.firstList->drawSites();
    tw.firstList->drawLevelBadges();
    // The turret frames of the fixture world are empty, so only the base shows.
    EXPECT_EQ(drawn(), (std::vector<int>{kIcon + 1, kEmptySite}));
}

// Fire A: 36 wedges from the centre growing 3 px a drawn frame up to the range; none while
// the holding phase lasts. Fire B: 72 band quads from 20 px out to the range, turning.
TEST_F(SiteDraw, FireRingsGrowAndTurnAsTheyAreDrawn) {
    auto* a = static_cast<CCFireTower*>(tw.placeTower(2, 0.0f, 0.0f));
    a->ringActive = 1;
    a->ringPhase = 0;
    a->ringDirection = 1;
    a->ringRadius = 0.0f;
    a->drawRing();
    EXPECT_EQ(GLRenderer::instance()->counters().quads, 36);
    EXPECT_EQ(a->ringRadius, 3.0f);
    EXPECT_NEAR(static_cast<CCTower_2*>(a)->ringQuads[0].px[2], 20.0f, 1e-4);
    a->ringRadius = 97.0f;  // 100 is the range at level 0: no further growth
    a->drawRing();
    EXPECT_EQ(a->ringRadius, 97.0f);
    a->ringPhase = 1;
    a->ringRadius = 50.0f;
    a->drawRing();
    EXPECT_EQ(a->ringRadius, 50.0f);
    a->ringPhase = 2;
    a->ringDirection = -1;
    a->drawRing();
    EXPECT_EQ(a->ringRadius, 47.0f);
    a->ringActive = 0;
    const int quads = GLRenderer::instance()->counters().quads;
    a->drawRing();
    EXPECT_EQ(GLRenderer::instance()->counters().quads, quads);

    auto* b = static_cast<CCTower_8*>(tw.placeTower(8, 10.0f, 0.0f));
    b->upgrade();
    b->ringActive = 1;
    b->ringAngle = 359.75f;
    b->ringAlpha = 0.3f;
    b->drawRing();
    EXPECT_EQ(GLRenderer::instance()->counters().quads, quads + 72);
    EXPECT_FLOAT_EQ(b->ringAngle, 0.25f);
    EXPECT_NEAR(b->ringQuads[0].px[0], 10.0f + 105.0f, 1e-2);  // the level-1 range
    EXPECT_NEAR(b->ringQuads[0].px[2], 10.0f + 20.0f, 1e-3);
    const CCImage* white4 = tw.world->flashImages[21];
    EXPECT_FLOAT_EQ(white4->g, 0.9f);
    EXPECT_FLOAT_EQ(white4->a, 0.3f);
}

// A menu opened by an edge of the screen moves onto it whole, prices included, and stays
// below the top bar; its buttons are clicked where they are drawn.
TEST_F(SiteDraw, AMenuByAnEdgeStaysOnTheScreenAndIsClickedWhereItIsDrawn) {
    const struct {
        float x, y;
    } places[] = {{100.0f, -362.0f}, {498.0f, -362.0f}, {-498.0f, 300.0f}, {0.0f, 0.0f}};
    GLRenderer* r = GLRenderer::instance();
    tw.world->money = 10000;
    for (const auto& p : places) {
        SCOPED_TRACE(testing::Message() << "site at " << p.x << ", " << p.y);
        tw.firstList->addSite(100, 0, 0, p.x, p.y, 40, 40);
        site = tw.firstList->sites().back();
        for (int state : {1, 2}) {
            site->built = state == 2 ? 1 : 0;
            site->kind = 0;
            open(state);
            r->flush();
            tw.firstList->draw();
            const std::vector<int> ids = drawn();
            const int first = state == 2 ? 36 : 0;  // after the range circle
            for (int v = 6 * first; v < r->vertexCount(); ++v) {
                EXPECT_GE(r->positions()[2 * v], -512.0f);
                EXPECT_LE(r->positions()[2 * v], 512.0f);
                EXPECT_GE(r->positions()[2 * v + 1], -384.0f) << "menu " << state;
                EXPECT_LE(r->positions()[2 * v + 1], 326.0f) << "menu " << state;
            }
            // The sell button (or the first choice) drawn centred on its 8 x 8 frame.
            const int wanted = state == 2 ? kSell : kIcon + 0;
            const auto at = std::find(ids.begin(), ids.end(), wanted);
            ASSERT_NE(at, ids.end());
            const int v = 6 * static_cast<int>(at - ids.begin());
            float minX = 1e9f, maxY = -1e9f;
            for (int k = v; k < v + 6; ++k) {
                minX = std::min(minX, r->positions()[2 * k]);
                maxY = std::max(maxY, r->positions()[2 * k + 1]);
            }
            const float scale = state == 2 ? 1.0f : 0.5f;
            tw.firstList->clickX = minX + 4.0f * scale;
            tw.firstList->clickY = maxY - 4.0f * scale;
            const int32_t money = tw.world->money;
            tw.firstList->handleClick();
            if (state == 2)
                EXPECT_GT(tw.world->money, money) << "sold";
            else
                EXPECT_LT(tw.world->money, money) << "built";
        }
        site->built = 0;
    }
}

}  // namespace

// The frontier's top row of sites (missions 10..19) lies under the wave strip: their menus,
// prices included, move down clear of it as every menu stays below the top bar, and are
// still clicked where they are drawn.
TEST_F(SiteDraw, MenusOfTheTopRowOfSitesKeepClearOfTheWaveStrip) {
    GLRenderer* r = GLRenderer::instance();
    tw.world->money = 10000;
    int underStrip = 0;
    for (int m = 10; m <= 19; ++m) {
        for (const levels::GridSite& g : levels::missionSites(m)) {
            if (g.y + 120.0f < hudzones::kStripBottom) continue;  // menus far below the strip
            SCOPED_TRACE(testing::Message() << "mission " << m << ", site at " << g.x << ", " << g.y);
            tw.firstList->addSite(100, 0, 0, g.x, g.y, 40, 40);
            site = tw.firstList->sites().back();
            underStrip += g.x + 78.0f > hudzones::kStripLeft ? 1 : 0;
            for (int state : {1, 2}) {
                site->built = state == 2 ? 1 : 0;
                site->kind = 0;
                open(state);
                r->flush();
                tw.firstList->draw();
                const int first = state == 2 ? 36 : 0;  // after the range circle
                for (int v = 6 * first; v < r->vertexCount(); v += 6) {
                    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
                    for (int k = v; k < v + 6; ++k) {
                        left = std::min(left, r->positions()[2 * k]);
                        right = std::max(right, r->positions()[2 * k]);
                        bottom = std::min(bottom, r->positions()[2 * k + 1]);
                        top = std::max(top, r->positions()[2 * k + 1]);
                    }
                    const bool overlaps = right > hudzones::kStripLeft && left < hudzones::kStripRight &&
                                          top > hudzones::kStripBottom && bottom < hudzones::kStripTop;
                    EXPECT_FALSE(overlaps) << "menu " << state << " picture " << v / 6;
                }
                // a click on the sell button (or the first choice) where it is drawn takes it
                float x = 0.0f, y = 0.0f;
                site->menuPoint(state == 2 ? BuildSite::kSellButton : 0, x, y);
                tw.firstList->clickX = x;
                tw.firstList->clickY = y;
                const int32_t money = tw.world->money;
                tw.firstList->handleClick();
                if (state == 2)
                    EXPECT_GT(tw.world->money, money) << "sold";
                else
                    EXPECT_LT(tw.world->money, money) << "built";
            }
            site->built = 0;
        }
    }
    EXPECT_GT(underStrip, 0) << "no site of the top row reaches under the strip";
}
