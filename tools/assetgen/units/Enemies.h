#pragma once
// Enemy drawing: thirty looks, three walk or tread frames each, in game pixels around the
// centre (the game draws them at 0.4, bosses at 0.6), pointing up.
#include <initializer_list>

#include "units/Paint.h"

namespace unitart {

void drawCreature(cairo_t* cr, int kind, int frame);  // kinds 0-3, 5, 6, 9, 10, 11, 14
void drawMachine(cairo_t* cr, int kind, int frame);   // kinds 4, 7, 8, 12, 13, 15-19
void drawBoardEnemy(cairo_t* cr, int kind, int frame);  // kinds 20-29: swarms, fliers, armour
bool isCreature(int kind);

// Shared parts.
// Phase of a three-frame cycle: sin of the frame's angle plus an offset.
double swing(int frame, double offset = 0);
// A jointed limb through the given points (x, y pairs), outlined.
void limb(cairo_t* cr, std::initializer_list<double> pts, double width, Rgb c);
void body(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double line = 0.6);
void eyes(cairo_t* cr, double x, double y, double spacing, double r, Rgb c);
// A track seen from above whose links move with the frame.
void tread(cairo_t* cr, double x, double y, double w, double h, int frame, Rgb c);
void wing(cairo_t* cr, double side, double rootX, double rootY, double span, double chord,
          double sweep, Rgb c, double alpha);

}  // namespace unitart
