#pragma once
#include <cstdint>

class WorldState;
class CCProExplosionList_1;

// What game code calls for hits, kills and trails (the world's `explosions`).
class CCExplosionManager {
public:
    explicit CCExplosionManager(WorldState* w);
    ~CCExplosionManager();
    CCExplosionManager(const CCExplosionManager&) = delete;
    CCExplosionManager& operator=(const CCExplosionManager&) = delete;

    void update(float dt);
    void draw();
    // One particle (kinds 6, 11, 103, 500..511; frame 0..10).
    void spawn(float x, float y, int32_t kind, int32_t variant);
    // A kill: 41 coloured fragments on random frames other than explosion_2.
    void burst(float x, float y);
    // Eight sparks.
    void sparks(float x, float y);
    // A missile's trail puff: four flames jittered around (x, y).
    void flicker(float x, float y);
    // Ends every particle (level start).
    void reset();

    WorldState* world = nullptr;
    CCProExplosionList_1* list = nullptr;  // owned
};
