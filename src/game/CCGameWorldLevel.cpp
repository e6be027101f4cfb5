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
#include "game/towers/MissionSites.h"
#include "game/waves/WaveDirector.h"
#include "graphics/CCImageSprite.h"
#include "levels/BuildSites.h"
#include "objects/Random.h"

namespace {

// The missions that have build sites: the first pack, then the second.
template <class Visit>
void forEachMission(Visit visit) {
    for (int id = 0; id <= 19; ++id) visit(id);
    for (int id = 50; id <= 59; ++id) visit(id);
}

}  // namespace

void CCGameWorld::buildSiteLists() {
    // The grids of missions 10..19 are laid out first, into the table that keeps each site's
    // family: their random draws are the first of the program. A world built again in the
    // same run (a new GL context after the full-screen switch) must lay its grids out as a
    // fresh program does, or a saved game's sites would change family and stone: the
    // generator starts over here, as in a fresh process.
    rng::reset();
    std::vector<levels::GridSite> grids[levels::kGridMissions];
    levels::generateAllSiteGrids(grids);
    // Each mission's row: its fixed sites first (missions 0..9, 50..59), then its grid's, in
    // the order they were drawn.
    forEachMission([this, &grids](int id) {
        std::vector<levels::GridSite>& row = siteTable[id];
        row.clear();
        for (int list = 0; list < 2; ++list) {
            const levels::SiteSpan span = levels::fixedSites(id, list);
            for (int i = 0; i < span.count; ++i) {
                const levels::SiteDef& s = span.sites[i];
                row.push_back(levels::GridSite{s.number, s.occupant, s.x, s.y, list});
            }
        }
        const int grid = id - levels::kFirstGridMission;
        if (grid >= 0 && grid < levels::kGridMissions) row.insert(row.end(), grids[grid].begin(), grids[grid].end());
    });
    // One pair of lists with room for the largest mission; a level start places its
    // mission's sites in them.
    if (!towerList) towerList = new CCActiveTowerList(this, largestMissionSites(*this, 0));
    if (!tower2List) tower2List = new CCActiveTower_2_List(this, largestMissionSites(*this, 1));
    placeMissionSites(*this, -1);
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
    // 0. The site lists take this mission's sites, unless they hold them already (a restart,
    //    or a saved game just loaded into them).
    if (missionKnown && sitesMission != currentMission) placeMissionSites(*this, currentMission);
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
            if (CCActiveTowerList* l = towerListOf(currentMission)) l->resetForLevel();
            if (CCActiveTower_2_List* l = tower2ListOf(currentMission)) l->resetForLevel();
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
