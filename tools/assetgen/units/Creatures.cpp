// The living enemies: beetle, wolf, marauder, tortoise, golem, raptor, boar, spider,
// scorpion and rhino. Legs swing through a three-frame walk.
#include <cmath>

#include "units/Enemies.h"

namespace unitart {
namespace {

double side(double s) { return s > 0 ? kPi : 0; }

// Paint order matters throughout these functions: each call covers what came before, so legs go
// first and the body drawn later hides their roots. Each `s` loop runs exactly twice, with s = -1
// and s = 1, mirroring the x coordinates for the left and right sides.
void beetle(cairo_t* cr, int f) {
    const Rgb shell = rgb(0x4f9a45), legc = rgb(0x34402a);
    for (int i = 0; i < 3; ++i)
        for (double s = -1; s <= 1; s += 2) {
            // Three leg pairs sit at y = -5, 0 and 5, and each pair's phase steps by 2.1. side(s)
            // adds kPi only for the s = 1 leg, so the two legs of a pair are passed phases that
            // differ by kPi.
            const double y = -5 + i * 5, sw = swing(f, i * 2.1 + side(s)) * 2.4;
            limb(cr, {s * 5.0, y, s * 11.0, y - 2 + sw, s * 14.0, y + 3 + sw}, 1.1, legc);
        }
    // Antennae, drawn before the head so that the head covers their bases.
    for (double s = -1; s <= 1; s += 2) limb(cr, {s * 2.0, -12, s * 3.8, -16.5, s * 1.2, -18.5}, 1.0, rgb(0x6b5a2a));
    body(cr, 0, -11, 4.6, 3.6, rgb(0x2e3b26));
    body(cr, 0, 1.5, 8.5, 11.5, shell);
    // A single centre line, stroked from just below the head to the tail end of the shell.
    cairo_move_to(cr, 0, -8.5);
    cairo_line_to(cr, 0, 12.5);
    setColour(cr, shade(shell, -0.6));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Each spot is filled inside the loop, because cairo_fill consumes the path and a second
    // ellipse would otherwise be lost or merged.
    for (double s = -1; s <= 1; s += 2) {
        ellipse(cr, s * 4, -2, 1.6, 4);
        setColour(cr, rgb(0xd8f06a), 0.55);
        cairo_fill(cr);
    }
    eyes(cr, 0, -12.5, 2.2, 0.8, rgb(0xff5a3a));
}

void wolf(cairo_t* cr, int f) {
    const Rgb fur = rgb(0x8e8b88), dark = rgb(0x55524f);
    for (int end = 0; end < 2; ++end)
        for (double s = -1; s <= 1; s += 2) {
            // The phase is end * kPi + side(s). Front-left gets 0, front-right and back-left both
            // get kPi, and back-right gets 2 kPi, so the diagonal pair front-right/back-left
            // always swings together.
            const double y0 = end == 0 ? -5.5 : 6.5, off = swing(f, end * kPi + side(s)) * 3.5;
            limb(cr, {s * 3.5, y0, s * 6.0, y0 + off}, 2.2, dark);
        }
    // The tail end point (swing(f, 1) * 4, 15.5) is repeated in the next call, so the pale tip
    // stays on the tail in every frame.
    limb(cr, {0, 9, swing(f) * 2.5, 12.5, swing(f, 1) * 4, 15.5}, 2.6, fur);
    circle(cr, swing(f, 1) * 4, 15.5, 1.3);  // pale tail tip
    setColour(cr, shade(fur, 0.5));
    cairo_fill(cr);
    // Deep chest, narrow hips.
    cairo_move_to(cr, 0, -8.5);
    cairo_curve_to(cr, 6.5, -8, 6.5, 0, 4.2, 7);
    cairo_curve_to(cr, 3, 11, -3, 11, -4.2, 7);
    cairo_curve_to(cr, -6.5, 0, -6.5, -8, 0, -8.5);
    cairo_close_path(cr);
    solid(cr, fur, 0, 0, 10);
    cairo_move_to(cr, 0, -6);  // dark saddle along the spine
    cairo_curve_to(cr, 3.5, -3, 2.5, 4, 0, 8);
    cairo_curve_to(cr, -2.5, 4, -3.5, -3, 0, -6);
    setColour(cr, dark, 0.75);
    cairo_fill(cr);
    for (int i = 0; i < 10; ++i) {  // fur strokes
        // Even i puts a stroke on the left (x negative) and odd i on the right. The distance from
        // the spine is 2.5 plus up to 1.2 from hash01(7, i), so the strokes vary but are the same
        // on every run and every frame.
        const double y = -5 + i * 1.3, x = (i % 2 ? 1 : -1) * (2.5 + 1.2 * hash01(7, i));
        cairo_move_to(cr, x, y);
        // Scaling x by 1.5 slants each stroke outward and down, away from the spine. All ten
        // segments build up one path that is stroked once below.
        cairo_line_to(cr, x * 1.5, y + 1.6);
    }
    setColour(cr, shade(fur, 0.35), 0.7);
    cairo_set_line_width(cr, 0.45);
    cairo_stroke(cr);
    for (double s = -1; s <= 1; s += 2) {  // ears
        cairo_move_to(cr, s * 1.5, -11.5);
        cairo_line_to(cr, s * 4.4, -13.2);
        cairo_line_to(cr, s * 3.4, -9.5);
        cairo_close_path(cr);
        solid(cr, dark, s * 3, -11, 2, 0.5);
    }
    // Head, then muzzle, then nose tip, each drawn further up and over the previous shape.
    body(cr, 0, -10.5, 4.0, 4.2, fur);
    body(cr, 0, -14.5, 2.1, 2.9, shade(fur, 0.25), 0.5);
    circle(cr, 0, -17.1, 0.9);
    setColour(cr, rgb(0x1a1a1a));
    cairo_fill(cr);
    eyes(cr, 0, -12.2, 1.7, 0.65, rgb(0xffd23a));
}

void marauder(cairo_t* cr, int f) {
    const Rgb cloak = rgb(0xb03a2a), skin = rgb(0xd7a27a), leather = rgb(0x6a4a2a);
    // Feet only. They use the plain side(s) phase, while the arms below negate the same swing, so
    // each arm moves against the foot on its own side.
    for (double s = -1; s <= 1; s += 2) body(cr, s * 2.6, swing(f, side(s)) * 4.5, 1.7, 2.8, rgb(0x3a2c22), 0.5);
    roundRect(cr, -4.5, 1.5, 9, 6.5, 2);
    solid(cr, leather, 0, 4, 5);
    for (double s = -1; s <= 1; s += 2) {
        const double off = -swing(f, side(s)) * 3.2;
        limb(cr, {s * 6.5, -0.5, s * 7.8, -4 + off}, 2.0, cloak);
        circle(cr, s * 7.8, -4.6 + off, 1.3);
        solid(cr, skin, s * 7.8, -4.6 + off, 1.3, 0.4);
    }
    // This equals the arm offset computed for s = 1 (-swing(f, side(1)) * 3.2), so the axe shaft
    // starting at x = 7.8 follows the right hand in every frame.
    const double hand = -swing(f, kPi) * 3.2;  // axe in the right hand
    limb(cr, {7.8, -3 + hand, 8.5, -12 + hand}, 0.9, rgb(0x7a5a3a));
    cairo_move_to(cr, 8.5, -12 + hand);
    cairo_curve_to(cr, 12.5, -13 + hand, 12.5, -8.5 + hand, 8.6, -9.5 + hand);
    cairo_close_path(cr);
    solid(cr, rgb(0xc8ccd2), 10, -11 + hand, 3, 0.5);
    // The cloak and the hood circle come after the arms and the axe, so the shoulders cover the
    // arm roots.
    body(cr, 0, 0, 7.5, 4.2, cloak);
    circle(cr, 0, -0.8, 3.4);
    solid(cr, rgb(0x5a3a22), 0, -0.8, 3.4);
    circle(cr, 0, -2.2, 1.8);
    setColour(cr, skin);
    cairo_fill(cr);
}

void tortoise(cairo_t* cr, int f) {
    const Rgb skin = rgb(0x7f8a4a), shell = rgb(0x8a6a34);
    for (int end = 0; end < 2; ++end)
        for (double s = -1; s <= 1; s += 2) {
            // Same diagonal phasing as the wolf, but the feet are short ellipses at x = ±10.5 that
            // stick out from under the shell.
            const double y0 = end == 0 ? -7 : 7, off = swing(f, end * kPi + side(s)) * 2.2;
            body(cr, s * 10.5, y0 + off, 3, 2.3, skin, 0.5);
        }
    // The head and its eyes share the same swing(f) * 0.8 bob, which keeps the eyes on the head.
    body(cr, 0, -13 + swing(f) * 0.8, 3.4, 4, skin);
    eyes(cr, 0, -14.5 + swing(f) * 0.8, 1.8, 0.6, rgb(0xffe27a));
    body(cr, 0, 0.5, 11.5, 12.5, shell, 0.8);
    regularPolygon(cr, 0, 0, 4.5, 6, kPi / 6);
    fillLit(cr, shade(shell, 0.25), 0, 0, 5, 0.3);
    outline(cr, shell, 0.5);
    for (int i = 0; i < 6; ++i) {
        // The six outer plates sit at 30° plus multiples of 60°, on an 8 by 8.5 ring. For example,
        // i = 0 gives a = kPi/6, which places the plate at about (6.93, 4.25).
        const double a = kPi / 3 * i + kPi / 6;
        regularPolygon(cr, 8 * std::cos(a), 8.5 * std::sin(a), 3.6, 6, kPi / 6);
        fillLit(cr, mix(shell, rgb(0xd8b060), 0.3), 8 * std::cos(a), 8.5 * std::sin(a), 4, 0.3);
        outline(cr, shell, 0.45);
    }
}

void golem(cairo_t* cr, int f) {
    const Rgb rock = rgb(0x7c8698), lava = rgb(0xff8a2a);
    // The +2 pushes the feet down behind the body. The arms below use the negated swing, as the
    // marauder's do.
    for (double s = -1; s <= 1; s += 2) body(cr, s * 4, swing(f, side(s)) * 3.5 + 2, 2.8, 3.5, shade(rock, -0.3));
    for (double s = -1; s <= 1; s += 2) {
        const double off = -swing(f, side(s)) * 3.0;
        limb(cr, {s * 9.5, -1, s * 11.5, -5 + off}, 4.2, rock);
        regularPolygon(cr, s * 11.5, -7 + off, 3.8, 5, 0.3 * s);
        solid(cr, shade(rock, -0.1), s * 11.5, -7 + off, 3.8);
    }
    // A seven-sided torso with rotation -kPi/2, drawn over the arm roots.
    regularPolygon(cr, 0, 0, 10.5, 7, -kPi / 2);
    solid(cr, rock, 0, 0, 10.5, 0.8);
    // Glowing seams.
    cairo_move_to(cr, -6, -4);
    cairo_line_to(cr, -1, -1);
    cairo_line_to(cr, 3, -5);
    // This move_to starts a second branch at (-1, -1), so the seams fork from one point. Both
    // branches are stroked together in a single pass.
    cairo_move_to(cr, -1, -1);
    cairo_line_to(cr, 1, 5);
    cairo_line_to(cr, 6, 6);
    setColour(cr, lava, 0.9);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    regularPolygon(cr, 0, -8.5, 3.8, 6, 0);
    solid(cr, shade(rock, 0.1), 0, -8.5, 3.8);
    eyes(cr, 0, -9.3, 1.5, 0.6, lava);
}

void raptor(cairo_t* cr, int f) {
    const Rgb hide = rgb(0xd9913a), stripe = rgb(0x7a3f1a);
    for (double s = -1; s <= 1; s += 2) {
        // Only one leg pair exists here, with opposite phases through side(s).
        const double off = swing(f, side(s)) * 5;
        limb(cr, {s * 3, 2, s * 5, 3 + off, s * 4.5, 1 + off}, 1.6, shade(hide, -0.3));
    }
    limb(cr, {0, 6, swing(f) * 2, 10.5, swing(f, 1) * 3.5, 15}, 2.6, hide);
    body(cr, 0, 0.5, 4.2, 7.5, hide);
    for (int i = 0; i < 3; ++i) {
        // Each stripe runs from y = -1 + 2.6i on the left to one unit higher on the right, so all
        // three slope the same way. Each one is stroked as it is built.
        cairo_move_to(cr, -3, -1 + i * 2.6);
        cairo_line_to(cr, 3, -2 + i * 2.6);
        setColour(cr, stripe, 0.8);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    for (double s = -1; s <= 1; s += 2) limb(cr, {s * 2.5, -4, s * 4, -7.5}, 0.9, shade(hide, -0.3));
    body(cr, 0, -9.5, 2.7, 4.8, hide);
    eyes(cr, 0, -10.5, 1.6, 0.55, rgb(0xfff05a));
}

void boar(cairo_t* cr, int f) {
    const Rgb hide = rgb(0x5e3f2e), iron = rgb(0x9aa3ad);
    for (int end = 0; end < 2; ++end)
        for (double s = -1; s <= 1; s += 2) {
            const double y0 = end == 0 ? -5 : 6, off = swing(f, end * kPi + side(s)) * 3;
            limb(cr, {s * 5.5, y0, s * 8, y0 + off}, 2.6, shade(hide, -0.3));
        }
    body(cr, 0, 1, 8, 11, hide, 0.8);
    // The armour plate spans x -5.5..5.5 and y -4..6. The three seam lines at y = -1, 2 and 5 lie
    // inside it.
    roundRect(cr, -5.5, -4, 11, 10, 2.5);
    solid(cr, iron, 0, 1, 7);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -5.5, -1 + i * 3);
        cairo_line_to(cr, 5.5, -1 + i * 3);
    }
    setColour(cr, shade(iron, -0.5));
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    body(cr, 0, -11, 5, 4.5, hide);
    body(cr, 0, -15, 3, 2, rgb(0xb07a6a), 0.5);
    // Tusks, drawn after the snout so that they sit over it.
    for (double s = -1; s <= 1; s += 2) limb(cr, {s * 2.8, -14, s * 4.8, -17.5, s * 3.4, -18.5}, 1.0, rgb(0xf2ead0));
    cairo_move_to(cr, -2.5, -9);  // war paint
    cairo_line_to(cr, 2.5, -9);
    setColour(cr, rgb(0xd0302a));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    eyes(cr, 0, -12, 2.3, 0.6, rgb(0xff4a2a));
}

void spider(cairo_t* cr, int f) {
    const Rgb chitin = rgb(0x4a2f66), mark = rgb(0x4fe0c0);
    for (int i = 0; i < 4; ++i)
        for (double s = -1; s <= 1; s += 2) {
            const double y = -6 + i * 3.2, sw = swing(f, i * 1.7 + side(s)) * 2.5;
            // The outer leg pairs reach 15 and the middle pairs reach 16. The foot y offset (i -
            // 1.5) * 2.5 gives -3.75, -1.25, 1.25 and 3.75, fanning the front legs forward and the
            // rear legs back.
            const double reach = (i == 0 || i == 3) ? 15 : 16;
            limb(cr, {s * 3.0, y, s * 9.5, y - 4 + sw, s * reach, y + (i - 1.5) * 2.5 + sw}, 1.0, shade(chitin, -0.2));
        }
    body(cr, 0, 7, 7, 8.5, chitin);
    cairo_move_to(cr, 0, 2);
    cairo_line_to(cr, -2.5, 6);
    cairo_line_to(cr, 0, 10);
    cairo_line_to(cr, 2.5, 6);
    cairo_close_path(cr);
    setColour(cr, mark, 0.85);
    cairo_fill(cr);
    // The front body segment is drawn after the abdomen and its marking, so it overlaps them.
    body(cr, 0, -4.5, 4.8, 4.6, shade(chitin, 0.1));
    for (double s = -1; s <= 1; s += 2) limb(cr, {s * 1.6, -8.5, s * 2.2, -10.8}, 1.0, rgb(0x2a1a3a));
    // Two rows of eyes: a narrow inner pair and a wider pair just behind it.
    eyes(cr, 0, -7, 1.4, 0.55, rgb(0xff4a6a));
    eyes(cr, 0, -5.6, 2.6, 0.45, rgb(0xff4a6a));
}

void scorpion(cairo_t* cr, int f) {
    const Rgb shell = rgb(0xd0542a);
    for (int i = 0; i < 4; ++i)
        for (double s = -1; s <= 1; s += 2) {
            const double y = -3 + i * 2.8, sw = swing(f, i * 1.9 + side(s)) * 2;
            limb(cr, {s * 4, y, s * 9, y - 1.5 + sw, s * 11.5, y + 2 + sw}, 0.9, shade(shell, -0.35));
        }
    for (double s = -1; s <= 1; s += 2) {  // pincers
        // `open` ranges around 0.6 with a 0.4 swing. It scales only the tip x of the claw outline,
        // so the claw gap widens and narrows from frame to frame.
        const double open = 0.6 + 0.4 * swing(f, side(s));
        limb(cr, {s * 3.5, -6, s * 7.5, -10, s * 6.5, -13}, 1.6, shell);
        // The claw is drawn in coordinates local to (s * 6.5, -14). cairo_restore drops that
        // translation, because otherwise it would carry into the second claw and into everything
        // drawn after it.
        cairo_save(cr);
        cairo_translate(cr, s * 6.5, -14);
        cairo_move_to(cr, 0, 2);
        cairo_curve_to(cr, s * 4, 0, s * 2.5, -4.5, s * 0.8 * open, -4.5);
        cairo_line_to(cr, -s * 0.5, -1.5);
        cairo_curve_to(cr, -s * 1.8, -3, -s * 2.4, 0, 0, 2);
        cairo_close_path(cr);
        solid(cr, shell, 0, -1, 3, 0.5);
        cairo_restore(cr);
    }
    body(cr, 0, 0, 5, 7, shell);
    // Tail: from the rear it arches forward over the back, stinger above the body.
    const double tw = swing(f) * 1.2;
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        // t runs from 0 to 1 in steps of 0.2, and y runs from 13 to -2. The sine bulges the tail
        // sideways by up to 2.5 at t = 0.5 and returns to 0 at both ends, so the last segment sits
        // at (tw, -2).
        const double x = tw * t + 2.5 * std::sin(t * kPi), y = 13 - t * 15;
        // Segment width shrinks from 2.5 to 1.5 and the shade brightens from -0.1 to 0.2 toward
        // the stinger.
        body(cr, x, y, 2.5 - 0.2 * i, 2.2, shade(shell, -0.1 + 0.06 * i), 0.5);
    }
    // The stinger starts at (tw + 0.5, -2.5), just past the last segment at (tw, -2), so it moves
    // with the tail sway.
    cairo_move_to(cr, tw + 0.5, -2.5);
    cairo_curve_to(cr, tw + 1, -5, tw - 0.5, -6, tw - 1.8, -6.2);
    setColour(cr, rgb(0x2a1a10));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    eyes(cr, 0, -5, 1.3, 0.5, rgb(0xfff05a));
}

void rhino(cairo_t* cr, int f) {
    const Rgb hide = rgb(0x8b8174), plate = rgb(0x6a5e52);
    for (int end = 0; end < 2; ++end)
        for (double s = -1; s <= 1; s += 2) {
            const double y0 = end == 0 ? -6 : 7, off = swing(f, end * kPi + side(s)) * 2.6;
            body(cr, s * 9.5, y0 + off, 2.8, 3.2, shade(hide, -0.3), 0.5);
        }
    body(cr, 0, 1.5, 10, 13, hide, 0.9);
    for (int i = 0; i < 3; ++i) {
        // cairo_new_sub_path stops cairo_arc from joining the arc to a leftover current point with
        // a straight line.
        cairo_new_sub_path(cr);
        // With y pointing down, angles from 1.1 kPi to 1.9 kPi lie on the upper half of each
        // circle. The radii 8, 6.5 and 5 are centred further down the back as i grows.
        cairo_arc(cr, 0, 4 + i * 3.5, 8 - i * 1.5, kPi * 1.1, kPi * 1.9);
        setColour(cr, plate, 0.9);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    limb(cr, {0, 13.5, swing(f) * 1.5, 16}, 0.8, shade(hide, -0.3));  // tail
    for (double s = -1; s <= 1; s += 2) {  // skin folds at the shoulders
        cairo_new_sub_path(cr);
        // The left range kPi - 0.4..kPi + 0.6 is the mirror (kPi - θ) of the right range
        // -0.6..0.4. It is written in increasing order because cairo_arc runs in the positive
        // angle direction. Both folds are stroked once below.
        cairo_arc(cr, s * 2, -4, 7, s > 0 ? -0.6 : kPi - 0.4, s > 0 ? 0.4 : kPi + 0.6);
    }
    setColour(cr, shade(hide, -0.45), 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    body(cr, 0, -11, 5.5, 5, hide);
    for (double s = -1; s <= 1; s += 2) {  // ears
        ellipse(cr, s * 5, -9, 1.4, 2.2);
        solid(cr, shade(hide, 0.1), s * 5, -9, 2.2, 0.4);
    }
    // Horn triangle, from y = -14 up to its tip at y = -19.
    cairo_move_to(cr, -2, -14);
    cairo_line_to(cr, 0, -19);
    cairo_line_to(cr, 2, -14);
    cairo_close_path(cr);
    solid(cr, rgb(0xe8dcc0), 0, -16, 3, 0.5);
    for (double s = -1; s <= 1; s += 2) {
        ellipse(cr, s * 4.5, -12, 1.2, 2);
        solid(cr, hide, s * 4.5, -12, 2, 0.4);
    }
    eyes(cr, 0, -11, 3.2, 0.55, rgb(0xffb03a));
}

}  // namespace

bool isCreature(int kind) {
    switch (kind) {
        // These ten kinds match the named cases in drawCreature, except that 14 has no case there.
        case 0: case 1: case 2: case 3: case 5: case 6: case 9: case 10: case 11: case 14: return true;
        default: return false;
    }
}

void drawCreature(cairo_t* cr, int kind, int f) {
    // Kind 14 reaches the default and draws the rhino. So does any other kind not listed here,
    // including ones isCreature rejects.
    switch (kind) {
        case 0: beetle(cr, f); break;
        case 1: wolf(cr, f); break;
        case 2: marauder(cr, f); break;
        case 3: tortoise(cr, f); break;
        case 5: golem(cr, f); break;
        case 6: raptor(cr, f); break;
        case 9: boar(cr, f); break;
        case 10: spider(cr, f); break;
        case 11: scorpion(cr, f); break;
        default: rhino(cr, f); break;
    }
}

}  // namespace unitart
