#include "save/SaveFiles.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/enemies/CCEnemy_0_List.h"
#include "game/state/WorldState.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/MissionSites.h"
#include "save/SafeFile.h"
#include "save/SavedGame.h"

namespace {

using savefiles::ReadStatus;

// A full save is about 4,200 short lines; anything far larger is not a save of this game.
constexpr std::size_t kMaxSaveBytes = 1 << 20;
constexpr std::size_t kMaxCompletedBytes = 256;

bool hasSiteLists(const WorldState& w, int32_t m) {
    return m >= 0 && m < WorldState::kMissionRows && w.towerListOf(m) && w.tower2ListOf(m);
}

// Room for the fields of every site of a mission, taken at start-up (the wave save runs
// during play, which takes nothing from the heap) and kept between saves.
std::vector<std::string> makeTowerFieldsRoom() {
    std::vector<std::string> fields;
    fields.reserve(3 * 2 * CCActiveTowerList::kCapacity);
    return fields;
}
std::vector<std::string> towerFields = makeTowerFieldsRoom();

}  // namespace

bool hasSavedGame() {
    std::string text;
    return savefiles::readRegularFile(savefiles::kGameFile, text, 0) == ReadStatus::Ok;
}

bool savedGameLoads(const WorldState& w) {
    std::string text;
    bool cut = false;
    if (savefiles::readRegularFile(savefiles::kGameFile, text, kMaxSaveBytes, &cut) != ReadStatus::Ok || cut)
        return false;
    SavedGame g;
    std::string why;
    return parseSavedGame(text, w, g, why);
}

bool removeSavedGame() { return savefiles::removePlainFile(savefiles::kGameFile); }

bool saveGame(WorldState& w) {
    const int32_t m = w.currentMission;
    if (!hasSiteLists(w, m) || !w.enemyList) {
        std::fprintf(stderr, "brinkhold: mission %d cannot be saved; the previous save is kept\n", m);
        return false;
    }
    towerFields.clear();
    w.towerListOf(m)->exportBuiltSites(towerFields);
    w.tower2ListOf(m)->exportBuiltSites(towerFields);
    w.enemyList->saveObstacles();
    const std::vector<std::string>& stones = w.enemyList->savedObstacleFields;

    savefiles::FileReplacement file(savefiles::kGameFile);
    if (!file.ok()) return false;
    for (int32_t v : {m, w.currentWave, w.difficulty, w.money, w.lives, static_cast<int32_t>(towerFields.size() / 3),
                      w.enemyList->savedObstacleCount})
        file.print("%d\n", v);
    for (const std::string& s : towerFields) file.print("%s\n", s.c_str());
    for (const std::string& s : stones) file.print("%s\n", s.c_str());
    return file.commit();
}

bool loadGame(WorldState& w) {
    std::string text;
    bool cut = false;
    if (savefiles::readRegularFile(savefiles::kGameFile, text, kMaxSaveBytes, &cut) != ReadStatus::Ok) return false;
    SavedGame g;
    std::string why = "the file is too large";
    if (cut || !parseSavedGame(text, w, g, why)) {
        // an empty first line is the plain "no game" and needs no word
        if (!why.empty())
            std::fprintf(stderr, "brinkhold: '%s' is not a saved game (%s); ignored\n", savefiles::kGameFile,
                         why.c_str());
        return false;
    }
    if (!w.enemyList) return false;

    // The mission's sites start empty, whatever was built on them since the save, and only
    // the saved stones stand: the stones the level start puts back go again at once.
    if (w.sitesMission != g.mission) placeMissionSites(w, g.mission);
    CCActiveTowerList* first = w.towerListOf(g.mission);
    CCActiveTower_2_List* second = w.tower2ListOf(g.mission);
    if (!first || !second) return false;
    first->resetForLevel();
    second->resetForLevel();
    w.enemyList->clear();
    w.enemyList->update(1.0f);

    w.currentMission = g.mission;
    w.currentWave = g.wave;
    w.difficulty = g.difficulty;
    w.money = g.money;
    w.lives = g.lives;
    w.resetTallies();
    for (const SavedTower& t : g.towers) {
        if (t.type <= 5)
            first->restoreSite(t.site, t.type, t.level);
        else
            second->restoreSite(t.site, t.type, t.level);
    }
    for (const SavedObstacle& o : g.obstacles)
        w.enemyList->loadObstacle(o.kind, static_cast<float>(o.health), o.x, o.y);
    return true;
}

int32_t readCompleted() {
    std::string text;
    if (savefiles::readRegularFile(savefiles::kCompletedFile, text, kMaxCompletedBytes) != ReadStatus::Ok) return 0;
    const std::string line = text.substr(0, text.find('\n'));
    const long long v = std::strtoll(line.c_str(), nullptr, 10);
    // A value below 0 would lock even the first mission.
    if (v < 0) return 0;
    return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

bool writeCompleted(int32_t value) {
    savefiles::FileReplacement file(savefiles::kCompletedFile);
    if (!file.ok()) return false;
    file.print("%d\n", value);
    return file.commit();
}

void unlockAfterWin(WorldState& w) {
    const int32_t stored = readCompleted();
    if (w.currentMission >= stored) {
        writeCompleted(w.currentMission + 1);
        w.unlockedMission = readCompleted();
    }
}
