// The campaign tabs, the medals and the locked card's plate of mission select.
#include <cmath>
#include <string>
#include <utility>

#include "core/Draw.h"
#include "ui/UiArt.h"

namespace {

// Shared by the tabs, the medals and the lock plate. kInk is the outline colour; the gold pair
// serves both as rim strokes and as the ends of the padlock body's gradient.
const Rgb kInk{0.12, 0.07, 0.04};
const Rgb kGoldTop{0.98, 0.8, 0.42}, kGoldBottom{0.72, 0.44, 0.16};

// Tabs are drawn in the left margin beside the card, one under the other.
constexpr int kTabWidth = 176, kTabHeight = 50;

// A campaign's tab with its name: slate when another campaign shows, bronze when its own does.
ArtFrame tab(const std::string& name, const char* label, bool chosen) {
    Canvas c(kTabWidth, kTabHeight);
    // The chosen tab takes a bronze gradient and every other tab a slate one. The pair is passed
    // to panel as its top and bottom colours.
    const Rgb top = chosen ? Rgb{0.78, 0.5, 0.22} : Rgb{0.26, 0.3, 0.38};
    const Rgb bottom = chosen ? Rgb{0.42, 0.2, 0.07} : Rgb{0.12, 0.14, 0.2};
    // With a 176 x 50 tab these arguments come to 166 and 41, which leaves a margin around the
    // panel inside the canvas.
    panel(c, 4, 3, kTabWidth - 10, kTabHeight - 9, 12, top, bottom, kInk, 2.5, true);
    cairo_t* cr = c.cr();
    // An inner rim inset from the panel, 154 x 31 here. It is bright gold at 0.9 on the chosen tab
    // and the darker gold at 0.6 otherwise.
    roundedRect(cr, 10, 8, kTabWidth - 22, kTabHeight - 19, 8);
    setColor(cr, chosen ? kGoldTop : kGoldBottom, chosen ? 0.9 : 0.6);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    TextStyle t;
    t.family = "DejaVu Serif";
    t.size = 19;
    t.top = chosen ? Rgb{1.0, 0.97, 0.86} : Rgb{0.86, 0.86, 0.82};
    t.bottom = chosen ? Rgb{0.98, 0.82, 0.5} : Rgb{0.66, 0.66, 0.64};
    t.outline = kInk;
    t.outlineWidth = 3;
    // The text centre is (87, 23), slightly left of and above the canvas centre (88, 25), matching
    // the panel's offset inset.
    centredText(cr, label, (kTabWidth - 2) / 2.0, (kTabHeight - 4) / 2.0, t);
    // Each campaign yields two frames from this function with the same label: the plain name and
    // the name with "_on".
    return c.take(name);
}

// A round medal on a short ribbon; `metal` 1 bronze, 2 silver, 3 gold.
ArtFrame medal(int metal) {
    const int w = 34, h = 42;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    static const Rgb kLight[3] = {{0.96, 0.68, 0.42}, {0.97, 0.97, 1.0}, {1.0, 0.93, 0.5}};
    static const Rgb kDark[3] = {{0.52, 0.26, 0.1}, {0.48, 0.5, 0.56}, {0.7, 0.46, 0.06}};
    static const Rgb kRibbon[3] = {{0.55, 0.12, 0.1}, {0.14, 0.26, 0.55}, {0.12, 0.42, 0.2}};
    // metal must be 1, 2 or 3, because it indexes the three-entry tables as metal - 1.
    const Rgb light = kLight[metal - 1], dark = kDark[metal - 1], ribbon = kRibbon[metal - 1];
    // two ribbon tails behind the disc
    for (double dir : {-1.0, 1.0}) {
        // dir mirrors one quadrilateral about x = 17. For dir = -1 the corners are (15,2), (6,2),
        // (11,20), (20,20), so the two tails cross near the bottom, where the disc will cover
        // them.
        cairo_move_to(cr, w / 2.0 + dir * 2, 2);
        cairo_line_to(cr, w / 2.0 + dir * 11, 2);
        cairo_line_to(cr, w / 2.0 + dir * 6, 20);
        cairo_line_to(cr, w / 2.0 - dir * 3, 20);
        cairo_close_path(cr);
        setColor(cr, ribbon);
        cairo_fill_preserve(cr);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    // The disc spans y 13 to 39 of the 42-pixel height, so it hides the tails' lower ends, which
    // reach y = 20.
    const double cx = w / 2.0, cy = 26, r = 13;
    // The shadow goes down before the disc so the disc's fill paints over it.
    softShadow(c, [&](cairo_t* k) { cairo_arc(k, cx, cy, r, 0, 2 * M_PI); }, 1.5, 2, 2, 0.5);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The highlight centre sits 4 left and 5 above the disc centre, so the light colour gathers at
    // the upper left.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 4, cy - 5, 1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // an embossed star, one point more for each better metal
    const int points = 4 + metal;
    // The 2 * points vertices alternate between radius 8 (tips) and 3.6 (notches), each π / points
    // apart. Starting at -π/2 puts the first tip straight up; gold gives 14 vertices about 25.7°
    // apart.
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double rr = i % 2 == 0 ? 8.0 : 3.6;
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    setColor(cr, shade(light, 1.15));
    cairo_fill_preserve(cr);
    setColor(cr, dark, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Produces medal_1, medal_2 and medal_3.
    return c.take("medal_" + std::to_string(metal));
}

// The plate laid over a locked mission's card: a padlock above room for one line of text
// (what opens the mission), on a dark framed plate.
ArtFrame lockPlate() {
    constexpr int w = 440, h = 150;
    Canvas c(w, h);
    panel(c, 4, 3, w - 10, h - 9, 16, Rgb{0.2, 0.22, 0.28}, Rgb{0.08, 0.09, 0.13}, kInk, 2.5, true);
    cairo_t* cr = c.cr();
    roundedRect(cr, 11, 9, w - 24, h - 23, 11);
    setColor(cr, kGoldBottom, 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // the padlock: a shackle over a rounded body with a keyhole
    const double cx = w / 2.0, bodyTop = 44, bodyW = 46, bodyH = 36;
    // Butt caps end the shackle legs flat at bodyTop + 2, two pixels inside the body, so the body
    // hides the ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The same shackle path is stroked twice: 9 wide in ink, then 5 wide in grey. This leaves a
    // 2-pixel ink edge on each side. The arc from π to 2π is the upper half-circle over the legs
    // at cx ± 14.
    for (const auto& [width, colour] : {std::pair{9.0, kInk}, std::pair{5.0, Rgb{0.78, 0.78, 0.8}}}) {
        cairo_move_to(cr, cx - 14, bodyTop + 2);
        cairo_line_to(cr, cx - 14, 32);
        cairo_arc(cr, cx, 32, 14, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + 14, bodyTop + 2);
        setColor(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // One lambda draws both the shadow and the body, so the two shapes match exactly.
    auto body = [&](cairo_t* k) { roundedRect(k, cx - bodyW / 2, bodyTop, bodyW, bodyH, 6); };
    softShadow(c, body, 1.5, 2, 2, 0.5);
    body(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, bodyTop, 0, bodyTop + bodyH);
    cairo_pattern_add_color_stop_rgb(g, 0, kGoldTop.r, kGoldTop.g, kGoldTop.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kGoldBottom.r, kGoldBottom.g, kGoldBottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The keyhole is a radius-5 circle at y 58 plus a trapezoid from y 60 to 72, both filled in
    // ink with one call. The earlier stroke already cleared the path, so the arc starts fresh.
    cairo_arc(cr, cx, bodyTop + 14, 5, 0, 2 * M_PI);
    cairo_move_to(cr, cx - 2.5, bodyTop + 16);
    cairo_line_to(cr, cx - 3.5, bodyTop + 28);
    cairo_line_to(cr, cx + 3.5, bodyTop + 28);
    cairo_line_to(cr, cx + 2.5, bodyTop + 16);
    cairo_close_path(cr);
    setColor(cr, kInk);
    cairo_fill(cr);
    return c.take("plate_locked");
}

}  // namespace

// Returns 10 frames in this order: an unchosen and a chosen tab for each of campaigns 0 to 2, then
// medals 1 to 3, then the lock plate.
std::vector<ArtFrame> drawCampaignParts() {
    std::vector<ArtFrame> out;
    static const char* const kLabels[3] = {"The Veldra", "The Frontier", "The Boards"};
    for (int i = 0; i < 3; ++i) {
        out.push_back(tab("tab_campaign_" + std::to_string(i), kLabels[i], false));
        out.push_back(tab("tab_campaign_" + std::to_string(i) + "_on", kLabels[i], true));
    }
    for (int metal = 1; metal <= 3; ++metal) out.push_back(medal(metal));
    out.push_back(lockPlate());
    return out;
}
