#pragma once
#include <cstdint>
#include <vector>

#include "game/state/TowerStats.h"
#include "levels/BuildSites.h"

namespace platform {
class Window;
}
class CCImage;
class CCImageSprite;
class CCFont;
class CCSpriteList;
class AnimFrameSet;
class AnimFrameList;
class PathTable;
class CCActiveTowerList;
class CCActiveTower_2_List;
class CCRewardList;
class CCAddMoneyList;
class CCEnemy_0_List;
class CCExplosionManager;
class EnemyAnimationSet;
class CombatResolver;
class WaveDirector;

// The plain state of the game that every list reads and writes: image handles, mission tables,
// the state of the mission being played, the switches, the sound requests and the pointers to
// the lists and prototypes (forward declarations only). It builds nothing: the hub
// (CCGameWorld) derives from it and fills it. Lists and game objects keep a pointer to it.
//
// Request flags are written as exactly 0 or 1 by the producer and cleared by the consumer.
class WorldState {
public:
    static constexpr int kMissionRows = 100;
    static constexpr int kTowerTypes = 12;
    static constexpr int kLevels = 5;

    WorldState() = default;
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    // Money: float arithmetic, the result truncated toward zero. Earning stops at kMaxMoney,
    // the most a game save may hold.
    static constexpr int32_t kMaxMoney = 100000000;
    bool canAfford(float cost) const;
    void spend(float cost);
    void earn(float amount);

    // ---- Images (frames belong to the atlas registry) ----
    CCImage* buttonImages[3] = {};
    platform::Window* hWnd = nullptr;
    int32_t viewWidth = 1024;
    int32_t viewHeight = 768;
    // How far the HUD's corner groups stand out from their places on the 1024 wide middle:
    // half the extra width of a wide picture that anchors the HUD at its corners, else 0.
    int32_t hudShift = 0;
    CCImage* cursorImage = nullptr;
    PathTable* pathTable = nullptr;
    CCImage* explosionImages[11] = {};       // explosion_1..10, then explosion_10 again
    CCImage* explosionFlameImages[4] = {};   // explosion_7 four times
    CCImage* rewardImages[8] = {};           // bi2, bi5, pic_add_3 .. pic_add_80
    CCImage* enemyImages[30][12] = {};       // enemy_K_0..2, four times per kind (20..29: board looks)
    CCImage* stoneImages[8][12] = {};        // stone_a_1..3 .. stone_h_1..3, four times each
    struct TowerImages {
        CCImage* disabledBase[12] = {};      // towerN_tai_1_1_disable
        CCImage* turret[12][5][2] = {};      // towerN_tai_L_P: type, level 0..4, idle/firing
        CCImage* icon[12] = {};              // towerN_di
        CCImage* iconDisabled[12] = {};      // towerN_di_disable
    } towerImages;
    CCImage* flashImages[23] = {};           // white, white_4_1 .. white5
    // Projectile frames in lookup order: bullet0_1 x3, bullet1_1 x9, bullet3_1_missile x9,
    // bullet5_1_laser4, bullet6_1 x3, bullet7_1 x3, bullet8_1 .. bullet8_4.
    CCImage* bulletImages[32] = {};
    CCImage* menuBackImage = nullptr;
    CCImageSprite* menuBackSprite = nullptr;
    CCImage* mainMenuImage = nullptr;

    // ---- Mission tables (rows of undefined missions stay 0) ----
    int32_t wavesPerMission[kMissionRows] = {};
    int32_t towerAvailable[kMissionRows][kTowerTypes] = {};
    int32_t startMoney[kMissionRows] = {};
    int32_t startLives[kMissionRows] = {};
    int32_t firstMission = 0;
    int32_t firstMissionPack2 = 50;
    int32_t lastMission = 4;
    int32_t lastMissionPack2 = 59;

    // ---- State of the mission ----
    int32_t currentMission = 0;
    int32_t gameMode = 0;  // 1 once loading has finished
    int32_t currentWave = 1;
    int32_t waveCount = 0;
    int32_t difficulty = 0;  // 0 Easy, 1 Normal, 2 Hard
    int32_t money = 300;
    int32_t lives = 30;
    int32_t unlockedMission = 0;
    // Tallies of the mission being played, for the balance report; play never reads them.
    // moneyEarned: the money at the start (or at the saved wave) plus every earning since;
    // peakWalkers: the most walkers on the road at once, over the whole mission and over its
    // last five waves only.
    int64_t moneyEarned = 0;
    int32_t peakWalkers = 0;
    int32_t peakWalkersLastFive = 0;
    // Called by the enemy list whenever a walker sets out, with the walkers now on the road.
    void noteWalkersOnRoad(int32_t onRoad);
    // Back to the money held and no walkers; the level start and a loaded save call it.
    void resetTallies();
    float towerCost[kTowerTypes][kLevels] = {};
    float towerBaseCost[kTowerTypes][kLevels] = {};

    CCImage* missionThumbImages[20] = {};
    CCImageSprite* missionThumbs[20] = {};
    CCImage* boardThumbImages[10] = {};      // bk50_small .. bk59_small
    CCImageSprite* boardThumbs[10] = {};
    CCImage* campaignTabImages[3][2] = {};   // tab_campaign_N, then tab_campaign_N_on (chosen)
    CCImage* medalImages[3] = {};            // medal_1 .. medal_3: bronze, silver, gold
    CCImageSprite* levelBackground = nullptr;
    CCImage* levelBackgroundImage = nullptr;

    // ---- Build sites ----
    // Every mission's sites in the order they are placed, each with its family (list 0 or 1):
    // the fixed ones, then the grid's as drawn at start-up. Empty for a mission without sites.
    std::vector<levels::GridSite> siteTable[kMissionRows];
    // The one pair of site lists, each with room for the most sites any mission places in its
    // family; placeMissionSites fills them with one mission's sites at its level start.
    CCActiveTowerList* towerList = nullptr;      // build sites of tower types 0..5
    CCActiveTower_2_List* tower2List = nullptr;  // build sites of tower types 6..11
    int32_t sitesMission = -1;                   // the mission whose sites the pair holds, or -1
    // The pair while it holds mission m's sites; null for every other mission.
    CCActiveTowerList* towerListOf(int32_t m) const { return m >= 0 && m == sitesMission ? towerList : nullptr; }
    CCActiveTower_2_List* tower2ListOf(int32_t m) const { return m >= 0 && m == sitesMission ? tower2List : nullptr; }

    // ---- Lists ----
    CCImage* moneyBarImage = nullptr;
    CCImage* displayBarImage = nullptr;
    CCImage* displayBar2Image = nullptr;
    CCImage* adBarImage = nullptr;
    CCRewardList* rewardList = nullptr;
    CCAddMoneyList* moneyPopupList = nullptr;
    CCEnemy_0_List* enemyList = nullptr;
    CCSpriteList* bulletLists[12] = {};  // CCBullet_0_List .. CCBullet_11_List
    CCExplosionManager* explosions = nullptr;

    CCImage* boxImage = nullptr;
    CCImage* buildMenuImages[4] = {};    // upgrade, upgrade disabled, sell, sell disabled
    CCImage* hudButtonImages[7] = {};    // continue, double, double now, stop, sound, no sound, option
    CCImage* fastSpeedImages[2] = {};    // the speed button lit at 4x and at 8x
    CCImage* callWaveImages[2] = {};     // the next-wave button: ready, not now
    CCImage* priorityImage = nullptr;    // the plate of a tower's target priority
    CCImage* pauseWindowImage = nullptr;
    CCImage* pauseButtonImages[3] = {};  // button_1, button_2, button_disable
    CCImage* loadingImage = nullptr;

    // ---- Prototypes ----
    EnemyAnimationSet* enemyKinds[300] = {};  // 0..29, 100..129 (same objects), 250..257
    AnimFrameSet* towerModels[kLevels][kTowerTypes] = {};  // by level, then tower type
    AnimFrameList* bulletModels[10] = {};      // projectile frame sets 0..9
    AnimFrameList* rewardModels[2] = {};       // bi2, bi5
    AnimFrameList* moneyPopupModels[6] = {};   // pic_add_3 .. pic_add_80
    CombatResolver* combat = nullptr;
    WaveDirector* waveDirector = nullptr;

    CCImage* towerLevelImages[5] = {};
    CCImage* towerBaseImage = nullptr;
    CCImage* towerGroupBackImages[2] = {};
    CCImage* enemyMarkImage = nullptr;
    CCFont* fonts[5] = {};  // sizes 16, 20, 20, 30, 30
    CCFont* titleFont = nullptr;  // the cards' titles: the menu's serif, each letter its own width
    CCImage* fireImages[3] = {};
    CCImage* arrowImages[3] = {};
    CCImage* boardGateImages[3] = {};  // entry and exit of the raised board (missions 50..59)
    CCImage* panelImage = nullptr;     // a plain white square, tinted where drawn (cards, previews)
    CCImage* slowImages[3] = {};
    CCImage* enemyShadowImage = nullptr;
    CCImage* frameImage = nullptr;
    CCImage* arrowLeftImage = nullptr;
    CCImage* arrowRightImage = nullptr;
    CCImage* healthBarImages[4] = {};

    // ---- Switches ----
    int32_t paused = 0;
    int32_t doubleSpeed = 0;
    int32_t fastSpeed = 2;  // the speed of the fast mode: 2, 4 or 8 (1 or 2 more game steps a frame)
    int32_t levelWon = 0;
    int32_t soundMuted = 0;
    int32_t muteRequest = 0;
    int32_t unmuteRequest = 0;
    int32_t speedUpRequest = 0;
    int32_t normalSpeedRequest = 0;
    int32_t gameOver = 0;
    int32_t pauseMenuOpen = 0;
    int32_t resumeSavedGame = 0;  // 1: the next level start keeps the state loaded from the save

    // ---- Sound requests, played and cleared by the application ----
    int32_t towerFireSound[12] = {};
    int32_t enemyOutSound = 0;
    int32_t enemyOut3Sound = 0;
    int32_t click1Sound = 0;
    int32_t uiClickSound = 0;
    int32_t click3Sound = 0;
    int32_t click4Sound = 0;
    int32_t rewardSound = 0;
    int32_t towerSellSound = 0;
    int32_t towerUpgradeSound = 0;
    int32_t towerBuildSound = 0;
    int32_t enemyEscapeSound = 0;
    int32_t levelWonSound = 0;
    int32_t gameOverSound = 0;
    int32_t gameOverSoundArmed = 1;  // lets gameOverSound be raised once
    int32_t logoSound = 0;
    int32_t musicStartRequest = 0;
    int32_t musicStopRequest = 0;

    TowerStats towerStats;

protected:
    ~WorldState() = default;
};
