/*
 * Drives the controller's pointer over play. `step` turns the stick into a per-frame move, slowed
 * by `nearTarget` near a build site or an active enemy, and `snap` picks the D-pad's target. The
 * other functions act on whichever tower list has its site menu open, found through `withOpenMenu`
 * (the first family's list before the second's).
 */
#include "screens/PadPointer.h"

#include <cmath>

#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "screens/PriorityControl.h"

namespace padpointer {

namespace {

// The list whose site menu is open (the first family's first), as a callback on it.
template <class F>
bool withOpenMenu(const CCGameWorld& w, F&& f) {
    // False when neither list has a menu open with a selected site, otherwise whatever the
    // callback returns.
    const int32_t m = w.currentMission;
    if (auto* l = w.towerListOf(m); l && l->menuState != 0 && l->selectedSite) return f(*l);
    if (auto* l = w.tower2ListOf(m); l && l->menuState != 0 && l->selectedSite) return f(*l);
    return false;
}

// Visits the current mission's sites of both tower families; a family with no list is skipped.
template <class F>
void forEachSite(const CCGameWorld& w, F&& f) {
    const int32_t m = w.currentMission;
    if (auto* l = w.towerListOf(m))
        for (const BuildSite* s : l->sites()) f(*s);
    if (auto* l = w.tower2ListOf(m))
        for (const BuildSite* s : l->sites()) f(*s);
}

// Keeps the best of the candidates lying in `direction` from (x, y).
struct Best {
    float x, y;
    int direction;
    bool found = false;
    float score = 0.0f;
    float toX = 0.0f, toY = 0.0f;
    void offer(float cx, float cy) {
        const float dx = cx - x, dy = cy - y;
        const float along = direction == 0 ? dx : direction == 1 ? dy : direction == 2 ? -dx : -dy;
        const float across = direction == 0 || direction == 2 ? std::fabs(dy) : std::fabs(dx);
        // A candidate under one pixel ahead (the point itself included) is refused, so a snap
        // always moves.
        if (along < 1.0f) return;
        // Direction 0 from (0, 0): a candidate at (50, 10) scores 50 + 2·10 = 70 and beats one at
        // (40, 20), which scores 80; on a tie the earlier offer stays.
        const float s = along + 2.0f * across;
        if (found && s >= score) return;
        found = true;
        score = s;
        toX = cx;
        toY = cy;
    }
};

}  // namespace

void step(float stickX, float stickY, bool slow, float& dx, float& dy) {
    dx = dy = 0.0f;
    const float push = std::sqrt(stickX * stickX + stickY * stickY);
    // Push 0.59 gives beyond = (0.59 − 0.18) / 0.82 = 0.5, so speed = 12 · 0.25 = 3 pixels, or 1.2
    // when slowed; dividing by push keeps the stick's direction.
    if (push <= kDeadZone) return;
    // The cap keeps a diagonal push past 1 from exceeding the top speed.
    const float beyond = std::fmin(1.0f, (push - kDeadZone) / (1.0f - kDeadZone));
    const float speed = kTopSpeed * beyond * beyond * (slow ? kSlowShare : 1.0f);
    dx = stickX / push * speed;
    dy = stickY / push * speed;
}

bool nearTarget(const CCGameWorld& w, float x, float y) {
    // Squared distances are compared, so no square root is taken.
    const float r2 = kSlowRadius * kSlowRadius;
    bool near = false;
    forEachSite(w, [&](const BuildSite& s) {
        const float dx = s.centreX - x, dy = s.centreY - y;
        near = near || dx * dx + dy * dy < r2;
    });
    if (w.enemyList)
        for (const CCEnemy_0* e : w.enemyList->activeEnemies) {
            const float dx = e->x - x, dy = e->y - y;
            near = near || dx * dx + dy * dy < r2;
        }
    return near;
}

bool snap(const CCGameWorld& w, float x, float y, int direction, float& toX, float& toY) {
    Best best{x, y, direction};
    // Menu state 1 offers the six build choices this mission makes available; any other state
    // offers upgrade (when possible), sell and the priority control.
    const bool menu = withOpenMenu(w, [&](const auto& list) {
        const BuildSite& s = *list.selectedSite;
        if (list.menuState == 1) {
            for (int32_t i = 0; i < 6; ++i) {
                if (w.towerAvailable[w.currentMission][s.firstClass + i] != 1) continue;
                float cx = 0.0f, cy = 0.0f;
                s.menuPoint(i, cx, cy);
                best.offer(cx, cy);
            }
        } else {
            float cx = 0.0f, cy = 0.0f;
            s.menuPoint(BuildSite::kUpgradeButton, cx, cy);
            if (s.canUpgrade()) best.offer(cx, cy);
            s.menuPoint(BuildSite::kSellButton, cx, cy);
            best.offer(cx, cy);
            prioritycontrol::centre(w, s, cx, cy);
            best.offer(cx, cy);
        }
        return true;
    });
    // Build sites are offered only when no site menu is open.
    if (!menu) forEachSite(w, [&](const BuildSite& s) { best.offer(s.centreX, s.centreY); });
    if (!best.found) return false;
    toX = best.toX;
    toY = best.toY;
    return true;
}

bool closeSiteMenu(CCGameWorld& w) {
    return withOpenMenu(w, [](auto& list) {
        list.menuState = 0;
        return true;
    });
}

bool cyclePriority(CCGameWorld& w) {
    return withOpenMenu(w, [&](auto& list) {
        // Only a built tower's menu (state 2) has a priority to cycle; the result is whatever the
        // priority control's press returns.
        if (list.menuState != 2 || list.selectedSite->built != 1) return false;
        float cx = 0.0f, cy = 0.0f;
        prioritycontrol::centre(w, *list.selectedSite, cx, cy);
        return prioritycontrol::press(w, *list.selectedSite, cx, cy);
    });
}

}  // namespace padpointer
