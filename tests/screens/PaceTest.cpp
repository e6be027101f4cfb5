// The pace controls on the play screen: calling the next wave, the fast speeds, the target
// priority plate, and the towers' own rule left as it always aimed.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/CCModel2DTower.h"
#include "game/towers/TargetPriority.h"
#include "game/waves/WaveDirector.h"
#include "save/PriorityFile.h"
#include "save/SaveFiles.h"
#include "screens/PlayHud.h"
#include "screens/PriorityControl.h"
#include "screens/Shortcuts.h"

namespace {

// Board coordinates handed to click(): the top bar's height and the speed button's x on it, used
// by the fast-speed test.
constexpr float kBarY = 349.0f, kSpeedX = -252.0f;

// Collects every line without its newline; a file that cannot be opened fails the first getline
// and gives an empty vector, which the size checks in the tests then catch.
std::vector<std::string> fileLines(const char* name) {
    std::ifstream in(name);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

class Pace : public screentest::ScreenTest {
protected:
    // Mission 0 in play until wave 1 has released its last group (its walkers on the road).
    void releaseFirstWave() {
        startPlaying(0);
        // The cap of 60 * 40 = 2400 frames keeps a wave that never reaches kWaitingForClearField
        // from looping forever; the ASSERT after it then reports the failure.
        for (int f = 0; f < 60 * 40 && w().waveDirector->state != WaveDirector::kWaitingForClearField; ++f) frame();
        ASSERT_EQ(w().waveDirector->state, WaveDirector::kWaitingForClearField);
        ASSERT_GT(walkers(), 0);
    }
    int walkers() const {
        int n = 0;
        // Only enemies whose kind is below 200 are counted, each adding the comparison's 0 or 1 to
        // n.
        for (const CCEnemy_0* e : app->world->enemyList->activeEnemies) n += e->kind < 200;
        return n;
    }
    // The world made anew, as a new program run would make it.
    void freshWorld() {
        // The old world is deleted before its replacement is built, and rng::reset restarts the
        // random sequence, so two runs built this way begin from the same state.
        delete app->world;
        rng::reset();
        app->world = new CCGameWorld();
        app->world->loadAll();
        app->world->gameMode = 1;
        // The new world takes the app's current fast-speed setting, which the speed test changes
        // just before calling this.
        app->world->fastSpeed = app->fastSpeed();
    }
};

// Each row names a world flag through a pointer to member, so one loop sets, checks and clears
// each blocking state in turn.
TEST_F(Pace, NCallsTheNextWaveOnlyInPlayAfterTheLastGroup) {
    struct Row {
        const char* when;
        int32_t CCGameWorld::*flag;
    } blocked[] = {{"paused", &CCGameWorld::paused},
                   {"behind the pause menu", &CCGameWorld::pauseMenuOpen},
                   {"behind the Game Over box", &CCGameWorld::gameOver},
                   {"behind the win box", &CCGameWorld::levelWon}};
    for (const Row& r : blocked) {
        releaseFirstWave();
        w().*r.flag = 1;
        // While blocked, the call-wave button shows the second of its images, and the key leaves
        // the wave at 1.
        EXPECT_EQ(screens::callWaveButton(w()), w().callWaveImages[1]) << r.when;
        key(shortcuts::kNextWave);
        EXPECT_EQ(w().currentWave, 1) << r.when;
        // The flag is cleared so it does not carry into the next row's releaseFirstWave.
        w().*r.flag = 0;
    }
    // before the wave's last group, and during the last wave
    startPlaying(0);
    // Ten frames is too early for the first wave's last group, so N must still be refused.
    for (int f = 0; f < 10; ++f) frame();
    key(shortcuts::kNextWave);
    EXPECT_EQ(w().currentWave, 1) << "groups still to come";
    releaseFirstWave();
    // With currentWave equal to waveCount there is no next wave to call.
    w().currentWave = w().waveCount;
    key(shortcuts::kNextWave);
    EXPECT_EQ(w().currentWave, w().waveCount) << "the last wave";

    releaseFirstWave();
    EXPECT_EQ(screens::callWaveButton(w()), w().callWaveImages[0]);
    const int32_t money = w().money;
    const int onRoad = walkers();
    const int clicks = uiClicks;
    key(shortcuts::kNextWave);
    EXPECT_EQ(w().currentWave, 2);
    EXPECT_GT(w().money, money) << "the bonus is paid";
    EXPECT_EQ(uiClicks, clicks + 1);
    // One walker fewer is tolerated across the key's frame; more would mean the call cleared the
    // road.
    EXPECT_GE(walkers(), onRoad - 1) << "the walkers on the road stay";
    EXPECT_EQ(w().waveDirector->state, 2) << "the opening pause is skipped";
    EXPECT_EQ(screens::callWaveButton(w()), w().callWaveImages[1]);
}

TEST_F(Pace, TheButtonCallsTheWaveAndTheGameIsSavedAtTheCalledWave) {
    releaseFirstWave();
    CCActiveTowerList& sites = *w().towerListOf(0);
    CCActiveTower* site = sites.sites().front();
    // Building a tower on the first site and giving it kStrongest means the priority file has an
    // entry to write when the game is saved.
    ASSERT_TRUE(sites.restoreSite(site->siteId, 3, 1));
    site->targetPriority = priority::kStrongest;
    const int32_t before = w().money;
    click(screens::kCallWaveX, screens::kCallWaveY);
    ASSERT_EQ(w().currentWave, 2);
    ASSERT_GT(w().money, before) << "the bonus is paid in play";
    const std::vector<std::string> save = fileLines(savefiles::kGameFile);
    ASSERT_GE(save.size(), 7u);
    EXPECT_EQ(save[1], "2") << "saved as the called wave begins";
    // Continue is never better than playing on: the save holds the money without the bonus
    EXPECT_EQ(save[3], std::to_string(before)) << "saved without the bonus";
    EXPECT_EQ(fileLines(savefiles::kPriorityFile),
              (std::vector<std::string>{"mission 0", std::to_string(site->siteId) + " strongest"}));
}

// 2 × 1200 and 4 × 600 both come to 2400 game steps, so the two runs must end in the same state if
// speed only changes how many steps run per frame.
TEST_F(Pace, FourTimesForSixHundredFramesIsTwiceForTwelveHundred) {
    struct Trace {
        std::vector<float> enemies;  // kind, x, y, hp of every enemy in list order
        std::vector<float> director;
        std::vector<int32_t> state;
        // The defaulted == compares every field; the per-field checks at the end repeat it so a
        // failure shows which part differs.
        bool operator==(const Trace&) const = default;
    };
    auto play = [this](int32_t speed, int frames) {
        EXPECT_TRUE(app->setFastSpeed(speed));
        // setFastSpeed comes first so freshWorld copies the new speed into the world it builds.
        freshWorld();
        startPlaying(0);
        key(shortcuts::kSpeed);
        for (int f = 1; f < frames; ++f) frame();
        Trace t;
        for (const CCEnemy_0* e : w().enemyList->activeEnemies) t.enemies.insert(t.enemies.end(), {float(e->kind), e->x, e->y, e->hp});
        const WaveDirector& d = *w().waveDirector;
        for (int i = 0; i < WaveDirector::kSlots; ++i)
            t.director.insert(t.director.end(), {d.pauseTimer[i], d.spawnTimer[i], float(d.groupCount[i])});
        // The random generator's state is included so that a run drawing one extra number still
        // shows as different.
        t.state = {d.state, w().currentWave, w().lives, w().money, static_cast<int32_t>(rng::state())};
        key(shortcuts::kSpeed);  // back to normal speed before the next world
        return t;
    };
    const Trace twice = play(2, 1200);
    const Trace four = play(4, 600);
    // 4u * 4u asks for at least 16 enemies on the road after the twice-speed run.
    EXPECT_GE(twice.enemies.size(), 4u * 4u) << "walkers on the road";
    EXPECT_EQ(twice.state[0], WaveDirector::kWaitingForClearField) << "the whole first wave released";
    EXPECT_TRUE(four == twice);
    EXPECT_EQ(four.enemies, twice.enemies);
    EXPECT_EQ(four.director, twice.director);
    EXPECT_EQ(four.state, twice.state);
}

TEST_F(Pace, TheFastSpeedIsASettingAndTheSpeedButtonShowsIt) {
    // Each of these values is refused, and the setting stays at its default of 2.
    for (int32_t bad : {0, 1, 3, 16, -2}) EXPECT_FALSE(app->setFastSpeed(bad)) << bad;
    EXPECT_EQ(app->fastSpeed(), 2);
    startPlaying(0);
    const struct {
        int32_t speed, steps;
        CCImage* lit;
    } rows[] = {{2, 1, w().hudButtonImages[2]}, {4, 2, w().fastSpeedImages[0]}, {8, 4, w().fastSpeedImages[1]}};
    for (const auto& r : rows) {
        ASSERT_TRUE(app->setFastSpeed(r.speed));
        EXPECT_EQ(w().fastSpeed, r.speed);
        click(kSpeedX, kBarY);
        EXPECT_EQ(w().doubleSpeed, 1);
        EXPECT_EQ(screens::hudButtons(w()).speed, r.lit) << r.speed;
        EXPECT_EQ(app->stepsPerFrame(), r.steps);
        key(shortcuts::kSpeed);
        // Toggling back shows the second HUD image and runs one step per frame.
        EXPECT_EQ(screens::hudButtons(w()).speed, w().hudButtonImages[1]);
        EXPECT_EQ(app->stepsPerFrame(), 1);
    }
}

TEST_F(Pace, ThePlateInTheUpgradeMenuCyclesThePriorityAndKeepsTheMenuOpen) {
    startPlaying(0);
    CCActiveTowerList& sites = *w().towerListOf(0);
    CCActiveTower* site = nullptr;
    for (CCActiveTower* s : sites.sites())
        if (!site && s->stoneKind == 0) site = s;  // a site without a stone over it
    ASSERT_NE(site, nullptr);
    ASSERT_TRUE(sites.restoreSite(site->siteId, 0, 0));
    click(site->centreX, site->centreY);
    ASSERT_EQ(sites.menuState, 2);
    float x = 0.0f, y = 0.0f;
    prioritycontrol::centre(w(), *site, x, y);
    // Starting from 0, five clicks run through 1, 2, 3, 4 and wrap back to 0.
    for (int32_t expected : {1, 2, 3, 4, 0}) {
        click(x, y);
        EXPECT_EQ(site->targetPriority, expected);
        EXPECT_EQ(sites.menuState, 2) << "the menu stays open";
    }
    // One more click sets 1; the click 200 units to the right of the site closes the menu.
    click(x, y);
    click(site->centreX + 200.0f, site->centreY);
    EXPECT_EQ(sites.menuState, 0);
    EXPECT_EQ(site->targetPriority, 1) << "closing the menu keeps the priority";
    // selling the tower puts the site back on its class's rule
    click(site->centreX, site->centreY);
    click(site->centreX + site->menuOffsets[BuildSite::kSellButton][0],
          site->centreY + site->menuOffsets[BuildSite::kSellButton][1]);
    EXPECT_EQ(site->built, 0);
    EXPECT_EQ(site->targetPriority, priority::kClassRule);
}

// A mission played with towers of every class on their class's rule: the targets chosen, the
// walkers' paths and hit points and the money, frame after frame, fold into one number that
// was taken from the game before priorities existed.
TEST_F(Pace, TheClassRuleAimsByteForByteAsTowersAlwaysHave) {
    w().difficulty = 1;
    startPlaying(0);
    int n = 0;
    for (CCActiveTower* s : w().towerListOf(0)->sites())
        if (n < 6) w().towerListOf(0)->restoreSite(s->siteId, n++, 2);
    for (CCActiveTower_2* s : w().tower2ListOf(0)->sites())
        if (n < 12) w().tower2ListOf(0)->restoreSite(s->siteId, n++, 2);
    // These are the 64-bit FNV-1a offset basis and prime; fold XORs each byte into the hash and
    // then multiplies, so the order of folding matters.
    uint64_t hash = 1469598103934665603ull;
    auto fold = [&hash](const void* p, std::size_t size) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ b[i]) * 1099511628211ull;
    };
    auto targetIndex = [this](const CCModel2DTower* t) {
        const std::vector<CCEnemy_0*>& all = w().enemyList->activeEnemies;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (t && t->target == all[i]) return static_cast<int32_t>(i);
        // -1 stands for a site with no tower or a tower whose target is not in the active list.
        return int32_t{-1};
    };
    // 60 * 90 = 5400 frames; the enemies' floats are folded by their bytes, so any change in their
    // exact values changes the hash.
    for (int f = 0; f < 60 * 90; ++f) {
        frame();
        for (const CCActiveTower* s : w().towerListOf(0)->sites()) {
            const int32_t i = targetIndex(s->builtTower());
            fold(&i, sizeof i);
        }
        for (const CCActiveTower_2* s : w().tower2ListOf(0)->sites()) {
            const int32_t i = targetIndex(s->builtTower());
            fold(&i, sizeof i);
        }
        for (const CCEnemy_0* e : w().enemyList->activeEnemies)
            for (float v : {e->x, e->y, e->hp}) fold(&v, sizeof v);
        fold(&w().money, sizeof w().money);
    }
    // The second list's loop only runs while n < 12, so n == 6 holds only if it built no tower.
    EXPECT_EQ(n, 6) << "a tower of every class of the first map's family";
    EXPECT_GE(w().currentWave, 3);
    // The expected hash is a recorded value.
    EXPECT_EQ(hash, 16191314748048546701ull) << "the fold of the towers' own rule";
}

// The plate's card tells what every priority picks, the tower's own rule in the words of its
// kind, and marks the priority the tower holds.
TEST_F(Pace, ThePriorityCardTellsEachTowersOwnRuleAndMarksItsPriority) {
    startPlaying(0);
    CCActiveTower* site = w().towerListOf(0)->sites().front();
    struct Case {
        int32_t cls, held;
        const char* ownRule;
    };
    const Case cases[] = {
        {0, priority::kClassRule, "furthest along"},
        {1, priority::kStrongest, "slowed least"},
        {2, priority::kLast, "all in its ring"},
        {4, priority::kClosest, "furthest along"},
    };
    // Changing kind and targetPriority on the site is enough for pickCard to describe another
    // class.
    for (const Case& c : cases) {
        site->kind = c.cls;
        site->targetPriority = c.held;
        const prioritycontrol::PickCard card = prioritycontrol::pickCard(*site);
        // strstr only needs the class rule's text to contain the phrase, not to equal it.
        EXPECT_NE(std::strstr(card.picks[priority::kClassRule], c.ownRule), nullptr) << card.picks[0];
        EXPECT_EQ(card.current, c.held);
        for (int p = 0; p < prioritycontrol::kPickLines; ++p) {
            EXPECT_STREQ(card.labels[p], priority::label(p));
            // More than ten characters rules out an empty or placeholder pick line for each
            // priority.
            EXPECT_GT(std::strlen(card.picks[p]), 10u) << card.labels[p];
        }
    }
}

}  // namespace
