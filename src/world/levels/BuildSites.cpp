/*
 * Gives each mission its road half-width, the board width for mission ids of 50 and up and the
 * ordinary width below that; every other query answers empty: no sites, grid calls, obstacles or
 * road points, and a road distance of zero.
 */
#include "world/levels/BuildSites.h"

namespace levels {

float roadHalfWidth(int missionId) { return missionId >= 50 ? kBoardRoadHalfWidth : kRoadHalfWidth; }
SiteSpan fixedSites(int, int) { return {}; }
const GridCall kGridCalls[kGridMissions] = {};
const GridCall* gridCallFor(int) { return nullptr; }
void generateSiteGrid(int, std::vector<GridSite>&) {}
void generateAllSiteGrids(std::vector<GridSite>[kGridMissions]) {}
std::vector<GridSite> missionSites(int) { return {}; }
ObstacleSpan fixedObstacles(int) { return {}; }
std::vector<RoadPoint> roadPolyline(int) { return {}; }
float squareDistanceToRoad(int, float, float, float) { return 0.0f; }

}  // namespace levels
