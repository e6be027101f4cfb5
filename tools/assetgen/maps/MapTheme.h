#pragma once
#include <cstdint>

#include "core/Draw.h"

// How one map looks: ground, road and the mix of decorations that grow beside the road.
enum class TreeKind { Broadleaf, Pine, Palm, Dead, SnowPine, Cactus, Mushroom, Crystal };

struct MapTheme {
    const char* name;
    Rgb groundLight, groundDark;  // large-scale ground variation
    Rgb patch;                    // blotches of another ground (dirt, moss, ash, ice)
    double patchAmount;           // 0..1 share of the ground the patches take
    double grain;                 // strength of the fine speckle
    Rgb roadLight, roadDark, roadEdge;
    TreeKind trees, trees2;       // two tree kinds mixed
    Rgb canopyLight, canopyDark;  // foliage (or cap, or crystal) colours
    Rgb rockLight, rockDark;
    Rgb flowerA, flowerB;
    int treeCount, rockCount, flowerCount, tuftCount, ruinCount;
    Rgb tuft;                     // grass tufts, reeds or dry stalks
    bool ponds;                   // swamp pools
    bool lava;                    // glowing cracks
};

// The theme of map 0..19.
const MapTheme& themeForMap(int map);
