// War machines and fliers: steam crawler, wasp, scout buggy, rider, siege tank, steam walker,
// bat, rocket sled, dragonfly and drake. Treads roll, wheels turn and wings beat.
#include <cmath>

#include "units/Enemies.h"
#include "units/Turrets.h"

namespace unitart {
namespace {

// Turns a side sign into a phase offset, π for the right and 0 for the left, so swing(f, side(s))
// moves the two sides in opposite directions.
double side(double s) { return s > 0 ? kPi : 0; }

// One pale glow serves for steam, dust and exhaust.
void puff(cairo_t* cr, double x, double y, double r, double alpha) {
    glowDot(cr, x, y, r, rgb(0xe8e4dc), alpha);
}

void crawler(cairo_t* cr, int f) {
    const Rgb hull = rgb(0xa8502e), brass = rgb(0xd9a64a);
    // Tracks at x = ±8 are painted before the hull so the hull covers their inner edges.
    for (double s = -1; s <= 1; s += 2) tread(cr, s * 8, 0.5, 5, 22, f, rgb(0x4a4440));
    roundRect(cr, -6.5, -9, 13, 19, 3);
    solid(cr, hull, 0, 0, 10);
    roundRect(cr, -4.5, -11, 9, 4, 1.5);
    solid(cr, shade(hull, -0.2), 0, -10, 5);
    circle(cr, 0, 3, 3.4);  // boiler chimney
    solid(cr, brass, 0, 3, 3.4);
    circle(cr, 0, 3, 1.8);
    setColour(cr, rgb(0x201a16));
    cairo_fill(cr);
    // The puff drifts toward the rear (+y, since the figure points up), swelling and fading:
    // radius 3 at alpha 0.75 on frame 0, radius 5 at alpha 0.45 on frame 2.
    puff(cr, 0.5 + f * 0.6, 6 + f * 3, 3 + f, 0.75 - f * 0.15);
    eyes(cr, 0, -9.5, 2.5, 0.7, rgb(0xffd23a));
}

void wasp(cairo_t* cr, int f) {
    const Rgb yellow = rgb(0xf2c230), black = rgb(0x2a2420);
    // Halved so the wings flap about ±0.43: the forewing span varies between roughly 10.7 and
    // 13.3.
    const double beat = swing(f) * 0.5;
    for (double s = -1; s <= 1; s += 2) {
        // Wings and legs come first so the body painted afterwards overlaps their roots.
        wing(cr, s, s * 2, -3, 12 + 3 * beat, 5, -4 + 5 * beat, rgb(0xd8ecff), 0.55);
        wing(cr, s, s * 2, 0, 9 + 2 * beat, 3.5, 2 + 4 * beat, rgb(0xd8ecff), 0.45);
    }
    for (double s = -1; s <= 1; s += 2) limb(cr, {s * 2, -2, s * 5, 1, s * 4, 4}, 0.6, black);
    body(cr, 0, 7, 4.2, 7.5, yellow);
    // The stripes are clipped to the abdomen ellipse; restore removes the clip before the stinger
    // and head are drawn.
    cairo_save(cr);
    ellipse(cr, 0, 7, 4.2, 7.5);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        // Stripes sit at y = 3.5, 7.1 and 10.7, all within the abdomen spanning y -0.5 to 14.5.
        cairo_rectangle(cr, -5, 3.5 + i * 3.6, 10, 1.6);
        setColour(cr, black);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The stinger starts at the abdomen's rear tip, 7 + 7.5 = 14.5.
    cairo_move_to(cr, 0, 14.5);
    cairo_line_to(cr, 0, 17);
    setColour(cr, black);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    body(cr, 0, -3, 3.2, 3.8, shade(yellow, -0.35));
    body(cr, 0, -8.5, 3.3, 2.8, black);
    eyes(cr, 0, -9, 2.0, 0.9, rgb(0xff5a2a));
}

void buggy(cairo_t* cr, int f) {
    const Rgb frame = rgb(0x3f8fb0), rubber = rgb(0x2a2826);
    // Four wheels: i chooses front (y = -8) or rear (y = 8), s chooses left or right at x = ±8.5.
    for (int i = 0; i < 2; ++i)
        for (double s = -1; s <= 1; s += 2) {
            const double y = i == 0 ? -8 : 8;
            roundRect(cr, s * 8.5 - 2.2, y - 3.5, 4.4, 7, 1.6);
            fillLinear(cr, rubber, s * 8.5 - 2.2, 0, s * 8.5 + 2.2, 0, 0.3);
            outline(cr, rubber, 0.5);
            for (int k = 0; k < 3; ++k) {
                // Tread marks 2.3 apart slide 0.8 down per frame; fmod keeps each offset under 6.4
                // so every mark lies inside the 7-tall tyre (k = 2, f = 2 gives 6.2).
                const double yy = y - 3 + std::fmod(k * 2.3 + f * 0.8, 6.4);
                cairo_rectangle(cr, s * 8.5 - 2, yy, 4, 0.6);
            }
            // The three mark rectangles form one path and are filled together in a single call.
            setColour(cr, rgb(0x57524c));
            cairo_fill(cr);
        }
    // Dust clouds start behind the rear wheels and move backward and toward the centre line by one
    // unit per frame.
    puff(cr, -4 + f, 15 + f, 4, 0.45);
    puff(cr, 4 - f, 15 + f, 4, 0.45);
    // Axles are drawn after the wheels and before the chassis, so only their ends beside the body
    // show.
    limb(cr, {-8.5, -8, 8.5, -8}, 1.2, shade(frame, -0.3));
    limb(cr, {-8.5, 8, 8.5, 8}, 1.2, shade(frame, -0.3));
    cairo_move_to(cr, 0, -14);
    cairo_line_to(cr, 6, -6);
    cairo_line_to(cr, 6, 10);
    cairo_line_to(cr, -6, 10);
    cairo_line_to(cr, -6, -6);
    cairo_close_path(cr);
    solid(cr, frame, 0, -1, 11);
    roundRect(cr, -4, -3, 8, 9, 2);
    solid(cr, rgb(0x2f3a40), 0, 1, 5);
    circle(cr, 0, 1, 2.6);  // driver's helmet
    solid(cr, rgb(0xe8d44a), 0, 1, 2.6);
    eyes(cr, 0, -11, 2.2, 0.7, rgb(0xfff0a0));
}

void rider(cairo_t* cr, int f) {
    const Rgb horse = rgb(0x8a5a34), cloak = rgb(0x3a5ab0);
    for (int end = 0; end < 2; ++end)
        for (double s = -1; s <= 1; s += 2) {
            // end picks front (y0 = -7) or rear (y0 = 7) legs. The phase end·π + side(s) makes
            // diagonal pairs move together: front-left gets 0 and rear-right π + π, front-right
            // and rear-left both π, so the legs trot.
            const double y0 = end == 0 ? -7 : 7, off = swing(f, end * kPi + side(s)) * 3.5;
            limb(cr, {s * 3.2, y0, s * 5, y0 + off}, 1.8, shade(horse, -0.35));
        }
    // The tail tip sways with swing(f) while its middle joint uses a phase offset of 1, so the
    // tail bends rather than swinging stiffly.
    limb(cr, {0, 11, swing(f) * 2, 15, swing(f, 1) * 3, 17.5}, 2.2, rgb(0x3a2a1a));
    body(cr, 0, 1, 4.8, 11, horse);
    body(cr, 0, -12, 2.5, 4.5, horse);
    limb(cr, {0, -9, 0, -2}, 1.4, rgb(0x3a2a1a));  // mane
    // The lance runs along the right flank past the head; the triangle after it is the tip.
    limb(cr, {4.5, 2, 5.5, -15.5}, 0.8, rgb(0xc8b07a));  // lance
    cairo_move_to(cr, 4.8, -14.5);
    cairo_line_to(cr, 5.6, -18.5);
    cairo_line_to(cr, 6.4, -14.5);
    cairo_close_path(cr);
    solid(cr, rgb(0xd8dde2), 5.6, -18, 2, 0.4);
    // Cloak and helmet are painted last so the rider sits on top of the horse.
    body(cr, 0, 2, 5.6, 3.6, cloak);
    circle(cr, 0, 1.2, 2.4);
    solid(cr, rgb(0xb8bcc4), 0, 1.2, 2.4);
}

void siegeTank(cairo_t* cr, int f) {
    const Rgb hull = rgb(0x6b7a3a), dark = rgb(0x3e4628);
    // Tracks at x = ±11 and 6 wide reach under the 18-wide hull, which is painted over their inner
    // parts.
    for (double s = -1; s <= 1; s += 2) tread(cr, s * 11, 0, 6, 28, f, rgb(0x3c3a36));
    roundRect(cr, -9, -12, 18, 25, 3);
    solid(cr, hull, 0, 0, 14);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, -8, 4 + i * 2.6, 16, 1.0);
        setColour(cr, dark, 0.9);
        cairo_fill(cr);
    }
    // The barrel points forward from the turret (y -3.5) to y -19.5, with a wider muzzle band at
    // its end.
    cairo_rectangle(cr, -1.6, -19.5, 3.2, 16);
    fillLinear(cr, shade(hull, -0.1), -1.6, 0, 1.6, 0, 0.45);
    outline(cr, hull, 0.6);
    cairo_rectangle(cr, -2.2, -20, 4.4, 2);
    solid(cr, dark, 0, -19, 2.5, 0.5);
    circle(cr, 0, -1, 6.5);
    solid(cr, shade(hull, 0.08), 0, -1, 6.5, 0.8);
    circle(cr, 2, 1, 1.8);
    solid(cr, dark, 2, 1, 1.8, 0.4);
    puff(cr, -6 + f, 13.5 + f, 3 + f * 0.7, 0.55);  // exhaust, kept inside the picture
    eyes(cr, 0, -11, 5, 0.6, rgb(0xffd23a));
}

void steamWalker(cairo_t* cr, int f) {
    const Rgb copper = rgb(0xc07a3a), iron = rgb(0x5a6068);
    for (double s = -1; s <= 1; s += 2) {
        // side(s) puts the two legs in opposite phase; each foot's y moves between about -4.33 and
        // 4.33.
        const double off = swing(f, side(s)) * 5;
        limb(cr, {s * 6, 0, s * 9, off * 0.5, s * 8.5, off}, 2.2, iron);
        roundRect(cr, s * 8.5 - 2.8, off - 4, 5.6, 7, 1.5);
        solid(cr, shade(iron, -0.15), s * 8.5, off, 4);
    }
    circle(cr, 0, 0, 8.5);
    solid(cr, copper, 0, 0, 8.5, 0.8);
    // Eight rivets at 45° steps on a radius of 7, just inside the 8.5 shell.
    for (int i = 0; i < 8; ++i) rivet(cr, 7 * std::cos(i * kPi / 4), 7 * std::sin(i * kPi / 4), 0.6, copper);
    circle(cr, 0, 0, 4.5);
    solid(cr, iron, 0, 0, 4.5);
    for (double s = -1; s <= 1; s += 2) {  // pipes and a cannon arm
        limb(cr, {s * 3, 4, s * 3.5, 9}, 1.4, rgb(0x8a8a8a));
        puff(cr, s * 3.5, 10.5 + f, 2.4 + f * 0.5, 0.6);
    }
    cairo_rectangle(cr, -1.4, -14, 2.8, 8);
    fillLinear(cr, iron, -1.4, 0, 1.4, 0, 0.45);
    outline(cr, iron, 0.5);
    eyes(cr, 0, -5.5, 2, 0.7, rgb(0x6ae8ff));
}

void bat(cairo_t* cr, int f) {
    const Rgb leather = rgb(0x5a2f6a), fur = rgb(0x3a2a3a);
    // Full swing here: span varies from about 10.4 to 15.6, and the wing tip rises and falls with
    // it.
    const double beat = swing(f);
    for (double s = -1; s <= 1; s += 2) {
        const double span = 13 + 3 * beat;
        cairo_move_to(cr, s * 2, -4);
        cairo_curve_to(cr, s * span * 0.5, -9 - 3 * beat, s * span, -6 - 2 * beat, s * span, -2 - 3 * beat);
        // The zig-zag back toward the body gives the trailing edge its scalloped membrane between
        // finger tips.
        cairo_line_to(cr, s * span * 0.8, 1);
        cairo_line_to(cr, s * span * 0.6, -0.5);
        cairo_line_to(cr, s * span * 0.4, 3);
        cairo_line_to(cr, s * span * 0.2, 1.5);
        cairo_line_to(cr, s * 2, 4);
        cairo_close_path(cr);
        fillLinear(cr, leather, 0, -8, s * span, 4, 0.3);
        outline(cr, leather, 0.55);
        // A thin finger bone follows the leading edge from root to tip, in a lighter shade of the
        // membrane.
        limb(cr, {s * 2, -3.5, s * span * 0.5, -7.5 - 2.5 * beat, s * span, -2 - 3 * beat}, 0.4, shade(leather, 0.3));
    }
    body(cr, 0, 1, 3.5, 6, fur);
    body(cr, 0, -5.5, 2.8, 2.6, fur);
    // Two ears are pointed triangles above the head at x = ±1 to ±2.6.
    for (double s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 1, -7);
        cairo_line_to(cr, s * 2.6, -10);
        cairo_line_to(cr, s * 2.5, -6.5);
        cairo_close_path(cr);
        solid(cr, fur, s * 2, -8, 2, 0.4);
    }
    eyes(cr, 0, -6.2, 1.1, 0.55, rgb(0xff3a3a));
}

void rocketSled(cairo_t* cr, int f) {
    const Rgb paint = rgb(0xe0e4ea), stripe = rgb(0xe0302a);
    // flick varies between about 0.78 and 1.22, stretching and brightening the exhaust flames.
    const double flick = 1 + 0.25 * swing(f);
    for (double s = -1; s <= 1; s += 2) {
        // Flames come first so the hull and nozzles painted later cover their roots.
        glowDot(cr, s * 4, 12 + 3 * flick, 5 * flick, rgb(0xffa030), 0.8);
        ellipse(cr, s * 4, 12 + 2 * flick, 1.4, 3 * flick);
        setColour(cr, rgb(0xfff0a0));
        cairo_fill(cr);
    }
    for (double s = -1; s <= 1; s += 2) {  // runners
        limb(cr, {s * 7, -12, s * 7.5, 10}, 1.2, rgb(0x6a6e74));
    }
    // The hull is a symmetric teardrop with its nose at y = -17 and a flat rear at y = 9.
    cairo_move_to(cr, 0, -17);
    cairo_curve_to(cr, 5, -12, 6.5, -2, 6, 9);
    cairo_line_to(cr, -6, 9);
    cairo_curve_to(cr, -6.5, -2, -5, -12, 0, -17);
    cairo_close_path(cr);
    solid(cr, paint, 0, -3, 12);
    cairo_move_to(cr, 0, -16);
    cairo_line_to(cr, 0, 8);
    setColour(cr, stripe);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (double s = -1; s <= 1; s += 2) {
        circle(cr, s * 4, 9.5, 2.2);
        solid(cr, rgb(0x4a4e54), s * 4, 9.5, 2.2, 0.5);
    }
    ellipse(cr, 0, -4, 2.4, 3.6);
    fillLit(cr, rgb(0x5ac8ff), 0, -4, 3.6, 0.5);
    outline(cr, rgb(0x5ac8ff), 0.4);
}

void dragonfly(cairo_t* cr, int f) {
    const Rgb teal = rgb(0x2fb8b0), blue = rgb(0x3a6ae0);
    const double beat = swing(f);
    for (double s = -1; s <= 1; s += 2) {
        // The hindwing uses the opposite signs of beat, so fore and hind wings beat in opposite
        // directions.
        wing(cr, s, s * 1.5, -4, 14 + 2 * beat, 3.6, -2 + 3 * beat, rgb(0xcff4ff), 0.5);
        wing(cr, s, s * 1.5, -0.5, 13 - 2 * beat, 3.6, 2 - 3 * beat, rgb(0xcff4ff), 0.5);
    }
    // Six tail segments shrink from 1.7 to 1.1 wide and blend from teal toward blue; drawn before
    // the thorax, which then covers the first one.
    for (int i = 0; i < 6; ++i) body(cr, 0, 3 + i * 2.6, 1.7 - i * 0.12, 1.6, mix(teal, blue, i / 6.0), 0.4);
    body(cr, 0, -2.5, 2.8, 3.8, teal);
    body(cr, 0, -7.5, 3.2, 2.4, blue);
    eyes(cr, 0, -8, 1.8, 1.1, rgb(0x7affe0));
}

void drake(cairo_t* cr, int f) {
    const Rgb scale = rgb(0xc0302a), belly = rgb(0xf0a040), membrane = rgb(0x8a2a2a);
    const double beat = swing(f);
    for (double s = -1; s <= 1; s += 2) {
        const double span = 15 + 2.5 * beat;
        cairo_move_to(cr, s * 3, -5);
        // The membrane is cut from root to a raised wing tip, then back along a scalloped trailing
        // edge to the flank.
        cairo_line_to(cr, s * span, -9 - 2 * beat);
        cairo_line_to(cr, s * (span - 1), 0 - beat);
        cairo_curve_to(cr, s * span * 0.7, 0, s * span * 0.6, 3, s * span * 0.5, 4.5);
        cairo_curve_to(cr, s * span * 0.35, 2.5, s * span * 0.25, 4, s * 3, 5);
        cairo_close_path(cr);
        fillLinear(cr, membrane, 0, -8, s * span, 4, 0.3);
        outline(cr, membrane, 0.55);
        // The leading-edge spar is stroked over the membrane in the scale colour.
        limb(cr, {s * 3, -5, s * span, -9 - 2 * beat}, 0.9, scale);
    }
    limb(cr, {0, 8, swing(f) * 2.5, 12.5, swing(f, 1) * 4, 17}, 2.2, scale);
    body(cr, 0, 1.5, 5, 8, scale);
    ellipse(cr, 0, 2, 2, 5.5);
    setColour(cr, belly, 0.75);
    cairo_fill(cr);
    body(cr, 0, -9, 3, 4.4, scale);
    for (double s = -1; s <= 1; s += 2) limb(cr, {s * 1.8, -10, s * 3.6, -13.5}, 0.8, rgb(0xf0e0b0));
    eyes(cr, 0, -10.5, 1.5, 0.6, rgb(0xffe03a));
}

}  // namespace

void drawMachine(cairo_t* cr, int kind, int f) {
    // Any kind not listed, including 19, falls through to the drake.
    switch (kind) {
        case 4: crawler(cr, f); break;
        case 7: wasp(cr, f); break;
        case 8: buggy(cr, f); break;
        case 12: rider(cr, f); break;
        case 13: siegeTank(cr, f); break;
        case 15: steamWalker(cr, f); break;
        case 16: bat(cr, f); break;
        case 17: rocketSled(cr, f); break;
        case 18: dragonfly(cr, f); break;
        default: drake(cr, f); break;
    }
}

}  // namespace unitart
