#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "objects/CCSpriteList.h"

class WorldState;
class CCEnemy_0;

// Every enemy and every stone of the game, in a fixed pool of 600. Spawning takes the
// first pooled object; update advances every enemy from the last to the first and retires
// the killed (reward, pop-up, explosion, maybe a bonus), the escaped (a life) and those that
// left the play area; once a second the enemies are ordered by how far they have walked, so
// the furthest are drawn on top.
class CCEnemy_0_List : public CCSpriteList {
public:
    static constexpr int kCapacity = 600;

    explicit CCEnemy_0_List(WorldState* w);
    ~CCEnemy_0_List() override;
    CCEnemy_0_List(const CCEnemy_0_List&) = delete;
    CCEnemy_0_List& operator=(const CCEnemy_0_List&) = delete;

    void update(float dt) override;
    // Bodies, the selection marker, then every health bar and slow overlay.
    void draw() override;

    // One enemy of `kind` on the first waypoint of the current mission's road. Kinds of 250
    // and up are refused; an empty pool ignores the request.
    void spawn(int32_t kind, int32_t pathSet);
    // One stone standing at (x, y); hp 0 means the kind's default.
    void placeObstacle(int32_t kind, float x, float y, float hp);
    // True when nothing below kind 200 is in play (stones do not count).
    bool noGroundEnemies() const;
    // The click at the first-family site list's (clickX, clickY): selects the first enemy
    // whose 40 x 40 box holds it and turns the towers in range onto it. 1 when one was hit.
    int32_t pickEnemy(float dt);
    // Switches every enemy in play off at full health; the next update retires them all.
    void clear();
    // Fast mode: every enemy's speedFactor 2 and the frames of looks 0..9 twice as quick.
    void enterFastMode();
    void leaveFastMode();
    // The stones in play as text for the save file: kind "%d", hp, x, y "%f" each.
    void saveObstacles();
    // A stone back from the save file.
    void loadObstacle(int32_t kind, float hp, float x, float y);

    std::size_t activeCount() const { return activeEnemies.size(); }
    // Walkers (every kind but the stones) in play now.
    int32_t walkersOnRoad() const { return walkers; }
    std::size_t pooledCount() const { return pool.size(); }

    WorldState* world = nullptr;
    float orderTimer = 0.0f;                       // seconds since the last ordering
    std::vector<std::string> savedObstacleFields;  // four fields per saved stone
    int32_t savedObstacleCount = 0;
    std::vector<CCEnemy_0*> activeEnemies;         // in play; owned
    std::vector<CCEnemy_0*> pool;                  // waiting; owned
    CCEnemy_0* selected = nullptr;                 // the enemy the player clicked
    float markerAlpha = 0.0f;                      // the selection marker's pulsing opacity
    int32_t markerStep = 1;                        // +1 or -1

private:
    int32_t walkers = 0;
    CCEnemy_0* takeFromPool();
    void retire(std::size_t i);
};
