#pragma once
#include <string>
#include <vector>

#include "ArtFrame.h"
#include "maps/MapLayout.h"

// Review pictures:
//   path            every frame at the scale the game draws it, labelled with its name;
//   path_units.png  each tower at each level and each enemy's three frames over a map;
//   path_maps.png   every map with its build sites outlined, its board stones and its
//                   path's waypoints;
//   path_screens.png  three screens put together from the frames, for the layout.
bool writeContactSheets(const std::string& path, const std::vector<const ArtFrame*>& frames,
                        const std::vector<const ArtFrame*>& maps, const std::vector<MapLayout>& layouts,
                        std::string& error);

// The scale at which the game draws a frame (both axes), 1 for most interface art.
void drawScale(const std::string& name, double& sx, double& sy);
