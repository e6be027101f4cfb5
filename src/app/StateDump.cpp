#include "app/StateDump.h"

#include <cstdio>
#include <string>

#include "app/CCGameApp.h"
#include "game/enemies/levels/PathTable.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "world/CCGameWorld.h"

namespace {

// A small JSON writer: objects and arrays with commas placed for the caller.
class Json {
public:
    void open(const char* key, char bracket) {
        comma();
        if (key) keyText(key);
        out_ += bracket;
        first_ = true;
    }
    void close(char bracket) {
        out_ += bracket;
        first_ = false;
    }
    void num(const char* key, long v) {
        comma();
        if (key) keyText(key);
        out_ += std::to_string(v);
    }
    void real(const char* key, double v) {
        comma();
        if (key) keyText(key);
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.3f", v);
        out_ += buf;
    }
    void null(const char* key) {
        comma();
        keyText(key);
        out_ += "null";
    }
    std::string text() const { return out_ + "\n"; }

private:
    void comma() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    void keyText(const char* key) {
        out_ += '"';
        out_ += key;
        out_ += "\":";
    }
    std::string out_;
    bool first_ = true;
};

template <class List>
void dumpSites(Json& j, const List* list, int family) {
    if (!list) return;
    for (const auto* site : list->sites()) {
        j.open(nullptr, '{');
        j.num("number", site->siteId);
        j.num("family", family);
        j.real("x", site->centreX);
        j.real("y", site->centreY);
        j.num("stone", site->stoneKind);
        j.num("built", site->built);
        j.num("kind", site->kind);
        j.num("level", site->builtLevel());
        j.close('}');
    }
}

}  // namespace

std::string dumpState(const CCGameApp& app) {
    Json j;
    j.open(nullptr, '{');
    j.num("screenState", app.screenState);
    j.real("mouseX", app.mouseX);
    j.real("mouseY", app.mouseY);
    const CCGameWorld* w = app.world;
    if (!w) {
        j.null("world");
        j.close('}');
        return j.text();
    }
    j.num("gameMode", w->gameMode);
    j.num("mission", w->currentMission);
    j.num("wave", w->currentWave);
    j.num("waveCount", w->waveCount);
    j.num("difficulty", w->difficulty);
    j.num("money", w->money);
    j.num("lives", w->lives);
    j.num("unlockedMission", w->unlockedMission);
    j.open("flags", '{');
    j.num("paused", w->paused);
    j.num("doubleSpeed", w->doubleSpeed);
    j.num("levelWon", w->levelWon);
    j.num("gameOver", w->gameOver);
    j.num("pauseMenuOpen", w->pauseMenuOpen);
    j.num("soundMuted", w->soundMuted);
    j.num("resumeSavedGame", w->resumeSavedGame);
    j.close('}');

    const int32_t m = w->currentMission;
    j.open("path", '[');
    if (w->pathTable) {
        for (const CCPosition* p : w->pathTable->pathFor(1, m)) {
            j.open(nullptr, '[');
            j.real(nullptr, p->x);
            j.real(nullptr, p->y);
            j.num(nullptr, p->direction);
            j.num(nullptr, p->rewardFlag);
            j.close(']');
        }
    }
    j.close(']');
    j.open("sites", '[');
    if (m >= 0 && m < CCGameWorld::kMissionRows) {
        dumpSites(j, w->towerLists[m], 1);
        dumpSites(j, w->tower2Lists[m], 2);
    }
    j.close(']');
    j.close('}');
    return j.text();
}
