// Turrets of the second family: bronze with green trim.
#include <cmath>

#include "units/Turrets.h"

namespace unitart {
namespace {

// The palette here is always that of type 6, whatever type is passed, so the six kinds share its
// colours.
const TowerPalette& P() { return paletteFor(6); }

// Rounded bronze housing with a green band.
void housing(cairo_t* cr, double r, int l) {
    // A filled circle, then a trim ring at 78% of the radius whose line grows 0.1 per level, from
    // 0.9 to 1.3.
    circle(cr, 0, 0, r);
    solid(cr, P().metal, 0, 0, r);
    circle(cr, 0, 0, r * 0.78);
    setColour(cr, P().trim, 0.9);
    cairo_set_line_width(cr, 0.9 + 0.1 * l);
    cairo_stroke(cr);
}

// Barrels are drawn first so the hexagonal housing covers their roots. kBarrels is indexed by l,
// so level must be 0..4, and barrels keep a fixed 4.2 gap.
void gun(cairo_t* cr, int l, bool firing) {
    const double k = 0.9 + 0.045 * l;
    static const int kBarrels[5] = {1, 2, 2, 2, 3};
    const int n = kBarrels[l];
    const double len = 16 + 1.4 * l, gap = 4.2;
    for (int i = 0; i < n; ++i) {
        const double x = (i - (n - 1) / 2.0) * gap;
        barrel(cr, x, 0, -len, 2.4, P().metal);
        for (int c = 1; c <= 1 + l / 2; ++c) {  // cooling rings
            // Rings sit at 0.53, 0.71 and 0.89 of the barrel length, 1 + l/2 of them; at l=4, len
            // is 21.6, giving rings near -11.4, -15.3 and -19.2.
            const double y = -len * (0.35 + 0.18 * c);
            cairo_rectangle(cr, x - 1.7, y, 3.4, 1.1);
            solid(cr, P().dark, x, y, 2, 0.35);
        }
    }
    // Hexagonal housing.
    regularPolygon(cr, 0, 2, 9.2 * k, 6, kPi / 6);
    solid(cr, P().metal, 0, 2, 9.2 * k);
    regularPolygon(cr, 0, 2, 6.2 * k, 6, kPi / 6);
    setColour(cr, P().trim, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (l >= 1)
        for (int s = -1; s <= 1; s += 2) {  // ammunition drums
            circle(cr, s * 8.5 * k, 4, 2.6);
            solid(cr, P().dark, s * 8.5 * k, 4, 2.6);
        }
    energyCore(cr, 0, 2, 2.2 + 0.3 * l, l >= 4 ? rgb(0xffe066) : P().trim, firing);
    if (firing)
        for (int i = 0; i < n; ++i) muzzleFlash(cr, (i - (n - 1) / 2.0) * gap, -len - 0.5, 3.4, rgb(0xffd050));
}

// Draws one crystal in its own frame: moved to (x, y), turned by angle, pointing along -y with its
// tip at len, straight sides up to 0.72 len and width 2w. A white centre line makes a ridge, and
// firing lightens the ice.
void shard(cairo_t* cr, double x, double y, double angle, double len, double w, bool firing) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -len);
    cairo_line_to(cr, w, -len * 0.72);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, -w, 0);
    cairo_line_to(cr, -w, -len * 0.72);
    cairo_close_path(cr);
    const Rgb ice = firing ? rgb(0xdaf6ff) : rgb(0x9fe3ff);
    fillLinear(cr, ice, -w, -len, w, 0, 0.45);
    setColour(cr, rgb(0x2f7fa8));
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -len);
    cairo_line_to(cr, 0, -1);
    setColour(cr, Rgb{1, 1, 1}, 0.7);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void ice(cairo_t* cr, int l, bool firing) {
    const double k = 0.9 + 0.045 * l;
    housing(cr, 8.5 * k, l);
    if (firing) glowDot(cr, 0, -8, 14, rgb(0xbff4ff), 0.7);
    const int n = 3 + (l + 1) / 2 * 2;  // 3, 5, 5, 7, 7 crystals in a fan
    for (int i = 0; i < n; ++i) {
        // t runs from -1 to 1 across the fan; n is at least 3, so the divisor (n-1)/2 is never
        // zero.
        const double t = (i - (n - 1) / 2.0) / ((n - 1) / 2.0);
        // Outer crystals are 35% shorter: at l=0 with n=3, the centre is 13 long and the edges
        // 8.45.
        const double len = (13 + 1.8 * l) * (1 - 0.35 * std::abs(t));
        // Each crystal leans t·0.55 rad and its base shifts t·3.2, so the fan spreads
        // symmetrically.
        shard(cr, t * 3.2, -1, t * 0.55, len, 1.3 + 0.1 * l, firing);
    }
    energyCore(cr, 0, 2.5, 2.3 + 0.2 * l, rgb(0x7fd8ff), firing);
    if (firing)
        for (int i = 0; i < 3; ++i) {
            // Three sparkles at x = -5, 0 and 5 rise 2 per level, with the middle one 3 higher.
            const double x = (i - 1) * 5, y = -14 - 2 * l - (i == 1 ? 3 : 0);
            star(cr, x, y, 2.6, 0.6, 4, 0);
            setColour(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
        }
}

// The bowl is a polygon with twice as many sides as vents. Glow is laid before the vents so they
// show over it. Vent lines start at -π/2, and tongues are turned by the same 2πi/vents from
// straight up, so each tongue rises over its vent.
void fire(cairo_t* cr, int l, bool firing) {
    const double k = 0.9 + 0.045 * l;
    const double r = 10 * k;
    const Rgb flame = rgb(0x9ec8ff);
    // Bronze bowl with radial vents.
    const int vents = 5 + l;
    regularPolygon(cr, 0, 0, r, vents * 2, 0);
    solid(cr, P().metal, 0, 0, r);
    if (firing) glowDot(cr, 0, 0, r * 1.9, flame, 0.75);
    for (int i = 0; i < vents; ++i) {
        const double a = 2 * kPi * i / vents - kPi / 2;
        cairo_move_to(cr, r * 0.35 * std::cos(a), r * 0.35 * std::sin(a));
        cairo_line_to(cr, r * 0.85 * std::cos(a), r * 0.85 * std::sin(a));
        setColour(cr, firing ? shade(flame, 0.4) : P().dark);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    circle(cr, 0, 0, r * 0.9);
    setColour(cr, P().trim);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The flame heart.
    circle(cr, 0, 0, r * 0.38);
    setColour(cr, P().dark);
    cairo_fill(cr);
    if (firing) {
        for (int i = 0; i < vents; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, 2 * kPi * i / vents);
            cairo_move_to(cr, -1.4, -r * 0.4);
            // The tongue tip reaches 1.45r plus 0.5 per level.
            cairo_curve_to(cr, -2.2, -r * 0.9, -0.4, -r * 1.2, 0, -r * 1.45 - l * 0.5);
            cairo_curve_to(cr, 0.6, -r * 1.2, 2.2, -r * 0.9, 1.4, -r * 0.4);
            cairo_close_path(cr);
            setColour(cr, flame, 0.85);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    energyCore(cr, 0, 0, r * 0.28, firing ? flame : rgb(0x4f9bd8), firing);
    // Three rivets sit at 1.05r, outside the bowl, the first straight down in cairo's y.
    if (l >= 3)
        for (int i = 0; i < 3; ++i) rivet(cr, r * 1.05 * std::cos(i * 2 * kPi / 3 + kPi / 2),
                                          r * 1.05 * std::sin(i * 2 * kPi / 3 + kPi / 2), 1.0, P().trim);
}

// c is the corner distance, 8.5 + 0.5l; tube i sits at (±c, ±c), with i%2 choosing right and i<2
// choosing top.
void missile(cairo_t* cr, int l, bool firing) {
    // Four tubes on the corners, where the shots leave.
    const double c = 8.5 + 0.5 * l, tube = 3.0 + 0.25 * l;
    roundRect(cr, -c + 1, -c + 1, 2 * c - 2, 2 * c - 2, 3);
    solid(cr, P().dark, 0, 0, c);
    // The two diagonal braces are stroked before the tubes, so the tubes cap their ends.
    cairo_move_to(cr, -c, -c);
    cairo_line_to(cr, c, c);
    cairo_move_to(cr, c, -c);
    cairo_line_to(cr, -c, c);
    setColour(cr, P().metal);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = (i % 2 ? 1 : -1) * c, y = (i < 2 ? -1 : 1) * c;
        circle(cr, x, y, tube);
        solid(cr, P().metal, x, y, tube);
        circle(cr, x, y, tube * 0.62);
        setColour(cr, shade(P().dark, -0.3));
        cairo_fill(cr);
        circle(cr, x, y - 0.2, tube * 0.42);
        // Warheads are green when idle and yellow when firing; the following new_path clears the
        // path before the flash.
        fillLit(cr, firing ? rgb(0xffcf5a) : rgb(0x58c85a), x, y, tube * 0.45, 0.5);
        cairo_new_path(cr);
        if (firing) muzzleFlash(cr, x, y - tube * 0.5, 2.8, rgb(0xffb040));
    }
    // Central radar.
    circle(cr, 0, 0, 4 + 0.3 * l);
    solid(cr, P().metal, 0, 0, 4 + 0.3 * l);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -3.5 - 0.3 * l);
    setColour(cr, P().trim);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    energyCore(cr, 0, 0, 1.5, l >= 4 ? rgb(0xffe066) : P().trim, firing);
}

// kRods gives 3 to 6 rods, and rx/ry hold six, matching the largest entry; level must be 0..4. Rod
// tips sit at r+4.5, the first straight up.
void lightning(cairo_t* cr, int l, bool firing) {
    const double k = 0.9 + 0.045 * l;
    static const int kRods[5] = {3, 3, 4, 5, 6};
    const int n = kRods[l];
    const double r = 8.5 * k;
    housing(cr, r, l);
    double rx[6], ry[6];
    for (int i = 0; i < n; ++i) {
        const double a = -kPi / 2 + 2 * kPi * i / n;
        rx[i] = (r + 4.5) * std::cos(a);
        ry[i] = (r + 4.5) * std::sin(a);
        // Each rod starts at 35% of its length, over the housing, and one path is stroked dark,
        // base and light to look round.
        cairo_move_to(cr, 0.35 * rx[i], 0.35 * ry[i]);
        cairo_line_to(cr, rx[i], ry[i]);
        setColour(cr, shade(P().metal, -0.55));
        cairo_set_line_width(cr, 2.8);
        cairo_stroke_preserve(cr);
        setColour(cr, P().metal);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke_preserve(cr);
        setColour(cr, shade(P().metal, 0.45));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
        for (int c = 1; c <= 2; ++c) {  // copper windings on each rod
            // Windings sit at 0.65 and 0.85 of the rod.
            const double t = 0.45 + 0.2 * c;
            circle(cr, t * rx[i], t * ry[i], 1.5);
            solid(cr, rgb(0xd07a3a), t * rx[i], t * ry[i], 1.5, 0.4);
        }
        energyCore(cr, rx[i], ry[i], 1.3 + 0.1 * l, P().glow, firing);
    }
    energyCore(cr, 0, 0, 3.2 + 0.3 * l, P().glow, firing);
    if (firing) {
        // Bolts run from the centre to each tip (seeds 70+i), then between neighbouring tips; j =
        // (i+1) % n wraps, so the last tip joins the first.
        for (int i = 0; i < n; ++i) arc(cr, 0, 0, rx[i], ry[i], 70 + i, P().glow, 0.45);
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            arc(cr, rx[i], ry[i], rx[j], ry[j], 80 + i, P().glow, 0.35);
        }
    }
}

// Two emitters sit at x = ±gap, with gap widening 0.2 per level; each has 1 + l/2 trim bands at y
// = -5, -8, -11 and its own lens and flash.
void laser(cairo_t* cr, int l, bool firing) {
    const double k = 0.9 + 0.045 * l;
    const Rgb lens = rgb(0x4dff9a);
    const double len = 14 + 1.6 * l, gap = 3.6 + 0.2 * l;
    for (int s = -1; s <= 1; s += 2) {  // the two emitters
        roundRect(cr, s * gap - 2.2, -len, 4.4, len + 2, 1.6);
        fillLinear(cr, P().metal, s * gap - 2.2, 0, s * gap + 2.2, 0, 0.45);
        outline(cr, P().metal, 0.6);
        for (int i = 0; i < 1 + l / 2; ++i) {
            const double y = -5 - i * 3;
            cairo_rectangle(cr, s * gap - 2.8, y, 5.6, 1.2);
            solid(cr, P().trim, s * gap, y, 3, 0.4);
        }
    }
    // Saddle housing.
    roundRect(cr, -8.5 * k, -3, 17 * k, 10, 4);
    solid(cr, P().metal, 0, 2, 9 * k);
    cairo_rectangle(cr, -6 * k, 1, 12 * k, 1.4);
    setColour(cr, P().trim);
    cairo_fill(cr);
    // From level 3, a gold core marks the saddle.
    if (l >= 3) energyCore(cr, 0, 4.5, 1.4, rgb(0xffe066), firing);
    for (int s = -1; s <= 1; s += 2) {
        energyCore(cr, s * gap, -len - 0.4, 1.9 + 0.12 * l, lens, firing);
        if (firing) {
            glowDot(cr, s * gap, -len - 1, 7, lens, 0.7);
            star(cr, s * gap, -len - 1, 6, 1.0, 4, 0);
            setColour(cr, Rgb{0.92, 1, 0.95}, 0.95);
            cairo_fill(cr);
        }
    }
}

}  // namespace

// Types 6..10 pick their kind; 11 and any other value, including first-family types, fall to the
// laser.
void drawTurretB(cairo_t* cr, int type, int level, bool firing) {
    switch (type) {
        case 6: gun(cr, level, firing); break;
        case 7: ice(cr, level, firing); break;
        case 8: fire(cr, level, firing); break;
        case 9: missile(cr, level, firing); break;
        case 10: lightning(cr, level, firing); break;
        default: laser(cr, level, firing); break;
    }
}

}  // namespace unitart
