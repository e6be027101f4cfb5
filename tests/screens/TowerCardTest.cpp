#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "app/FrameSteps.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/projectiles/ProjectileWorld.h"
#include "game/towers/TowerWorld.h"
#include "graphics/CCFont.h"
#include "screens/PlayCalls.h"
#include "screens/TowerCard.h"

namespace {

using towercard::Mode;

// A row as a player reads it: "Range 100", or "Range 100 -> 120" on an upgrade that changes it.
std::string rowText(const towercard::Row& r) {
    return std::string(r.label) + " " + r.value + (r.next[0] ? std::string(" -> ") + r.next : "");
}

std::string cardText(const CCGameWorld& w, int cls, int level, Mode mode) {
    towercard::Card c;
    towercard::describe(w, cls, level, mode, c);
    std::string all = std::string(c.title) + "\n" + c.level + "\n" + c.role + "\n";
    for (int i = 0; i < c.rowCount; ++i) all += rowText(c.rows[i]) + "\n";
    return all + rowText(c.price) + "\n";
}

// Every class at every level: the card's numbers are the tower tables', and the card says them.
TEST(TowerCard, NumbersAreTheTablesForEveryClassAndLevel) {
    towerstest::TowerWorld fx;
    const CCGameWorld& w = *fx.world;
    for (int c = 0; c < 12; ++c) {
        for (int L = 0; L < 5; ++L) {
            SCOPED_TRACE("class " + std::to_string(c) + " level " + std::to_string(L));
            const towercard::Numbers n = towercard::numbersOf(w, c, L, Mode::Upgrade);
            EXPECT_EQ(n.range, w.towerStats.range[c][L]);
            // a shot waits for the first frame past its interval: up to a frame longer
            const float period = 1.0f / n.shotsPerSecond;
            EXPECT_GE(period, w.towerStats.interval[c][L] - 1e-4f);
            EXPECT_LE(period, w.towerStats.interval[c][L] + 1.01f / 60.0f);
            EXPECT_EQ(n.price, w.towerCost[c][L]);
            EXPECT_EQ(towercard::numbersOf(w, c, L, Mode::Sell).price, w.towerStats.sell[c][L]);
            EXPECT_EQ(towercard::numbersOf(w, c, L, Mode::Build).price, w.towerCost[c][0]);
            const std::string build = cardText(w, c, L, Mode::Build);
            EXPECT_NE(build.find("Range " + std::to_string(static_cast<int>(w.towerStats.range[c][L])) + "\n"),
                      std::string::npos) << build;
            EXPECT_NE(build.find("Price $" + std::to_string(static_cast<int>(w.towerCost[c][0]))), std::string::npos);
            EXPECT_NE(cardText(w, c, L, Mode::Sell).find("Sells for $" +
                                                          std::to_string(static_cast<int>(w.towerStats.sell[c][L]))),
                      std::string::npos);
            if (L < 4) {  // the upgrade card names this level's range, the next one's where it grows, and the next price
                const std::string up = cardText(w, c, L, Mode::Upgrade);
                const int now = static_cast<int>(w.towerStats.range[c][L]), next = static_cast<int>(w.towerStats.range[c][L + 1]);
                const std::string range =
                    "Range " + std::to_string(now) + (next != now ? " -> " + std::to_string(next) : "") + "\n";
                EXPECT_NE(up.find(range), std::string::npos) << up;
                EXPECT_NE(up.find("Upgrade $" + std::to_string(static_cast<int>(w.towerCost[c][L + 1]))),
                          std::string::npos) << up;
            }
        }
    }
}

// What each kind of tower does, worked out by hand from the tables and the frames the
// towers take (60 a second, a timer passing its time on the frame after it reaches it):
// damage a second of the shooting towers (four missiles a volley on the quad launcher),
// the slow and the freeze, and what one ring, bolt or beam burns and its steady rate.
TEST(TowerCard, SpecialNumbersOfEachKind) {
    towerstest::TowerWorld fx;
    const CCGameWorld& w = *fx.world;
    struct Row {
        int cls, level;
        float damage, burst, perSecond, active, slow, stun;
    };
    const Row rows[] = {
        {0, 0, 6, 6, 6 * 60 / 31.0f, 0, 0, 0},           // a 0.5 s gun fires every 31 frames
        {6, 4, 14, 14, 14 * 60 / 19.0f, 0, 0, 0},        // 0.3 s: 19 frames
        {3, 3, 80, 80, 80 * 60 / 169.0f, 0, 0, 0},       // 2.8 s: 169 frames
        {9, 1, 20, 80, 80 * 60 / 199.0f, 0, 0, 0},       // four missiles every 199 frames
        {1, 3, 0, 0, 0, 0, 0.5f, 0},                     // slowed to half speed for 6 s
        {7, 2, 0, 0, 0, 0, 0, 3},                        // frozen 3 s
        // a ring burns 151 to 152 frames (60 or 61, 31 and 60 or 61 frames of its phases,
        // less the frame it lights), one every 480 frames
        {2, 0, 0.05f, 0.05f * 151.33f, 0.05f * 151.33f * 60 / 480, 2.5f, 0, 0},
        {8, 4, 0.24f, 0.24f * 182, 0.24f * 182 * 60 / 480, 3, 0, 0},  // 31 + 121 + 31 - 1 frames
        {4, 0, 3, 72, 72 * 60 / 241.0f, 0.8f, 0, 0},     // a tick every second frame of 49: 24 ticks
        {11, 2, 1.5f, 72, 72 * 60 / 253.0f, 0.8f, 0, 0}, // 48 frames of a 49-frame beam
        {5, 0, 0.5f, 12, 12 * 60 / 271.0f, 0.4f, 0, 0},  // 24 frames every 271
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("class " + std::to_string(r.cls));
        const towercard::Numbers n = towercard::numbersOf(w, r.cls, r.level, Mode::Build);
        EXPECT_FLOAT_EQ(n.damage, r.damage);
        EXPECT_NEAR(n.burst, r.burst, 1e-2);
        EXPECT_NEAR(n.damagePerSecond, r.perSecond, 1e-3);
        EXPECT_FLOAT_EQ(n.activeSeconds, r.active);
        EXPECT_FLOAT_EQ(n.slowFactor, r.slow);
        EXPECT_FLOAT_EQ(n.stunSeconds, r.stun);
    }
    // fast mode halves the rings' phases; the card still tells the normal pace
    fx.world->doubleSpeed = 1;
    for (float& p : fx.world->towerStats.ringPhaseA) p *= 0.5f;
    EXPECT_FLOAT_EQ(towercard::numbersOf(w, 2, 0, Mode::Build).activeSeconds, 2.5f);
}

// Every damaging class at every level: the card's "Per second" is what a 5 000-hp stone in
// range really loses once the player has clicked it (so the towers hold it as they hold a
// walker), measured over a minute of game frames stepped as the game's clock steps them,
// from the start of one burst to the start of another.
TEST(TowerCard, PerSecondIsWhatAStoneInRangeReallyLoses) {
    constexpr int kQuiet = 10;         // frames without a loss before a burst starts
    constexpr int kMinute = 60 * 60;
    for (int c : {0, 2, 3, 4, 5, 6, 8, 9, 10, 11}) {
        for (int L = 0; L < 5; ++L) {
            SCOPED_TRACE("class " + std::to_string(c) + " level " + std::to_string(L));
            projectiletest::ProjectileWorld game;
            CCGameWorld& w = *game.w;
            game.build(c, 0.0f, 0.0f, L);
            CCEnemy_0* rock = game.stone(255, 50.0f, 0.0f);
            const float full = rock->hp;
            playcalls::setClickPoint(w, rock->x, rock->y);
            playcalls::routePress(w, 0.0f);
            ASSERT_EQ(game.siteOf(c, 0)->targetLocked, 1) << "the click on the stone binds the tower";
            FixedStepFrameClock clock;
            int frame = 0, quiet = kQuiet, start = -1, end = -1;
            double lost = 0.0, seconds = 0.0;
            while (end < 0 && frame < 3 * kMinute) {
                const uint32_t before = clock.now();
                clock.sleep(0);
                const float dt = frameSeconds(clock.now() - before);
                playcalls::updateCombat(w, dt);
                playcalls::updateSites(w, dt);
                w.enemyList->update(dt);
                playcalls::updateEffects(w, dt);
                const float loss = full - rock->hp;
                rock->hp = full;
                const bool burstStarts = loss > 0.0f && quiet >= kQuiet;
                quiet = loss > 0.0f ? 0 : quiet + 1;
                if (burstStarts && start < 0) start = frame;
                if (burstStarts && start >= 0 && frame >= start + kMinute) end = frame;
                if (start >= 0 && end < 0) {
                    lost += loss;
                    seconds += dt;
                }
                ++frame;
            }
            ASSERT_GE(end, 0) << "no steady bursts";
            const float card = towercard::numbersOf(w, c, L, Mode::Build).damagePerSecond;
            const double measured = lost / seconds;
            EXPECT_NEAR(card, measured, 0.015 * measured) << "measured " << measured;
        }
    }
}

TEST(TowerCard, TwelveDistinctNamesThatTheFontCanDraw) {
    towerstest::TowerWorld fx;
    for (int a = 0; a < 12; ++a) {
        for (int b = a + 1; b < 12; ++b) EXPECT_STRNE(towercard::nameOf(a), towercard::nameOf(b));
        for (Mode m : {Mode::Build, Mode::Upgrade, Mode::Sell})
            for (char ch : cardText(*fx.world, a, 2, m)) {
                if (ch == '\n' || ch == '>') continue;  // the arrow between two values is drawn, not written
                EXPECT_TRUE(CCFont::supported(static_cast<unsigned char>(ch))) << "'" << ch << "'";
            }
    }
}

// The card's rows for a table of classes, levels and choices: which rows show (none for a
// quantity the tower does not have), their values in a player's words, and on an upgrade the
// next value only where it changes. A 0.5 s gun fires every 31 frames (6 a shot), a ring
// every 480 frames, the quad launcher's four 20-damage missiles every 199 frames.
TEST(TowerCard, RowsTellWhatChangesInAPlayersWords) {
    towerstest::TowerWorld fx;
    struct Case {
        int cls, level;
        Mode mode;
        std::vector<std::string> rows;  // the rows, then the price
    };
    const Case cases[] = {
        {0, 0, Mode::Build, {"Damage a shot 6", "Damage a second 11.6", "Range 100", "Shots a second 1.9", "Price $60"}},
        {0, 0, Mode::Upgrade,
         {"Damage a shot 6 -> 7", "Damage a second 11.6 -> 13.5", "Range 100", "Shots a second 1.9", "Upgrade $80"}},
        {0, 1, Mode::Upgrade,
         {"Damage a shot 7 -> 9", "Damage a second 13.5 -> 19.3", "Range 100 -> 105", "Shots a second 1.9 -> 2.1",
          "Upgrade $100"}},
        {1, 1, Mode::Upgrade,
         {"Slows walkers to 65% -> 60%", "Slow lasts 6 s", "Range 110 -> 120", "A shot every 2.0 s", "Upgrade $200"}},
        {7, 1, Mode::Upgrade, {"Freezes for 2 s -> 3 s", "Range 110 -> 125", "A shot every 3.8 s -> 3.6 s", "Upgrade $250"}},
        {2, 0, Mode::Build, {"Burns a ring 7.6", "Damage a second 0.95", "Range 100", "A ring every 8 s", "Price $100"}},
        {9, 1, Mode::Build,
         {"Damage a missile 20", "Missiles a volley 4", "Damage a second 24.1", "Range 160", "A volley every 3.3 s",
          "Price $" + std::to_string(static_cast<int>(fx.world->towerCost[9][0]))}},
        {4, 2, Mode::Sell, {"Sells for $" + std::to_string(static_cast<int>(fx.world->towerStats.sell[4][2]))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.cls) + " level " + std::to_string(c.level));
        towercard::Card card;
        towercard::describe(*fx.world, c.cls, c.level, c.mode, card);
        std::vector<std::string> rows;
        for (int i = 0; i < card.rowCount; ++i) rows.push_back(rowText(card.rows[i]));
        rows.push_back(rowText(card.price));
        EXPECT_EQ(rows, c.rows);
        EXPECT_STREQ(card.title, towercard::nameOf(c.cls));
    }
}

// A card goes beside the menu, never over its choices, and stays wholly on the screen and
// below the top bar, for menus at every edge and corner.
TEST(TowerCard, CardStaysOnScreenBesideTheMenu) {
    towerstest::TowerWorld fx;
    towercard::Card card;
    towercard::describe(*fx.world, 9, 1, Mode::Upgrade, card);  // a wide card
    const float width = towercard::cardWidth(*fx.world, card), height = towercard::cardHeight(card);
    const float xs[] = {-490, -300, 0, 300, 490};
    const float ys[] = {-365, -200, 0, 200, 310};
    for (float x : xs) {
        for (float y : ys) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            const towercard::Rect r = towercard::placeCard(x, y, width, height);
            EXPECT_FLOAT_EQ(r.right - r.left, width);
            EXPECT_FLOAT_EQ(r.top - r.bottom, height);
            EXPECT_GE(r.left, -512.0f);
            EXPECT_LE(r.right, 512.0f);
            EXPECT_GE(r.bottom, -384.0f);
            EXPECT_LE(r.top, 326.0f);
            // the choices reach 65 px to each side of the site
            EXPECT_TRUE(r.right <= x - 65.0f || r.left >= x + 65.0f);
        }
    }
}

// The card and range follow the choice under the pointer of the open menu, and only then.
TEST(TowerCard, HoverFindsTheChoiceUnderThePointer) {
    towerstest::TowerWorld fx;
    CCGameWorld& w = *fx.world;
    w.currentMission = 0;
    placeMissionSites(w, 0);
    CCActiveTowerList* list = w.towerListOf(0);
    ASSERT_TRUE(list && !list->sites().empty());
    CCActiveTower* site = list->sites().front();
    for (int c = 0; c < 12; ++c) w.towerAvailable[0][c] = 1;
    towercard::Hover h;
    EXPECT_FALSE(towercard::hoveredChoice(w, site->centreX - 45, site->centreY + 30, h));  // no menu open
    site->built = 0;
    list->selectedSite = site;
    list->menuState = 1;
    ASSERT_TRUE(towercard::hoveredChoice(w, site->centreX + 45, site->centreY - 30, h));
    EXPECT_EQ(h.cls, 5);
    EXPECT_EQ(h.mode, Mode::Build);
    w.towerAvailable[0][5] = 0;  // a choice not offered shows nothing
    EXPECT_FALSE(towercard::hoveredChoice(w, site->centreX + 45, site->centreY - 30, h));
    EXPECT_FALSE(towercard::hoveredChoice(w, site->centreX, site->centreY, h));

    site->built = 1;
    site->kind = 3;
    site->towerOfClass(3)->level = 2;
    list->menuState = 2;
    ASSERT_TRUE(towercard::hoveredChoice(w, site->centreX, site->centreY + 40, h));
    EXPECT_EQ(h.mode, Mode::Upgrade);
    EXPECT_EQ(h.level, 2);
    ASSERT_TRUE(towercard::hoveredChoice(w, site->centreX, site->centreY - 40, h));
    EXPECT_EQ(h.mode, Mode::Sell);
    site->towerOfClass(3)->level = 4;  // nothing above the top level
    EXPECT_FALSE(towercard::hoveredChoice(w, site->centreX, site->centreY + 40, h));
    list->menuState = 0;
    list->selectedSite = nullptr;
}

}  // namespace
