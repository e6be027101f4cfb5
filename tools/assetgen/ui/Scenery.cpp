/*
 * Paints the backdrop shared by the full-screen menu pictures. paintScenery lays down sky, sun
 * glow, stars, two far ridges, a cliff with a castle, a near ridge, two pine rows and mist, each
 * filled over the last, so the order of its calls is the depth order. The menu pictures then call
 * vignette to darken the edges and paintTitle to write the name on top. All random placement is
 * keyed to the seed given to paintScenery and to offsets of it, seed + 1 to seed + 6.
 */
#include "ui/Scenery.h"

#include <algorithm>
#include <cmath>

#include "core/Noise.h"

namespace {

// The result is a y coordinate, so a smaller value is higher on screen. The noise is centred on
// 0.5 and doubled: a noise of 0.5 gives exactly base, and a noise of 0.75 with amp 60 gives base -
// 30.
double ridge(double x, double base, double amp, double scale, uint32_t seed) {
    return base - amp * (fractalNoise(x, 0.5, scale, 4, seed) - 0.5) * 2.0;
}

// The ridge across the canvas; its shape is measured from the column `ox`, so a wider canvas
// with the same ox shows the same ridge in the same place with more of it at the sides.
void fillRidge(cairo_t* cr, int w, int h, double ox, double base, double amp, double scale, uint32_t seed, Rgb top,
               Rgb bottom) {
    // The path starts and ends on the bottom edge, so the fill covers everything below the ridge
    // line. Columns step by 4 and the bound is <=, so w = 1024 gives 257 samples, ending exactly
    // at w.
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 4) cairo_line_to(cr, x, ridge(x - ox, base, amp, scale, seed));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    // The gradient runs from base - amp, the height a noise of 1 would give, down to the bottom
    // edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, base - amp, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// All towers and merlons go into one path with a single fill, so overlapping parts paint once in
// the body colour; every size is multiplied by s.
void castle(cairo_t* cr, double x, double groundY, double s, Rgb body, Rgb lit) {
    auto tower = [&](double cx, double w, double h) {
        cairo_rectangle(cr, cx - w / 2, groundY - h, w, h);
        // There is one merlon per 6*s of width, with a minimum of 2. Merlons and gaps alternate
        // over 2*merlons - 1 equal slots, so both ends are merlons. For example, w = 70 and s = 1
        // give 11 merlons and a slot width of 70/21 ≈ 3.33.
        const int merlons = std::max(2, static_cast<int>(w / (6 * s)));
        const double mw = w / (2 * merlons - 1);
        for (int i = 0; i < merlons; ++i) cairo_rectangle(cr, cx - w / 2 + 2 * i * mw, groundY - h - 5 * s, mw, 5 * s);
    };
    setColor(cr, body);
    tower(x, 70 * s, 60 * s);
    tower(x - 48 * s, 26 * s, 92 * s);
    tower(x + 44 * s, 30 * s, 110 * s);
    // This is the keep. Its 128*s body plus the 5*s merlons puts its top at 133*s, where the base
    // of the spire below starts.
    tower(x + 6 * s, 22 * s, 128 * s);
    cairo_fill(cr);
    // Roof spire on the keep.
    cairo_move_to(cr, x + 6 * s - 14 * s, groundY - 133 * s);
    cairo_line_to(cr, x + 6 * s, groundY - 165 * s);
    cairo_line_to(cr, x + 6 * s + 14 * s, groundY - 133 * s);
    cairo_fill(cr);
    // Lit windows.
    setColor(cr, lit);
    // Each entry is {x from the castle centre, height above ground} in unscaled units. Every
    // window is 4 by 7, centred on that x and hanging down from that height. The last two sit on
    // the wide wall block, the others on the towers.
    const double wins[][2] = {{-48, 70}, {-48, 50}, {44, 90}, {44, 64}, {6, 110}, {6, 86}, {-14, 30}, {20, 30}};
    for (auto& w : wins) cairo_rectangle(cr, x + w[0] * s - 2 * s, groundY - w[1] * s, 4 * s, 7 * s);
    cairo_fill(cr);
}

// Trees start 10 pixels left of the canvas and continue 10 past w, so no gap shows at either side.
// All tiers and trunks share one path and are filled once.
void pines(cairo_t* cr, int w, double baseY, double size, uint32_t seed, Rgb color) {
    Lcg r(seed);
    setColor(cr, color);
    // Steps between trees are size times a factor of 0.35 to 0.7. With size 70 that is 24.5 to 49
    // pixels, so neighbouring trees overlap.
    for (double x = -10; x < w + 10; x += size * r.range(0.35, 0.7)) {
        const double h = size * r.range(0.8, 1.5);
        const double y = baseY + r.range(-6, 10);
        for (int tier = 0; tier < 3; ++tier) {
            // Each tier sits 0.28 of the tree height above the last and its half-width shrinks by
            // 0.11*size. For size 70 the half-widths are 31.5, 23.8 and 16.1, and each apex rises
            // half the height, so the tiers overlap.
            const double ty = y - h * tier * 0.28, tw = size * (0.45 - tier * 0.11);
            cairo_move_to(cr, x - tw, ty);
            cairo_line_to(cr, x, ty - h * 0.5);
            cairo_line_to(cr, x + tw, ty);
            cairo_close_path(cr);
        }
        cairo_rectangle(cr, x - size * 0.05, y, size * 0.1, size * 0.3);
    }
    cairo_fill(cr);
    // The forest floor follows the tree line loosely instead of a straight edge.
    cairo_move_to(cr, 0, 2000);
    // The floor polygon runs down to y = 2000, below the 768-tall canvases drawn here. Its top
    // edge is 7 above baseY plus 5 times the value noise, so it covers the foot of the trunks. It
    // reuses the tree colour that is still set.
    for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, baseY - 7 + 5 * valueNoise(x / 37.0, 3.5, seed));
    cairo_line_to(cr, w, 2000);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

void paintScenery(Canvas& c, uint32_t seed) {
    cairo_t* cr = c.cr();
    // For example, w = 1366 gives fw = 1024 and ox = 171, so the sun lands at column 478.2 and the
    // hold at 1061.88. Any canvas up to 1024 wide gets ox = 0.
    const int w = c.width(), h = c.height();
    // The sun and the hold keep their places in the middle 1024 columns of a wider canvas.
    const double fw = std::min(w, 1024), ox = (w - fw) / 2;
    // Sky: deep blue overhead to a warm glow at the horizon.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.62);
    // The stops are fractions of the distance from y = 0 to 0.62*h. Below that point the
    // gradient's default padding keeps the last warm stop.
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.07, 0.09, 0.22);
    cairo_pattern_add_color_stop_rgb(sky, 0.45, 0.28, 0.22, 0.42);
    cairo_pattern_add_color_stop_rgb(sky, 0.8, 0.85, 0.46, 0.32);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.98, 0.74, 0.42);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // Setting sun.
    cairo_pattern_t* sun = cairo_pattern_create_radial(ox + fw * 0.3, h * 0.55, 0, ox + fw * 0.3, h * 0.55, h * 0.45);
    // The alpha falls to 0 at radius 0.45*h and stays 0 beyond it through padding, so filling the
    // whole rectangle only tints the disc.
    cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.92, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(sun, 0.08, 1, 0.82, 0.5, 0.6);
    cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.6, 0.3, 0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sun);
    cairo_fill(cr);
    cairo_pattern_destroy(sun);
    // Stars in the upper sky.
    Lcg r(seed);
    // The star count scales with w/fw to keep the density constant. For example, w = 1366 gives
    // 140*1366/1024 = 186.76, truncated to 186 stars.
    for (int i = 0; i < static_cast<int>(140 * w / fw); ++i) {
        const double x = r.range(0, w), y = r.range(0, h * 0.3);
        // Alpha fades linearly to 0 at the bottom of the star band (0.3*h), so no star shows near
        // the horizon glow.
        const double a = r.range(0.2, 0.8) * (1.0 - y / (h * 0.3));
        cairo_arc(cr, x, y, r.range(0.5, 1.3), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.97, 0.9, a);
        cairo_fill(cr);
    }
    // Ridges from far to near.
    fillRidge(cr, w, h, ox, h * 0.55, 60, 260, seed + 1, {0.52, 0.42, 0.56}, {0.62, 0.46, 0.5});
    fillRidge(cr, w, h, ox, h * 0.62, 70, 200, seed + 2, {0.34, 0.28, 0.42}, {0.38, 0.3, 0.4});
    // The hold on its cliff.
    const double cx = ox + fw * 0.87, ground = ridge(cx - ox, h * 0.6, 40, 160, seed + 3) - 30;
    cairo_move_to(cr, cx - 120, h);
    cairo_line_to(cr, cx - 90, ground + 10);
    cairo_line_to(cr, cx - 60, ground);
    cairo_line_to(cr, cx + 70, ground);
    cairo_line_to(cr, cx + 110, ground + 40);
    cairo_line_to(cr, cx + 150, h);
    cairo_close_path(cr);
    setColor(cr, {0.2, 0.16, 0.26});
    cairo_fill(cr);
    castle(cr, cx, ground + 2, 1.0, {0.16, 0.13, 0.21}, {1.0, 0.8, 0.4});
    // The near ridge and the pines come after the castle, so they can cover the foot of the cliff.
    fillRidge(cr, w, h, ox, h * 0.72, 50, 150, seed + 4, {0.2, 0.2, 0.3}, {0.14, 0.14, 0.22});
    pines(cr, w, h * 0.8, 70, seed + 5, {0.09, 0.11, 0.16});
    pines(cr, w, h * 0.9, 110, seed + 6, {0.04, 0.06, 0.09});
    // Low mist over the valley.
    cairo_pattern_t* mist = cairo_pattern_create_linear(0, h * 0.6, 0, h * 0.85);
    cairo_pattern_add_color_stop_rgba(mist, 0, 0.9, 0.7, 0.7, 0.0);
    cairo_pattern_add_color_stop_rgba(mist, 0.5, 0.9, 0.7, 0.7, 0.12);
    cairo_pattern_add_color_stop_rgba(mist, 1, 0.9, 0.7, 0.7, 0.0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, mist);
    cairo_fill(cr);
    cairo_pattern_destroy(mist);
}

// The darkening is clear inside radius 0.35*h and reaches full strength at 0.72 of the width, with
// the width capped at 1366. For h = 768 on a wide canvas, it is clear within 268.8 and full at
// 983.52.
void vignette(Canvas& c, double strength) {
    // as wide as a 16:9 picture at most: the corners of any picture shown are darkened alike
    const double w = std::min(c.width(), 1366), h = c.height(), cx = c.width() / 2.0;
    cairo_pattern_t* v = cairo_pattern_create_radial(cx, h / 2, h * 0.35, cx, h / 2, w * 0.72);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, strength);
    cairo_rectangle(c.cr(), 0, 0, c.width(), h);
    cairo_set_source(c.cr(), v);
    cairo_fill(c.cr());
    cairo_pattern_destroy(v);
}

// The text is measured in the same style before drawing so its left edge can be placed at cx minus
// half its width. The outline is 0.07 of the size; for example, size 64 gives 4.48.
void paintTitle(Canvas& c, double cx, double baselineY, double size) {
    TextStyle t;
    t.family = "DejaVu Serif";
    t.size = size;
    t.top = {1.0, 0.95, 0.72};
    t.bottom = {0.86, 0.56, 0.18};
    t.outline = {0.16, 0.08, 0.03};
    t.outlineWidth = size * 0.07;
    t.shadowOpacity = 0.5;
    const std::string text = "Brinkhold : The Veldra";
    const double width = textWidth(c.cr(), text, t);
    outlinedText(c.cr(), text, cx - width / 2, baselineY, t);
}
