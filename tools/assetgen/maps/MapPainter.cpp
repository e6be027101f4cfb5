#include "maps/MapPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ArtScale.h"
#include "core/Draw.h"
#include "core/Noise.h"
#include "maps/Board.h"
#include "maps/Decorations.h"
#include "maps/MapTheme.h"
#include "maps/Placement.h"

namespace {

constexpr int kW = kFieldWidth, kH = kFieldHeight;
// The whole picture, side strips included, in picture pixels (origin at the field's corner).
constexpr int kLeft = -kScenerySide, kRight = kFieldWidth + kScenerySide;

uint8_t channel(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// Writes a pixel function of game-pixel coordinates into a whole-picture ARGB32 surface,
// opaque, over the columns x0..x1 - 1 of the rows y0..y1 - 1 (the whole picture by default).
// At an art scale above 1 every game pixel has several picture pixels, each sampled where it
// lies.
template <typename F>
void fillPixels(cairo_surface_t* s, F colourAt, int x0 = kLeft, int y0 = 0, int x1 = kRight, int y1 = kH) {
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int k = artScale();
    const double step = 1.0 / k;
    x0 = std::max(x0, kLeft) * k, y0 = std::max(y0, 0) * k, x1 = std::min(x1, kRight) * k, y1 = std::min(y1, kH) * k;
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride) - kLeft * k;
        for (int x = x0; x < x1; ++x) {
            const Rgb c = colourAt(x * step, y * step);
            row[x] = 0xFF000000u | (uint32_t(channel(c.r)) << 16) | (uint32_t(channel(c.g)) << 8) | channel(c.b);
        }
    }
    cairo_surface_mark_dirty(s);
}

// A canvas for the whole picture, drawing in picture pixels.
class SceneryCanvas : public Canvas {
public:
    SceneryCanvas() : Canvas(kSceneryWidth, kH) { cairo_translate(cr(), kScenerySide, 0); }
};

// Large-scale ground variation changes slowly, so it is sampled on a coarse grid and
// interpolated; only the grain is computed per pixel.
class GroundField {
public:
    GroundField(const MapTheme& t, uint32_t seed) : t_(t), seed_(seed) {
        for (int gy = 0; gy <= kGh; ++gy)
            for (int gx = 0; gx <= kGw; ++gx) {
                const double x = gx * kStep + kLeft, y = gy * kStep;
                large_.push_back(fractalNoise(x, y, 220, 4, seed));
                patch_.push_back(fractalNoise(x, y, 90, 4, seed + 7));
            }
    }

    Rgb at(double x, double y) const {
        const double large = sample(large_, x, y), patch = sample(patch_, x, y);
        Rgb c = mix(t_.groundDark, t_.groundLight, std::clamp(large * 1.5 - 0.2, 0.0, 1.0));
        const double edge = 1.0 - t_.patchAmount;
        if (patch > edge) c = mix(c, t_.patch, std::min(1.0, (patch - edge) / 0.06) * 0.8);
        const double grain = valueNoise(x / 5.0, y / 5.0, seed_ + 13) * 0.67 + valueNoise(x / 2.5, y / 2.5, seed_ + 14) * 0.33 - 0.5;
        c = shade(c, 1.0 + grain * t_.grain * 2.0);
        const double fine = (valueNoise(x * 0.9, y * 0.9, seed_ + 21) - 0.5) * t_.grain;
        return {c.r + fine, c.g + fine, c.b + fine};
    }

private:
    // kLeft is a whole number of steps, so the field's grid points are those of a field alone
    static constexpr int kStep = 4, kGw = (kRight - kLeft) / kStep, kGh = kH / kStep;
    static_assert(kLeft % kStep == 0);

    static double sample(const std::vector<double>& grid, double px, double y) {
        const double x = px - kLeft;
        const int gx = static_cast<int>(x) / kStep, gy = static_cast<int>(y) / kStep;
        const double fx = (x - gx * kStep) / kStep, fy = (y - gy * kStep) / kStep;
        const auto v = [&](int i, int j) { return grid[static_cast<size_t>(j) * (kGw + 1) + i]; };
        const double top = v(gx, gy) + (v(gx + 1, gy) - v(gx, gy)) * fx;
        const double bottom = v(gx, gy + 1) + (v(gx + 1, gy + 1) - v(gx, gy + 1)) * fx;
        return top + (bottom - top) * fy;
    }

    const MapTheme& t_;
    uint32_t seed_;
    std::vector<double> large_, patch_;
};

Rgb roadAt(const MapTheme& t, double x, double y, uint32_t seed) {
    const double n = fractalNoise(x, y, 40, 3, seed + 31);
    Rgb c = mix(t.roadDark, t.roadLight, std::clamp(n * 1.6 - 0.3, 0.0, 1.0));
    const double speck = valueNoise(x * 0.7, y * 0.7, seed + 37);
    if (speck > 0.82) c = shade(c, 0.8);
    else if (speck < 0.12) c = shade(c, 1.12);
    return c;
}

void polyline(cairo_t* cr, const std::vector<MapPoint>& line) {
    cairo_new_path(cr);
    for (size_t i = 0; i < line.size(); ++i)
        if (i == 0) cairo_move_to(cr, line[i].x, line[i].y);
        else cairo_line_to(cr, line[i].x, line[i].y);
}

// The line moved sideways by `d` (left of the walking direction when positive).
std::vector<MapPoint> offsetLine(const std::vector<MapPoint>& line, double d) {
    std::vector<MapPoint> out;
    for (size_t i = 0; i < line.size(); ++i) {
        double nx = 0, ny = 0;
        for (size_t k : {i == 0 ? i : i - 1, i}) {
            const size_t j = std::min(k + 1, line.size() - 1);
            if (j == k) continue;
            const double dx = line[j].x - line[k].x, dy = line[j].y - line[k].y, len = std::hypot(dx, dy);
            if (len > 0) nx += -dy / len, ny += dx / len;
        }
        const double len = std::hypot(nx, ny);
        if (len > 0) nx /= len, ny /= len;
        out.push_back({line[i].x + nx * d, line[i].y + ny * d});
    }
    return out;
}

void paintRoad(Canvas& c, const MapLayout& l, const MapTheme& t, uint32_t seed) {
    if (l.road.size() < 2) return;
    cairo_t* cr = c.cr();
    const double hw = l.halfWidth;
    // a board's road runs on to the board's edge and stops square there, at the rim
    const std::vector<MapPoint> road = paintedRoad(l);
    const cairo_line_cap_t cap = l.board ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, cap);
    // Trodden verge: a soft darker band wider than the road.
    softShadow(c, [&](cairo_t* k) {
        polyline(k, road);
        cairo_set_line_width(k, 2 * hw + 14);
        cairo_set_line_join(k, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(k, cap);
        cairo_stroke(k);
    }, 0, 0, 6, 0.28);
    polyline(cr, road);
    setColor(cr, t.roadEdge, 0.95);
    cairo_set_line_width(cr, 2 * hw + 3);
    cairo_stroke(cr);
    // The surface, textured; only the box around the road is ever shown through it.
    double left = kW, top = kH, right = 0, bottom = 0;
    for (const MapPoint& p : road) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const int reach = static_cast<int>(std::ceil(hw)) + 2;
    SceneryCanvas tex;
    fillPixels(tex.surface(), [&](double x, double y) { return roadAt(t, x, y, seed); }, static_cast<int>(std::floor(left)) - reach,
               static_cast<int>(top) - reach, static_cast<int>(right) + reach + 1, static_cast<int>(bottom) + reach + 1);
    polyline(cr, road);
    cairo_set_source_surface(cr, tex.surface(), kLeft, 0);
    cairo_set_line_width(cr, 2 * hw - 1);
    cairo_stroke(cr);
    // Wear: a lighter trodden middle and two cart ruts.
    polyline(cr, road);
    setColor(cr, shade(t.roadLight, 1.1), 0.18);
    cairo_set_line_width(cr, hw * 0.8);
    cairo_stroke(cr);
    for (double side : {-0.5, 0.5}) {
        polyline(cr, offsetLine(road, side * hw));
        setColor(cr, t.roadDark, 0.22);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        polyline(cr, offsetLine(road, side * hw));
        setColor(cr, shade(t.roadDark, 0.8), 0.25);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Inner shade along the edge: the road lies a little below the ground.
    polyline(cr, offsetLine(road, hw - 3));
    setColor(cr, shade(t.roadDark, 0.7), 0.25);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Pebbles.
    Lcg r(seed + 99);
    for (int i = 0; i < 400; ++i) {
        const MapPoint p{r.range(0, kW), r.range(0, kH)};
        if (distanceToPolyline(road, p) > hw - 5) continue;
        const double pr = r.range(1.0, 2.4);
        cairo_arc(cr, p.x + 0.8, p.y + 0.8, pr, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        cairo_arc(cr, p.x, p.y, pr, 0, 2 * M_PI);
        setColor(cr, mix(t.roadLight, t.rockLight, 0.5), 0.9);
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

// Ruins are low walls and cast no shadow worth drawing.
bool castsShadow(Placed::Kind k) { return k == Placed::Tree || k == Placed::Tree2 || k == Placed::Rock; }

}  // namespace

void drawGroundDecorations(cairo_t* cr, const std::vector<Placed>& items, const MapTheme& t, Lcg& r) {
    for (const Placed& p : items) {
        if (p.kind == Placed::Pond) drawPond(cr, p.x, p.y, p.radius, r);
        if (p.kind == Placed::Lava) drawLavaCrack(cr, p.x, p.y, p.radius, r);
    }
    for (const Placed& p : items)
        if (p.kind == Placed::Tuft) drawTuft(cr, p.x, p.y, p.radius, t.tuft, r);
}

void drawStandingDecorations(cairo_t* cr, const std::vector<Placed>& items, const MapTheme& t, Lcg& r) {
    // Flowers lie flat under everything; the rest overlap from the top of the map down.
    std::vector<const Placed*> order;
    for (const Placed& p : items)
        if (p.kind != Placed::Pond && p.kind != Placed::Lava && p.kind != Placed::Tuft) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const Placed* a, const Placed* b) {
        const int la = (a->kind == Placed::Flower) ? 0 : 1, lb = (b->kind == Placed::Flower) ? 0 : 1;
        if (la != lb) return la < lb;
        return a->y < b->y;
    });
    for (const Placed* p : order) {
        switch (p->kind) {
            case Placed::Tree: drawTree(cr, t.trees, p->x, p->y, p->radius, t, r); break;
            case Placed::Tree2: drawTree(cr, t.trees2, p->x, p->y, p->radius, t, r); break;
            case Placed::Rock: drawRock(cr, p->x, p->y, p->radius, t, r); break;
            case Placed::Flower: drawFlowers(cr, p->x, p->y, p->radius, t, r); break;
            case Placed::Ruin: drawRuin(cr, p->x, p->y, p->radius, t, r); break;
            default: break;
        }
    }
}

namespace {

// Maps 10..19 revisit the landscapes of 0..9 in another light: each gets a wash of its own.
MapTheme variantFor(int map) {
    MapTheme t = themeForMap(map);
    if (map < 10 || isBoardMap(map)) return t;
    static const Rgb kWash[] = {{1.0, 0.8, 0.45}, {0.55, 0.7, 1.0}, {0.8, 0.6, 0.9}, {1.0, 0.65, 0.5}, {0.6, 0.9, 0.7}};
    const Rgb wash = kWash[map % 5];
    for (Rgb* c : {&t.groundLight, &t.groundDark, &t.patch, &t.roadLight, &t.roadDark, &t.tuft})
        *c = mix(*c, {c->r * wash.r, c->g * wash.g, c->b * wash.b}, 0.35);
    return t;
}

}  // namespace

void drawRoadEnds(cairo_t* cr, const MapLayout& l, const MapTheme& t) {
    // a board's road runs through the game's own gates to the board's edge
    if (l.board || l.road.size() < 2) return;
    auto unit = [](MapPoint a, MapPoint b) {
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
        return MapPoint{dx / len, dy / len};
    };
    const MapPoint inDir = unit(l.road[0], l.road[1]), outDir = unit(l.road[l.road.size() - 2], l.road.back());
    const EndStructure in = entryEnd(l.road.front(), inDir, l.halfWidth);
    const EndStructure out = exitEnd(l.road.back(), outDir, l.halfWidth);
    if (const double s = structureScale(l, in.centre, in.reach); s > 0)
        drawEntryEnd(cr, l.road.front(), inDir, l.halfWidth, s, t);
    if (const double s = structureScale(l, out.centre, out.reach); s > 0)
        drawExitEnd(cr, l.road.back(), outDir, l.halfWidth, s);
    else if (structureScale(l, l.road.back(), exitPostsReach(l.halfWidth)) == 1.0)
        drawExitPosts(cr, l.road.back(), outDir, l.halfWidth);
}

ArtFrame paintMap(const MapLayout& l) {
    const MapTheme t = variantFor(l.map);
    const uint32_t seed = 1000u + static_cast<uint32_t>(l.map) * 7919u;
    SceneryCanvas c;
    cairo_t* cr = c.cr();
    const GroundField ground(t, seed);
    const BoardRect& board = l.boardRect;
    fillPixels(c.surface(), [&](double x, double y) {
        const Rgb g = ground.at(x, y);
        return l.board && board.contains({x + 0.5 / artScale(), y + 0.5 / artScale()}) ? boardFloor(g, t, board, x) : g;
    });

    const std::vector<Placed> items = placeDecorations(l, t, seed);
    // The side strips: more of the same landscape, standing wholly beside the field, drawn
    // from a random stream of their own so the field's decorations look as they always did.
    std::vector<Placed> sides = placeDecorations(l, t, seed + 3, {kLeft, 0.0}, &items);
    for (const Placed& p : placeDecorations(l, t, seed + 5, {double(kW), double(kRight)}, &items)) sides.push_back(p);
    Lcg r(seed + 77), rSides(seed + 79);
    // Ground-level features first: pools and lava lie under everything else.
    drawGroundDecorations(cr, items, t, r);
    drawGroundDecorations(cr, sides, t, rSides);
    if (l.board) drawBoardRim(c, board, t, seed);
    paintRoad(c, l, t, seed);
    drawRoadEnds(cr, l, t);
    // One blurred shadow layer for everything that stands up, cast to the lower right.
    softShadow(c, [&](cairo_t* k) {
        for (const std::vector<Placed>* set : {&items, const_cast<const std::vector<Placed>*>(&sides)})
            for (const Placed& p : *set)
                if (castsShadow(p.kind)) {
                    cairo_new_sub_path(k);
                    cairo_arc(k, p.x + p.radius * 0.22, p.y + p.radius * 0.26, p.radius * 0.78, 0, 2 * M_PI);
                }
    }, 0, 0, 5, 0.4);
    drawStandingDecorations(cr, items, t, r);
    drawStandingDecorations(cr, sides, t, rSides);
    // Light from the upper left over the whole map.
    cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, kW, kH);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.97, 0.88, 0.10);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0.05, 0.16);
    cairo_rectangle(cr, kLeft, 0, kRight - kLeft, kH);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    return c.take("bk" + std::to_string(l.map));
}
