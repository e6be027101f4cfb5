// The game controller's button faces for the prompts, and its pointer on the play screen.
#include <cmath>
#include <string>

#include "core/Draw.h"
#include "ui/UiArt.h"

namespace {

const Rgb kInk{0.1, 0.07, 0.05};
const Rgb kFace{0.2, 0.21, 0.25}, kFaceDark{0.07, 0.07, 0.09};

// A dark face with a soft shadow and a bevel, filled by `path`.
void face(Canvas& c, const std::function<void(cairo_t*)>& path) {
    cairo_t* cr = c.cr();
    softShadow(c, path, 1, 1, 2, 0.55);
    path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.height());
    cairo_pattern_add_color_stop_rgb(g, 0, kFace.r, kFace.g, kFace.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kFaceDark.r, kFaceDark.g, kFaceDark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

TextStyle label(Rgb colour, double size) {
    TextStyle s;
    s.size = size;
    s.top = shade(colour, 1.25);
    s.bottom = colour;
    s.outlineWidth = 2.2;
    return s;
}

// A round face button in the button's colour with its letter in white, readable at the size
// of a line of text.
ArtFrame letterButton(const std::string& name, const char* letter, Rgb colour) {
    Canvas c(30, 30);
    cairo_t* cr = c.cr();
    auto disc = [](cairo_t* k) { cairo_arc(k, 14.5, 14.5, 13, 0, 2 * M_PI); };
    softShadow(c, disc, 1, 1, 2, 0.55);
    disc(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(11, 9, 2, 14.5, 14.5, 14);
    const Rgb light = shade(colour, 1.35), dark = shade(colour, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    TextStyle white = label({0.95, 0.95, 0.95}, 17);
    white.top = {1, 1, 1};
    centredText(cr, letter, 14.5, 14.5, white);
    return c.take(name);
}

// A pill for the small middle buttons and the shoulders, with an icon or a short label.
ArtFrame pill(const std::string& name, int w, double radius, const std::function<void(cairo_t*)>& icon) {
    Canvas c(w, 24);
    face(c, [w, radius](cairo_t* k) { roundedRect(k, 2, 2, w - 5, 19, radius); });
    icon(c.cr());
    return c.take(name);
}

const Rgb kPale{0.93, 0.9, 0.82};

}  // namespace

std::vector<ArtFrame> drawPadParts() {
    std::vector<ArtFrame> out;
    out.push_back(letterButton("pad_a", "A", {0.42, 0.82, 0.32}));
    out.push_back(letterButton("pad_b", "B", {0.92, 0.32, 0.26}));
    out.push_back(letterButton("pad_x", "X", {0.32, 0.56, 0.95}));
    out.push_back(letterButton("pad_y", "Y", {0.98, 0.8, 0.25}));
    // Start: three lines; Back: two overlapping frames
    out.push_back(pill("pad_start", 34, 9.5, [](cairo_t* cr) {
        setColor(cr, kPale);
        for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 11, 7.5 + 3.5 * i, 11, 1.8);
        cairo_fill(cr);
    }));
    out.push_back(pill("pad_back", 34, 9.5, [](cairo_t* cr) {
        setColor(cr, kPale);
        cairo_set_line_width(cr, 1.5);
        cairo_rectangle(cr, 11.5, 6.5, 8, 6);
        cairo_stroke(cr);
        cairo_rectangle(cr, 14.5, 10.5, 8, 6);
        cairo_fill(cr);
    }));
    out.push_back(pill("pad_lb", 38, 5, [](cairo_t* cr) { centredText(cr, "LB", 17.5, 11.5, label(kPale, 11)); }));
    out.push_back(pill("pad_rb", 38, 5, [](cairo_t* cr) { centredText(cr, "RB", 17.5, 11.5, label(kPale, 11)); }));
    // the D-pad: a cross, the arms lit
    {
        Canvas c(30, 30);
        auto cross = [](cairo_t* k) {
            cairo_rectangle(k, 10, 2, 9, 25);
            cairo_rectangle(k, 2, 10, 25, 9);
        };
        face(c, [&](cairo_t* k) {
            cairo_set_fill_rule(k, CAIRO_FILL_RULE_WINDING);
            cross(k);
        });
        cairo_t* cr = c.cr();
        setColor(cr, kPale, 0.9);
        auto arrow = [cr](double x1, double y1, double x2, double y2, double x3, double y3) {
            cairo_move_to(cr, x1, y1);
            cairo_line_to(cr, x2, y2);
            cairo_line_to(cr, x3, y3);
            cairo_close_path(cr);
        };
        arrow(14.5, 4.5, 11.5, 8.5, 17.5, 8.5);
        arrow(14.5, 24.5, 11.5, 20.5, 17.5, 20.5);
        arrow(4.5, 14.5, 8.5, 11.5, 8.5, 17.5);
        arrow(24.5, 14.5, 20.5, 11.5, 20.5, 17.5);
        cairo_fill(cr);
        out.push_back(c.take("pad_dpad"));
    }
    // The pointer the stick moves: a gilded ring with four ticks around a bright dot, its
    // centre at the picture's centre (the game draws it centred on the pointer).
    {
        Canvas c(48, 48);
        cairo_t* cr = c.cr();
        auto ring = [](cairo_t* k) {
            cairo_new_sub_path(k);
            cairo_arc(k, 24, 24, 13, 0, 2 * M_PI);
            cairo_new_sub_path(k);
            cairo_arc_negative(k, 24, 24, 9, 2 * M_PI, 0);
        };
        softShadow(c, ring, 1, 1, 2, 0.6);
        ring(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 11, 0, 37);
        cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.75);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.88, 0.58, 0.2);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2;
            cairo_move_to(cr, 24 + 15 * std::cos(a), 24 + 15 * std::sin(a));
            cairo_line_to(cr, 24 + 21 * std::cos(a), 24 + 21 * std::sin(a));
        }
        setColor(cr, kInk);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        setColor(cr, {1.0, 0.86, 0.5});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, 24, 24, 2.5, 0, 2 * M_PI);
        setColor(cr, {1.0, 0.96, 0.85});
        cairo_fill_preserve(cr);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        out.push_back(c.take("pad_pointer"));
    }
    return out;
}
