/*
 * Colour helpers, a Canvas owning a cairo surface and context sized by the art scale, and drawing
 * aids built on them. softShadow draws a shape into its own alpha layer, blurs it with blurA8 and
 * masks it onto the canvas, and panel puts such a shadow under a gradient box. The text functions
 * wrap their font and source changes in cairo_save and cairo_restore.
 */
#include "core/Draw.h"

#include "core/ArtScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Factors up to 1 darken by scaling each channel. Above 1 the colour moves towards white by f - 1,
// capped at 1, so f = 1.5 lands halfway.
Rgb shade(Rgb c, double f) {
    if (f <= 1.0) return {c.r * f, c.g * f, c.b * f};
    return mix(c, {1, 1, 1}, std::min(1.0, f - 1.0));
}

Rgb hex(unsigned v) { return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0}; }

void setColor(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(createArtSurface(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

ArtFrame Canvas::take(const std::string& name) const { return frameFromSurface(name, surface_); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side: w = 20, h = 10, r = 8 draws with r = 5. The
    // new sub-path keeps the shape unjoined from the current point.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace {

// Three box passes over a single 8-bit channel: close to a gaussian of the given radius.
void blurA8(cairo_surface_t* s, int radius) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Three box passes of width 2r + 1 stand in for the blur, hence half the radius: radius 4
    // gives five-pixel boxes.
    const int r = std::max(1, radius / 2);
    std::vector<int> line(static_cast<size_t>(std::max(w, h)));
    std::vector<int> columns(static_cast<size_t>(w));
    // acc / (2r + 1) for every sum a window can reach, looked up instead of divided.
    std::vector<unsigned char> mean(static_cast<size_t>(255 * (2 * r + 1) + 1));
    // For r = 2 the table has 1276 entries, and a window sum of 1000 reads 200.
    for (size_t i = 0; i < mean.size(); ++i) mean[i] = static_cast<unsigned char>(i / static_cast<size_t>(2 * r + 1));
    std::vector<unsigned char> source;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            unsigned char* row = data + static_cast<size_t>(y) * stride;
            int acc = 0;
            for (int k = -r; k <= r; ++k) acc += row[std::clamp(k, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                // Sums go to a separate line first, because writing the row in place would change
                // pixels the window still drops later.
                line[static_cast<size_t>(x)] = acc;
                acc += row[std::min(x + r + 1, w - 1)] - row[std::max(x - r, 0)];
            }
            for (int x = 0; x < w; ++x) row[x] = mean[static_cast<size_t>(line[static_cast<size_t>(x)])];
        }
        // Down the columns, all columns at once row by row (a running sum per column over a
        // copy of the rows), which reads memory in order.
        source.assign(data, data + static_cast<size_t>(h) * stride);
        auto at = [&](int y) { return source.data() + static_cast<size_t>(y) * stride; };
        std::fill(columns.begin(), columns.end(), 0);
        for (int k = -r; k <= r; ++k) {
            const unsigned char* row = at(std::clamp(k, 0, h - 1));
            for (int x = 0; x < w; ++x) columns[static_cast<size_t>(x)] += row[x];
        }
        for (int y = 0; y < h; ++y) {
            unsigned char* out = data + static_cast<size_t>(y) * stride;
            const unsigned char* add = at(std::min(y + r + 1, h - 1));
            const unsigned char* drop = at(std::max(y - r, 0));
            for (int x = 0; x < w; ++x) {
                int& acc = columns[static_cast<size_t>(x)];
                out[x] = mean[static_cast<size_t>(acc)];
                // Each column sum then slides down a row, adding the row below the window and
                // dropping its top, both clamped like the rows.
                acc += add[x] - drop[x];
            }
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace

void softShadow(Canvas& c, const std::function<void(cairo_t*)>& shape, double dx, double dy, int blur,
                double opacity) {
    cairo_surface_t* layer = createArtSurface(CAIRO_FORMAT_A8, c.width(), c.height());
    cairo_t* l = cairo_create(layer);
    // the shape is given in the canvas's coordinates, whatever they are now
    cairo_matrix_t m;
    cairo_get_matrix(c.cr(), &m);
    cairo_set_matrix(l, &m);
    cairo_set_source_rgba(l, 0, 0, 0, 1);
    shape(l);
    cairo_fill(l);
    cairo_destroy(l);
    // The blur runs in picture pixels, so its radius grows with the art scale to look alike in
    // game pixels.
    blurA8(layer, blur * artScale());
    cairo_save(c.cr());
    // The layer already holds the shape where the canvas's transform put it, so that transform is
    // cleared while masking and the shadow moves only by dx, dy.
    cairo_identity_matrix(c.cr());
    cairo_set_source_rgba(c.cr(), 0, 0, 0, opacity);
    cairo_mask_surface(c.cr(), layer, dx, dy);
    cairo_restore(c.cr());
    cairo_surface_destroy(layer);
}

void panel(Canvas& c, double x, double y, double w, double h, double r, Rgb top, Rgb bottom, Rgb outline,
           double outlineWidth, bool shadow) {
    cairo_t* cr = c.cr();
    if (shadow)
        softShadow(c, [&](cairo_t* l) { roundedRect(l, x, y, w, h, r); }, 2, 3, 4, 0.55);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    roundedRect(cr, x, y, w, h, r);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_stroke(cr);
    // Highlight along the upper edge, the side the light comes from.
    const double inset = outlineWidth + 1;
    // The inner path shrinks its radius with the inset, never below 0. Its gradient fades from
    // 0.45 white at the top to nothing halfway down.
    roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.0, r - inset));
    cairo_pattern_t* hl = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(hl, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(hl, 0.5, 1, 1, 1, 0.0);
    cairo_set_source(cr, hl);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_pattern_destroy(hl);
}

namespace {

void selectFont(cairo_t* cr, const TextStyle& s) {
    cairo_select_font_face(cr, s.family, CAIRO_FONT_SLANT_NORMAL,
                           s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, s.size);
}

}  // namespace

void outlinedText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& s) {
    cairo_save(cr);
    selectFont(cr, s);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // The shadow, 2 right and 3 down, is stroked one pixel wider than the outline on each side.
    if (s.shadowOpacity > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + 2, y + 3);
        cairo_text_path(cr, text.c_str());
        cairo_set_source_rgba(cr, 0, 0, 0, s.shadowOpacity);
        cairo_set_line_width(cr, s.outlineWidth * 2 + 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (s.outlineWidth > 0) {
        setColor(cr, s.outline);
        // Half a stroke lies inside the glyph and is covered by the fill, so doubling the width
        // leaves outlineWidth showing outside.
        cairo_set_line_width(cr, s.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    // The gradient runs from the font's ascent down to the baseline y, whatever the font size.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - fe.ascent, 0, y);
    cairo_pattern_add_color_stop_rgb(g, 0, s.top.r, s.top.g, s.top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, s.bottom.r, s.bottom.g, s.bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

double textWidth(cairo_t* cr, const std::string& text, const TextStyle& s) {
    cairo_save(cr);
    selectFont(cr, s);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    cairo_restore(cr);
    return te.x_advance;
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& s) {
    cairo_save(cr);
    selectFont(cr, s);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    cairo_restore(cr);
    // The ink box is centred: for cx = 100, x_bearing 1 and width 40 the text starts at 79 and its
    // ink covers 80 to 120. For cy = 50, y_bearing -20 and height 20 the baseline is 60.
    outlinedText(cr, text, cx - te.x_bearing - te.width / 2, cy - te.y_bearing - te.height / 2, s);
}
