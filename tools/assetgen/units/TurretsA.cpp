// Turrets of the first family: cool steel and blue.
#include <cmath>

#include "units/Turrets.h"

namespace unitart {
namespace {

// The palette here is always that of type 0, whatever type is drawn, so all six kinds share its
// metal, dark, trim and glow alongside their own hard-coded colours.
const TowerPalette& P() { return paletteFor(0); }

// Octagonal armoured hull shared by several kinds.
void hull(cairo_t* cr, double r, Rgb c) {
    // Both octagons get the same π/8 turn, so the inner plate at 72% of the radius lines up with
    // the outer hull.
    regularPolygon(cr, 0, 0, r, 8, kPi / 8);
    solid(cr, c, 0, 0, r);
    // Bevel: inner plate.
    regularPolygon(cr, 0, 0, r * 0.72, 8, kPi / 8);
    fillLit(cr, shade(c, 0.08), 0, 0, r * 0.72, 0.25);
    setColour(cr, shade(c, -0.35), 0.6);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
}

// Parts are painted back to front: barrels, then the shroud and hull over their roots, then
// armour, core and rivets. l indexes kBarrels, so it must be 0..4. At l=3, w=3.2 and gap=4.1,
// giving three barrels at x=-4.1, 0 and 4.1 running from y=-2 to -18.5.
void gun(cairo_t* cr, int l, bool firing) {
    // k scales the body with level, from 0.9 at level 0 to 1.08 at level 4; the other kinds use
    // the same formula.
    const double k = 0.9 + 0.045 * l;
    static const int kBarrels[5] = {1, 2, 2, 3, 4};
    const int n = kBarrels[l];
    const double len = 14 + 1.5 * l, w = 2.6 + 0.2 * l, gap = w + 0.9;
    for (int i = 0; i < n; ++i) barrel(cr, (i - (n - 1) / 2.0) * gap, -2, -len, w, P().metal);
    if (l >= 2) {  // shroud over the barrel roots
        // The shroud spans every barrel plus 0.6 on each side; at l=2, gap is 3.9, so it is
        // 2·3.9+1.2 = 9 wide.
        roundRect(cr, -(n * gap) / 2 - 0.6, -9.5 * k, n * gap + 1.2, 5, 1);
        solid(cr, P().dark, 0, -8, 6);
    }
    hull(cr, 9.5 * k, P().metal);
    if (l >= 1) {  // side armour
        for (int s = -1; s <= 1; s += 2) {
            // For s=-1 the plate is shifted left by its own 2.6 width, so both plates begin at the
            // hull radius 9.5k and reach outward as mirror images.
            roundRect(cr, s * 9.5 * k - (s > 0 ? 0 : 2.6), -5, 2.6, 10, 1);
            solid(cr, P().dark, s * 9 * k, 0, 5);
        }
    }
    // At level 4 the core turns gold instead of trim; firing is passed as its bright flag.
    energyCore(cr, 0, 1.5, 2.4 + 0.3 * l, l >= 4 ? rgb(0xffd45a) : P().trim, firing);
    if (l >= 3) {
        for (int s = -1; s <= 1; s += 2) rivet(cr, s * 4.5 * k, 5 * k, 0.9, P().trim);
    }
    // Flashes reuse the barrel x offsets and sit 0.5 past the tips.
    if (firing)
        for (int i = 0; i < n; ++i) muzzleFlash(cr, (i - (n - 1) / 2.0) * gap, -len - 0.5, 3.6, rgb(0xffc040));
}

// Arms are stroked before the hull and the dish after it, so the hull hides the arm roots and the
// dish lies over the hull's front.
void slower(cairo_t* cr, int l, bool firing) {
    const double k = 0.9 + 0.045 * l;
    const Rgb violet = rgb(0x9d7bff);
    // Support arms.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 4, 2);
        cairo_line_to(cr, s * 7.5 * k, -7 * k);
        setColour(cr, P().dark);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    hull(cr, 7.5 * k, P().metal);
    // The dish: concave, lit on the far side of the light.
    const double dr = 9 + 1.4 * l, dy = -7 * k;
    // The dish is an ellipse 0.62 as deep as it is wide, centred dy above the pivot, with
    // half-width dr growing 1.4 per level from 9.
    ellipse(cr, 0, dy, dr, dr * 0.62);
    // The gradient's bright focus is offset right and down from the dish centre; destroying it
    // right after the fill is fine because cairo keeps its own reference while it is the source.
    cairo_pattern_t* p = cairo_pattern_create_radial(dr * 0.25, dy + dr * 0.2, 0, 0, dy, dr);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.92, 0.95, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0.6, P().metal.r, P().metal.g, P().metal.b);
    cairo_pattern_add_color_stop_rgb(p, 1, P().dark.r, P().dark.g, P().dark.b);
    cairo_set_source(cr, p);
    // fill_preserve keeps the ellipse path so outline traces the same rim.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    outline(cr, P().metal, 0.8);
    // There are 1 + l/2 rings (integer division) at fractions ring/(2 + l/2) of the dish; at l=4
    // these are 1/4, 2/4 and 3/4, so no ring reaches the rim.
    for (int ring = 1; ring <= 1 + l / 2; ++ring) {
        const double f = ring / (2.0 + l / 2);
        ellipse(cr, 0, dy, dr * f, dr * 0.62 * f);
        setColour(cr, violet, 0.55);
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    }
    // Emitter prong and its orb.
    cairo_move_to(cr, 0, dy);
    cairo_line_to(cr, 0, dy - 6 - 0.6 * l);
    setColour(cr, P().dark);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    energyCore(cr, 0, dy - 6.5 - 0.6 * l, 1.8 + 0.25 * l, violet, firing);
    if (l >= 3)
        for (int s = -1; s <= 1; s += 2) energyCore(cr, s * dr * 0.95, dy, 1.1, P().trim, firing);
    if (firing) {
        for (int w = 1; w <= 3; ++w) {
            // Three arcs of radius 3.5, 6 and 8.5 around the prong tip span -0.8π to -0.2π, which
            // opens upward with cairo's downward y; alpha falls 0.6, 0.4, 0.2 outward.
            cairo_arc(cr, 0, dy - 6 - 0.6 * l, 2.5 * w + 1, -kPi * 0.8, -kPi * 0.2);
            setColour(cr, shade(violet, 0.5), 0.8 - 0.2 * w);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
    }
}

// n = 4 + l nozzles ring the body evenly, the first pointing straight up. Each is drawn in its own
// rotated frame, so one set of -y coordinates serves every nozzle. Nozzles come before the body,
// which then covers their roots.
void fire(cairo_t* cr, int l, bool firing) {
    const double k = 0.9 + 0.045 * l;
    const int n = 4 + l;
    const double r = 9 * k;
    const Rgb flame = rgb(0xff8a1c);
    for (int i = 0; i < n; ++i) {
        const double a = -kPi / 2 + 2 * kPi * i / n;
        cairo_save(cr);
        // Rotating by a + π/2 maps local -y onto direction a; for i=0, a=-π/2 and the turn is
        // zero.
        cairo_rotate(cr, a + kPi / 2);
        barrel(cr, 0, -r + 2, -r - 4 - 0.4 * l, 3.0, P().metal);
        if (firing) {
            cairo_move_to(cr, -1.6, -r - 4.5);
            // Two mirrored curves meet at the flame tip, -r-12-l, so flames lengthen by 1 per
            // level.
            cairo_curve_to(cr, -2.8, -r - 8, -0.6, -r - 10.5, 0, -r - 12 - l);
            cairo_curve_to(cr, 0.8, -r - 10.5, 2.8, -r - 8, 1.6, -r - 4.5);
            cairo_close_path(cr);
            setColour(cr, flame, 0.9);
            cairo_fill(cr);
            ellipse(cr, 0, -r - 6.5, 0.9, 2.2);
            setColour(cr, rgb(0xffee88));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    circle(cr, 0, 0, r);
    solid(cr, P().metal, 0, 0, r);
    // Hazard ring and fuel cap.
    circle(cr, 0, 0, r * 0.72);
    setColour(cr, firing ? flame : P().trim, 0.9);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Fuel cap with hazard stripes; it burns white-hot while the ring is out.
    circle(cr, 0, 0, r * 0.5);
    fillLit(cr, rgb(0xf2a23a), 0, 0, r * 0.5, 0.35);
    // The clip lasts only until the matching restore, so it bounds just the stripes. Clipping
    // consumes the path, which is why the cap circle is rebuilt afterwards for its outline.
    cairo_save(cr);
    cairo_clip(cr);
    // Seven diagonals at 2.2 spacing, each 8 across over 10 down, are stroked in one call.
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, i * 2.2 - 4, -5);
        cairo_line_to(cr, i * 2.2 + 4, 5);
    }
    setColour(cr, rgb(0x2a2420), 0.85);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    circle(cr, 0, 0, r * 0.5);
    outline(cr, rgb(0xf2a23a), 0.5);
    energyCore(cr, 0, 0, r * 0.22, firing ? flame : rgb(0xd9631c), firing);
    // Four rivets sit on 0.86r at 45°, 135°, 225° and 315°.
    if (l >= 2)
        for (int i = 0; i < 4; ++i) rivet(cr, r * 0.86 * std::cos(i * kPi / 2 + kPi / 4),
                                          r * 0.86 * std::sin(i * kPi / 2 + kPi / 4), 0.8, P().metal);
}

// Two launcher pods on a central pivot; more tubes with each level.
void missile(cairo_t* cr, int l, bool firing) {
    // Tubes per pod by level run from 2×1 at l=0 to 3×3 at l=4; indexing by l needs level 0..4.
    static const int kRows[5] = {2, 2, 3, 3, 3};
    static const int kCols[5] = {1, 2, 2, 2, 3};
    const int rows = kRows[l], cols = kCols[l];
    // Pods are sized from their grid: at l=4, pw = 3·4.4+2.2 = 15.4 and ph = 16.6, and px =
    // 7.7+3.2 = 10.9 puts each pod centre 10.9 from the pivot.
    const double cell = 4.4, pw = cols * cell + 2.2, ph = rows * cell + 3.4;
    const double px = pw / 2 + 3.2;
    cairo_rectangle(cr, -px, -2, 2 * px, 4);  // the yoke
    solid(cr, P().dark, 0, 0, px);
    for (double s = -1; s <= 1; s += 2) {
        const double x0 = s * px - pw / 2, y0 = -ph / 2 - 1.5;
        roundRect(cr, x0, y0, pw, ph, 1.6);
        solid(cr, P().metal, s * px, y0 + ph / 2, std::max(pw, ph) / 2);
        for (int ry = 0; ry < rows; ++ry)
            for (int cx = 0; cx < cols; ++cx) {
                const double x = x0 + 1.1 + cell / 2 + cx * cell, y = y0 + 1.7 + cell / 2 + ry * cell;
                circle(cr, x, y, 1.75);
                setColour(cr, P().dark);
                cairo_fill(cr);
                // Only the front row's inner tube flashes: cx = cols-1 in the left pod (s<0) and
                // cx = 0 in the right pod, the tubes nearest the pivot.
                if (firing && ry == 0 && cx == cols - 1 - (s > 0 ? cols - 1 : 0)) {
                    muzzleFlash(cr, x, y - 1.5, 3.0, rgb(0xffb040));
                } else {
                    circle(cr, x, y - 0.15, 1.2);
                    fillLit(cr, rgb(0xe0412f), x, y, 1.3, 0.5);
                    // Clears the current path before the next tube is built.
                    cairo_new_path(cr);
                }
            }
        cairo_rectangle(cr, x0 + 0.8, y0 + ph - 1.6, pw - 1.6, 0.9);  // trim stripe
        setColour(cr, P().trim);
        cairo_fill(cr);
    }
    if (l >= 2) {  // armoured cowl over the pivot
        roundRect(cr, -3.6, -6, 7.2, 11, 2.5);
        solid(cr, P().dark, 0, 0, 6);
    }
    circle(cr, 0, 0, 3.4);
    solid(cr, P().metal, 0, 0, 3.4);
    energyCore(cr, 0, -0.5, 1.5, l >= 4 ? rgb(0xffd45a) : P().trim, firing);
}

// prongs = 2 + l/2 gives 2, 2, 3, 3, 4 electrodes, 3.4 apart around x=0. Each has a tip at -r-4.8,
// where the firing bolts later start.
void electric(cairo_t* cr, int l, bool firing) {
    const double k = 0.9 + 0.045 * l;
    const double r = 10.5 * k;
    const Rgb copper = rgb(0xe08a48);
    regularPolygon(cr, 0, 0, r, 6, 0);
    solid(cr, P().metal, 0, 0, r);
    // Forward electrodes.
    const int prongs = 2 + l / 2;
    for (int i = 0; i < prongs; ++i) {
        const double x = (i - (prongs - 1) / 2.0) * 3.4;
        barrel(cr, x, -r * 0.5, -r - 4.5, 1.5, P().dark);
        energyCore(cr, x, -r - 4.8, 1.1, P().glow, firing);
    }
    if (l >= 2)  // capacitor pods
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * (r + 1.2), 2.5, 2.4);
            solid(cr, P().dark, s * (r + 1.2), 2.5, 2.4);
            energyCore(cr, s * (r + 1.2), 2.5, 1.2, P().glow, firing);
        }
    // Insulator stack under a copper torus.
    for (int i = 0; i < 3; ++i) {
        circle(cr, 0, 0, r * (0.78 - 0.12 * i));
        // Three discs shrinking by 0.12r alternate trim and pale; all share one lighting centre
        // and 0.8r radius, so shading lines up across the stack.
        fillLit(cr, i % 2 ? rgb(0xdfe8f2) : P().trim, 0, 0, r * 0.8, 0.3);
        setColour(cr, shade(P().trim, -0.6), 0.8);
        cairo_set_line_width(cr, 0.4);
        cairo_stroke(cr);
    }
    circle(cr, 0, 0, r * 0.42);
    setColour(cr, shade(copper, -0.55));
    cairo_set_line_width(cr, 3.4 + 0.2 * l);
    // One circle path is stroked three times with preserve: wide and dark, then the base colour,
    // then a thin light line, to read as a rounded tube; widths grow 0.2 per level.
    cairo_stroke_preserve(cr);
    setColour(cr, copper);
    cairo_set_line_width(cr, 2.4 + 0.2 * l);
    cairo_stroke_preserve(cr);
    setColour(cr, shade(copper, 0.55));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    energyCore(cr, 0, 0, r * 0.22, P().glow, firing);
    if (l >= 3)
        for (int i = 0; i < 6; ++i) rivet(cr, r * 0.88 * std::cos(i * kPi / 3 + kPi / 6),
                                          r * 0.88 * std::sin(i * kPi / 3 + kPi / 6), 0.75, P().trim);
    if (firing) {
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * kPi / 5 + 0.3;
            // Five bolts run from the torus at angle a to radius r+3, 0.3 rad further round, each
            // with its own seed 40..44.
            arc(cr, r * 0.42 * std::cos(a), r * 0.42 * std::sin(a), (r + 3) * std::cos(a + 0.3),
                (r + 3) * std::sin(a + 0.3), 40 + i, P().glow, 0.4);
        }
        for (int i = 0; i < prongs; ++i)
            arc(cr, (i - (prongs - 1) / 2.0) * 3.4, -r - 4.8, 0, -r - 11, 50 + i, P().glow, 0.45);
    }
}

void laser(cairo_t* cr, int l, bool firing) {
    const double k = 0.9 + 0.045 * l;
    const Rgb lens = rgb(0xff4fa3);
    const double len = 15 + 1.2 * l;
    if (l >= 2)  // capacitors
        for (int s = -1; s <= 1; s += 2) {
            roundRect(cr, s * 7.5 * k - 2, -4, 4, 9, 1.8);
            solid(cr, P().dark, s * 7.5 * k, 0, 4);
            energyCore(cr, s * 7.5 * k, -1.5, 0.9, lens, firing);
        }
    // Emitter tube with cooling fins.
    roundRect(cr, -2.8, -len, 5.6, len, 1.5);
    fillLinear(cr, P().metal, -2.8, 0, 2.8, 0, 0.45);
    outline(cr, P().metal, 0.6);
    const int fins = 2 + l;
    for (int i = 0; i < fins; ++i) {
        // Fins start at y=-6 and step up by (len-9)/fins, so the last stays below the tip; at l=0,
        // len is 15 and the fins sit at -6 and -9.
        const double y = -6 - i * (len - 9) / fins;
        roundRect(cr, -3.8, y - 0.6, 7.6, 1.3, 0.5);
        solid(cr, P().dark, 0, y, 4, 0.4);
    }
    circle(cr, 0, 1, 7.5 * k);
    solid(cr, P().metal, 0, 1, 7.5 * k);
    circle(cr, 0, 1, 4.2 * k);
    setColour(cr, P().trim);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The lens.
    if (l >= 4) {
        circle(cr, 0, -len - 0.5, 3.4);
        setColour(cr, rgb(0xffd45a));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    energyCore(cr, 0, -len - 0.5, 2.3 + 0.15 * l, lens, firing);
    if (firing) {
        glowDot(cr, 0, -len - 1, 8, lens, 0.7);
        star(cr, 0, -len - 1, 7, 1.2, 4, 0);
        setColour(cr, Rgb{1, 0.9, 0.97}, 0.95);
        cairo_fill(cr);
        // While firing, a beam strip runs inside the tube from 2 below the tip down to y=-1.
        cairo_rectangle(cr, -0.8, -len + 2, 1.6, len - 3);
        setColour(cr, shade(lens, 0.4), 0.8);
        cairo_fill(cr);
    }
}

}  // namespace

// Types 0..4 pick their kind; 5 and any other value fall to the laser. level is passed on
// unchecked, and gun and missile index five-entry tables with it.
void drawTurretA(cairo_t* cr, int type, int level, bool firing) {
    switch (type) {
        case 0: gun(cr, level, firing); break;
        case 1: slower(cr, level, firing); break;
        case 2: fire(cr, level, firing); break;
        case 3: missile(cr, level, firing); break;
        case 4: electric(cr, level, firing); break;
        default: laser(cr, level, firing); break;
    }
}

}  // namespace unitart
