#pragma once
// Turret drawing of the twelve tower classes, in game pixels around the pivot, pointing up.
#include "units/Paint.h"

namespace unitart {

// Palette of a tower family: hull metal, its dark parts, trim and the glow of its energy.
struct TowerPalette {
    Rgb metal, dark, trim, glow;
};
const TowerPalette& paletteFor(int type);

// level 0..4; firing adds flashes and glow.
void drawTurretA(cairo_t* cr, int type, int level, bool firing);  // types 0..5
void drawTurretB(cairo_t* cr, int type, int level, bool firing);  // types 6..11
// The plate a tower of `type` stands on, untinted, 39 game pixels across.
void drawTowerBase(cairo_t* cr, int type);

// Shared parts.
void barrel(cairo_t* cr, double x, double y0, double y1, double width, Rgb c);
void muzzleFlash(cairo_t* cr, double x, double y, double size, Rgb c);
void rivet(cairo_t* cr, double x, double y, double r, Rgb c);
void energyCore(cairo_t* cr, double x, double y, double r, Rgb c, bool bright);
void arc(cairo_t* cr, double x0, double y0, double x1, double y1, int seed, Rgb c, double width);

}  // namespace unitart
