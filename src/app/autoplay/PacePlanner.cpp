/*
 * Chooses the pace moves of the autoplayer on a frame without changing the world. first sends the
 * double speed key, and after that clicks the priority control of an open tower menu whose
 * priority is not the wanted one. whenIdle clicks a built tower that still needs its priority set,
 * or sends the next-wave key. It looks at both tower lists of the current mission. afterFrame
 * records the lives at each new wave, and whenIdle compares against that record.
 */
#include "app/autoplay/PacePlanner.h"

#include "app/autoplay/AutoplayPlanner.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/TargetPriority.h"
#include "game/waves/WaveDirector.h"
#include "screens/PriorityControl.h"
#include "screens/Shortcuts.h"
#include "game/CCGameWorld.h"

namespace autoplay {

namespace {

// Tower classes 3 and 9 are the ones given the missile priority.
bool isMissile(int32_t c) { return c == 3 || c == 9; }

// A menu counts as open when its list is in menu state 2 and the selected site is built.
template <class List>
const BuildSite* openMenuSite(const List* list) {
    return list && list->menuState == 2 && list->selectedSite && list->selectedSite->built == 1 ? list->selectedSite
                                                                                               : nullptr;
}

// A built tower whose priority is not the one wanted, or null.
template <class List>
const BuildSite* siteToSet(const List* list) {
    if (!list) return nullptr;
    for (const BuildSite* s : list->sites())
        if (s->built == 1 && s->targetPriority != wantedPriority(s->kind)) return s;
    return nullptr;
}

// A site is passed over while any active enemy's 40 by 40 box around its position covers the
// point.
bool onEnemy(const CCGameWorld& w, float x, float y) {
    if (!w.enemyList) return false;
    for (const CCEnemy_0* e : w.enemyList->activeEnemies)
        if (x > e->x - 20.0f && x < e->x + 20.0f && y > e->y - 20.0f && y < e->y + 20.0f) return true;
    return false;
}

}  // namespace

int32_t wantedPriority(int32_t towerClass) { return isMissile(towerClass) ? priority::kStrongest : priority::kClassRule; }

PaceAction PacePlanner::first(const CCGameWorld& w) const {
    PaceAction a;
    // While double speed is off, only the speed key is sent.
    if (w.doubleSpeed == 0) {
        a.kind = PaceAction::Kind::Key;
        a.key = shortcuts::kSpeed;
        return a;
    }
    const int32_t m = w.currentMission;
    const BuildSite* open = openMenuSite(w.towerListOf(m));
    if (!open) open = openMenuSite(w.tower2ListOf(m));
    // The click is sent only when the point is clickable; otherwise the action stays None.
    if (open && open->targetPriority != wantedPriority(open->kind)) {
        prioritycontrol::centre(w, *open, a.x, a.y);
        if (AutoplayPlanner::clickable(w, a.x, a.y)) a.kind = PaceAction::Kind::Click;
    }
    return a;
}

PaceAction PacePlanner::whenIdle(const CCGameWorld& w) const {
    PaceAction a;
    const int32_t m = w.currentMission;
    // A tower is looked for only while no menu of either list is open, so one click opens one menu
    // and first then sets its priority.
    const bool menuOpen = (w.towerListOf(m) && w.towerListOf(m)->menuState != 0) ||
                          (w.tower2ListOf(m) && w.tower2ListOf(m)->menuState != 0);
    if (!menuOpen) {
        const BuildSite* s = siteToSet(w.towerListOf(m));
        if (!s) s = siteToSet(w.tower2ListOf(m));
        if (s && !onEnemy(w, s->centreX, s->centreY) && AutoplayPlanner::clickable(w, s->centreX, s->centreY)) {
            a.kind = PaceAction::Kind::Click;
            a.x = s->centreX;
            a.y = s->centreY;
            return a;
        }
    }
    // the defence holds: no life lost in this wave
    if (w.waveDirector && w.waveDirector->canCallNextWave() && w.lives >= livesAtWaveStart_) {
        a.kind = PaceAction::Kind::Key;
        a.key = shortcuts::kNextWave;
    }
    return a;
}

void PacePlanner::afterFrame(const CCGameWorld& w) {
    // wave_ starts at -1, so the first frame records the lives.
    if (w.currentWave != wave_) {
        wave_ = w.currentWave;
        livesAtWaveStart_ = w.lives;
    }
}

}  // namespace autoplay
