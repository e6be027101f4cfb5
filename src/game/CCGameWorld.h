#pragma once
#include <cstdint>

#include "game/state/WorldState.h"

// The hub of the game: it owns every image handle, every prototype and object list, the
// mission tables, the state of the mission being played and the sound requests (the fields of
// WorldState, which the lists see), and builds them.
//
// Built in two steps: the constructor loads only the loading-screen art; loadAll (run once,
// by the loading screen) loads the rest and builds the content.
class CCGameWorld : public WorldState {
public:
    // Loads "z4.xml" and "568_menubackimage.xml" and centres "loading_png" and
    // "menubackimage_m7"; needs a current GL context.
    CCGameWorld();
    ~CCGameWorld();
    CCGameWorld(const CCGameWorld&) = delete;
    CCGameWorld& operator=(const CCGameWorld&) = delete;

    // The bulk load: loadImages, then buildContent.
    void loadAll();
    // Every atlas of the bulk load and every image slot (the asset catalogue).
    void loadImages();
    // Prototypes, pools, lists, tables and build sites, in dependency order.
    void buildContent();

    // Replaces the map of the level: the previous background sprite goes with its frame and
    // texture; missions 0..19 get "568_bkN_image.xml" and its frame "bkN", others none.
    void loadLevelBackground(int32_t missionId);
    // Whether the map loaded is the one of this mission.
    bool levelBackgroundIsOf(int32_t missionId) const;
    // The fixed stones of missions 50..59, into the enemy list.
    void placeObstacles(int32_t missionId);
    // The start of a mission and every restart (see the steps in the source).
    void resetLevel();

private:
    void setStateAndTables();
    void buildFrameSets();
    void buildSiteLists();
    void releaseContent();
};
