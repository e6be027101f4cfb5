#include "game/CCGameWorld.h"

#include "game/AssetCatalogue.h"
#include "game/effects/CCAddMoneyList.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCRewardList.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/enemies/EnemyAnimationSet.h"
#include "game/projectiles/ProjectileLists.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/CombatResolver.h"
#include "game/waves/WaveDirector.h"
#include "graphics/CCFont.h"
#include "graphics/CCImageSprite.h"
#include "levels/PathTable.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/CCSpriteList.h"
#include "save/SaveFiles.h"
#include "save/WaveSave.h"

namespace {

// Seconds a tower shows its firing picture after a shot, by tower type.
float firingPictureSeconds(int type) {
    switch (type) {
        case 0: case 1: case 6: return 0.05f;  // the quick guns and the Slower
        default: return 0.1f;
    }
}

// The projectile frame sets 0..9 as offsets into the world's bullet slots.
struct BulletSet {
    int slots[4];
    int count;
};
constexpr int kGun = 0, kSlower = 3, kMissile = 12, kGunB = 22, kIce = 25, kSpark = 28;
const BulletSet kBulletSets[10] = {
    {{kGun, kGun + 1}, 2},        {{kSlower, kSlower + 1}, 2},
    {{kSlower + 2, kSlower + 3, kSlower + 4}, 3},
    {{kMissile, kMissile + 1}, 2}, {{kMissile + 2, kMissile + 3}, 2},
    {{kGun + 2, kGun + 2}, 2},     {{kGunB, kGunB + 1}, 2},
    {{kIce, kIce + 1}, 2},         {{kSpark, kSpark + 1, kSpark + 2, kSpark + 3}, 4},
    {{kMissile + 4, kMissile + 5}, 2}};

template <class T, std::size_t N>
void deleteAll(T* (&slots)[N]) {
    for (T*& p : slots) {
        delete p;
        p = nullptr;
    }
}

}  // namespace

CCGameWorld::CCGameWorld() { catalogue::loadStartupArt(*this); }

CCGameWorld::~CCGameWorld() { releaseContent(); }

void CCGameWorld::loadAll() {
    loadImages();
    buildContent();
}

void CCGameWorld::loadImages() { catalogue::loadInterfaceArt(*this); }

// Order matters: later objects find earlier ones through the world. Each list or prototype
// family that joins the game is created at its step below.
void CCGameWorld::buildContent() {
    // 1. The roads of every mission.
    if (!pathTable) pathTable = new PathTable();
    // 2. Reward and money pop-up pictures; 3. enemy prototypes (with the enemy family);
    // 4. tower frame sets; 5. projectile frame sets.
    buildFrameSets();
    // 6. Reward and money pop-up lists; the enemy and projectile lists join with their families.
    if (!rewardList) rewardList = new CCRewardList(this);
    if (!moneyPopupList) moneyPopupList = new CCAddMoneyList(this);
    if (!enemyList) enemyList = new CCEnemy_0_List(this);
    projectiles::createLists(*this);
    // 7. Flash frames; the combat pass and the explosions join with their families.
    catalogue::loadFlashImages(*this);
    if (!combat) combat = new CombatResolver(this);
    if (!explosions) explosions = new CCExplosionManager(this);
    // 8. State values, mission tables, prices and tower tuning.
    setStateAndTables();
    // 9-10. The table of every mission's build sites, and the pair of site lists.
    buildSiteLists();
    // 11. The wave director, the fonts and the menu background.
    if (!waveDirector) {
        waveDirector = new WaveDirector(this);
        waveDirector->saveWriter = saveGameAtNewWave;
        waveDirector->saveRemover = removeSavesAtWin;
    }
    catalogue::buildFontsAndMenuBack(*this);
}

void CCGameWorld::buildFrameSets() {
    for (int i = 0; i < 2; ++i) {
        if (rewardModels[i]) continue;
        rewardModels[i] = new AnimFrameList(this);
        for (int n = 0; n < 3; ++n) rewardModels[i]->add(0, rewardImages[i], 0.1f);
    }
    for (int i = 0; i < 6; ++i) {
        if (moneyPopupModels[i]) continue;
        moneyPopupModels[i] = new AnimFrameList(this);
        for (int n = 0; n < 3; ++n) moneyPopupModels[i]->add(0, rewardImages[2 + i], 0.1f);
    }
    buildEnemyKinds(*this);
    for (int level = 0; level < kLevels; ++level)
        for (int type = 0; type < kTowerTypes; ++type) {
            if (towerModels[level][type]) continue;
            AnimFrameSet* set = new AnimFrameSet(this);
            const float seconds = firingPictureSeconds(type);
            set->add(level, towerImages.turret[type][level][0], seconds);
            set->add(level, towerImages.turret[type][level][1], seconds);
            towerModels[level][type] = set;
        }
    for (int k = 0; k < 10; ++k) {
        if (bulletModels[k]) continue;
        bulletModels[k] = new AnimFrameList(this);
        for (int i = 0; i < kBulletSets[k].count; ++i)
            bulletModels[k]->add(0, bulletImages[kBulletSets[k].slots[i]], 0.1f);
    }
}

void CCGameWorld::releaseContent() {
    delete levelBackground;
    levelBackground = nullptr;
    levelBackgroundImage = nullptr;
    delete waveDirector;
    waveDirector = nullptr;
    delete towerList;
    towerList = nullptr;
    delete tower2List;
    tower2List = nullptr;
    sitesMission = -1;
    deleteAll(bulletLists);
    delete combat;
    combat = nullptr;
    delete explosions;
    explosions = nullptr;
    delete rewardList;
    rewardList = nullptr;
    delete moneyPopupList;
    moneyPopupList = nullptr;
    delete enemyList;
    enemyList = nullptr;
    deleteAll(rewardModels);
    deleteAll(moneyPopupModels);
    releaseEnemyKinds(*this);
    deleteAll(bulletModels);
    for (auto& row : towerModels) deleteAll(row);
    deleteAll(fonts);
    delete titleFont;
    titleFont = nullptr;
    // A deleted sprite takes its frame (and a texture named after it) out of the registry.
    for (CCImageSprite*& s : missionThumbs) {
        delete s;
        s = nullptr;
    }
    for (CCImageSprite*& s : boardThumbs) {
        delete s;
        s = nullptr;
    }
    delete menuBackSprite;
    menuBackSprite = nullptr;
    delete pathTable;
    pathTable = nullptr;
}
