#include "screens/FirstHints.h"

#include <cstring>

#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/enemies/EnemyKinds.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "graphics/CCFont.h"
#include "graphics/GLRenderer.h"
#include "save/HintFile.h"
#include "screens/Prompts.h"

namespace firsthints {

namespace {

constexpr int32_t kFirstMission = 0;
constexpr float kCharWidth = 8.0f;
constexpr float kBoxBottom = -376.0f, kBoxTop = -346.0f;
constexpr float kCloseWidth = 28.0f;
constexpr int32_t kStoneKinds = enemykinds::kFirstStone;
constexpr int32_t kFirstBoss = 100, kLastBoss = 199;

// What each hint says; every kind of stone is met with the same words.
const char* const kTexts[hintfile::kStoneKindA + 1] = {
    "Click a free site to build",
    "Click a stone: towers in range break it, and it pays and frees its site",
    "Click an enemy to focus your towers on it",
    "New towers: some sites here build a second family of six. Click one to see them",
    "A board: walkers come in at the blue gate and leave by the red one",
    "A boss! It takes many hits. Click it to set every tower in range on it",
    "New kinds of stone here: the harder a stone, the more it pays when broken",
};
// The same with the game controller in hand.
constexpr const char* kPadTexts[hintfile::kStoneKindA + 1] = {
    "Press {a} on a free site to build",
    "Press {a} on a stone: towers in range break it, and it pays and frees its site",
    "Press {a} on an enemy to focus your towers on it",
    "New towers: some sites here build a second family of six. Press {a} on one to see them",
    "A board: walkers come in at the blue gate and leave by the red one",
    "A boss! It takes many hits. Press {a} on it to set every tower in range on it",
    "New kinds of stone here: the harder a stone, the more it pays when broken",
};

struct Hints {
    bool on = false;
    hintfile::Done done;
    // What has appeared for the first time in the mission in play: shown until closed.
    int32_t mission = -1;
    bool pending[hintfile::kCount] = {};
    bool closed[hintfile::kCount] = {};
};
Hints& hints() {
    static Hints h;
    return h;
}

void markDone(int32_t hint) {
    Hints& h = hints();
    if (hint < 0 || hint >= hintfile::kCount || h.done.done[hint]) return;
    h.done.done[hint] = true;
    hintfile::write(h.done);
}

// Something new met: its hint shows from now on in this mission (until closed) and is done
// for good, so no later mission shows it again.
void meet(int32_t hint) {
    Hints& h = hints();
    if (h.done.done[hint]) return;
    h.pending[hint] = true;
    markDone(hint);
}

bool isBoardMission(int32_t m) { return m >= 50 && m <= 59; }

// A mission begun: what it brings that the player has not met yet. The first mission teaches
// its stones by its own hint, so the kinds it holds count as met without a word. Of several
// new kinds of stone one hint speaks for all.
template <class Visit>
void forEachStoneKind(const CCGameWorld& w, Visit visit) {
    if (!w.enemyList) return;
    for (const CCEnemy_0* e : w.enemyList->activeEnemies)
        if (e->active == 1 && e->kind >= kStoneKinds && e->kind < kStoneKinds + hintfile::kStoneKinds)
            visit(hintfile::kStoneKindA + (e->kind - kStoneKinds));
}

void missionBegun(const CCGameWorld& w) {
    Hints& h = hints();
    h.mission = w.currentMission;
    for (int32_t i = 0; i < hintfile::kCount; ++i) h.pending[i] = h.closed[i] = false;
    const int32_t m = w.currentMission;
    if (m == kFirstMission) {
        forEachStoneKind(w, [](int32_t hint) { markDone(hint); });
        return;
    }
    const auto* second = w.tower2ListOf(m);
    if (second && !second->sites().empty()) meet(hintfile::kSecondFamily);
    if (isBoardMission(m)) meet(hintfile::kBoard);
    bool spoken = false;
    forEachStoneKind(w, [&](int32_t hint) {
        if (hints().done.done[hint]) return;
        if (!spoken) meet(hint);
        markDone(hint);
        spoken = true;
    });
}

// The hint of something new to show now: the first met and not closed in this mission.
int32_t arrival(const CCGameWorld& w) {
    const Hints& h = hints();
    if (h.mission != w.currentMission) return kNone;
    for (int32_t i = hintfile::kFirstMissionCount; i < hintfile::kCount; ++i)
        if (h.pending[i] && !h.closed[i]) return i;
    return kNone;
}

template <class List>
bool anyBuilt(const List* list) {
    if (!list) return false;
    for (const auto* s : list->sites())
        if (s->built == 1) return true;
    return false;
}

// The hint's box: centred at the foot of the screen, as wide as its text and close mark.
void boxOf(const CCGameWorld& w, int32_t hint, bool pad, float& left, float& right) {
    const float textWidth = pad && w.fonts[0] ? prompts::width(*w.fonts[0], textOf(hint, true))
                                              : static_cast<float>(std::strlen(textOf(hint))) * kCharWidth;
    const float width = textWidth + 16.0f + kCloseWidth;
    left = -width * 0.5f;
    right = width * 0.5f;
}

}  // namespace

void setShown(bool on) {
    Hints& h = hints();
    h.on = on;
    if (on) h.done = hintfile::read();
}

bool shown() { return hints().on; }

int32_t current(const CCGameWorld& w) {
    const Hints& h = hints();
    if (!h.on) return kNone;
    if (w.currentMission == kFirstMission)
        for (int32_t i = 0; i < hintfile::kFirstMissionCount; ++i)
            if (!h.done.done[i]) return i;
    return arrival(w);
}

const char* textOf(int32_t hint, bool pad) {
    if (hint < 0 || hint >= hintfile::kCount) return "";
    const int32_t line = hint < hintfile::kStoneKindA ? hint : hintfile::kStoneKindA;
    return pad ? kPadTexts[line] : kTexts[line];
}

bool isDone(int32_t hint) { return hint >= 0 && hint < hintfile::kCount && hints().done.done[hint]; }

bool takePress(const CCGameWorld& w, float x, float y, bool pad) {
    const int32_t hint = current(w);
    if (hint == kNone) return false;
    float left = 0.0f, right = 0.0f;
    boxOf(w, hint, pad, left, right);
    if (x <= left || x >= right || y <= kBoxBottom || y >= kBoxTop) return false;
    if (hint >= hintfile::kFirstMissionCount) hints().closed[hint] = true;
    markDone(hint);
    return true;
}

void observe(const CCGameWorld& w, bool pressed, const CCEnemy_0* pickedBefore) {
    if (!hints().on) return;
    if (hints().mission != w.currentMission) missionBegun(w);
    // the first boss on the road
    if (!isDone(hintfile::kBoss) && w.enemyList)
        for (const CCEnemy_0* e : w.enemyList->activeEnemies)
            if (e->active == 1 && e->kind >= kFirstBoss && e->kind <= kLastBoss) meet(hintfile::kBoss);
    if (w.currentMission != kFirstMission) return;
    const int32_t m = w.currentMission;
    if (!isDone(hintfile::kBuild) && (anyBuilt(w.towerListOf(m)) || anyBuilt(w.tower2ListOf(m)))) markDone(hintfile::kBuild);
    if (!pressed || !w.enemyList) return;
    const CCEnemy_0* picked = w.enemyList->selected;
    if (!picked || picked == pickedBefore) return;
    markDone(picked->kind >= kStoneKinds ? hintfile::kStone : hintfile::kFocus);
}

void draw(CCGameWorld& w, bool pad) {
    const int32_t hint = current(w);
    CCImage* white = w.panelImage;
    CCFont* font = w.fonts[0];
    if (hint == kNone || !white || !font) return;
    float left = 0.0f, right = 0.0f;
    boxOf(w, hint, pad, left, right);
    GLRenderer* g = GLRenderer::instance();
    white->setColor(0.95f, 0.8f, 0.35f, 0.95f);
    g->drawImageQuad(white, left - 1.0f, kBoxTop + 1.0f, right + 1.0f, kBoxTop + 1.0f, left - 1.0f, kBoxBottom - 1.0f,
                     right + 1.0f, kBoxBottom - 1.0f);
    white->setColor(0.1f, 0.08f, 0.05f, 0.9f);
    g->drawImageQuad(white, left, kBoxTop, right, kBoxTop, left, kBoxBottom, right, kBoxBottom);
    prompts::draw(*font, textOf(hint, pad), left + 8.0f, kBoxTop - 7.0f);
    font->drawText("X", right - kCloseWidth * 0.5f - 4.0f, kBoxTop - 7.0f);
}

}  // namespace firsthints
