/*
 * Thin wrappers through which the screens drive the game world: the enemy list, the current
 * mission's two build-site lists, the projectile and effect lists, the wave director and the save
 * files. Most of them skip any part the world lacks. The site lists are looked up again on every
 * call from the current mission, so a mission change needs no stored pointer. A press is given to
 * setClickPoint before routePress, which reads that point back from the lists.
 */
#include "screens/PlayCalls.h"

#include "game/CCGameWorld.h"
#include "game/effects/CCAddMoneyList.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCRewardList.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/projectiles/ProjectileLists.h"
#include "game/towers/CombatResolver.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/waves/WaveDirector.h"
#include "save/PriorityFile.h"
#include "save/SaveFiles.h"
#include "screens/PriorityControl.h"

namespace playcalls {

namespace {

// The current mission's two site lists, or null for a mission id without them.
CCActiveTowerList* firstSites(CCGameWorld& w) {
    // A mission id outside 0..kMissionRows-1, negative ones included, gives null, and every caller
    // below then treats the mission as having no sites.
    const int32_t m = w.currentMission;
    return m >= 0 && m < CCGameWorld::kMissionRows ? w.towerListOf(m) : nullptr;
}
CCActiveTower_2_List* secondSites(CCGameWorld& w) {
    const int32_t m = w.currentMission;
    return m >= 0 && m < CCGameWorld::kMissionRows ? w.tower2ListOf(m) : nullptr;
}

}  // namespace

void emptyEnemies(CCGameWorld& w) {
    if (!w.enemyList) return;
    w.enemyList->clear();
    w.enemyList->update(1.0f);
}

void setFastMode(CCGameWorld& w, bool fast) {
    CCActiveTowerList* a = firstSites(w);
    CCActiveTower_2_List* b = secondSites(w);
    // Both branches switch the same groups in the same order; a missing list is skipped on its own
    // and the others are still switched.
    if (fast) {
        if (w.enemyList) w.enemyList->enterFastMode();
        if (a) a->enterFastMode();
        if (b) b->enterFastMode();
        projectiles::enterFastMode(w);
        if (w.waveDirector) w.waveDirector->enterFastMode();
    } else {
        if (w.enemyList) w.enemyList->leaveFastMode();
        if (a) a->leaveFastMode();
        if (b) b->leaveFastMode();
        projectiles::leaveFastMode(w);
        if (w.waveDirector) w.waveDirector->leaveFastMode();
    }
}

void updateCombat(CCGameWorld& w, float dt) {
    if (w.combat) w.combat->runCombat(dt);
}

void updateSites(CCGameWorld& w, float dt) {
    if (CCActiveTowerList* a = firstSites(w)) a->update(dt);
    if (CCActiveTower_2_List* b = secondSites(w)) b->update(dt);
}

void setClickPoint(CCGameWorld& w, float x, float y) {
    // routePress and the priority plate read the point back from these fields, so it must be set
    // before routePress runs.
    if (CCActiveTowerList* a = firstSites(w)) {
        a->clickX = x;
        a->clickY = y;
    }
    if (CCActiveTower_2_List* b = secondSites(w)) {
        b->clickX = x;
        b->clickY = y;
    }
}

void routePress(CCGameWorld& w, float dt) {
    CCActiveTowerList* a = firstSites(w);
    CCActiveTower_2_List* b = secondSites(w);
    // The fallback below clicks both lists, so the press is dropped when either is missing.
    if (!a || !b) return;
    // the priority plate of an open upgrade menu keeps the menu open
    if (a->menuState == 2 && a->selectedSite && prioritycontrol::press(w, *a->selectedSite, a->clickX, a->clickY)) return;
    // The second list's plate is tried only when the first's did not take the press, so one press
    // changes at most one priority.
    if (b->menuState == 2 && b->selectedSite && prioritycontrol::press(w, *b->selectedSite, b->clickX, b->clickY)) return;
    // An open menu on either list takes the press before any enemy pick, and the first list wins
    // when both are open.
    if (a->menuState != 0) {
        a->handleClick();
    } else if (b->menuState != 0) {
        b->handleClick();
    } else if (!(w.enemyList && w.enemyList->pickEnemy(dt) == 1)) {
        // nothing under the pointer to attack: the press is for the build sites
        a->handleClick();
        b->handleClick();
    }
}

// Callers test this before updateEnemiesAndWaves and drawEnemies, which use the enemy list without
// a check of their own.
bool haveEnemies(const CCGameWorld& w) { return w.enemyList != nullptr; }

void updateEnemiesAndWaves(CCGameWorld& w, float dt) {
    w.enemyList->update(dt);
    if (w.waveDirector) w.waveDirector->update(dt);
}

void updateEffects(CCGameWorld& w, float dt) {
    if (w.explosions) w.explosions->update(dt);
    // Every projectile slot is updated, list 8 too, though drawPlaying never draws it; empty slots
    // are skipped.
    for (CCSpriteList* list : w.bulletLists)
        if (list) list->update(dt);
    if (w.rewardList) w.rewardList->update(dt);
    if (w.moneyPopupList) w.moneyPopupList->update(dt);
}

void drawRewards(CCGameWorld& w) {
    if (w.rewardList) w.rewardList->draw();
}

void drawSites(CCGameWorld& w) {
    if (CCActiveTowerList* a = firstSites(w)) a->drawSites();
    if (CCActiveTower_2_List* b = secondSites(w)) b->drawSites();
}

void drawProjectiles(CCGameWorld& w, int list) {
    // An index outside 0..11 or an empty slot draws nothing.
    if (list >= 0 && list < 12 && w.bulletLists[list]) w.bulletLists[list]->draw();
}

void drawEnemies(CCGameWorld& w) { w.enemyList->draw(); }

void drawSiteMenus(CCGameWorld& w) {
    if (CCActiveTowerList* a = firstSites(w)) {
        a->draw();
        // The plate is drawn after its list's menu, so it lies on top, and only with the upgrade
        // menu (menuState 2).
        if (a->menuState == 2 && a->selectedSite) prioritycontrol::draw(w, *a->selectedSite);
    }
    if (CCActiveTower_2_List* b = secondSites(w)) {
        b->draw();
        if (b->menuState == 2 && b->selectedSite) prioritycontrol::draw(w, *b->selectedSite);
    }
}

void drawLevelBadges(CCGameWorld& w) {
    if (CCActiveTowerList* a = firstSites(w)) a->drawLevelBadges();
    if (CCActiveTower_2_List* b = secondSites(w)) b->drawLevelBadges();
}

void drawMoneyPopups(CCGameWorld& w) {
    if (w.moneyPopupList) w.moneyPopupList->draw();
}

void drawExplosions(CCGameWorld& w) {
    if (w.explosions) w.explosions->draw();
}

// The leading :: reaches the global save functions that these same-named wrappers would otherwise
// hide.
bool hasSavedGame() { return ::hasSavedGame(); }

bool savedGameLoads(const CCGameWorld& w) { return ::savedGameLoads(w); }
bool loadGame(CCGameWorld& w) {
    if (!::loadGame(w)) return false;
    // Priorities load only after the game itself has loaded; on a failed load they are left
    // untouched and false is returned.
    loadPriorities(w);
    return true;
}
int32_t readCompleted() { return ::readCompleted(); }
void unlockAfterWin(CCGameWorld& w) { ::unlockAfterWin(w); }

}  // namespace playcalls
