/*
 * Shared parts that the enemy painters combine: a three-frame phase for animation, outlined
 * jointed limbs, shaded body ellipses, glowing eye pairs, a rolling track and a gradient wing.
 * Each helper builds its own path and paints it at once, so a later call paints over an earlier
 * one and callers must draw from the back of a figure to the front. Only swing and tread read the
 * frame number (0 to 2); the other parts move because their callers feed them values derived from
 * swing.
 */
#include <cmath>
#include <vector>

#include "units/Enemies.h"

namespace unitart {

// Frames 0, 1 and 2 map to angles 0, 2π/3 and 4π/3, so swing(f) gives 0, about 0.866 and about
// -0.866; an offset of π flips the sign, which is how paired parts are made to move in opposite
// directions.
double swing(int frame, double offset) { return std::sin(2 * kPi * frame / 3.0 + offset); }

// Strokes the same polyline twice: first a dark, desaturated pass one unit wider, then the true
// colour on top, leaving a half-unit rim on each side. Points are read as x, y pairs; the i + 1 <
// size test ignores a trailing odd value.
void limb(cairo_t* cr, std::initializer_list<double> pts, double width, Rgb c) {
    const std::vector<double> p(pts);
    for (int pass = 0; pass < 2; ++pass) {
        // The path is rebuilt on each pass because cairo_stroke clears it.
        cairo_move_to(cr, p[0], p[1]);
        for (size_t i = 2; i + 1 < p.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
        if (pass == 0) {
            setColour(cr, shade(desaturate(c, 0.7), -0.7));
            cairo_set_line_width(cr, width + 1.0);
        } else {
            setColour(cr, c);
            cairo_set_line_width(cr, width);
        }
        cairo_stroke(cr);
    }
}

void body(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double line) {
    ellipse(cr, x, y, rx, ry);
    // solid receives the centre and the larger radius, as other callers pass a shape's centre and
    // its radius.
    solid(cr, c, x, y, std::max(rx, ry), line);
}

void eyes(cairo_t* cr, double x, double y, double spacing, double r, Rgb c) {
    // s takes -1 and 1, placing one eye on each side of x.
    for (int s = -1; s <= 1; s += 2) {
        // The halo, 2.6 times the eye radius, is painted first so the lighter core drawn after it
        // stays untinted.
        glowDot(cr, x + s * spacing, y, r * 2.6, c, 0.5);
        circle(cr, x + s * spacing, y, r);
        setColour(cr, shade(c, 0.5));
        cairo_fill(cr);
    }
}

void tread(cairo_t* cr, double x, double y, double w, double h, int frame, Rgb c) {
    // Corner radius follows the width, so narrow and wide tracks keep the same rounded ends.
    roundRect(cr, x - w / 2, y - h / 2, w, h, w * 0.35);
    fillLinear(cr, shade(c, -0.35), x - w / 2, 0, x + w / 2, 0, 0.3);
    outline(cr, c, 0.6);
    const double pitch = 2.4;
    cairo_save(cr);
    // The clip is inset by half a unit, so the link bars stay inside the outline just drawn.
    roundRect(cr, x - w / 2 + 0.5, y - h / 2 + 0.5, w - 1, h - 1, w * 0.3);
    cairo_clip(cr);
    // Bars start one pitch above the top and move down a third of a pitch per frame (0, 0.8, 1.6);
    // a fourth frame would match frame 0, so the cycle loops without a jump. Running one pitch
    // past the bottom leaves no gap at either end.
    for (double yy = y - h / 2 - pitch + frame * pitch / 3; yy < y + h / 2 + pitch; yy += pitch) {
        cairo_rectangle(cr, x - w / 2, yy, w, pitch * 0.45);
        setColour(cr, shade(c, 0.15), 0.9);
        cairo_fill(cr);
    }
    // Restoring drops the clip, so later drawing is not confined to the track.
    cairo_restore(cr);
}

void wing(cairo_t* cr, double side, double rootX, double rootY, double span, double chord,
          double sweep, Rgb c, double alpha) {
    // side is ±1 and mirrors the wing; sweep moves the tip forward (negative) or back (positive).
    const double tipX = rootX + side * span, tipY = rootY + sweep;
    // Leading edge runs from half a chord ahead of the root out to the tip; the second curve
    // returns along the trailing edge to half a chord behind the root, making the wing wider at
    // the root than at the tip.
    cairo_move_to(cr, rootX, rootY - chord * 0.5);
    cairo_curve_to(cr, rootX + side * span * 0.5, rootY - chord * 0.9 + sweep * 0.3, tipX, tipY - chord * 0.3,
                   tipX, tipY);
    cairo_curve_to(cr, tipX - side * span * 0.2, tipY + chord * 0.4, rootX + side * span * 0.4,
                   rootY + chord * 0.7, rootX, rootY + chord * 0.5);
    cairo_close_path(cr);
    // The gradient runs root to tip: lighter and at full alpha at the root, base colour at 80 %
    // alpha at the tip.
    cairo_pattern_t* p = cairo_pattern_create_linear(rootX, rootY, tipX, tipY);
    const Rgb hi = shade(c, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, alpha * 0.8);
    cairo_set_source(cr, p);
    // fill_preserve keeps the path so outline can stroke the same edge.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, c, 0.5);
}

}  // namespace unitart
