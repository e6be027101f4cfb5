/*
 * Draws map scenery with cairo: eight kinds of tree, rocks, flowers, grass tufts, ruins, ponds and
 * lava cracks, plus the cave mouth at the road's entry and a gatehouse or posts at its exit. Most
 * shapes are built as a path, outlined in near-black ink, then filled with a radial gradient whose
 * bright spot sits up and left of centre, so all of it reads as lit from the upper left. Random
 * choices come from an Lcg passed in by the caller, except in drawEntryEnd, which seeds its own.
 * Changing how many values a function draws therefore shifts every later shape on the same stream.
 * entryEnd and exitEnd give the centre and reach that the matching draw functions use for
 * placement.
 */
#include "maps/Decorations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The near-black used for every ink outline here.
const Rgb kInk{0.08, 0.07, 0.05};

// A radial gradient lit from the upper left.
cairo_pattern_t* litGradient(double x, double y, double radius, Rgb light, Rgb dark) {
    // The highlight circle has radius 0.1r and sits 0.35r left and 0.4r above the centre. The dark
    // stop lies just past the edge at 1.1r. With radius 10 the highlight is at (x - 3.5, y - 4)
    // and the outer circle has radius 11.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - radius * 0.35, y - radius * 0.4, radius * 0.1, x, y, radius * 1.1);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    return g;
}

// Uses up the current path. The ink stroke is drawn first and kept for the fill, so the fill
// covers its inner half and only outline / 2 shows outside. An outline of 0 or less skips the ink.
void fillLit(cairo_t* cr, double x, double y, double radius, Rgb light, Rgb dark, double outline) {
    if (outline > 0) {
        setColor(cr, kInk, 0.85);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_pattern_t* g = litGradient(x, y, radius, light, dark);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void blobPath(cairo_t* cr, double x, double y, double radius, int points, double jitter, Lcg& r) {
    std::vector<double> rad(static_cast<size_t>(points));
    // Each vertex gets a radius in [radius(1 - jitter), radius(1 + jitter)); radius 10 with jitter
    // 0.22 gives 7.8 to 12.2. This consumes points + 1 values from r, including the start angle.
    for (auto& v : rad) v = radius * (1.0 - jitter + 2 * jitter * r.unit());
    const double a0 = r.range(0, 2 * M_PI);
    // Runs to points inclusive, so k wraps to 0 and the last segment returns to the first vertex.
    // points must be at least 1 for the modulo.
    for (int i = 0; i <= points; ++i) {
        const int k = i % points;
        const double a = a0 + 2 * M_PI * k / points;
        const double px = x + rad[static_cast<size_t>(k)] * std::cos(a), py = y + rad[static_cast<size_t>(k)] * std::sin(a);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

void star(cairo_t* cr, double x, double y, double outer, double inner, int points, double rot) {
    // 2 * points vertices alternate between outer and inner radius, π / points apart; 8 points
    // give 16 vertices 22.5° apart.
    for (int i = 0; i < points * 2; ++i) {
        const double a = rot + M_PI * i / points;
        const double rr = (i % 2 == 0) ? outer : inner;
        if (i == 0) cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void broadleaf(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r) {
    struct Lobe { double x, y, r; };
    // A central lobe of 0.62r, with n lobes of 5 to 7 spread evenly around it.
    std::vector<Lobe> lobes{{x, y, radius * 0.62}};
    const int n = 5 + r.below(3);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n + r.range(-0.3, 0.3), d = radius * r.range(0.35, 0.5);
        lobes.push_back({x + d * std::cos(a), y + d * std::sin(a), radius * r.range(0.4, 0.55)});
    }
    // The comma operator starts a new sub-path after each circle, so no line joins the lobes. All
    // of them are inked in one stroke before any fill, so the fills cover the ink where lobes
    // overlap and only the outer silhouette keeps its outline.
    for (const Lobe& l : lobes) cairo_arc(cr, l.x, l.y, l.r, 0, 2 * M_PI), cairo_new_sub_path(cr);
    setColor(cr, kInk, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // One mix per tree, 0 to 30% towards the dark colour, shared by every lobe.
    const Rgb light = mix(t.canopyLight, t.canopyDark, r.range(0, 0.3));
    for (const Lobe& l : lobes) {
        cairo_arc(cr, l.x, l.y, l.r, 0, 2 * M_PI);
        cairo_pattern_t* g = litGradient(l.x, l.y, l.r, light, t.canopyDark);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Sunlit leaf clusters on the upper left.
    for (int i = 0; i < 4; ++i) {
        // Angles 3.3 to 4.6 rad lie between π and 3π/2, where cosine and sine are both negative,
        // which is up and left in cairo's y-down space.
        const double a = r.range(3.3, 4.6), d = radius * r.range(0.2, 0.55);
        cairo_arc(cr, x + d * std::cos(a), y + d * std::sin(a), radius * r.range(0.1, 0.18), 0, 2 * M_PI);
        setColor(cr, shade(light, 1.25), 0.55);
        cairo_fill(cr);
    }
}

void pine(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r, bool snow) {
    // Three stacked stars, each smaller, shifted further towards the upper left and turned 0.3 rad
    // more. Each is inked and filled by fillLit before the next is drawn over it.
    const int points = 8 + r.below(3);
    const double rot = r.range(0, 1);
    star(cr, x, y, radius, radius * 0.62, points, rot);
    fillLit(cr, x, y, radius, shade(t.canopyLight, 0.85), t.canopyDark, 2.5);
    star(cr, x - radius * 0.08, y - radius * 0.08, radius * 0.68, radius * 0.42, points, rot + 0.3);
    fillLit(cr, x, y, radius * 0.7, t.canopyLight, shade(t.canopyDark, 1.1), 1.2);
    star(cr, x - radius * 0.14, y - radius * 0.14, radius * 0.36, radius * 0.2, points, rot + 0.6);
    fillLit(cr, x, y, radius * 0.4, shade(t.canopyLight, 1.2), t.canopyLight, 0.8);
    if (snow) {
        for (int i = 0; i < 5; ++i) {
            // Snow uses nearly the same upper-left range, reaching just past straight up at 4.8
            // rad.
            const double a = r.range(3.4, 4.8), d = radius * r.range(0.15, 0.7);
            cairo_arc(cr, x + d * std::cos(a), y + d * std::sin(a), radius * r.range(0.1, 0.2), 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 0.97, 0.99, 1, 0.9);
            cairo_fill(cr);
        }
    }
}

void palm(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r) {
    const int fronds = 6 + r.below(3);
    const double a0 = r.range(0, 1);
    // Pass 0 inks every frond before pass 1 fills any, so fills hide the ink where fronds overlap.
    // Both passes draw identical random-free paths from a0.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < fronds; ++i) {
            const double a = a0 + 2 * M_PI * i / fronds;
            const double ex = x + radius * std::cos(a), ey = y + radius * std::sin(a);
            // The normal (-sin a, cos a) scaled by 0.22r lets the two curves bulge to opposite
            // sides, giving a leaf pointed at both the centre and the tip.
            const double nx = -std::sin(a) * radius * 0.22, ny = std::cos(a) * radius * 0.22;
            const double mx = x + radius * 0.5 * std::cos(a), my = y + radius * 0.5 * std::sin(a);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, mx + nx, my + ny, ex + nx * 0.3, ey + ny * 0.3, ex, ey);
            cairo_curve_to(cr, ex - nx * 0.3, ey - ny * 0.3, mx - nx, my - ny, x, y);
            if (pass == 0) {
                setColor(cr, kInk, 0.8);
                cairo_set_line_width(cr, 2.2);
                cairo_stroke(cr);
            } else {
                cairo_pattern_t* g = litGradient(x, y, radius, t.canopyLight, t.canopyDark);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, ex, ey);
                setColor(cr, shade(t.canopyDark, 0.7), 0.7);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
        }
    // The crown is drawn last, over the fronds' inner ends.
    cairo_arc(cr, x, y, radius * 0.14, 0, 2 * M_PI);
    fillLit(cr, x, y, radius * 0.14, hex(0xB08850), hex(0x5A3E22), 1.5);
}

// One limb of a bare tree: a tapering stroke that forks twice towards its tip.
void limb(cairo_t* cr, double x, double y, double angle, double length, double width, int depth, Lcg& r,
          std::vector<std::array<double, 5>>& out) {
    // Each call records one segment as x0, y0, x1, y1, width, then recurses. From deadTree's depth
    // of 2 that gives 1 + 2 + 4 = 7 segments per branch.
    const double ex = x + length * std::cos(angle), ey = y + length * std::sin(angle);
    out.push_back({x, y, ex, ey, width});
    if (depth == 0) return;
    const int forks = 2;
    for (int i = 0; i < forks; ++i) {
        // One fork turns left and one right by 0.3 to 0.7 rad, at 0.45 to 0.65 of the parent's
        // length and 0.6 of its width.
        const double a = angle + (i == 0 ? -1 : 1) * r.range(0.3, 0.7);
        limb(cr, ex, ey, a, length * r.range(0.45, 0.65), width * 0.6, depth - 1, r, out);
    }
}

void deadTree(cairo_t* cr, double x, double y, double radius, Lcg& r) {
    // Limb lengths add up to at most 0.5 + 0.325 + 0.21 of the radius, so the crown stays inside it.
    std::vector<std::array<double, 5>> strokes;
    // 4 to 6 branches spread evenly, each with ±0.35 rad of jitter. Widths run 4.2, 2.52 and 1.512
    // down the forks.
    const int branches = 4 + r.below(3);
    const double a0 = r.range(0, 2 * M_PI);
    for (int i = 0; i < branches; ++i)
        limb(cr, x, y, a0 + 2 * M_PI * i / branches + r.range(-0.35, 0.35), radius * r.range(0.4, 0.5), 4.2, 2, r,
             strokes);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Collecting the strokes first lets every ink line go down before any bark line, so ink never
    // crosses a limb already drawn.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& st : strokes) {
            cairo_move_to(cr, st[0], st[1]);
            cairo_line_to(cr, st[2], st[3]);
            if (pass == 0) setColor(cr, kInk, 0.85);
            else setColor(cr, mix(hex(0x8A6E52), hex(0x5A4432), st[4] > 3 ? 0.0 : 0.5));
            // The ink is 2 wider than the bark, so 1 unit of outline shows on each side.
            cairo_set_line_width(cr, pass == 0 ? st[4] + 2 : st[4]);
            cairo_stroke(cr);
        }
    cairo_arc(cr, x, y, radius * 0.16, 0, 2 * M_PI);
    fillLit(cr, x, y, radius * 0.16, hex(0x9A7A5A), hex(0x4A3424), 2);
}

void cactus(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r) {
    const int ribs = 8 + r.below(4);
    // A star with inner radius close to the outer gives a shallow scalloped, ribbed rim.
    star(cr, x, y, radius * 0.75, radius * 0.64, ribs, r.range(0, 1));
    fillLit(cr, x, y, radius * 0.75, t.canopyLight, t.canopyDark, 2.2);
    for (int i = 0; i < ribs; ++i) {
        const double a = 2 * M_PI * i / ribs;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + radius * 0.6 * std::cos(a), y + radius * 0.6 * std::sin(a));
    }
    setColor(cr, shade(t.canopyDark, 0.8), 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, x - radius * 0.05, y - radius * 0.05, radius * 0.15, 0, 2 * M_PI);
    setColor(cr, r.unit() < 0.5 ? hex(0xF070A0) : hex(0xF8E070));
    cairo_fill(cr);
}

void mushroom(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r) {
    // 1 to 3 caps. The first is centred with radius 0.7r; later ones are offset up to ±0.6r with
    // radius 0.45r and drawn over it.
    const int caps = 1 + r.below(3);
    for (int i = 0; i < caps; ++i) {
        const double cx = x + (i ? r.range(-radius * 0.6, radius * 0.6) : 0), cy = y + (i ? r.range(-radius * 0.6, radius * 0.6) : 0);
        const double cr0 = radius * (i ? 0.45 : 0.7);
        cairo_arc(cr, cx, cy, cr0, 0, 2 * M_PI);
        fillLit(cr, cx, cy, cr0, t.flowerB, shade(t.flowerB, 0.45), 2);
        for (int k = 0; k < 4; ++k) {
            // Spots stay within half the cap's radius of its centre.
            cairo_arc(cr, cx + r.range(-cr0, cr0) * 0.5, cy + r.range(-cr0, cr0) * 0.5, cr0 * 0.13, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 0.95, 0.85);
            cairo_fill(cr);
        }
    }
}

void crystal(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r) {
    // A glow on the ground, then the shards.
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius * 1.6);
    cairo_pattern_add_color_stop_rgba(glow, 0, t.canopyLight.r, t.canopyLight.g, t.canopyLight.b, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, t.canopyLight.r, t.canopyLight.g, t.canopyLight.b, 0);
    cairo_arc(cr, x, y, radius * 1.6, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    const int shards = 3 + r.below(3);
    for (int i = 0; i < shards; ++i) {
        // Each shard is a triangle with a base 0.5r wide across the centre and a tip 0.6r to 1.0r
        // out. Each gets its own fillLit, so later shards overlap the ink of earlier ones.
        const double a = r.range(0, 2 * M_PI), len = radius * r.range(0.6, 1.0), w = radius * 0.25;
        const double ex = x + len * std::cos(a), ey = y + len * std::sin(a);
        const double nx = -std::sin(a) * w, ny = std::cos(a) * w;
        cairo_move_to(cr, x + nx, y + ny);
        cairo_line_to(cr, ex, ey);
        cairo_line_to(cr, x - nx, y - ny);
        cairo_close_path(cr);
        // The gradient is centred on the cluster rather than on the shard, so shards pointing
        // up-left come out brighter.
        fillLit(cr, x, y, radius, shade(t.canopyLight, 1.4), t.canopyDark, 1.6);
    }
}

}  // namespace

void drawTree(cairo_t* cr, TreeKind kind, double x, double y, double radius, const MapTheme& t, Lcg& r) {
    // Each shape reaches past its nominal size by its own amount (lobes, fronds, outline);
    // the factors keep every kind inside the radius it was placed with.
    static const double kReach[] = {0.86, 0.92, 0.92, 0.9, 0.86, 1.0, 0.68, 0.6};
    // Indexed by the enum's integer value, so the table's entries must stay in step with
    // TreeKind's order.
    radius *= kReach[static_cast<int>(kind)];
    switch (kind) {
        case TreeKind::Broadleaf: broadleaf(cr, x, y, radius, t, r); break;
        case TreeKind::Pine: pine(cr, x, y, radius, t, r, false); break;
        case TreeKind::SnowPine: pine(cr, x, y, radius, t, r, true); break;
        case TreeKind::Palm: palm(cr, x, y, radius, t, r); break;
        case TreeKind::Dead: deadTree(cr, x, y, radius, r); break;
        case TreeKind::Cactus: cactus(cr, x, y, radius, t, r); break;
        case TreeKind::Mushroom: mushroom(cr, x, y, radius, t, r); break;
        case TreeKind::Crystal: crystal(cr, x, y, radius, t, r); break;
    }
}

void drawRock(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r) {
    // With radius 20 the base becomes 15.39. The farthest vertex is at 15.39 * 1.22 = 18.78, and
    // half the 2.2 outline adds 1.1, for 19.88, inside 20.
    radius = radius / 1.22 - 1;  // the jittered outline reaches 22% further
    blobPath(cr, x, y, radius, 7 + r.below(3), 0.22, r);
    fillLit(cr, x, y, radius, t.rockLight, t.rockDark, 2.2);
    // A lit facet and a crack.
    blobPath(cr, x - radius * 0.25, y - radius * 0.3, radius * 0.4, 5, 0.2, r);
    setColor(cr, shade(t.rockLight, 1.2), 0.45);
    cairo_fill(cr);
    cairo_move_to(cr, x + r.range(-0.3, 0.1) * radius, y - radius * 0.1);
    cairo_line_to(cr, x + radius * 0.2, y + radius * 0.3);
    setColor(cr, t.rockDark, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawFlowers(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r) {
    // With radius 20, blossoms fall in a square of half-side 11.08. Its corner is about 15.7 out,
    // and petals reach 1.6 + 1.3 = 2.9 further, about 18.6. The max keeps small radii positive:
    // radius 5 gives 1.
    radius = std::max(1.0, radius / 1.42 - 3);  // a square of blossoms with their petals
    const int n = 4 + r.below(6);
    const Rgb c = r.unit() < 0.5 ? t.flowerA : t.flowerB;
    for (int i = 0; i < n; ++i) {
        const double fx = x + r.range(-radius, radius), fy = y + r.range(-radius, radius);
        // Each blossom's shadow is offset down and right.
        cairo_arc(cr, fx + 0.6, fy + 0.8, 2.2, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        // All five petals go into one path, filled once in one colour.
        for (int p = 0; p < 5; ++p) {
            const double a = 2 * M_PI * p / 5;
            cairo_arc(cr, fx + 1.6 * std::cos(a), fy + 1.6 * std::sin(a), 1.3, 0, 2 * M_PI);
        }
        setColor(cr, c);
        cairo_fill(cr);
        cairo_arc(cr, fx, fy, 0.9, 0, 2 * M_PI);
        setColor(cr, {1, 0.95, 0.6});
        cairo_fill(cr);
    }
}

void drawTuft(cairo_t* cr, double x, double y, double radius, Rgb colour, Lcg& r) {
    const int blades = 5 + r.below(4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < blades; ++i) {
        // Blades point upward within ±0.9 rad, each rooted up to 2 units left or right of x.
        const double a = -M_PI / 2 + r.range(-0.9, 0.9), len = radius * r.range(0.6, 1.0);
        cairo_move_to(cr, x + r.range(-2, 2), y);
        cairo_line_to(cr, x + len * std::cos(a), y + len * std::sin(a));
        setColor(cr, i % 2 ? shade(colour, 0.7) : shade(colour, 1.2), 0.85);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

void drawRuin(cairo_t* cr, double x, double y, double radius, const MapTheme& t, Lcg& r) {
    // The foundation of a small square tower: a broken ring of wall blocks around a
    // flagstone floor, with a fallen column drum. The square's corners lie on the radius.
    const double half = radius * 0.7 - 1.5;
    // The save and restore keep the translation and up to ±0.5 rad of rotation local to this ruin.
    // The square's corner lies at half * √2 = 0.99r - 2.12.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, r.range(-0.5, 0.5));
    const Rgb light = mix(t.rockLight, {0.88, 0.85, 0.78}, 0.5), dark = t.rockDark;
    // Floor.
    cairo_rectangle(cr, -half, -half, 2 * half, 2 * half);
    setColor(cr, mix(light, dark, 0.45), 0.55);
    cairo_fill(cr);
    // Steps of half / 2 give a 4 x 4 grid. Each cell draws one value and is skipped 30% of the
    // time, letting the plain floor show.
    for (double fy = -half; fy < half - 1; fy += half / 2)
        for (double fx = -half; fx < half - 1; fx += half / 2) {
            if (r.unit() < 0.3) continue;
            cairo_rectangle(cr, fx + 1, fy + 1, half / 2 - 2, half / 2 - 2);
            setColor(cr, mix(light, dark, r.range(0.2, 0.5)), 0.6);
            cairo_fill(cr);
        }
    // Wall blocks along the four sides, some fallen away.
    const double b = half / 2.5;
    for (int side = 0; side < 4; ++side) {
        cairo_save(cr);
        // Every side is drawn along the top edge; rotating by quarter turns carries it round all
        // four sides.
        cairo_rotate(cr, side * M_PI / 2);
        for (double bx = -half; bx < half - 0.5; bx += b) {
            if (r.unit() < 0.3) continue;
            cairo_rectangle(cr, bx, -half, b - 0.8, b);
            setColor(cr, kInk, 0.8);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke_preserve(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(bx, -half, bx + b, -half + b);
            cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
            cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        cairo_restore(cr);
    }
    // A column drum lying in the middle.
    const double cr0 = b * 0.8;
    cairo_arc(cr, r.range(-0.2, 0.2) * half, r.range(-0.2, 0.2) * half, cr0, 0, 2 * M_PI);
    // The gradient is centred on the ruin, not on the drum, with twice its radius, so the drum's
    // shading varies only gently.
    fillLit(cr, 0, 0, cr0 * 2, light, dark, 1.6);
    cairo_restore(cr);
}

void drawPond(cairo_t* cr, double x, double y, double radius, Lcg& r) {
    // With radius 30 the base becomes 22.42. The farthest vertex is at 26.46, and half the 6-wide
    // mud stroke brings it to 29.46.
    radius = radius / 1.18 - 3;  // jittered shore plus its muddy rim
    blobPath(cr, x, y, radius, 10, 0.18, r);
    // The stroke uses up the path, so a copy is appended again for the water fill, which covers
    // the inner half of the muddy rim.
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, hex(0x3A3A22), 0.7);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    // The deepest, darkest water sits down and right of centre, lightening towards the shore.
    cairo_pattern_t* g = cairo_pattern_create_radial(x + radius * 0.2, y + radius * 0.2, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.26, 0.22);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.4, 0.3);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_path_destroy(path);
    // Reflection glints and lily pads.
    cairo_move_to(cr, x - radius * 0.5, y - radius * 0.2);
    cairo_line_to(cr, x - radius * 0.1, y - radius * 0.35);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        const double px = x + r.range(-0.5, 0.5) * radius, py = y + r.range(-0.5, 0.5) * radius, pr = r.range(3, 5);
        const double a = r.range(0, 2 * M_PI);
        cairo_move_to(cr, px, py);
        // Moving to the centre and arcing from a + 0.5 to a + 2π leaves a 0.5 rad notch in each
        // lily pad.
        cairo_arc(cr, px, py, pr, a + 0.5, a + 2 * M_PI);
        cairo_close_path(cr);
        setColor(cr, hex(0x5E9A3A));
        cairo_fill(cr);
    }
}

void drawLavaCrack(cairo_t* cr, double x, double y, double radius, Lcg& r) {
    std::vector<MapPoint> pts;
    // Starts one radius back from the centre against the heading a, then takes 7 points in steps
    // of radius / 3, turning up to ±0.6 rad each time.
    double a = r.range(0, 2 * M_PI), px = x - radius * std::cos(a), py = y - radius * std::sin(a);
    for (int i = 0; i < 7; ++i) {
        pts.push_back({px, py});
        a += r.range(-0.6, 0.6);
        px += radius / 3 * std::cos(a);
        py += radius / 3 * std::sin(a);
    }
    // Pull the wandering line in so it and its glow stay within the radius.
    double far = 0;
    for (const MapPoint& p : pts) far = std::max(far, std::hypot(p.x - x, p.y - y));
    // Scales towards the centre so the farthest point lands at radius - 7, half the widest glow
    // stroke. A far point of 40 with radius 30 gives 23 / 40 = 0.575.
    const double fit = far > radius - 7 ? (radius - 7) / far : 1.0;
    for (MapPoint& p : pts) p = {x + (p.x - x) * fit, y + (p.y - y) * fit};
    auto path = [&]() {
        for (size_t i = 0; i < pts.size(); ++i)
            if (i == 0) cairo_move_to(cr, pts[i].x, pts[i].y);
            else cairo_line_to(cr, pts[i].x, pts[i].y);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Scorched crust around the fissure, then the glow from wide and faint to a hot core.
    path();
    cairo_set_source_rgba(cr, 0.08, 0.04, 0.03, 0.55);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // The glow is drawn widest and faintest first, so the hot narrow core ends on top.
    const double widths[] = {14, 8, 4, 1.6};
    const double alphas[] = {0.1, 0.25, 0.9, 1.0};
    const Rgb cols[] = {{1, 0.35, 0.05}, {1, 0.45, 0.1}, {1, 0.6, 0.15}, {1, 0.95, 0.6}};
    for (int i = 0; i < 4; ++i) {
        path();
        setColor(cr, cols[i], alphas[i]);
        cairo_set_line_width(cr, widths[i]);
        cairo_stroke(cr);
    }
}

// The cave sits 0.6 halfWidth behind the entry point and reaches 1.65 halfWidth; halfWidth 20
// gives 12 back and a reach of 33.
EndStructure entryEnd(MapPoint at, MapPoint dir, double halfWidth) {
    return {{at.x - dir.x * (halfWidth * 0.6), at.y - dir.y * (halfWidth * 0.6)}, halfWidth * 1.65};
}

// The gatehouse sits 0.7 halfWidth past the exit and reaches halfWidth + 30; halfWidth 20 gives 14
// ahead and a reach of 50.
EndStructure exitEnd(MapPoint at, MapPoint dir, double halfWidth) {
    return {{at.x + dir.x * halfWidth * 0.7, at.y + dir.y * halfWidth * 0.7}, halfWidth + 30};
}

void drawEntryEnd(cairo_t* cr, MapPoint at, MapPoint dir, double halfWidth, double scale, const MapTheme& t) {
    // A cave mouth in a ring of boulders behind the entry, opening along the road.
    const double ang = std::atan2(dir.y, dir.x);
    // The centre comes from the unscaled halfWidth, so scale changes the size of the pit and
    // boulders but not where they sit.
    const MapPoint c = entryEnd(at, dir, halfWidth).centre;
    halfWidth *= scale;
    cairo_pattern_t* pit = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, halfWidth * 1.5);
    cairo_pattern_add_color_stop_rgba(pit, 0, 0.02, 0.02, 0.03, 0.95);
    cairo_pattern_add_color_stop_rgba(pit, 0.6, 0.05, 0.04, 0.05, 0.7);
    cairo_pattern_add_color_stop_rgba(pit, 1, 0.05, 0.04, 0.05, 0.0);
    cairo_arc(cr, c.x, c.y, halfWidth * 1.5, 0, 2 * M_PI);
    cairo_set_source(cr, pit);
    cairo_fill(cr);
    cairo_pattern_destroy(pit);
    // Seeded from the entry's position, so the boulders depend on nothing else drawn before them.
    Lcg r(static_cast<uint64_t>(at.x * 31 + at.y));
    const int stones = 9;
    for (int i = 0; i < stones; ++i) {
        // The 9 stones span 0.9π, from ang + 0.55π to ang + 1.45π, centred opposite dir. That
        // leaves the ring open towards the road.
        const double a = ang + M_PI * 0.55 + (M_PI * 0.9) * i / (stones - 1);
        const double rr = halfWidth * 1.15;
        drawRock(cr, c.x + rr * std::cos(a), c.y + rr * std::sin(a), halfWidth * r.range(0.32, 0.45), t, r);
    }
}

void drawExitEnd(cairo_t* cr, MapPoint at, MapPoint dir, double halfWidth, double scale) {
    // A gatehouse across the road just past the exit: wall, two round towers, dark gate.
    const double ang = std::atan2(dir.y, dir.x);
    const MapPoint c = exitEnd(at, dir, halfWidth).centre;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, ang);
    // The frame is rotated so that local x runs along the road. The scale comes after, so the
    // placement stays unscaled.
    cairo_scale(cr, scale, scale);
    // The wall spans the road plus 16 units beyond each edge.
    const double half = halfWidth + 16, thick = 16;
    const Rgb light{0.82, 0.78, 0.7}, dark{0.42, 0.38, 0.34};
    cairo_rectangle(cr, -thick / 2, -half, thick, 2 * half);
    fillLit(cr, 0, 0, half, light, dark, 2.5);
    // Crenellations along the outer side.
    for (double yy = -half + 3; yy < half - 4; yy += 8) {
        cairo_rectangle(cr, thick / 2 - 5, yy, 5, 5);
        setColor(cr, shade(dark, 0.8));
        cairo_fill(cr);
    }
    // The gate: a dark arch where the road goes in.
    cairo_rectangle(cr, -thick / 2 - 1, -halfWidth * 0.6, thick * 0.6, halfWidth * 1.2);
    setColor(cr, {0.06, 0.05, 0.05});
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, 0, s * half, 13, 0, 2 * M_PI);
        fillLit(cr, 0, s * half, 13, light, dark, 2.5);
        // A conical roof seen from above: wedges lit on the upper-left side.
        for (int k = 0; k < 8; ++k) {
            const double a0 = k * M_PI / 4, a1 = (k + 1) * M_PI / 4;
            cairo_move_to(cr, 0, s * half);
            cairo_arc(cr, 0, s * half, 10, a0, a1);
            cairo_close_path(cr);
            // lit is 1 where the wedge's world angle, its local middle plus ang, equals 3.93 rad,
            // and 0 opposite. This keeps the light fixed as the gate turns.
            const double lit = 0.5 + 0.5 * std::cos((a0 + a1) / 2 + ang - 3.93);  // towards the upper left
            setColor(cr, mix(Rgb{0.42, 0.12, 0.08}, Rgb{0.86, 0.34, 0.22}, lit));
            cairo_fill(cr);
        }
        cairo_arc(cr, 0, s * half, 10, 0, 2 * M_PI);
        setColor(cr, kInk, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_arc(cr, 0, s * half, 2, 0, 2 * M_PI);
        setColor(cr, {0.95, 0.8, 0.4});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Posts stand at the end point itself, 3 units outside each road edge, with a 6-wide worn
// threshold between them.
void drawExitPosts(cairo_t* cr, MapPoint at, MapPoint dir, double halfWidth) {
    // Two stone posts flanking the road's end and a worn threshold between them.
    const double ang = std::atan2(dir.y, dir.x);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, ang);
    cairo_rectangle(cr, -3, -halfWidth + 2, 6, 2 * halfWidth - 4);
    setColor(cr, {0.3, 0.27, 0.24}, 0.55);
    cairo_fill(cr);
    const Rgb light{0.82, 0.78, 0.7}, dark{0.42, 0.38, 0.34};
    for (double s : {-1.0, 1.0}) {
        const double py = s * (halfWidth + 3);
        cairo_rectangle(cr, -5, py - 5, 10, 10);
        // Each post is a 10 x 10 square shaded by a radius-7 gradient centred on it, with a gold
        // stud on top.
        fillLit(cr, 0, py, 7, light, dark, 2);
        cairo_arc(cr, 0, py, 2.2, 0, 2 * M_PI);
        setColor(cr, {0.95, 0.75, 0.3});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}
