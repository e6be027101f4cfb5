#include <cmath>

#include "units/Turrets.h"

namespace unitart {

const TowerPalette& paletteFor(int type) {
    // First family: cool steel with blue trim; second: bronze with green trim.
    static const TowerPalette kSteel{rgb(0x8d9db4), rgb(0x3b4759), rgb(0x2e86de), rgb(0x7fe3ff)};
    static const TowerPalette kBronze{rgb(0xc08a42), rgb(0x5e3f1c), rgb(0x3aa655), rgb(0xa6ff7a)};
    return type < 6 ? kSteel : kBronze;
}

void barrel(cairo_t* cr, double x, double y0, double y1, double width, Rgb c) {
    const double h = width / 2;
    cairo_rectangle(cr, x - h, y1, width, y0 - y1);
    fillLinear(cr, c, x - h, 0, x + h, 0, 0.45);
    outline(cr, c, 0.55);
    // Muzzle ring.
    cairo_rectangle(cr, x - h - 0.35, y1 - 0.3, width + 0.7, 1.6);
    fillLinear(cr, shade(c, -0.15), x - h, 0, x + h, 0, 0.45);
    outline(cr, c, 0.5);
}

void muzzleFlash(cairo_t* cr, double x, double y, double size, Rgb c) {
    glowDot(cr, x, y - size * 0.3, size * 1.3, c, 0.75);
    star(cr, x, y - size * 0.45, size, size * 0.38, 5, -kPi / 2);
    setColour(cr, shade(c, 0.35), 0.95);
    cairo_fill(cr);
    star(cr, x, y - size * 0.4, size * 0.55, size * 0.22, 5, -kPi / 2);
    setColour(cr, Rgb{1, 1, 0.92});
    cairo_fill(cr);
}

void rivet(cairo_t* cr, double x, double y, double r, Rgb c) {
    circle(cr, x, y, r);
    fillLit(cr, shade(c, 0.1), x, y, r, 0.5);
    cairo_new_path(cr);
}

void energyCore(cairo_t* cr, double x, double y, double r, Rgb c, bool bright) {
    if (bright) glowDot(cr, x, y, r * 3.0, c, 0.8);
    circle(cr, x, y, r);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, 0, x, y, r);
    const Rgb hi = bright ? Rgb{1, 1, 1} : shade(c, 0.6);
    const Rgb lo = bright ? c : shade(c, -0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, c, 0.5);
}

void arc(cairo_t* cr, double x0, double y0, double x1, double y1, int seed, Rgb c, double width) {
    const int steps = 6;
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0, y0);
        for (int i = 1; i < steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const double j = (hash01(seed, i) - 0.5) * len * 0.35;
            cairo_line_to(cr, x0 + dx * t + nx * j, y0 + dy * t + ny * j);
        }
        cairo_line_to(cr, x1, y1);
        if (pass == 0) {
            setColour(cr, c, 0.45);
            cairo_set_line_width(cr, width * 3);
        } else {
            setColour(cr, Rgb{1, 1, 1}, 0.95);
            cairo_set_line_width(cr, width);
        }
        cairo_stroke(cr);
    }
}

}  // namespace unitart
