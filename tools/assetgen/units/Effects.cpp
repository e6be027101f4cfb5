// Projectiles and explosion particles. Particles are drawn additively with tints chosen at
// spawn, so they are white light shaped by alpha; shots carry their own colours where the game
// draws them untinted.
#include <cmath>
#include <string>

#include "units/Paint.h"
#include "units/Turrets.h"
#include "units/UnitFamilies.h"

namespace unitart {
namespace {

// Canvas in plain frame pixels with the origin at the centre.
Canvas pixels(int w, int h) { return Canvas(w, h, 1.0); }

// Translating and scaling turns a unit circle into an ellipse with radii rx and ry. The radial
// gradient has alpha a0 at the centre and a1 at 45% of the radius, and fades to 0 at the rim.
void softEllipse(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double a0, double a1) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a0);
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, a1);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    // The arc radius of 1 is in the scaled space, so it traces the full rx-by-ry ellipse.
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    // cairo_set_source keeps its own reference to the pattern, so it can be released here.
    // cairo_restore then removes the scale, so later line widths on the same context are not
    // stretched.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Colour channels are passed straight to cairo, so they are in the range 0..1.
const Rgb kWhite{1, 1, 1};

void projectiles(std::vector<ArtFrame>& out) {
    {  // Gun shot: a white tracer the game tints red, drawn twice (halo and core).
        Canvas cv = pixels(16, 20);
        // The halo spans the whole 16 by 20 canvas. The core is narrower, fully opaque to its
        // midpoint, and shifted one pixel forward.
        softEllipse(cv.cr(), 0, 0, 8, 10, kWhite, 1, 0.6);
        softEllipse(cv.cr(), 0, -1, 3, 5, kWhite, 1, 1);
        out.push_back(cv.frame("bullet0_1"));
    }
    {  // Slower orb: violet rim around a white heart.
        Canvas cv = pixels(20, 20);
        cairo_t* cr = cv.cr();
        softEllipse(cr, 0, 0, 10, 10, rgb(0x9d7bff), 0.9, 0.5);
        circle(cr, 0, 0, 5.5);
        setColour(cr, rgb(0x7fe3ff), 0.9);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        softEllipse(cr, 0, 0, 4.5, 4.5, kWhite, 1, 0.9);
        out.push_back(cv.frame("bullet1_1"));
    }
    {  // Missile, drawn at 0.8: grey body, red nose, fins and a small exhaust.
        Canvas cv(16, 32, 0.8);
        cairo_t* cr = cv.cr();
        // The exhaust is drawn first so that the fins and body cover its upper part.
        softEllipse(cr, 0, 8.5, 2.2, 3.4, rgb(0xffb040), 1, 0.7);
        for (double s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * 1.2, 3);
            cairo_line_to(cr, s * 3.6, 6.5);
            cairo_line_to(cr, s * 1.2, 6);
            cairo_close_path(cr);
            solid(cr, rgb(0x5a6068), s * 2, 5, 3, 0.4);
        }
        roundRect(cr, -1.5, -6, 3, 12.5, 1.4);
        fillLinear(cr, rgb(0xd0d4da), -1.5, 0, 1.5, 0, 0.4);
        outline(cr, rgb(0x8a9098), 0.4);
        cairo_move_to(cr, -1.5, -5);
        cairo_curve_to(cr, -1.5, -7.5, -0.5, -9, 0, -9.5);
        cairo_curve_to(cr, 0.5, -9, 1.5, -7.5, 1.5, -5);
        cairo_close_path(cr);
        solid(cr, rgb(0xe0412f), 0, -7, 2, 0.4);
        out.push_back(cv.frame("bullet3_1_missile"));
    }
    {  // A laser beam segment rising from its anchor near the bottom (10, 480).
        Canvas cv = pixels(20, 490);
        cairo_t* cr = cv.cr();
        // This resets the transform to raw device pixels, which drops the centred origin. The
        // coordinates below (0..20 across, 0..490 along) are therefore pixel positions.
        cairo_identity_matrix(cr);
        cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 20, 0);
        cairo_pattern_add_color_stop_rgba(across, 0, 1, 0.3, 0.6, 0);
        cairo_pattern_add_color_stop_rgba(across, 0.3, 1, 0.35, 0.7, 0.6);
        cairo_pattern_add_color_stop_rgba(across, 0.5, 1, 0.95, 1, 1);
        cairo_pattern_add_color_stop_rgba(across, 0.7, 1, 0.35, 0.7, 0.6);
        cairo_pattern_add_color_stop_rgba(across, 1, 1, 0.3, 0.6, 0);
        // The gradient runs from the bottom (y = 490) to the top. Offset 0.02 falls at y = 490 -
        // 9.8, or about 480, which is where full alpha starts and the glow dot sits. Alpha then
        // eases to 0.85 by y = 98 and fades to 0 at the top.
        cairo_pattern_t* along = cairo_pattern_create_linear(0, 490, 0, 0);
        cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(along, 0.02, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(along, 0.8, 0, 0, 0, 0.85);
        cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 0);
        cairo_set_source(cr, across);
        // cairo_mask paints the across gradient through the along gradient's alpha, combining the
        // cross profile and the length fade.
        cairo_mask(cr, along);
        cairo_pattern_destroy(across);
        cairo_pattern_destroy(along);
        glowDot(cr, 10, 480, 10, kWhite, 0.9);
        out.push_back(cv.frame("bullet5_1_laser4"));
    }
    {  // Bronze gun slug: a golden streak with a green glow.
        Canvas cv = pixels(10, 18);
        softEllipse(cv.cr(), 0, 1, 5, 9, rgb(0x8cff6a), 0.8, 0.35);
        ellipse(cv.cr(), 0, -1, 1.8, 4.5);
        fillLit(cv.cr(), rgb(0xffd86a), 0, -1, 4.5, 0.4);
        // cairo_new_path discards whatever path is left on the context before the frame is taken.
        cairo_new_path(cv.cr());
        out.push_back(cv.frame("bullet6_1"));
    }
    {  // Ice shard.
        Canvas cv = pixels(12, 20);
        cairo_t* cr = cv.cr();
        softEllipse(cr, 0, 0, 6, 10, rgb(0xbff4ff), 0.7, 0.3);
        cairo_move_to(cr, 0, -9);
        cairo_line_to(cr, 3, -2);
        cairo_line_to(cr, 1.5, 7);
        cairo_line_to(cr, -1.5, 7);
        cairo_line_to(cr, -3, -2);
        cairo_close_path(cr);
        fillLinear(cr, rgb(0xaef0ff), -3, -9, 3, 7, 0.5);
        outline(cr, rgb(0x4aa8d8), 0.6);
        out.push_back(cv.frame("bullet7_1"));
    }
    for (int i = 0; i < 4; ++i) {  // a spinning green plasma star, four frames
        Canvas cv = pixels(18, 18);
        cairo_t* cr = cv.cr();
        softEllipse(cr, 0, 0, 9, 9, rgb(0x8cff6a), 0.9, 0.4);
        // The rotation steps by kPi/8 per frame: 0, kPi/8, kPi/4 and 3kPi/8. Frames are named
        // bullet8_1 to bullet8_4.
        star(cr, 0, 0, 7.5, 2.2, 4, i * kPi / 8);
        setColour(cr, rgb(0xe8ffd8), 0.95);
        cairo_fill(cr);
        softEllipse(cr, 0, 0, 3, 3, kWhite, 1, 1);
        out.push_back(cv.frame("bullet8_" + std::to_string(i + 1)));
    }
}

void explosions(std::vector<ArtFrame>& out) {
    // Each particle gets a square canvas, and its draw callback receives half the side as `r`, so
    // every shape scales with its canvas size.
    auto add = [&](int n, int size, auto draw) {
        Canvas cv = pixels(size, size);
        draw(cv.cr(), size / 2.0);
        out.push_back(cv.frame("explosion_" + std::to_string(n)));
    };
    // 1: round glow puff, the commonest burst fragment.
    add(1, 24, [](cairo_t* cr, double r) { softEllipse(cr, 0, 0, r, r, kWhite, 1, 0.55); });
    // 2: smoke ring.
    add(2, 32, [](cairo_t* cr, double r) {
        for (int i = 0; i < 10; ++i) {
            const double a = 2 * kPi * i / 10;
            // Ten blobs sit on a ring at 0.6 r with radius 0.38 r. For size 32, r = 16, so the
            // blob centres are 9.6 from the middle and their edges reach 15.68, just inside the
            // canvas.
            softEllipse(cr, r * 0.6 * std::cos(a), r * 0.6 * std::sin(a), r * 0.38, r * 0.38, kWhite, 0.55, 0.3);
        }
    });
    // 3: billowing puff of several blobs (missile trails, sparks).
    add(3, 32, [](cairo_t* cr, double r) {
        for (int i = 0; i < 6; ++i) {
            // hash01 picks each blob's angle and its distance of up to 0.35 r. With a blob radius
            // of 0.6 r, the outer edges stay within 0.95 r.
            const double a = 2 * kPi * hash01(3, i), d = r * 0.35 * hash01(3, i, 1);
            softEllipse(cr, d * std::cos(a), d * std::sin(a), r * 0.6, r * 0.6, kWhite, 0.5, 0.3);
        }
        softEllipse(cr, 0, 0, r * 0.4, r * 0.4, kWhite, 0.8, 0.5);
    });
    // 4: the hit flash, an eight-point burst.
    add(4, 40, [](cairo_t* cr, double r) {
        softEllipse(cr, 0, 0, r, r, kWhite, 0.8, 0.35);
        star(cr, 0, 0, r * 0.95, r * 0.18, 8, 0);
        setColour(cr, kWhite, 0.8);
        cairo_fill(cr);
        softEllipse(cr, 0, 0, r * 0.3, r * 0.3, kWhite, 1, 1);
    });
    // 5: a jagged shard.
    add(5, 24, [](cairo_t* cr, double r) {
        softEllipse(cr, 0, 0, r, r, kWhite, 0.4, 0.15);
        cairo_move_to(cr, 0, -r * 0.85);
        cairo_line_to(cr, r * 0.45, r * 0.2);
        cairo_line_to(cr, r * 0.1, r * 0.7);
        cairo_line_to(cr, -r * 0.4, r * 0.3);
        cairo_close_path(cr);
        setColour(cr, kWhite, 0.95);
        cairo_fill(cr);
    });
    // 6: a spark streak.
    add(6, 24, [](cairo_t* cr, double r) {
        softEllipse(cr, 0, 0, r * 0.35, r, kWhite, 1, 0.5);
        softEllipse(cr, 0, 0, r * 0.12, r * 0.8, kWhite, 1, 1);
    });
    // 7: the glare at a bolt's or beam's root, shown with its own colours.
    add(7, 64, [](cairo_t* cr, double r) {
        softEllipse(cr, 0, 0, r, r, rgb(0x9fd8ff), 0.7, 0.3);
        star(cr, 0, 0, r * 0.95, r * 0.06, 4, 0);
        setColour(cr, kWhite, 0.9);
        cairo_fill(cr);
        // A second, shorter star rotated by kPi/4 fills the gaps between the first star's rays.
        star(cr, 0, 0, r * 0.55, r * 0.05, 4, kPi / 4);
        setColour(cr, rgb(0xcfeaff), 0.8);
        cairo_fill(cr);
        softEllipse(cr, 0, 0, r * 0.3, r * 0.3, kWhite, 1, 1);
    });
    // 8: an ember.
    add(8, 16, [](cairo_t* cr, double r) {
        softEllipse(cr, 0, 0, r, r, kWhite, 1, 0.4);
        softEllipse(cr, 0, 0, r * 0.35, r * 0.35, kWhite, 1, 1);
    });
    // 9: a shock ring.
    add(9, 28, [](cairo_t* cr, double r) {
        circle(cr, 0, 0, r * 0.7);
        setColour(cr, kWhite, 0.35);
        cairo_set_line_width(cr, r * 0.35);
        // cairo_stroke_preserve keeps the circle path, so the wide faint stroke (0.35 r at alpha
        // 0.35) and the narrow bright core (0.12 r at alpha 0.9) trace the same ring.
        cairo_stroke_preserve(cr);
        setColour(cr, kWhite, 0.9);
        cairo_set_line_width(cr, r * 0.12);
        cairo_stroke(cr);
    });
    // 10: a flame tongue.
    add(10, 32, [](cairo_t* cr, double r) {
        softEllipse(cr, 0, r * 0.15, r * 0.7, r * 0.8, kWhite, 0.6, 0.3);
        cairo_move_to(cr, -r * 0.45, r * 0.45);
        cairo_curve_to(cr, -r * 0.6, -r * 0.1, -r * 0.1, -r * 0.4, 0, -r * 0.9);
        cairo_curve_to(cr, r * 0.2, -r * 0.4, r * 0.6, -r * 0.1, r * 0.45, r * 0.45);
        cairo_curve_to(cr, r * 0.3, r * 0.75, -r * 0.3, r * 0.75, -r * 0.45, r * 0.45);
        cairo_close_path(cr);
        setColour(cr, kWhite, 0.75);
        cairo_fill(cr);
        softEllipse(cr, 0, r * 0.2, r * 0.22, r * 0.35, kWhite, 1, 1);
    });
}

}  // namespace

// Both entry points append to `out` without clearing it.
void addProjectileFrames(std::vector<ArtFrame>& out) { projectiles(out); }
void addExplosionFrames(std::vector<ArtFrame>& out) { explosions(out); }

}  // namespace unitart
