// Play allocates nothing: every pool, list and text buffer is made with the world, so once a
// mission has started, frames of building, upgrading, selling, waves, kills, fast mode, the
// pause menu and drawing make no call to operator new or malloc on the game's thread.
// The frames are drawn with the renderer recording, so every quad is built and batched but
// the GL driver (whose own bookkeeping allocates) receives nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "AllocationCounter.h"
#include "app/autoplay/AutoplayPlanner.h"
#include "graphics/GLRenderer.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/MissionSites.h"
#include "screens/ScreenFixture.h"

namespace {

constexpr int kFrames = 10000;
constexpr int kMission = 19;
// HUD buttons and the pause menu's Resume.
constexpr float kBarY = 349.0f, kPauseX = -302.0f, kSpeedX = -252.0f, kMenuX = -353.0f;
constexpr float kResumeX = 0.0f, kResumeY = 50.0f;

// The renderer records instead of drawing for its lifetime.
class Recording {
public:
    Recording() { GLRenderer::instance()->setRecording(true); }
    ~Recording() { GLRenderer::instance()->setRecording(false); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
};

class PlayAllocation : public screentest::ScreenTest {
protected:
    // One frame as the loop runs it: input, update, draw.
    void step(float x, float y, bool pressed, bool rich = true) {
        app->applyPointer(screentest::pixelX(x), screentest::pixelY(y), pressed, 1024, 768);
        w().lives = 30;  // the mission is played to its end
        if (rich && w().money < 100000) w().money = 100000;
        app->update(17);
        app->draw();
        ++frames;
    }
    void tap(float x, float y) {
        step(x, y, true);
        step(x, y, false);
    }
    // Build `cls` on the site, then raise it `upgrades` levels, and close its menu.
    template <class Site>
    void buildOn(const Site* s, int32_t cls, int upgrades) {
        const int32_t button = cls - s->firstClass;
        tap(s->centreX, s->centreY);
        tap(s->centreX + s->menuOffsets[button][0], s->centreY + s->menuOffsets[button][1]);
        if (s->built != 1) return;  // an enemy under the pointer took the click
        if (s->kind >= 0 && s->kind < 12) builtKinds[s->kind] = true;  // no allocation here either
        tap(s->centreX, s->centreY);
        for (int i = 0; i < upgrades; ++i)
            tap(s->centreX + s->menuOffsets[Site::kUpgradeButton][0],
                s->centreY + s->menuOffsets[Site::kUpgradeButton][1]);
        tap(500.0f, -370.0f);  // away from every site: the menu closes
    }
    template <class Site>
    void sell(const Site* s) {
        tap(s->centreX, s->centreY);
        tap(s->centreX + s->menuOffsets[Site::kSellButton][0], s->centreY + s->menuOffsets[Site::kSellButton][1]);
    }
    template <class List>
    void buildEverySite(List& list, int& n) {
        for (auto* s : list.sites()) {
            buildOn(s, s->firstClass + n % 6, n % 5);
            ++n;
        }
    }

    int frames = 0;
    bool builtKinds[12] = {};
};

TEST_F(PlayAllocation, TenThousandFramesOfPlayAllocateNothing) {
    startPlaying(kMission);
    for (int32_t c = 0; c < 12; ++c) w().towerAvailable[kMission][c] = 1;
    CCActiveTowerList& first = *w().towerListOf(kMission);
    CCActiveTower_2_List& second = *w().tower2ListOf(kMission);
    ASSERT_FALSE(first.sites().empty());
    ASSERT_FALSE(second.sites().empty());

    Recording recording;
    alloccount::setStacksToPrint(4);
    alloccount::start();
    int n = 0;
    buildEverySite(first, n);
    buildEverySite(second, n);
    int enemiesPicked = 0, wavesSeen = w().currentWave;
    while (frames < kFrames) {
        const int phase = frames % 1500;
        if (phase == 100 || phase == 700) {
            tap(kSpeedX, kBarY);  // fast mode on, then off
        } else if (phase == 300) {
            tap(kPauseX, kBarY);
            step(0.0f, 0.0f, false);
            tap(kPauseX, kBarY);
        } else if (phase == 400) {
            tap(kMenuX, kBarY);
            step(0.0f, 0.0f, false);
            tap(kResumeX, kResumeY);
        } else if (phase == 500 && !w().enemyList->activeEnemies.empty()) {
            const CCEnemy_0* e = w().enemyList->activeEnemies.back();
            tap(e->x, e->y);
            ++enemiesPicked;
        } else if (phase == 900 && !first.sites().empty()) {
            auto* s = first.sites()[static_cast<std::size_t>(frames / 1500) % first.sites().size()];
            sell(s);
            buildOn(s, s->firstClass + frames % 6, 4);
        } else {
            step(0.0f, 0.0f, false);
        }
        if (w().currentWave > wavesSeen) wavesSeen = w().currentWave;
    }
    const std::size_t allocations = alloccount::stop();

    EXPECT_EQ(allocations, 0u) << "allocations in " << frames << " frames of play (stacks above)";
    EXPECT_TRUE(std::all_of(std::begin(builtKinds), std::end(builtKinds), [](bool b) { return b; })) << "every tower class stood on the field";
    EXPECT_GE(wavesSeen, 5) << "waves came and were cleared";
    EXPECT_GT(enemiesPicked, 0);
    EXPECT_EQ(w().gameOver, 0);
}

// The autoplayer's judgement at the pointer: a click when it wants one (six frames apart at
// least), on missions of both kinds (a landscape and a board with stones to clear), every wave
// to the end. Its thinking is not the game's, so the count pauses while it decides.
TEST_F(PlayAllocation, WholeMissionsPlayedByTheAutoplayerAllocateNothing) {
    for (int32_t mission : {0, 52}) {  // twenty waves each; 52 has stones
        SCOPED_TRACE(mission);
        startPlaying(mission);
        autoplay::AutoplayPlanner planner;
        planner.survey(w());
        Recording recording;
        alloccount::setStacksToPrint(4);
        alloccount::start();
        long clicks = 0;
        int gap = 0;
        while (frames < 400000 && w().levelWon == 0) {
            alloccount::stop();
            const autoplay::PlannedAction a = ++gap >= 6 ? planner.decide(w()) : autoplay::PlannedAction{};
            alloccount::resume();
            if (a.kind != autoplay::PlannedAction::Kind::Wait) {
                step(a.x, a.y, true, false);
                step(a.x, a.y, false, false);
                ++clicks;
                gap = 0;
            } else {
                step(0.0f, 0.0f, false, false);
            }
        }
        const std::size_t allocations = alloccount::stop();
        EXPECT_EQ(allocations, 0u) << "allocations in " << frames << " frames of play (stacks above)";
        EXPECT_EQ(w().levelWon, 1) << "every wave was played; wave " << w().currentWave << " after " << frames << " frames";
        EXPECT_GT(clicks, 10);
        frames = 0;
    }
}

// A level start of another mission takes its sites from the lists' pools: placing the
// largest missions in turn, over built and upgraded towers, takes nothing from the heap.
TEST_F(PlayAllocation, PlacingAnotherMissionsSitesAllocatesNothing) {
    startPlaying(kMission);
    int n = 0;
    for (CCActiveTower* s : w().towerList->sites()) w().towerList->restoreSite(s->siteId, n++ % 6, 4);
    for (CCActiveTower_2* s : w().tower2List->sites()) w().tower2List->restoreSite(s->siteId, 6 + n++ % 6, 4);
    alloccount::setStacksToPrint(4);
    alloccount::start();
    for (int32_t m : {12, 0, 55, 15, kMission}) placeMissionSites(w(), m);
    const std::size_t allocations = alloccount::stop();
    EXPECT_EQ(allocations, 0u) << "allocations placing five missions' sites (stacks above)";
    EXPECT_EQ(w().sitesMission, kMission);
    EXPECT_FALSE(w().towerList->sites().empty());
}

}  // namespace
