// The small icons of the tower card's rows: damage, range, rate, burn, slow, freeze, price.
// Each is 18 x 18, drawn in the game's gold and ink with one colour of its own.
#include <cmath>
#include <functional>

#include "core/Draw.h"
#include "ui/UiArt.h"

namespace {

// Every icon canvas is 18 x 18. inked's gradient is also laid out over this height.
constexpr int kSize = 18;
const Rgb kInk{0.1, 0.07, 0.05};

// Fills the path `shape` makes with a top-to-bottom gradient, outlined in ink.
void inked(cairo_t* cr, const std::function<void()>& shape, Rgb top, Rgb bottom, double line = 1.4) {
    shape();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 1, 0, kSize - 1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The pattern can be destroyed here because the fill is done. fill_preserve keeps the path for
    // the ink stroke.
    cairo_pattern_destroy(g);
    setColor(cr, kInk, 0.9);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A sword pointing up and right: damage.
ArtFrame damage() {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    // The blade runs from the tip at (16.5, 1.5) down to a base edge from (7.5, 13.5) to (4.5,
    // 10.5), filled silver.
    inked(cr, [&] {
        cairo_move_to(cr, 16.5, 1.5);
        cairo_line_to(cr, 15.5, 5.5);
        cairo_line_to(cr, 7.5, 13.5);
        cairo_line_to(cr, 4.5, 10.5);
        cairo_line_to(cr, 12.5, 2.5);
        cairo_close_path(cr);
    }, {0.95, 0.96, 1.0}, {0.6, 0.64, 0.72});
    // the guard and the grip
    inked(cr, [&] {
        // The guard crosses the blade's base at right angles and is drawn after the blade so it
        // lies on top. The grip below it runs out to the lower-left corner.
        cairo_move_to(cr, 2.5, 9.5);
        cairo_line_to(cr, 8.5, 15.5);
        cairo_line_to(cr, 7.0, 17.0);
        cairo_line_to(cr, 1.0, 11.0);
        cairo_close_path(cr);
    }, {0.98, 0.8, 0.42}, {0.72, 0.44, 0.16}, 1.1);
    inked(cr, [&] {
        cairo_move_to(cr, 4.0, 13.0);
        cairo_line_to(cr, 5.0, 14.0);
        cairo_line_to(cr, 2.0, 17.0);
        cairo_line_to(cr, 1.0, 16.0);
        cairo_close_path(cr);
    }, {0.55, 0.32, 0.14}, {0.35, 0.2, 0.08}, 1.0);
    return c.take("icon_card_damage");
}

// Two rings round a dot: range.
ArtFrame range() {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    // The outer ring is drawn first, then the inner one. Each is stroked 3.0 wide in ink and then
    // 1.4 wide in green on the preserved path, which leaves 0.8 of ink on each side of the green.
    for (double r : {7.6, 4.2}) {
        cairo_arc(cr, 9, 9, r, 0, 2 * M_PI);
        setColor(cr, kInk, 0.9);
        cairo_set_line_width(cr, 3.0);
        cairo_stroke_preserve(cr);
        setColor(cr, {0.55, 0.95, 0.6});
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 9, 9, 1.6, 0, 2 * M_PI);
    setColor(cr, {0.8, 1.0, 0.8});
    cairo_fill(cr);
    return c.take("icon_card_range");
}

// A stopwatch: how often it fires.
ArtFrame rate() {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    // The crown sits above the watch body, which is centred at y 10.2 rather than 9 to make room
    // for it.
    inked(cr, [&] { cairo_rectangle(cr, 7.5, 0.8, 3, 2.4); }, {0.98, 0.8, 0.42}, {0.72, 0.44, 0.16}, 1.0);
    inked(cr, [&] { cairo_arc(cr, 9, 10.2, 6.8, 0, 2 * M_PI); }, {0.98, 0.8, 0.42}, {0.72, 0.44, 0.16});
    // The light face (radius 4.8) is painted inside the gold rim (radius 6.8), so only a 2-pixel
    // band of gold shows.
    cairo_arc(cr, 9, 10.2, 4.8, 0, 2 * M_PI);
    setColor(cr, {0.98, 0.95, 0.86});
    cairo_fill(cr);
    // The second move_to starts a separate subpath, so the two hands meet only at the centre and
    // share one round-capped stroke. One hand points to twelve and the other down to the right.
    cairo_move_to(cr, 9, 10.2);
    cairo_line_to(cr, 9, 6.4);
    cairo_move_to(cr, 9, 10.2);
    cairo_line_to(cr, 11.6, 11.6);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return c.take("icon_card_rate");
}

// A flame: a ring's, bolt's or beam's burn.
ArtFrame burn() {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    inked(cr, [&] {
        cairo_move_to(cr, 9, 1.2);
        cairo_curve_to(cr, 12, 5, 16, 8, 14.5, 12.5);
        cairo_curve_to(cr, 13.5, 15.5, 11, 17, 9, 17);
        cairo_curve_to(cr, 6, 17, 3.5, 15, 3.5, 12);
        cairo_curve_to(cr, 3.5, 9, 6, 8, 6.5, 5.5);
        // The last two curves turn back inward and up to the tip, cutting a notch into the left
        // side.
        cairo_curve_to(cr, 8, 7, 8, 8.5, 8, 9.5);
        cairo_curve_to(cr, 10, 7, 10, 4, 9, 1.2);
        cairo_close_path(cr);
    }, {1.0, 0.86, 0.3}, {0.9, 0.3, 0.08});
    return c.take("icon_card_burn");
}

// A snail's shell in green: slowing.
ArtFrame slow() {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    // A ground strip from y 13 to 15.5. The shell disc drawn next reaches down to y 14.6 and
    // covers its middle.
    inked(cr, [&] {
        cairo_move_to(cr, 1.5, 15.5);
        cairo_line_to(cr, 16.5, 15.5);
        cairo_line_to(cr, 16.5, 13.0);
        cairo_line_to(cr, 1.5, 13.0);
        cairo_close_path(cr);
    }, {0.75, 0.85, 0.55}, {0.45, 0.6, 0.3}, 1.0);
    inked(cr, [&] { cairo_arc(cr, 8.5, 8.8, 5.8, 0, 2 * M_PI); }, {0.7, 0.95, 0.55}, {0.3, 0.6, 0.25});
    // An open curl: a forward arc of radius 3.4, then a backward arc of radius 1.2 about a centre
    // 0.5 to the right. cairo joins the two with a straight line. It is stroked only, never
    // filled.
    cairo_arc(cr, 8.5, 8.8, 3.4, 0.3, 1.8 * M_PI);
    cairo_arc_negative(cr, 9.0, 8.8, 1.2, 1.8 * M_PI, 0.3);
    setColor(cr, kInk, 0.8);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    return c.take("icon_card_slow");
}

// A snowflake: freezing.
ArtFrame freeze() {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    // The stroke clears the path, so each pass rebuilds the whole flake: first a 3.2-wide ink
    // stroke, then a 1.5-wide pale blue one on top.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 3; ++i) {
            // Three axes 60° apart, starting vertical, each a full 15-pixel diameter through the
            // centre.
            const double a = i * M_PI / 3 + M_PI / 2;
            const double dx = 7.5 * std::cos(a), dy = 7.5 * std::sin(a);
            cairo_move_to(cr, 9 - dx, 9 - dy);
            cairo_line_to(cr, 9 + dx, 9 + dy);
            for (double s : {-1.0, 1.0}) {
                // the little branches near each tip
                const double bx = 9 + s * dx * 0.62, by = 9 + s * dy * 0.62;
                for (double turn : {-0.7, 0.7}) {
                    const double b = a + (s < 0 ? M_PI : 0) + turn;
                    cairo_move_to(cr, bx, by);
                    cairo_line_to(cr, bx + 2.8 * std::cos(b), by + 2.8 * std::sin(b));
                }
            }
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (pass == 0) {
            setColor(cr, kInk, 0.9);
            cairo_set_line_width(cr, 3.2);
        } else {
            setColor(cr, {0.75, 0.92, 1.0});
            cairo_set_line_width(cr, 1.5);
        }
        cairo_stroke(cr);
    }
    return c.take("icon_card_freeze");
}

// A gold coin: the price.
ArtFrame price() {
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    inked(cr, [&] { cairo_arc(cr, 9, 9, 7.4, 0, 2 * M_PI); }, {1.0, 0.88, 0.45}, {0.78, 0.5, 0.12});
    // An engraved inner ring of radius 4.8 in translucent brown, inside the 7.4 coin.
    cairo_arc(cr, 9, 9, 4.8, 0, 2 * M_PI);
    setColor(cr, {0.55, 0.32, 0.06}, 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    return c.take("icon_card_price");
}

}  // namespace

// Seven frames, in the same order as the card's rows listed at the top.
std::vector<ArtFrame> drawCardIcons() {
    std::vector<ArtFrame> out;
    out.push_back(damage());
    out.push_back(range());
    out.push_back(rate());
    out.push_back(burn());
    out.push_back(slow());
    out.push_back(freeze());
    out.push_back(price());
    return out;
}
