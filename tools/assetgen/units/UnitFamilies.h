#pragma once
// The families of unit art; each appends its frames, every name once.
#include <vector>

#include "ArtFrame.h"

namespace unitart {

void addTowerFrames(std::vector<ArtFrame>& out);
// enemy_0_0 .. enemy_29_2: the twenty looks of the landscape missions and ten of the boards.
constexpr int kEnemyLooks = 30;
void addEnemyFrames(std::vector<ArtFrame>& out);
void addStoneFrames(std::vector<ArtFrame>& out);
void addProjectileFrames(std::vector<ArtFrame>& out);
void addExplosionFrames(std::vector<ArtFrame>& out);
void addMarkerFrames(std::vector<ArtFrame>& out);

}  // namespace unitart
