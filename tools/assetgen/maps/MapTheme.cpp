/*
 * Holds the ten fixed looks a map can take and assigns one of them to each of the twenty map
 * numbers. themeForMap reduces the map number modulo 20, reads a theme index from kMapTheme and
 * returns a reference into kThemes. kThemes is a namespace-level array that lives for the whole
 * program, so the reference stays valid. Each index from 0 to 9 appears exactly twice in
 * kMapTheme, once in the first ten slots and once in the last ten. Every entry lists its fields in
 * the order of the comment above it, which must match the member order of MapTheme.
 */
#include "maps/MapTheme.h"

namespace {

// Colours are written as hex for readability.
const MapTheme kThemes[] = {
    // name, ground light/dark, patch, amount, grain, road light/dark/edge, trees, trees2, canopy light/dark,
    // rock light/dark, flowers, counts (trees, rocks, flowers, tufts, ruins), tuft, ponds, lava
    {"meadow", hex(0x7DB64A), hex(0x4E8A2E), hex(0x9DC25A), 0.25, 0.10, hex(0xD9BF8A), hex(0xA98B5C), hex(0x6B5433),
     TreeKind::Broadleaf, TreeKind::Broadleaf, hex(0x6CC04A), hex(0x2E6B22), hex(0xB5B0A6), hex(0x6E6A64),
     hex(0xF4E04D), hex(0xF27AA0), 34, 16, 60, 160, 2, hex(0x3F7A25), false, false},
    {"autumn forest", hex(0x9A9A45), hex(0x5E6A2E), hex(0xB8793A), 0.35, 0.12, hex(0xCBAE7E), hex(0x8F7047), hex(0x5A4128),
     TreeKind::Broadleaf, TreeKind::Broadleaf, hex(0xF0A030), hex(0xA0381C), hex(0xA8A095), hex(0x5F5A52),
     hex(0xE8C040), hex(0xD0502A), 46, 14, 30, 120, 1, hex(0x7A6A2A), false, false},
    {"desert", hex(0xE8C98A), hex(0xC79A5B), hex(0xD6A870), 0.3, 0.08, hex(0xB88E5A), hex(0x8E6A3E), hex(0x6E4E2C),
     TreeKind::Cactus, TreeKind::Palm, hex(0x7DAA4A), hex(0x3E6A2A), hex(0xD2A46E), hex(0x8A5A34),
     hex(0xF0E0A0), hex(0xE07A50), 18, 30, 10, 40, 4, hex(0xA99555), false, false},
    {"snowfield", hex(0xF2F6FA), hex(0xC6D4E4), hex(0xDDE8F2), 0.3, 0.05, hex(0x9AA3AE), hex(0x6F7884), hex(0x4C5560),
     TreeKind::SnowPine, TreeKind::Dead, hex(0x4A7A5A), hex(0x1E4A34), hex(0xB8C4D0), hex(0x6A7888),
     hex(0xFFFFFF), hex(0xB0D8FF), 36, 20, 0, 30, 1, hex(0xA0ACB8), false, false},
    {"swamp", hex(0x6E8A48), hex(0x3C5430), hex(0x4A6A5A), 0.4, 0.12, hex(0x8E7A52), hex(0x5E4E32), hex(0x3A3020),
     TreeKind::Dead, TreeKind::Mushroom, hex(0x80A050), hex(0x3A5A2A), hex(0x8A8C80), hex(0x4A4C44),
     hex(0xE0E070), hex(0xB070D0), 26, 12, 24, 180, 1, hex(0x4E6A30), true, false},
    {"volcanic rock", hex(0x5A5250), hex(0x2E2828), hex(0x3A2A26), 0.35, 0.14, hex(0x8A7E74), hex(0x5A504A), hex(0x2A2220),
     TreeKind::Dead, TreeKind::Crystal, hex(0xFF8A30), hex(0xB02A10), hex(0x6E6462), hex(0x2E2826),
     hex(0xFF9A40), hex(0xFFD060), 14, 40, 0, 20, 2, hex(0x6A5A40), false, true},
    {"highland", hex(0x8AAE5E), hex(0x557842), hex(0x9A9A80), 0.35, 0.12, hex(0xCDB892), hex(0x9A8560), hex(0x5E5038),
     TreeKind::Pine, TreeKind::Broadleaf, hex(0x4E8A46), hex(0x1E4A26), hex(0xB8B4AA), hex(0x66625A),
     hex(0xB080E0), hex(0xF0F0F0), 26, 34, 40, 140, 2, hex(0x5E7A36), false, false},
    {"savanna", hex(0xD6C070), hex(0xA89048), hex(0xC0A060), 0.3, 0.1, hex(0xC89A68), hex(0x94683E), hex(0x6A4626),
     TreeKind::Palm, TreeKind::Broadleaf, hex(0x9AB04A), hex(0x506A22), hex(0xC0A080), hex(0x705A40),
     hex(0xF0D060), hex(0xE08040), 20, 16, 20, 200, 1, hex(0xB09A4A), false, false},
    {"pine forest", hex(0x5E8E4A), hex(0x2E5A2E), hex(0x7A6A42), 0.3, 0.12, hex(0xB8A07A), hex(0x846C4A), hex(0x4A3A26),
     TreeKind::Pine, TreeKind::Pine, hex(0x3E7A44), hex(0x123A22), hex(0xA09A90), hex(0x55504A),
     hex(0xF0F0A0), hex(0xE06060), 60, 12, 20, 90, 0, hex(0x3A6A2A), false, false},
    {"old kingdom", hex(0x8AA46A), hex(0x5A7048), hex(0xA09A84), 0.35, 0.1, hex(0xB4ADA0), hex(0x7E786E), hex(0x4E4A44),
     TreeKind::Broadleaf, TreeKind::Dead, hex(0x7AA85A), hex(0x365A2A), hex(0xC0BAB0), hex(0x6E6A64),
     hex(0xF0F0F0), hex(0xF0C040), 24, 20, 40, 120, 10, hex(0x4E6A36), false, false},
};

// Map number to theme: twenty maps, each theme twice, the repeats in another order so
// that neighbouring missions differ.
const int kMapTheme[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 3, 6, 4, 9, 2, 8, 5, 7, 0};

}  // namespace

// The modulo makes numbers past 19 wrap around. Map 23 reads slot 23 % 20 = 3, which holds theme
// 3, the snowfield. Map 13 reads slot 13, which holds 4, the swamp.
const MapTheme& themeForMap(int map) { return kThemes[kMapTheme[map % 20]]; }
