// Level content of the world: build sites, stones, the map, and the level start.
#include <algorithm>
#include <vector>
#include <cstdio>

#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/effects/CCAddMoneyList.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCRewardList.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/projectiles/ProjectileLists.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/waves/WaveDirector.h"
#include "graphics/CCImageSprite.h"
#include "levels/BuildSites.h"
#include "objects/Random.h"

namespace {

constexpr float kSiteSize = 40.0f;
constexpr float kCell = 44.0f;

bool contains(std::span<const int32_t> numbers, int32_t n) {
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

// The missions that have build sites: the first pack, then the second.
template <class Visit>
void forEachMission(Visit visit) {
    for (int id = 0; id <= 19; ++id) visit(id);
    for (int id = 50; id <= 59; ++id) visit(id);
}

}  // namespace

void CCGameWorld::buildSiteLists() {
    // The grids of missions 10..19 are laid out first, into a table that keeps each site's
    // family: their random draws are the first of the program. A world built again in the
    // same run (a new GL context after the full-screen switch) must lay its grids out as a
    // fresh program does, or a saved game's sites would change family and stone: the
    // generator starts over here, as in a fresh process.
    rng::reset();
    std::vector<levels::GridSite> grids[levels::kGridMissions];
    levels::generateAllSiteGrids(grids);
    auto gridOf = [&grids](int id) -> const std::vector<levels::GridSite>* {
        const int i = id - levels::kFirstGridMission;
        return i >= 0 && i < levels::kGridMissions ? &grids[i] : nullptr;
    };
    // Each list is made with exactly the sites (and towers) its mission places: fixed sites
    // first (missions 0..9, 50..59), then the grid's, in the order they were drawn.
    forEachMission([this, &gridOf](int id) {
        const std::vector<levels::GridSite>* grid = gridOf(id);
        int32_t count[2] = {levels::fixedSites(id, 0).count, levels::fixedSites(id, 1).count};
        if (grid)
            for (const levels::GridSite& g : *grid) ++count[g.list == 0 ? 0 : 1];
        if (!towerLists[id]) towerLists[id] = new CCActiveTowerList(this, count[0]);
        if (!tower2Lists[id]) tower2Lists[id] = new CCActiveTower_2_List(this, count[1]);
        for (int list = 0; list < 2; ++list) {
            const levels::SiteSpan span = levels::fixedSites(id, list);
            for (int i = 0; i < span.count; ++i) {
                const levels::SiteDef& s = span.sites[i];
                if (list == 0)
                    towerLists[id]->addSite(s.number, 0, s.occupant, s.x, s.y, kSiteSize, kSiteSize);
                else
                    tower2Lists[id]->addSite(s.number, 0, s.occupant, s.x, s.y, kSiteSize, kSiteSize);
            }
        }
        if (!grid) return;
        for (const levels::GridSite& g : *grid) {
            if (g.list == 0)
                towerLists[id]->addSite(g.number, 0, g.occupant, g.x, g.y, kSiteSize, kSiteSize);
            else
                tower2Lists[id]->addSite(g.number, 0, g.occupant, g.x, g.y, kSiteSize, kSiteSize);
        }
    });
}

void CCGameWorld::buildSiteGrid(int32_t missionId, int32_t left, int32_t top, int32_t lastColumn, int32_t lastRow,
                                std::span<const int32_t> excluded, std::span<const int32_t> free) {
    if (missionId < 0 || missionId >= kMissionRows || !towerLists[missionId] || !tower2Lists[missionId]) return;
    int32_t number = 0;
    for (int32_t row = 0; row <= lastRow; ++row)
        for (int32_t column = 0; column <= lastColumn; ++column) {
            ++number;
            if (contains(excluded, number)) continue;
            const int32_t occupant = contains(free, number) ? 0 : 250 + rng::rand() % 8;
            const float x = static_cast<float>(left) + kCell * static_cast<float>(column);
            const float y = static_cast<float>(top) - kCell * static_cast<float>(row);
            if (rng::rand() % 2 == 1)
                towerLists[missionId]->addSite(number, 0, occupant, x, y, kSiteSize, kSiteSize);
            else
                tower2Lists[missionId]->addSite(number, 0, occupant, x, y, kSiteSize, kSiteSize);
        }
}

// Puts levels::fixedObstacles(missionId) on the board through the enemy list's
// placeObstacle(kind, x, y, 0).
void CCGameWorld::placeObstacles(int32_t missionId) {
    if (!enemyList) return;
    const levels::ObstacleSpan stones = levels::fixedObstacles(missionId);
    for (int i = 0; i < stones.count; ++i)
        enemyList->placeObstacle(stones.obstacles[i].kind, stones.obstacles[i].x, stones.obstacles[i].y, 0.0f);
}

bool CCGameWorld::levelBackgroundIsOf(int32_t missionId) const {
    if (!levelBackground) return false;
    char name[24];
    std::snprintf(name, sizeof name, "bk%d", static_cast<int>(missionId));
    return levelBackground->name == name;
}

void CCGameWorld::loadLevelBackground(int32_t missionId) {
    // The old map goes first, with its frame and texture, so only one is ever loaded.
    delete levelBackground;
    levelBackground = nullptr;
    levelBackgroundImage = catalogue::loadLevelBackgroundFrame(missionId);
    if (levelBackgroundImage)
        levelBackground = new CCImageSprite(levelBackgroundImage, "bk" + std::to_string(missionId));
}

// The start of a mission and every restart. A restart of a saved game keeps its towers,
// money, lives, wave and enemies and only clears what is in flight.
void CCGameWorld::resetLevel() {
    const bool missionKnown = currentMission >= 0 && currentMission < kMissionRows;
    // 1. The wave director starts over.
    if (waveDirector) waveDirector->reset();
    if (resumeSavedGame != 1) {
        // 2. The enemy list is emptied, the mission's stones go back on, the sites are
        //    emptied (their stones back into the enemy list), and the mission's money, lives
        //    and first wave are set.
        if (enemyList) {
            enemyList->clear();
            enemyList->update(1.0f);
        }
        placeObstacles(currentMission);
        if (missionKnown) {
            if (towerLists[currentMission]) towerLists[currentMission]->resetForLevel();
            if (tower2Lists[currentMission]) tower2Lists[currentMission]->resetForLevel();
        }
        currentWave = 1;
        if (missionKnown) {
            money = startMoney[currentMission];
            lives = startLives[currentMission];
        }
    }
    // 3. Everything in flight goes: each list's level-start operation, then one update of a
    //    second that retires what it switched off. A bonus collected on the way belongs to
    //    the game that ended: the money stays as set above.
    const int32_t startingMoney = money;
    if (explosions) {
        explosions->reset();
        explosions->update(1.0f);
    }
    projectiles::clearLists(*this);
    if (rewardList) {
        rewardList->reset();
        rewardList->update(1.0f);
    }
    if (moneyPopupList) {
        moneyPopupList->reset();
        moneyPopupList->update(1.0f);
    }
    money = startingMoney;
    resetTallies();
    // 4. The mission's map. The intro starts the level on every frame: a map already loaded
    //    for this mission is kept rather than decoded again.
    if (!levelBackgroundIsOf(currentMission)) loadLevelBackground(currentMission);
    if (levelBackground) levelBackground->reset();
    // 5.
    waveCount = missionKnown ? wavesPerMission[currentMission] : 0;
    // 6. A level starts unpaused, with no pause menu, neither lost nor won, and its Game Over
    //    will be heard.
    if (paused == 1) paused = 0;
    pauseMenuOpen = 0;
    gameOver = 0;
    levelWon = 0;
    gameOverSoundArmed = 1;
    // The clean-up's bonuses and the walkers it let out do not sound in the new game.
    rewardSound = 0;
    enemyEscapeSound = 0;
}
