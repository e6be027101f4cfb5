/*
 * Builds the whole state dump as one ordered JSON object. The app-level fields come first: frame,
 * clocks, random state, screen and cursor. When a world exists, the mission numbers, tallies,
 * switches and the current mission's road follow, and then the section writers of StateDumpParts.h
 * run in a fixed order. ordered_json keeps keys in insertion order, so the order of the
 * assignments here is the key order of the text, and changing it changes every dump.
 */
#include "app/StateDump.h"

#include <nlohmann/json.hpp>

#include "app/CCGameApp.h"
#include "app/StateDumpParts.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "levels/PathTable.h"
#include "objects/Random.h"

using nlohmann::ordered_json;

std::string dumpState(const CCGameApp& app) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["frame"] = app.lastFrame();
    j["gameTime"] = dumpReal(app.gameTime());
    j["playedSeconds"] = dumpReal(app.playedSeconds());
    j["random"] = rng::state();
    j["screenState"] = app.screenState;
    j["mouseX"] = dumpReal(app.mouseX);
    j["mouseY"] = dumpReal(app.mouseY);
    const CCGameWorld* w = app.world;
    // Without a world the dump ends after the app fields with "world": null, and none of the world
    // sections appear.
    if (!w) {
        j["world"] = nullptr;
        return j.dump() + "\n";
    }
    j["gameMode"] = w->gameMode;
    j["mission"] = w->currentMission;
    j["wave"] = w->currentWave;
    j["waveCount"] = w->waveCount;
    j["difficulty"] = w->difficulty;
    j["money"] = w->money;
    j["lives"] = w->lives;
    j["unlockedMission"] = w->unlockedMission;
    // walkersOnRoad is written as 0 when the world has no enemy list, so the tally always has all
    // four keys.
    j["tally"] = {{"moneyEarned", w->moneyEarned},
                  {"walkersOnRoad", w->enemyList ? w->enemyList->walkersOnRoad() : 0},
                  {"peakWalkers", w->peakWalkers},
                  {"peakWalkersLastFive", w->peakWalkersLastFive}};
    j["flags"] = {{"paused", w->paused},
                  {"doubleSpeed", w->doubleSpeed},
                  {"fastSpeed", w->fastSpeed},
                  {"levelWon", w->levelWon},
                  {"gameOver", w->gameOver},
                  {"pauseMenuOpen", w->pauseMenuOpen},
                  {"soundMuted", w->soundMuted},
                  {"resumeSavedGame", w->resumeSavedGame}};

    // The road is path 1 of the current mission, written as one [x, y, direction, rewardFlag]
    // array per waypoint with positions rounded by dumpReal. Without a path table it stays an
    // empty array.
    const int32_t m = w->currentMission;
    nlohmann::ordered_json path = nlohmann::ordered_json::array();
    if (w->pathTable) {
        for (const CCPosition* p : w->pathTable->pathFor(1, m))
            path.push_back({dumpReal(p->x), dumpReal(p->y), p->direction, p->rewardFlag});
    }
    j["path"] = std::move(path);
    // Each section appends its keys after "path", so the call order fixes where they fall.
    // dumpScreens takes the app rather than the world because it reads screen state.
    dumpSites(j, *w);
    dumpEnemies(j, *w);
    dumpWaves(j, *w);
    dumpEffects(j, *w);
    dumpProjectiles(j, *w);
    dumpScreens(j, app);
    return j.dump() + "\n";
}
