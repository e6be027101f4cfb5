#include <cmath>
#include <string>

#include "core/Draw.h"
#include "maps/MapLayout.h"
#include "ui/Scenery.h"
#include "ui/UiArt.h"

// Screen positions below are converted to picture pixels: a picture drawn centred at the
// screen centre maps screen (x, y) to picture (x + w/2, h/2 - y).
namespace {

const Rgb kGoldTop{0.98, 0.8, 0.42}, kGoldBottom{0.72, 0.44, 0.16};
const Rgb kInk{0.12, 0.07, 0.04};
const Rgb kSlateTop{0.2, 0.24, 0.32}, kSlateBottom{0.1, 0.12, 0.18};

// A plaque-style button face: bronze gradient, dark rim, inner bevel.
void buttonFace(Canvas& c, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    panel(c, x, y, w, h, h * 0.28, top, bottom, kInk, 2.5, true);
    cairo_t* cr = c.cr();
    // Inner engraved line.
    roundedRect(cr, x + 6, y + 6, w - 12, h - 12, h * 0.2);
    cairo_set_source_rgba(cr, 0.25, 0.12, 0.03, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Rivets at the ends.
    for (double rx : {x + 10.0, x + w - 10.0}) {
        cairo_arc(cr, rx, y + h / 2, 2.6, 0, 2 * M_PI);
        cairo_pattern_t* g = cairo_pattern_create_radial(rx - 1, y + h / 2 - 1, 0.3, rx, y + h / 2, 3);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.95, 0.8);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.4, 0.25, 0.1);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// Wide enough for the longest label the screens write on it ("Restart") to stay clear of the
// rivets.
ArtFrame button(const std::string& name, Rgb top, Rgb bottom) {
    Canvas c(180, 58);
    buttonFace(c, 3, 2, 170, 50, top, bottom);
    return c.take(name);
}

// The mission banner: a plaque with swallow-tail ribbons.
ArtFrame banner() {
    Canvas c(300, 68);
    cairo_t* cr = c.cr();
    auto tail = [](cairo_t* k, double dir) {
        const double x0 = 150 + dir * 118, x1 = 150 + dir * 146;
        cairo_move_to(k, x0, 14);
        cairo_line_to(k, x1, 14);
        cairo_line_to(k, x1 - dir * 12, 34);
        cairo_line_to(k, x1, 54);
        cairo_line_to(k, x0, 54);
        cairo_close_path(k);
    };
    softShadow(c, [&](cairo_t* l) { tail(l, -1); tail(l, 1); }, 2, 3, 3, 0.5);
    for (double d : {-1.0, 1.0}) {
        tail(cr, d);
        setColor(cr, {0.5, 0.1, 0.08});
        cairo_fill_preserve(cr);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    panel(c, 22, 6, 256, 56, 12, {0.78, 0.2, 0.14}, {0.45, 0.08, 0.06}, kInk, 2.5, true);
    roundedRect(cr, 29, 12, 242, 44, 8);
    setColor(cr, kGoldTop, 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    return c.take("button_3");
}

ArtFrame arrow(const std::string& name, bool left) {
    Canvas c(64, 84);
    cairo_t* cr = c.cr();
    auto shape = [&](cairo_t* k) {
        cairo_save(k);
        if (left) {
            cairo_translate(k, 64, 0);
            cairo_scale(k, -1, 1);
        }
        // Slim enough to clear the help page's longest line beside it.
        cairo_move_to(k, 17, 8);
        cairo_line_to(k, 58, 42);
        cairo_line_to(k, 17, 76);
        cairo_line_to(k, 26, 42);
        cairo_close_path(k);
        cairo_restore(k);
    };
    softShadow(c, shape, 2, 3, 3, 0.55);
    shape(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, 76);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.88, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.74, 0.42, 0.12);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return c.take(name);
}

// The small gear of the main menu that leads to the settings: a bronze wheel of eight teeth
// around a dark hub.
ArtFrame gear() {
    Canvas c(56, 56);
    cairo_t* cr = c.cr();
    const double cx = 27, cy = 27;
    auto shape = [&](cairo_t* k) {
        const int teeth = 8;
        for (int i = 0; i < teeth * 4; ++i) {
            // each tooth: two points on the rim, two on the tip
            const double a = (i + 0.5) * 2 * M_PI / (teeth * 4);
            const double r = (i % 4 == 1 || i % 4 == 2) ? 24.0 : 18.0;
            const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
            if (i == 0) cairo_move_to(k, x, y);
            else cairo_line_to(k, x, y);
        }
        cairo_close_path(k);
        cairo_new_sub_path(k);
        cairo_arc_negative(k, cx, cy, 7.5, 2 * M_PI, 0);
        cairo_close_path(k);
    };
    softShadow(c, shape, 2, 2, 2, 0.6);
    shape(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 3, 0, 51);
    cairo_pattern_add_color_stop_rgb(g, 0, kGoldTop.r, kGoldTop.g, kGoldTop.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kGoldBottom.r, kGoldBottom.g, kGoldBottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // an engraved ring between the teeth and the hub
    cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
    setColor(cr, kInk, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c.take("icon_gear");
}

// The card frame around a mission thumbnail (600 x 450 inside).
ArtFrame cardFrame() {
    const int w = 640, h = 490, b = 20;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    auto ring = [&](cairo_t* k) {
        cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
        roundedRect(k, 2, 2, w - 4, h - 4, 14);
        cairo_rectangle(k, b, b, w - 2 * b, h - 2 * b);
    };
    // Shadow the frame casts onto the map inside and the screen outside.
    softShadow(c, ring, 3, 4, 5, 0.6);
    ring(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.78, 0.42);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.66, 0.42, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.42, 0.24, 0.08);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    roundedRect(cr, 2, 2, w - 4, h - 4, 14);
    cairo_stroke(cr);
    cairo_rectangle(cr, b - 0.5, b - 0.5, w - 2 * b + 1, h - 2 * b + 1);
    cairo_stroke(cr);
    // Engraved groove and corner studs.
    roundedRect(cr, 9, 9, w - 18, h - 18, 8);
    cairo_set_source_rgba(cr, 0.3, 0.15, 0.04, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double sx : {10.0, w - 10.0})
        for (double sy : {10.0, h - 10.0}) {
            cairo_arc(cr, sx, sy, 6, 0, 2 * M_PI);
            cairo_pattern_t* s = cairo_pattern_create_radial(sx - 2, sy - 2, 0.5, sx, sy, 6);
            cairo_pattern_add_color_stop_rgb(s, 0, 1, 0.95, 0.8);
            cairo_pattern_add_color_stop_rgb(s, 1, 0.45, 0.28, 0.1);
            cairo_set_source(cr, s);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(s);
            setColor(cr, kInk);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    return c.take("biankuang");
}

// The window behind the pause menu and the end-of-mission boxes.
ArtFrame pauseWindow() {
    const int w = 360, h = 250;
    Canvas c(w, h);
    panel(c, 6, 6, w - 14, h - 14, 16, kSlateTop, kSlateBottom, kInk, 3, true);
    cairo_t* cr = c.cr();
    roundedRect(cr, 14, 14, w - 30, h - 30, 10);
    setColor(cr, kGoldBottom, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Corner ornaments.
    for (double sx : {22.0, w - 24.0})
        for (double sy : {22.0, h - 24.0}) {
            cairo_move_to(cr, sx, sy - 6);
            cairo_line_to(cr, sx + 6, sy);
            cairo_line_to(cr, sx, sy + 6);
            cairo_line_to(cr, sx - 6, sy);
            cairo_close_path(cr);
            setColor(cr, kGoldTop);
            cairo_fill(cr);
        }
    return c.take("menu_window");
}

}  // namespace

ArtFrame drawTitleArt() {
    // as wide as the widest picture; a narrower one shows the middle
    Canvas c(kSceneryWidth, 768);
    const double mid = kSceneryWidth / 2.0;
    paintScenery(c, 17);
    // Calm the middle of the picture, where the help pages and mission cards are drawn.
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(mid, 400, 60, mid, 400, 520);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.03, 0.04, 0.08, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.03, 0.04, 0.08, 0.15);
    cairo_rectangle(cr, 0, 0, kSceneryWidth, 768);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    vignette(c, 0.6);
    paintTitle(c, mid, 52, 42);
    return c.take("menubackimage_m7");
}

ArtFrame drawLoadingPanel() {
    Canvas c(440, 150);
    panel(c, 6, 6, 426, 136, 16, kSlateTop, kSlateBottom, kInk, 3, true);
    cairo_t* cr = c.cr();
    roundedRect(cr, 14, 14, 410, 120, 10);
    setColor(cr, kGoldBottom, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle t;
    t.size = 34;
    t.top = kGoldTop;
    t.bottom = kGoldBottom;
    centredText(cr, "Loading...", 220, 58, t);
    // An empty progress trough with a lit start: the picture stays while everything loads.
    roundedRect(cr, 60, 94, 320, 18, 9);
    setColor(cr, {0.04, 0.05, 0.08});
    cairo_fill_preserve(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(62, 0, 380, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.85, 0.45, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1.0, 0.6, 0.2, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.6, 0.2, 0.0);
    roundedRect(cr, 63, 97, 314, 12, 6);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return c.take("loading_png");
}

ArtFrame drawMainMenu() {
    Canvas c(kSceneryWidth, 768);
    paintScenery(c, 5);
    vignette(c, 0.55);
    cairo_t* cr = c.cr();
    // the buttons and the title in the middle 1024 columns, as the game's space has them
    cairo_translate(cr, kScenerySide, 0);
    paintTitle(c, 512, 120, 64);
    TextStyle sub;
    sub.size = 18;
    sub.bold = false;
    sub.top = sub.bottom = {0.95, 0.88, 0.75};
    sub.outlineWidth = 2;
    centredText(cr, "Hold the frontier. Let none pass.", 512, 160, sub);
    // The four buttons fill their click zones: x from -242 to 264, y bands in screen space.
    const struct {
        const char* label;
        double yTop, yBottom;
    } buttons[] = {{"New Game", 167, 40}, {"Continue", 33, -92}, {"Help", -98, -225}, {"Quit", -230, -359}};
    TextStyle label;
    label.family = "DejaVu Serif";
    label.size = 46;
    label.top = {1.0, 0.97, 0.86};
    label.bottom = {0.98, 0.82, 0.5};
    label.outline = kInk;
    label.outlineWidth = 3.5;
    for (const auto& b : buttons) {
        const double x = -242 + 512 + 4, w = 264 - (-242) - 8;
        const double y = 384 - b.yTop + 10, h = b.yTop - b.yBottom - 20;
        buttonFace(c, x, y, w, h, {0.62, 0.36, 0.16}, {0.34, 0.16, 0.06});
        centredText(cr, b.label, x + w / 2, y + h / 2, label);
    }
    return c.take("menu_1_1");
}

std::vector<ArtFrame> drawMenuParts() {
    std::vector<ArtFrame> out;
    out.push_back(button("button_1", {0.72, 0.44, 0.2}, {0.4, 0.2, 0.08}));
    out.push_back(button("button_2", {0.9, 0.62, 0.3}, {0.55, 0.3, 0.1}));
    out.push_back(button("button_disable", {0.46, 0.45, 0.44}, {0.26, 0.25, 0.25}));
    out.push_back(banner());
    out.push_back(cardFrame());
    out.push_back(arrow("pic_arrowheadleft", true));
    out.push_back(arrow("pic_arrowheadright", false));
    out.push_back(pauseWindow());
    out.push_back(gear());
    return out;
}
