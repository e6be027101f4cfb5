// The enemies of the board missions: swarms (locusts, ants, wisps, crows), fast fliers
// (hawk, gyrocopter, moth) and armoured machines (drill, iron strider, juggernaut). A swarm
// is one enemy drawn as a knot of small bodies that shift about from frame to frame.
#include <cmath>

#include "units/Enemies.h"
#include "units/Turrets.h"

namespace unitart {
namespace {

// Adds half a turn (pi) to a leg's swing phase for s > 0 and nothing otherwise, so each right leg
// moves opposite to its left twin.
double side(double s) { return s > 0 ? kPi : 0; }

// Places of the members of a swarm: a loose knot around the centre, nose up. Each member
// drifts on a small circle of its own, so the knot churns over the three frames.
struct Member {
    // x and y are offsets from the swarm centre, size is a scale factor and turn is a rotation in
    // radians.
    double x, y, size, turn;
};
// Angles step by about 2.39996 radians per member, plus 0.8 times a hash01 jitter. The radius
// 13.5*sqrt((i + 0.5)/count) spreads members evenly over the area of a disc. For count 9, member 0
// sits at about 3.18 and member 8 at about 13.12.
Member member(int seed, int i, int count, int f) {
    const double a = 2.39996 * i + hash01(seed, i) * 0.8;  // golden-angle spiral
    const double r = 13.5 * std::sqrt((i + 0.5) / count);
    // f/3 of a full turn per frame puts frames 0, 1 and 2 at 120 degrees apart on each member's
    // drift circle, so a frame 3 would repeat frame 0.
    const double drift = 1.4 + hash01(seed, i, 1) * 1.2, phase = hash01(seed, i, 2) * 2 * kPi;
    // y is stretched by 1.1 to make the knot slightly taller than wide. The turn is (hash01 -
    // 0.5)*0.7, which is 0 when the hash is 0.5.
    return {r * std::cos(a) + drift * std::cos(phase + 2 * kPi * f / 3.0),
            r * std::sin(a) * 1.1 + drift * std::sin(phase + 2 * kPi * f / 3.0),
            0.85 + 0.3 * hash01(seed, i, 3), (hash01(seed, i, 4) - 0.5) * 0.7};
}

// save, translate, rotate and scale make every coordinate below local to this member and scaled by
// s. restore then returns to the swarm frame for the next member. The i*1.3 offset staggers the
// wingbeats.
void locust(cairo_t* cr, double x, double y, double s, double turn, int f, int i) {
    const Rgb green = rgb(0xc8962e), wingc = rgb(0xf4e8c0);  // desert locusts, tawny over any ground
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, s, s);
    const double beat = swing(f, i * 1.3);
    // sd takes the values -1 and then 1, giving one wing for each side.
    for (double sd = -1; sd <= 1; sd += 2) wing(cr, sd, sd * 0.8, -0.5, 4.5 + beat, 2.2, 1 + 1.5 * beat, wingc, 0.5);
    body(cr, 0, 1, 1.5, 3.8, green, 0.4);
    body(cr, 0, -3, 1.4, 1.5, shade(green, -0.25), 0.4);
    for (double sd = -1; sd <= 1; sd += 2) limb(cr, {sd * 1.2, 0.5, sd * 3, 2.5, sd * 2.4, 5}, 0.45, shade(green, -0.4));
    cairo_restore(cr);
}

// The seed 20 matches this kind's number in drawBoardEnemy, just as ants use 23, wisps 26 and
// crows 29.
void locusts(cairo_t* cr, int f) {
    for (int i = 0; i < 9; ++i) {
        const Member m = member(20, i, 9, f);
        locust(cr, m.x, m.y, m.size, m.turn, f, i);
    }
}

void hawk(cairo_t* cr, int f) {
    const Rgb brown = rgb(0x8a5a30), pale = rgb(0xe8d4a8), dark = rgb(0x4a3020);
    // beat lengthens the span by 2*beat and moves the wing tip by -4*beat.
    const double beat = swing(f);
    for (double s = -1; s <= 1; s += 2) {
        // Long swept wings with fingered tips.
        const double span = 17 + 2 * beat, tipY = 2 - 4 * beat;
        cairo_move_to(cr, s * 2.5, -4);
        cairo_curve_to(cr, s * 8, -7 - 2 * beat, s * 13, -5 - 3 * beat, s * span, tipY - 2);
        // Four saw-tooth steps, each 1.6 further in, cut the trailing edge into fingered tips.
        for (int k = 0; k < 4; ++k) {
            cairo_line_to(cr, s * (span - 1.2 - k * 1.6), tipY + 1.5 + k * 0.4);
            cairo_line_to(cr, s * (span - 2 - k * 1.6), tipY + 0.2 + k * 0.4);
        }
        cairo_curve_to(cr, s * 9, 3, s * 5, 3, s * 2.5, 3);
        cairo_close_path(cr);
        fillLinear(cr, brown, 0, -6, s * span, 3, 0.35);
        outline(cr, dark, 0.5);
        for (int k = 0; k < 3; ++k) {  // bars across the flight feathers
            cairo_move_to(cr, s * (6 + k * 3), -2.5 - beat * (0.5 + k * 0.5));
            cairo_line_to(cr, s * (6.5 + k * 3), 1.5 - beat * (0.5 + k * 0.5));
        }
        setColour(cr, dark, 0.6);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -2.5, 6);  // fanned tail
    cairo_line_to(cr, -4.5, 14);
    cairo_line_to(cr, 4.5, 14);
    cairo_line_to(cr, 2.5, 6);
    cairo_close_path(cr);
    solid(cr, shade(brown, 0.1), 0, 10, 5, 0.5);
    body(cr, 0, 0.5, 3.4, 7.5, brown);
    ellipse(cr, 0, 0, 2, 5);
    setColour(cr, pale, 0.6);
    cairo_fill(cr);
    body(cr, 0, -8, 2.6, 3, shade(brown, 0.15));
    cairo_move_to(cr, -1, -10.5);  // hooked beak
    cairo_curve_to(cr, -0.6, -13.5, 0.6, -13.5, 1, -10.5);
    cairo_close_path(cr);
    solid(cr, rgb(0xf0c040), 0, -11.5, 1.5, 0.4);
    eyes(cr, 0, -8.8, 1.4, 0.5, rgb(0xffd23a));
}

void drill(cairo_t* cr, int f) {
    const Rgb hull = rgb(0x9a7a3a), steel = rgb(0xb8c0c8), dark = rgb(0x3a3430);
    // Treads go first, then the hull, hatch and cone, so later parts cover the earlier ones.
    for (double s = -1; s <= 1; s += 2) tread(cr, s * 9.5, 3, 5, 21, f, rgb(0x45403a));
    roundRect(cr, -7.5, -6, 15, 18, 3);
    solid(cr, hull, 0, 3, 11);
    for (int i = 0; i < 2; ++i)
        for (double s = -1; s <= 1; s += 2) rivet(cr, s * 5.5, -3 + i * 11, 0.6, hull);
    roundRect(cr, -4, 0, 8, 8, 1.5);  // armoured hatch
    solid(cr, shade(hull, -0.2), 0, 4, 5, 0.5);
    // The cone: its spiral flutes wind on with the frame.
    cairo_move_to(cr, -6.5, -6);
    cairo_line_to(cr, 0, -19);
    cairo_line_to(cr, 6.5, -6);
    cairo_close_path(cr);
    fillLinear(cr, steel, -6.5, 0, 6.5, 0, 0.5);
    outline(cr, shade(steel, -0.3), 0.6);
    // The cone path is built again and set as a clip, so the flutes stop at its edges. restore
    // removes the clip before the grit is drawn.
    cairo_save(cr);
    cairo_move_to(cr, -6.5, -6);
    cairo_line_to(cr, 0, -19);
    cairo_line_to(cr, 6.5, -6);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int k = -1; k < 6; ++k) {
        // Flutes are 2.6 apart and move up 0.87 per frame. Three frames move them 2.61, close to
        // one spacing, so the loop of frames winds on smoothly.
        const double y = -6 - k * 2.6 - f * 0.87;
        cairo_move_to(cr, -7, y);
        cairo_line_to(cr, 7, y - 3);
    }
    setColour(cr, dark, 0.55);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int k = 0; k < 3; ++k) {  // grit thrown up beside the cone
        // (k - 1) * 6 puts the three specks at -6, 0 and 6 across the cone. The hash arguments are
        // permuted to give independent angle, height and size.
        const double a = hash01(22, k, f) * kPi;
        circle(cr, (k - 1) * 6 + std::cos(a) * 1.5, -15 + hash01(22, f, k) * 4, 0.7 + 0.4 * hash01(k, f, 22));
        setColour(cr, rgb(0x8a6a44), 0.8);
        cairo_fill(cr);
    }
    eyes(cr, 0, -3.5, 3.2, 0.55, rgb(0xff8a2a));
}

void ant(cairo_t* cr, double x, double y, double s, double turn, int f, int i) {
    const Rgb red = rgb(0xb8402a), dark = rgb(0x5a1a10);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, s, s);
    // Legs sit at y -1, 0.6 and 2.2. Each pair's phase adds 2.1, side() adds pi on the right and i
    // offsets each member, so the ants do not step together.
    for (int k = 0; k < 3; ++k)
        for (double sd = -1; sd <= 1; sd += 2) {
            const double yy = -1 + k * 1.6, sw = swing(f, k * 2.1 + side(sd) + i) * 1.1;
            limb(cr, {sd * 0.8, yy, sd * 2.8, yy - 0.6 + sw, sd * 3.6, yy + 1 + sw}, 0.35, dark);
        }
    // Abdomen, waist and head are drawn from back to front, then the antennae.
    body(cr, 0, 3.2, 1.7, 2.2, red, 0.35);
    body(cr, 0, 0, 1.0, 1.5, shade(red, -0.15), 0.35);
    body(cr, 0, -2.6, 1.4, 1.3, red, 0.35);
    for (double sd = -1; sd <= 1; sd += 2) limb(cr, {sd * 0.6, -3.4, sd * 1.8, -5, sd * 2.4, -4.6}, 0.3, dark);
    cairo_restore(cr);
}

void ants(cairo_t* cr, int f) {
    // Eleven ants use seed 23.
    for (int i = 0; i < 11; ++i) {
        const Member m = member(23, i, 11, f);
        ant(cr, m.x, m.y, m.size, m.turn, f, i);
    }
}

void gyrocopter(cairo_t* cr, int f) {
    const Rgb paint = rgb(0x3a8a5a), brass = rgb(0xd9a64a);
    // The tail boom and its little rotor.
    limb(cr, {0, 4, 0, 15}, 1.6, shade(paint, -0.2));
    cairo_rectangle(cr, -4, 13.5, 8, 1.8);
    solid(cr, paint, 0, 14.4, 4, 0.4);
    roundRect(cr, -6, -7, 12, 13, 5);
    solid(cr, paint, 0, -1, 9);
    ellipse(cr, 0, -4.5, 3.4, 2.6);  // glass nose
    fillLit(cr, rgb(0x8ad8ff), 0, -4.5, 3.4, 0.5);
    outline(cr, rgb(0x4a7a9a), 0.4);
    for (double s = -1; s <= 1; s += 2) {
        // For s = -1 the 3-wide lamp box spans -9 to -6, and for s = 1 it spans 6 to 9, just
        // outside the 12-wide cabin.
        cairo_rectangle(cr, s * 6 - (s > 0 ? 0 : 3), -1, 3, 3);
        solid(cr, brass, s * 7.5, 0.5, 2, 0.4);
    }
    // The main rotor: two long blades, turned a third at a time, with a blur disc.
    circle(cr, 0, -0.5, 17);
    setColour(cr, rgb(0xe0e8f0), 0.12);
    cairo_fill(cr);
    for (int b = 0; b < 2; ++b) {
        // Two blades pi apart make the rotor repeat every pi. Steps of pi/3 per frame give 0, 60
        // and 120 degrees (plus 0.35), so a frame 3 would match frame 0.
        const double a = kPi / 3 * f + b * kPi + 0.35;
        cairo_save(cr);
        cairo_translate(cr, 0, -0.5);
        cairo_rotate(cr, a);
        roundRect(cr, 1, -1.1, 16, 2.2, 1);
        fillLinear(cr, rgb(0x5a5e64), 0, -1, 0, 1, 0.4);
        outline(cr, rgb(0x2a2c30), 0.4);
        cairo_restore(cr);
    }
    circle(cr, 0, -0.5, 2);
    solid(cr, brass, 0, -0.5, 2, 0.4);
}

void strider(cairo_t* cr, int f) {
    const Rgb plate = rgb(0x6a7480), dark = rgb(0x353a42), glow = rgb(0x7affb0);
    // Six armoured legs, stepping in two tripods.
    for (int k = 0; k < 3; ++k)
        for (double s = -1; s <= 1; s += 2) {
            // (k + (s > 0)) % 2 gives left legs phases 0, pi, 0 and right legs pi, 0, pi, forming
            // two tripods that step in turn.
            const double y = -6 + k * 6, sw = swing(f, ((k + (s > 0)) % 2) * kPi) * 2.6;
            limb(cr, {s * 5.5, y, s * 11, y - 3 + sw, s * 14.5, y + 2 + sw}, 1.6, dark);
            circle(cr, s * 11, y - 3 + sw, 1.2);
            solid(cr, plate, s * 11, y - 3 + sw, 1.2, 0.4);
        }
    // This is a hexagon of radius 9.5, then an inner one of radius 6. The six rivets at radius 8,
    // 60 degrees apart, fall between the two.
    regularPolygon(cr, 0, 1, 9.5, 6, kPi / 6);
    solid(cr, plate, 0, 1, 10, 0.8);
    regularPolygon(cr, 0, 1, 6, 6, kPi / 6);
    fillLit(cr, shade(plate, 0.15), 0, 1, 6, 0.4);
    outline(cr, dark, 0.5);
    for (int i = 0; i < 6; ++i) rivet(cr, 8 * std::cos(i * kPi / 3), 1 + 8 * std::sin(i * kPi / 3), 0.6, plate);
    roundRect(cr, -3.5, -12, 7, 6, 2);  // sensor head
    solid(cr, shade(plate, -0.1), 0, -9, 4.5, 0.6);
    glowDot(cr, 0, -10, 3.2 + 0.6 * swing(f), glow, 0.55);
    cairo_rectangle(cr, -2.5, -10.6, 5, 1.2);
    setColour(cr, shade(glow, 0.4));
    cairo_fill(cr);
    // The last argument is true only on frame 1.
    energyCore(cr, 0, 1, 2.2, glow, f == 1);
}

void wisp(cairo_t* cr, double x, double y, double s, int f, int i) {
    const Rgb core = rgb(0xfff4a0), halo = rgb(0x60e8ff);
    // Wisps are drawn without a transform, so every offset below is multiplied by s by hand. The
    // tail length and halo grow with pulse.
    const double pulse = 1 + 0.25 * swing(f, i * 2.0);
    // A short comet tail behind the spark, trailing down.
    cairo_move_to(cr, x - 1.2 * s, y);
    cairo_curve_to(cr, x - 1 * s, y + 3 * s, x + 0.8 * s, y + 4 * s, x, y + 6 * s * pulse);
    cairo_curve_to(cr, x + 0.5 * s, y + 3 * s, x + 1.2 * s, y + 2 * s, x + 1.2 * s, y);
    cairo_close_path(cr);
    setColour(cr, halo, 0.35);
    cairo_fill(cr);
    glowDot(cr, x, y, 5.5 * s * pulse, halo, 0.8);
    circle(cr, x, y, 1.8 * s);
    setColour(cr, core);
    cairo_fill(cr);
}

void wisps(cairo_t* cr, int f) {
    // The faint glow under the whole swarm is drawn first, so the wisps sit over it.
    glowDot(cr, 0, 0, 17, rgb(0x3ab0e0), 0.35);
    for (int i = 0; i < 8; ++i) {
        const Member m = member(26, i, 8, f);
        // x is spread by 1.05 for a slightly wider knot. The turn is ignored, so the tails always
        // trail straight down.
        wisp(cr, m.x * 1.05, m.y, m.size, f, i);
    }
}

void moth(cairo_t* cr, int f) {
    const Rgb dust = rgb(0xa08a6a), dark = rgb(0x4a3a2a), eye = rgb(0x5ac8ff);
    const double beat = swing(f);
    for (double s = -1; s <= 1; s += 2) {
        // Scaling only x about the body axis narrows the folded wings without moving the body,
        // which is drawn after the restore.
        const double lift = 1 - 0.14 * beat;  // wings fold in on the upstroke
        cairo_save(cr);
        cairo_scale(cr, lift, 1);
        // Fore and hind wing, broad and round.
        cairo_move_to(cr, s * 2, -5);
        cairo_curve_to(cr, s * 9, -13, s * 18, -10, s * 17, -2);
        cairo_curve_to(cr, s * 16, 1, s * 8, 1, s * 2, 0);
        cairo_close_path(cr);
        fillLinear(cr, dust, 0, -10, s * 17, 0, 0.3);
        outline(cr, dark, 0.55);
        cairo_move_to(cr, s * 2, 0);
        cairo_curve_to(cr, s * 10, 0, s * 14, 6, s * 10, 10);
        cairo_curve_to(cr, s * 7, 12, s * 3, 8, s * 1.5, 4);
        cairo_close_path(cr);
        fillLinear(cr, shade(dust, -0.1), 0, 0, s * 12, 10, 0.3);
        outline(cr, dark, 0.55);
        // Eye spots that stare up at the towers.
        circle(cr, s * 10.5, -5, 2.8);
        setColour(cr, dark);
        cairo_fill(cr);
        circle(cr, s * 10.5, -5, 1.8);
        setColour(cr, eye);
        cairo_fill(cr);
        circle(cr, s * 10.9, -5.5, 0.6);
        setColour(cr, rgb(0xffffff));
        cairo_fill(cr);
        circle(cr, s * 8, 6, 1.4);
        setColour(cr, shade(dust, 0.4), 0.8);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    body(cr, 0, 1, 2.2, 7, shade(dust, -0.2), 0.5);
    // The three abdomen bands are stroked together in one call.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -2, 1 + i * 2.2);
        cairo_line_to(cr, 2, 1 + i * 2.2);
    }
    setColour(cr, dark, 0.6);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    body(cr, 0, -6, 2, 1.8, shade(dust, 0.1), 0.4);
    for (double s = -1; s <= 1; s += 2) {  // feathered antennae
        limb(cr, {s * 0.8, -7.5, s * 3, -11, s * 4.5, -12}, 0.5, dark);
        // Three barbs per antenna, each one unit further out and 1.1 higher.
        for (int k = 0; k < 3; ++k) limb(cr, {s * (1.5 + k), -8.8 - k * 1.1, s * (2.2 + k), -8.4 - k * 1.1}, 0.3, dark);
    }
    eyes(cr, 0, -6.5, 1.2, 0.5, rgb(0xff6a3a));
}

void juggernaut(cairo_t* cr, int f) {
    const Rgb iron = rgb(0x4e5660), trim = rgb(0xc89a3a), dark = rgb(0x22262c);
    // A front roller, studded, turning with the frame.
    roundRect(cr, -11, -17, 22, 7, 2.5);
    fillLinear(cr, shade(iron, -0.2), 0, -17, 0, -10, 0.5);
    outline(cr, dark, 0.6);
    cairo_save(cr);
    roundRect(cr, -11, -17, 22, 7, 2.5);
    cairo_clip(cr);
    for (int k = 0; k < 4; ++k) {
        // fmod wraps each stud row into a 9.6-high band starting at -17.5, and the clip hides rows
        // outside the 7-high roller. For example, k = 3 and f = 2 give 8.8, so y = -8.7, which
        // falls below the roller and is not shown.
        const double y = -17.5 + std::fmod(k * 2.4 + f * 0.8, 9.6);
        for (int c = 0; c < 5; ++c) {
            circle(cr, -8 + c * 4 + (k % 2) * 2, y, 0.7);
            setColour(cr, shade(iron, 0.35));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    for (double s = -1; s <= 1; s += 2) tread(cr, s * 11, 4, 5.5, 20, f, rgb(0x3a3a38));
    // Hull of overlapping plates.
    cairo_move_to(cr, -9, -10);
    cairo_line_to(cr, 9, -10);
    cairo_line_to(cr, 10, 12);
    cairo_line_to(cr, -10, 12);
    cairo_close_path(cr);
    solid(cr, iron, 0, 1, 14, 0.8);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -9.2, -5 + i * 5.5);
        cairo_curve_to(cr, -4, -7 + i * 5.5, 4, -7 + i * 5.5, 9.2, -5 + i * 5.5);
        setColour(cr, dark, 0.8);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        cairo_move_to(cr, -9.2, -4.2 + i * 5.5);
        cairo_curve_to(cr, -4, -6.2 + i * 5.5, 4, -6.2 + i * 5.5, 9.2, -4.2 + i * 5.5);
        setColour(cr, shade(iron, 0.3), 0.6);
        cairo_set_line_width(cr, 0.4);
        cairo_stroke(cr);
    }
    for (double s = -1; s <= 1; s += 2)
        for (int i = 0; i < 4; ++i) rivet(cr, s * 8, -8 + i * 6, 0.6, trim);
    circle(cr, 0, 2, 4);  // brass cupola
    solid(cr, trim, 0, 2, 4, 0.6);
    cairo_rectangle(cr, -2.2, 1.4, 4.4, 1.2);
    setColour(cr, dark);
    cairo_fill(cr);
    for (double s = -1; s <= 1; s += 2) {  // twin stacks
        circle(cr, s * 5, 9.5, 1.6);
        solid(cr, dark, s * 5, 9.5, 1.6, 0.4);
        // Exhaust puffs grow and trail with the frame: frame 0 has radius 2.5 at y 13 and frame 2
        // has radius 3.7 at y 15.4, shifted sideways by (f - 1)*0.6.
        glowDot(cr, s * 5 + (f - 1) * 0.6, 13 + f * 1.2, 2.5 + f * 0.6, rgb(0x8a8480), 0.55);
    }
    eyes(cr, 0, -8, 4.5, 0.65, rgb(0xff4a2a));
}

void crow(cairo_t* cr, double x, double y, double s, double turn, int f, int i) {
    const Rgb black = rgb(0x26242c), sheen = rgb(0x4a4a70);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, s, s);
    // Crows use the same local-frame pattern as locusts, with the wingbeat offset by i*1.7.
    const double beat = swing(f, i * 1.7);
    for (double sd = -1; sd <= 1; sd += 2) {
        const double span = 6.5 + 1.2 * beat;
        cairo_move_to(cr, sd * 0.8, -1.2);
        cairo_curve_to(cr, sd * 3, -3 - beat, sd * 5.5, -2.5 - 1.5 * beat, sd * span, -0.5 - 1.5 * beat);
        // Three steps back along the trailing edge give ragged wing tips.
        cairo_line_to(cr, sd * (span - 1), 0.8 - beat);
        cairo_line_to(cr, sd * (span - 2), 0.2 - beat);
        cairo_line_to(cr, sd * (span - 3), 1.3 - beat * 0.6);
        cairo_curve_to(cr, sd * 3, 1.5, sd * 1.5, 1.5, sd * 0.8, 1.2);
        cairo_close_path(cr);
        fillLinear(cr, black, 0, -2, sd * span, 1, 0.25);
        outline(cr, sheen, 0.3);
    }
    cairo_move_to(cr, -0.9, 2);
    cairo_line_to(cr, -1.6, 5);
    cairo_line_to(cr, 1.6, 5);
    cairo_line_to(cr, 0.9, 2);
    cairo_close_path(cr);
    setColour(cr, black);
    cairo_fill(cr);
    body(cr, 0, 0.5, 1.3, 2.8, black, 0.3);
    body(cr, 0, -2.6, 1.1, 1.2, shade(black, 0.1), 0.3);
    // cairo_fill closes this open triangle for the beak.
    cairo_move_to(cr, -0.45, -3.5);
    cairo_line_to(cr, 0, -5);
    cairo_line_to(cr, 0.45, -3.5);
    setColour(cr, rgb(0xd0a040));
    cairo_fill(cr);
    cairo_restore(cr);
}

void crows(cairo_t* cr, int f) {
    // Six crows use seed 29; the knot is shrunk to 0.95 wide and 0.9 tall, and each bird is scaled
    // to 0.95.
    for (int i = 0; i < 6; ++i) {
        const Member m = member(29, i, 6, f);
        crow(cr, m.x * 0.95, m.y * 0.9, m.size * 0.95, m.turn, f, i);
    }
}

}  // namespace

// Kinds 20 to 28 each pick one enemy, and any other value, 29 or otherwise, draws crows. f is the
// animation frame; the swarm drift and the rotor both repeat over three frames, 0 to 2.
void drawBoardEnemy(cairo_t* cr, int kind, int f) {
    switch (kind) {
        case 20: locusts(cr, f); break;
        case 21: hawk(cr, f); break;
        case 22: drill(cr, f); break;
        case 23: ants(cr, f); break;
        case 24: gyrocopter(cr, f); break;
        case 25: strider(cr, f); break;
        case 26: wisps(cr, f); break;
        case 27: moth(cr, f); break;
        case 28: juggernaut(cr, f); break;
        default: crows(cr, f); break;
    }
}

}  // namespace unitart
