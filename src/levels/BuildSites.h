#pragma once
#include <cstdint>
#include <vector>

// Build sites of every mission, as plain data and pure functions (no window, no GL): the
// world places them into its site lists, the asset generator paints the maps around them.
namespace levels {

// Half the width of a road as the maps paint it on missions 0..19, and on the small board
// of missions 50..59, whose runs lie closer together.
constexpr float kRoadHalfWidth = 22.0f;
constexpr float kBoardRoadHalfWidth = 20.0f;
float roadHalfWidth(int missionId);

// Every site is a 40 x 40 square centred on its position; lattice cells are 44 apart.
constexpr float kSiteSize = 40.0f;
constexpr float kSiteSpacing = 44.0f;

// One fixed site: its number (unique within a mission), its occupant (0 free, or the
// obstacle kind 250..257 that covers it at every level start) and its centre.
struct SiteDef {
    int32_t number;
    int32_t occupant;
    float x, y;
};

struct SiteSpan {
    const SiteDef* sites = nullptr;
    int count = 0;
};

// The fixed sites of a mission for one list: 0 = the first family (towerList), 1 = the
// second family (tower2List), in the order they are added. Missions 0..9 and 50..59
// have fixed sites; any other mission or list gives an empty span.
SiteSpan fixedSites(int missionId, int list);

// One grid call of missions 10..19 (the world's buildSiteGrid): a grid of
// (lastColumn + 1) x (lastRow + 1) cells 44 apart, the cell in column k and row j at
// (left + 44 k, top - 44 j), numbered from 1 row by row. Excluded numbers make no site
// (every cell whose square touches the road); free numbers make a free site; every
// other site is covered by a stone.
struct GridCall {
    int32_t missionId;
    int32_t left;
    int32_t top;
    int32_t lastColumn;
    int32_t lastRow;
    const int32_t* excluded;
    int32_t excludedCount;
    const int32_t* freeSites;
    int32_t freeCount;
};

constexpr int kFirstGridMission = 10;
constexpr int kGridMissions = 10;
// The calls in the order the world makes them (missions 10..19).
extern const GridCall kGridCalls[kGridMissions];
// The call of a mission, or nullptr for a mission without a grid.
const GridCall* gridCallFor(int missionId);

// One site made by a grid call: list 0 (towerList) or 1 (tower2List).
struct GridSite {
    int32_t number;
    int32_t occupant;
    float x, y;
    int32_t list;
};

// Runs one grid call exactly as the world does, drawing from rng::rand(): per site not
// excluded, the occupant draw 250 + rand() % 8 unless the site is free, then one more
// rand() that sends an odd value to list 0 and an even one to list 1. Appends the sites
// to `out` in order. A mission without a grid call appends nothing and draws nothing.
void generateSiteGrid(int missionId, std::vector<GridSite>& out);

// The ten grid calls in the world's order (10..19) from the generator's current state;
// out[i] receives mission 10 + i. From a fresh generator (rng::reset()) this is the
// layout of every run, since these are the program's first draws.
void generateAllSiteGrids(std::vector<GridSite> out[kGridMissions]);

// Every site of a mission, fixed or generated, with its list. For missions 10..19 the
// grids are generated from a fresh generator and the generator's state is restored
// afterwards, so callers outside the world's construction can ask freely.
std::vector<GridSite> missionSites(int missionId);

// The fixed obstacles of the small-board missions 50..59 (kind, x, y), which stand on the
// board at every level start; empty for other missions.
struct ObstacleDef {
    int32_t kind;
    float x, y;
};
struct ObstacleSpan {
    const ObstacleDef* obstacles = nullptr;
    int count = 0;
};
ObstacleSpan fixedObstacles(int missionId);

// The road centre line of a mission: the waypoints of its path in order.
struct RoadPoint {
    float x, y;
};
std::vector<RoadPoint> roadPolyline(int missionId);

// Shortest distance from the square of side `size` centred on (x, y) to the road's
// centre line (0 when the centre line crosses the square). A site touches the road when
// this is not greater than the road's half width.
float squareDistanceToRoad(int missionId, float x, float y, float size);

}  // namespace levels
