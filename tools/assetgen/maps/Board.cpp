#include "maps/Board.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Noise.h"
#include "maps/Placement.h"

namespace {

constexpr int kW = 1024, kH = 768;
constexpr double kBand = 44;  // the width of the floor's bands: one column of build sites

void outerPath(cairo_t* cr, const BoardRect& b) {
    roundedRect(cr, b.left - kBoardRim, b.top - kBoardRim, b.right - b.left + 2 * kBoardRim,
                b.bottom - b.top + 2 * kBoardRim, 10);
}
void innerPath(cairo_t* cr, const BoardRect& b) { roundedRect(cr, b.left, b.top, b.right - b.left, b.bottom - b.top, 3); }

// One side of the rim as a run of blocks between two corners; `along` is the side's length.
void blocks(cairo_t* cr, double x0, double y0, double dx, double dy, double along, double depth, const MapTheme& t,
            uint32_t seed, int side) {
    Lcg r(seed + 900 + side);
    double s = 0;
    while (s < along - 1) {
        const double len = std::min(along - s, r.range(22, 38));
        // Block corners: along the side by (dx, dy), across it by the normal (-dy, dx).
        const double ax = x0 + dx * s, ay = y0 + dy * s, nx = -dy * depth, ny = dx * depth;
        cairo_move_to(cr, ax + dx * 1, ay + dy * 1);
        cairo_line_to(cr, ax + dx * (len - 1), ay + dy * (len - 1));
        cairo_line_to(cr, ax + dx * (len - 1) + nx, ay + dy * (len - 1) + ny);
        cairo_line_to(cr, ax + dx * 1 + nx, ay + dy * 1 + ny);
        cairo_close_path(cr);
        const Rgb c = mix(t.rockDark, t.rockLight, 0.55 + 0.35 * r.unit());
        setColor(cr, c);
        cairo_fill_preserve(cr);
        setColor(cr, shade(t.rockDark, 0.6), 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // A chip or crack on some blocks.
        if (r.unit() < 0.35) {
            const double t0 = r.range(0.2, 0.8) * len;
            cairo_move_to(cr, ax + dx * t0 + nx * 0.15, ay + dy * t0 + ny * 0.15);
            cairo_line_to(cr, ax + dx * (t0 + r.range(-4, 4)) + nx * 0.6, ay + dy * (t0 + r.range(-4, 4)) + ny * 0.6);
            setColor(cr, shade(t.rockDark, 0.7), 0.5);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        s += len;
    }
}

}  // namespace

Rgb boardFloor(Rgb ground, const MapTheme& t, const BoardRect& b, double x) {
    const Rgb tone = shade(mix(t.groundLight, t.patch, 0.25), 1.04);
    Rgb c = mix(ground, tone, 0.55);
    // Pushed away from the road's colour, so the road stands out on every board.
    const Rgb road = mix(t.roadLight, t.roadDark, 0.5);
    c = {std::clamp(c.r + (c.r - road.r) * 0.4, 0.0, 1.0), std::clamp(c.g + (c.g - road.g) * 0.4, 0.0, 1.0),
         std::clamp(c.b + (c.b - road.b) * 0.4, 0.0, 1.0)};
    const int band = static_cast<int>(std::floor((x - (b.left + b.right) / 2 + kBand / 2) / kBand));
    c = shade(c, band % 2 == 0 ? 1.03 : 0.985);
    return c;
}

void drawBoardRim(Canvas& c, const BoardRect& b, const MapTheme& t, uint32_t seed) {
    cairo_t* cr = c.cr();
    // The board's shadow on the landscape, kept off the board itself.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kW, kH);
    outerPath(cr, b);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    softShadow(c, [&](cairo_t* k) { outerPath(k, b); }, 6, 8, 12, 0.5);
    cairo_restore(cr);

    // The rim: a band of dressed blocks, lit from the upper left.
    cairo_save(cr);
    outerPath(cr, b);
    innerPath(cr, b);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    setColor(cr, t.rockDark);
    cairo_paint(cr);
    const double w = b.right - b.left, h = b.bottom - b.top, d = kBoardRim;
    blocks(cr, b.left - d, b.top - d, 1, 0, w + 2 * d, d, t, seed, 0);    // top, inward is +y
    blocks(cr, b.right + d, b.bottom + d, -1, 0, w + 2 * d, d, t, seed, 1);  // bottom
    blocks(cr, b.left - d, b.bottom + d, 0, -1, h + 2 * d, -d, t, seed, 2);  // left
    blocks(cr, b.right + d, b.top - d, 0, 1, h + 2 * d, -d, t, seed, 3);     // right
    // Light across the rim: bright on the upper left, dark on the lower right.
    cairo_pattern_t* light = cairo_pattern_create_linear(b.left, b.top, b.right, b.bottom);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 0.95, 0.22);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.25);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
    outerPath(cr, b);
    setColor(cr, shade(t.rockDark, 0.45), 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A bevel: the top face of the rim catches the light along its outer edge.
    roundedRect(cr, b.left - d + 2, b.top - d + 2, w + 2 * d - 4, h + 2 * d - 4, 8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    // A squat pillar at each corner, its cap lit from the upper left.
    const double half = d * 1.25;
    std::vector<MapPoint> pillars;  // top-left corners
    for (const MapPoint corner : {MapPoint{b.left, b.top}, MapPoint{b.right, b.top}, MapPoint{b.left, b.bottom},
                                  MapPoint{b.right, b.bottom}})
        pillars.push_back({corner.x - d / 2 + (corner.x > b.left ? d : 0) - half,
                           corner.y - d / 2 + (corner.y > b.top ? d : 0) - half});
    softShadow(c, [&](cairo_t* k) {
        for (const MapPoint& p : pillars) roundedRect(k, p.x, p.y, 2 * half, 2 * half, 3);
    }, 3, 4, 5, 0.5);
    for (const MapPoint& p : pillars) {
        const double x = p.x, y = p.y;
        roundedRect(cr, x, y, 2 * half, 2 * half, 3);
        cairo_pattern_t* cap = cairo_pattern_create_linear(x, y, x + 2 * half, y + 2 * half);
        const Rgb hi = shade(t.rockLight, 1.08), lo = shade(t.rockDark, 0.9);
        cairo_pattern_add_color_stop_rgb(cap, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(cap, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, cap);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(cap);
        setColor(cr, shade(t.rockDark, 0.45), 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        roundedRect(cr, x + 5, y + 5, 2 * half - 10, 2 * half - 10, 2);
        setColor(cr, mix(t.rockDark, t.rockLight, 0.6));
        cairo_fill_preserve(cr);
        setColor(cr, shade(t.rockDark, 0.6), 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }

    // The rim stands above the floor: a soft shade falls inside along its upper and left sides.
    cairo_save(cr);
    innerPath(cr, b);
    cairo_clip(cr);
    softShadow(c, [&](cairo_t* k) {
        cairo_rectangle(k, 0, 0, kW, kH);
        innerPath(k, b);
        cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
    }, 3, 4, 8, 0.45);
    cairo_restore(cr);
    innerPath(cr, b);
    setColor(cr, shade(t.rockDark, 0.5), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}
