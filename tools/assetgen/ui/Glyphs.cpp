#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Draw.h"
#include "ui/UiArt.h"

namespace {

// The characters the game writes: space, ! $ % the run * .. : then = ? A-Z a-z.
std::vector<int> supportedCodes() {
    std::vector<int> codes{32, 33, 36, 37};
    for (int c = 42; c <= 58; ++c) codes.push_back(c);
    codes.push_back(61);
    codes.push_back(63);
    for (int c = 'A'; c <= 'Z'; ++c) codes.push_back(c);
    for (int c = 'a'; c <= 'z'; ++c) codes.push_back(c);
    return codes;
}

struct GlyphSize {
    const char* pattern;  // frame name with the character code in place of %d
    int height;           // the text size: the line's height in pixels
    int advance;          // fixed pitch of the font; 0: each glyph as wide as its own advance
    const char* family;
    double fontSize;
    double baseline;  // from the top of the frame
    double outline;   // outline width outside the ink
    Rgb top, bottom;
};

// The glyph's own width in a proportional font: its advance and room for the outline. Measured
// on a plain surface of the normal scale, so the sharp set's glyphs are exactly twice as wide.
int proportionalWidth(const GlyphSize& g, const char* text) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, g.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, g.fontSize);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return static_cast<int>(std::ceil(std::max(te.x_advance, te.x_bearing + te.width) + g.outline));
}

ArtFrame drawGlyph(const GlyphSize& g, int code) {
    char name[16];
    std::snprintf(name, sizeof name, g.pattern, code);
    const char text[2] = {static_cast<char>(code), 0};
    const int width = g.advance > 0 ? g.advance : proportionalWidth(g, text);
    Canvas c(width, g.height);
    if (code == ' ') return c.take(name);
    cairo_t* cr = c.cr();
    cairo_select_font_face(cr, g.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, g.fontSize);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    // Squeeze wide letters so the ink and its outline stay inside the fixed advance.
    const double room = width - 2 * g.outline - 0.2;
    const double sx = te.width > room ? room / te.width : 1.0;
    const double inkCentre = te.x_bearing + te.width / 2;
    cairo_translate(cr, width / 2.0, g.baseline);
    cairo_scale(cr, sx, 1.0);
    cairo_move_to(cr, -inkCentre, 0);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2 * g.outline / sx);
    cairo_set_source_rgba(cr, 0.06, 0.05, 0.04, 0.92);
    cairo_stroke_preserve(cr);
    cairo_identity_matrix(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, g.baseline - g.fontSize * 0.75, 0, g.baseline);
    cairo_pattern_add_color_stop_rgb(p, 0, g.top.r, g.top.g, g.top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, g.bottom.r, g.bottom.g, g.bottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return c.take(name);
}

}  // namespace

std::vector<ArtFrame> drawGlyphs() {
    const GlyphSize sizes[] = {
        {"s_%d", 16, 8, "DejaVu Sans Mono", 12.5, 12.5, 0.9, {1, 1, 1}, {0.86, 0.9, 0.95}},
        {"%d", 20, 14, "DejaVu Sans", 19.0, 15.5, 1.4, {1, 1, 0.96}, {0.93, 0.85, 0.66}},
        {"b_%d", 30, 17, "DejaVu Sans Condensed", 27.0, 23.5, 1.9, {1, 0.97, 0.82}, {0.96, 0.72, 0.28}},
        // the titles of cards, in the main menu's serif and gold
        {"t_%d", 24, 0, "DejaVu Serif", 19.0, 18.0, 1.4, {1, 0.9, 0.6}, {0.9, 0.62, 0.26}},
    };
    std::vector<ArtFrame> out;
    for (const GlyphSize& g : sizes)
        for (int code : supportedCodes()) out.push_back(drawGlyph(g, code));
    return out;
}
