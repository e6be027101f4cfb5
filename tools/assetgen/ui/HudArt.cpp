/*
 * Draws the HUD's bars, round buttons, build-menu buttons, menu backdrop and cursor, each on its
 * own Canvas, and drawHudParts returns them as named frames in one list. The round buttons share a
 * single body drawing and take their symbol as a callback that only builds a path around the
 * origin. roundButton then strokes that path in ink and fills it light, so every icon function
 * must leave a closed path and paint nothing itself. Several icons reuse speakerIcon and add their
 * own subpaths after it.
 */
#include <cmath>
#include <functional>
#include <string>

#include "core/Draw.h"
#include "ui/UiArt.h"

namespace {

const Rgb kInk{0.1, 0.07, 0.05};

// A translucent dark bar with a gilded rim (the game draws these at 70% opacity).
ArtFrame bar(const std::string& name, int w, int h, Rgb top, Rgb bottom) {
    Canvas c(w, h);
    // The corner radius is 45% of the panel height, so bars come out nearly pill-shaped. For a
    // 38-high bar that is 33 * 0.45 = 14.85.
    panel(c, 2, 2, w - 5, h - 5, (h - 5) * 0.45, top, bottom, kInk, 2, false);
    // The gilded rim is inset 3 further on each side, with its radius scaled the same way.
    roundedRect(c.cr(), 5, 5, w - 11, h - 11, (h - 11) * 0.45);
    cairo_set_source_rgba(c.cr(), 0.95, 0.75, 0.35, 0.7);
    cairo_set_line_width(c.cr(), 1.2);
    cairo_stroke(c.cr());
    return c.take(name);
}

// A round HUD button (drawn at 0.8 scale) with an icon painted by `icon` around (0, 0).
ArtFrame roundButton(const std::string& name, Rgb top, Rgb bottom, bool glow,
                     const std::function<void(cairo_t*)>& icon) {
    Canvas c(56, 56);
    cairo_t* cr = c.cr();
    // A lit button gets a radial glow that fades from radius 18 to nothing at 28, the canvas edge.
    // An unlit one gets a soft shadow instead.
    if (glow) {
        cairo_pattern_t* g = cairo_pattern_create_radial(28, 28, 18, 28, 28, 28);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.3, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.1, 0);
        cairo_arc(cr, 28, 28, 28, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    } else {
        softShadow(c, [](cairo_t* l) { cairo_arc(l, 28, 28, 23, 0, 2 * M_PI); }, 2, 2, 3, 0.6);
    }
    cairo_arc(cr, 28, 28, 23, 0, 2 * M_PI);
    // The gradient's inner circle is offset up and left of the centre (28, 28), so the highlight
    // falls at the upper left.
    cairo_pattern_t* g = cairo_pattern_create_radial(21, 19, 2, 28, 28, 26);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A thin gilt ring at radius 19.5, inside the ink rim at 23.
    cairo_arc(cr, 28, 28, 19.5, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The icon: outlined light shape.
    cairo_save(cr);
    cairo_translate(cr, 28, 28);
    icon(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, kInk);
    // The 3.5-wide ink stroke goes first, and the fill then covers its inner half, leaving about
    // 1.75 of ink around the light shape.
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    setColor(cr, {1.0, 0.97, 0.88});
    cairo_fill(cr);
    cairo_restore(cr);
    return c.take(name);
}

void playIcon(cairo_t* cr) {
    cairo_move_to(cr, -6, -10);
    cairo_line_to(cr, 10, 0);
    cairo_line_to(cr, -6, 10);
    cairo_close_path(cr);
}

void pauseIcon(cairo_t* cr) {
    cairo_rectangle(cr, -9, -10, 6, 20);
    cairo_rectangle(cr, 3, -10, 6, 20);
}

void fastIcon(cairo_t* cr) {
    // Two identical triangles side by side, x -12 to 0 and 0 to 12, meeting at the centre.
    for (double x0 : {-12.0, 0.0}) {
        cairo_move_to(cr, x0, -9);
        cairo_line_to(cr, x0 + 12, 0);
        cairo_line_to(cr, x0, 9);
        cairo_close_path(cr);
    }
}

// The fast button lit at a higher speed: small chevrons over the speed's number.
std::function<void(cairo_t*)> speedIcon(const char* number) {
    // The lambda keeps only the pointer, so number must outlive the returned function. The callers
    // pass string literals.
    return [number](cairo_t* cr) {
        for (double x0 : {-9.0, -1.0}) {
            cairo_move_to(cr, x0, -15);
            cairo_line_to(cr, x0 + 8, -9);
            cairo_line_to(cr, x0, -3);
            cairo_close_path(cr);
        }
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 17);
        cairo_text_extents_t e;
        cairo_text_extents(cr, number, &e);
        // Starting at -x_bearing - width / 2 centres the ink horizontally on 0. The baseline at y
        // 13 puts the number below the chevrons, which span y -15 to -3.
        cairo_move_to(cr, -e.x_bearing - e.width / 2, 13);
        cairo_text_path(cr, number);
    };
}

// Call the next wave: a play triangle against a bar.
void nextWaveIcon(cairo_t* cr) {
    // The triangle spans x -9 to 5 and the bar x 6 to 11, so they do not touch.
    cairo_move_to(cr, -9, -10);
    cairo_line_to(cr, 5, 0);
    cairo_line_to(cr, -9, 10);
    cairo_close_path(cr);
    cairo_rectangle(cr, 6, -10, 5, 20);
}

void speakerIcon(cairo_t* cr) {
    cairo_move_to(cr, -13, -5);
    cairo_line_to(cr, -7, -5);
    cairo_line_to(cr, 0, -11);
    cairo_line_to(cr, 0, 11);
    cairo_line_to(cr, -7, 5);
    cairo_line_to(cr, -13, 5);
    cairo_close_path(cr);
}

void soundIcon(cairo_t* cr) {
    speakerIcon(cr);
    // Two sound waves, as thin filled crescents.
    for (double r : {6.0, 11.0}) {
        // new_sub_path keeps each crescent from being joined to the speaker. Each crescent is the
        // forward arc at radius r + 2 and the backward arc at r, closed into a 2-wide band of ±0.8
        // radians.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 1, 0, r + 2, -0.8, 0.8);
        cairo_arc_negative(cr, 1, 0, r, 0.8, -0.8);
        cairo_close_path(cr);
    }
}

void muteIcon(cairo_t* cr) {
    speakerIcon(cr);
    // A cross beside the speaker.
    cairo_save(cr);
    cairo_translate(cr, 8, 0);
    cairo_rotate(cr, M_PI / 4);
    // A full bar plus two arm pieces from y -8 to -2 and 2 to 8. The arms stop at the bar's edges
    // instead of crossing it, and the rotation turns the plus sign into an ×.
    cairo_rectangle(cr, -8, -2, 16, 4);
    cairo_rectangle(cr, -2, -8, 4, 6);
    cairo_rectangle(cr, -2, 2, 4, 6);
    cairo_restore(cr);
}

void optionIcon(cairo_t* cr) {
    // A gear: eight teeth around a ring.
    const int teeth = 8;
    // Sixteen arcs, each π/8 wide, alternate between radius 12.5 (tooth tops) and 9 (gaps).
    // cairo_arc draws a straight line from the end of one arc to the start of the next, and these
    // lines form the tooth flanks.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const double r = (i % 2 == 0) ? 12.5 : 9.0;
        if (i == 0) cairo_move_to(cr, r * std::cos(a0), r * std::sin(a0));
        cairo_arc(cr, 0, 0, r, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole is traced in the opposite direction to the gear. Under cairo's default winding fill
    // rule this leaves it unfilled.
    cairo_arc_negative(cr, 0, 0, 4, 2 * M_PI, 0);
    cairo_close_path(cr);
}

// Square build-menu button (40 x 40 click zone) with an arrow or a coin.
ArtFrame menuButton(const std::string& name, bool upgrade, bool enabled) {
    Canvas c(44, 44);
    cairo_t* cr = c.cr();
    // A disabled button is grey whether it is an upgrade or a sell button. Enabled upgrade buttons
    // are green and enabled sell buttons are orange.
    const Rgb top = enabled ? (upgrade ? Rgb{0.45, 0.85, 0.35} : Rgb{0.95, 0.55, 0.25}) : Rgb{0.5, 0.5, 0.5};
    const Rgb bottom = enabled ? (upgrade ? Rgb{0.12, 0.45, 0.1} : Rgb{0.6, 0.2, 0.08}) : Rgb{0.25, 0.25, 0.25};
    // A 37 x 37 panel at (3, 3) inside the 44 x 44 canvas. The icon is centred on (21.5, 21.5)
    // below.
    panel(c, 3, 3, 37, 37, 9, top, bottom, kInk, 2, true);
    cairo_save(cr);
    cairo_translate(cr, 21.5, 21.5);
    if (upgrade) {
        // The upgrade arrow has a head from y -12 down to the ±11 barbs at y 0, and a 9-wide shaft
        // down to y 11.
        cairo_move_to(cr, 0, -12);
        cairo_line_to(cr, 11, 0);
        cairo_line_to(cr, 4.5, 0);
        cairo_line_to(cr, 4.5, 11);
        cairo_line_to(cr, -4.5, 11);
        cairo_line_to(cr, -4.5, 0);
        cairo_line_to(cr, -11, 0);
        cairo_close_path(cr);
    } else {
        cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
    }
    setColor(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    if (upgrade)
        setColor(cr, enabled ? Rgb{1, 1, 0.85} : Rgb{0.75, 0.75, 0.75});
    else
        setColor(cr, enabled ? Rgb{1, 0.84, 0.3} : Rgb{0.7, 0.7, 0.7});
    cairo_fill(cr);
    // The "$" is drawn after the coin's fill and while the translation is still active, so it
    // lands centred on the coin. An outline width of 0 draws it without an outline.
    if (!upgrade) {
        TextStyle t;
        t.size = 15;
        t.outlineWidth = 0;
        t.top = t.bottom = enabled ? Rgb{0.5, 0.3, 0.02} : Rgb{0.35, 0.35, 0.35};
        centredText(cr, "$", 0, 0, t);
    }
    cairo_restore(cr);
    return c.take(name);
}

// The cursor: a gilded pointer whose tip sits exactly at the picture's centre, because the
// game draws the cursor centred on the pointer.
ArtFrame cursor() {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    // The outline's outer edge, not the fill, meets the centre pixel.
    auto shape = [](cairo_t* k) {
        cairo_move_to(k, 33, 33);
        cairo_line_to(k, 33, 57);
        cairo_line_to(k, 39, 51);
        cairo_line_to(k, 44, 61);
        cairo_line_to(k, 48, 59);
        cairo_line_to(k, 43, 49);
        cairo_line_to(k, 51, 49);
        cairo_close_path(k);
    };
    // The shadow goes first so the fill and outline cover it.
    softShadow(c, shape, 2, 2, 2, 0.6);
    shape(cr);
    // The gradient runs from the tip (32, 32) toward the lower right, along the pointer's length,
    // from pale to deep gold.
    cairo_pattern_t* g = cairo_pattern_create_linear(32, 32, 48, 58);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.96, 0.8);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.9, 0.62, 0.22);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return c.take("mouse");
}

// The build menu's backdrop (drawn at 60% opacity): a rounded plate under six choices.
ArtFrame menuBox() {
    Canvas c(156, 144);
    // The inner gold rim drawn next is inset 6 from this panel on each side.
    panel(c, 3, 3, 148, 136, 18, {0.18, 0.22, 0.3}, {0.06, 0.08, 0.12}, kInk, 2.5, false);
    roundedRect(c.cr(), 9, 9, 136, 124, 13);
    cairo_set_source_rgba(c.cr(), 0.95, 0.75, 0.35, 0.8);
    cairo_set_line_width(c.cr(), 1.5);
    cairo_stroke(c.cr());
    return c.take("box");
}

}  // namespace

// Returns 22 frames: four bars, the menu box, eight play and speed buttons, the priority bar,
// three sound and option buttons, four build-menu buttons, and the cursor.
std::vector<ArtFrame> drawHudParts() {
    const Rgb slateTop{0.24, 0.28, 0.38}, slateBottom{0.06, 0.08, 0.13};
    std::vector<ArtFrame> out;
    out.push_back(bar("displaybar", 156, 38, slateTop, slateBottom));
    out.push_back(bar("displaybar_2", 168, 38, slateTop, slateBottom));
    out.push_back(bar("moneybar", 44, 18, {0.3, 0.24, 0.12}, {0.12, 0.08, 0.03}));
    out.push_back(bar("adbar", 320, 40, slateTop, slateBottom));
    out.push_back(menuBox());
    const Rgb bronzeTop{0.86, 0.6, 0.3}, bronzeBottom{0.38, 0.18, 0.06};
    const Rgb blueTop{0.45, 0.62, 0.9}, blueBottom{0.1, 0.18, 0.4};
    out.push_back(roundButton("pic_continue", {0.5, 0.85, 0.4}, {0.1, 0.38, 0.08}, false, playIcon));
    out.push_back(roundButton("pic_stop", bronzeTop, bronzeBottom, false, pauseIcon));
    out.push_back(roundButton("pic_doublecontinue", bronzeTop, bronzeBottom, false, fastIcon));
    // The lit "now" variants share the fast icon or a speed icon. They pass glow = true and
    // brighter orange gradients.
    out.push_back(roundButton("pic_doublecontinuenow", {1.0, 0.82, 0.4}, {0.75, 0.38, 0.05}, true, fastIcon));
    out.push_back(roundButton("pic_fast4now", {1.0, 0.82, 0.4}, {0.75, 0.38, 0.05}, true, speedIcon("4x")));
    out.push_back(roundButton("pic_fast8now", {1.0, 0.6, 0.35}, {0.7, 0.15, 0.05}, true, speedIcon("8x")));
    out.push_back(roundButton("pic_nextwave", {0.5, 0.85, 0.4}, {0.1, 0.38, 0.08}, false, nextWaveIcon));
    // The disabled next-wave button reuses the same icon on the grey gradient that the mute button
    // also uses.
    out.push_back(roundButton("pic_nextwave_disable", {0.55, 0.55, 0.58}, {0.2, 0.2, 0.24}, false, nextWaveIcon));
    out.push_back(bar("pic_priority", 64, 22, {0.3, 0.24, 0.12}, {0.12, 0.08, 0.03}));
    out.push_back(roundButton("pic_sound", blueTop, blueBottom, false, soundIcon));
    out.push_back(roundButton("pic_notsound", {0.55, 0.55, 0.58}, {0.2, 0.2, 0.24}, false, muteIcon));
    out.push_back(roundButton("pic_option", bronzeTop, bronzeBottom, false, optionIcon));
    out.push_back(menuButton("menu_upgrade", true, true));
    out.push_back(menuButton("menu_upgrade_disable", true, false));
    out.push_back(menuButton("menu_sell", false, true));
    out.push_back(menuButton("menu_sell_disable", false, false));
    out.push_back(cursor());
    return out;
}
