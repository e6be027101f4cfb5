// Markers drawn with enemies and on the map (shadow, selection, slow overlay, entry and exit
// beacons and arrows, health bars), rewards, level badges and the money pop-ups.
#include <cmath>
#include <string>

#include "units/Paint.h"
#include "units/Turrets.h"
#include "units/UnitFamilies.h"

namespace unitart {
namespace {

// Scale 1.0 makes one drawing unit one output pixel.
Canvas pixels(int w, int h) { return Canvas(w, h, 1.0); }

// Fills a circle of radius r with a radial gradient: alpha a0 at the centre, a1 at fraction mid,
// fading to 0 at the rim, so the edge is always soft.
void radial(cairo_t* cr, double x, double y, double r, Rgb c, double a0, double a1, double mid = 0.5) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a0);
    cairo_pattern_add_color_stop_rgba(p, mid, c.r, c.g, c.b, a1);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    circle(cr, x, y, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void enemyMarkers(std::vector<ArtFrame>& out) {
    {  // Soft ground shadow the size of an enemy.
        Canvas cv = pixels(48, 48);
        cairo_save(cv.cr());
        // Squashing y to 0.8 makes the shadow an ellipse about 44 by 35; the restore keeps the
        // squash from reaching anything drawn later.
        cairo_scale(cv.cr(), 1, 0.8);
        radial(cv.cr(), 0, 0, 22, Rgb{0, 0, 0}, 0.9, 0.7, 0.6);
        cairo_restore(cv.cr());
        out.push_back(cv.frame("enemy_shadow"));
    }
    {  // Selection reticle, drawn at half opacity, so bold.
        Canvas cv = pixels(66, 66);
        cairo_t* cr = cv.cr();
        const Rgb red = rgb(0xff3a2a);
        // A wide dark stroke under a narrower red one on the same preserved path gives the ring a
        // dark rim on both sides.
        circle(cr, 0, 0, 24);
        setColour(cr, Rgb{0.2, 0, 0}, 0.8);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke_preserve(cr);
        setColour(cr, red);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        // Four notches 90° apart, each pointing inward from radius 29 to 21 so the tips cross into
        // the ring at radius 24.
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * kPi / 2);
            cairo_move_to(cr, -4, -29);
            cairo_line_to(cr, 0, -21);
            cairo_line_to(cr, 4, -29);
            cairo_close_path(cr);
            setColour(cr, shade(red, 0.3));
            cairo_fill_preserve(cr);
            setColour(cr, Rgb{0.2, 0, 0});
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        out.push_back(cv.frame("clickenemybian"));
    }
    for (int f = 0; f < 3; ++f) {  // Slow overlay, drawn at 40 %: a frosty swirl turning a
        Canvas cv = pixels(56, 56);   // third of a sector per frame.
        cairo_t* cr = cv.cr();
        const Rgb ice = rgb(0x54d2ff);
        radial(cr, 0, 0, 27, ice, 0.15, 0.45, 0.75);
        for (int i = 0; i < 3; ++i) {
            // Three arcs 120° apart make the swirl repeat every 120°; stepping 2π/9 (40°) per
            // frame moves it by a third of that, so frame 3 would equal frame 0.
            const double a0 = f * 2 * kPi / 9 + i * 2 * kPi / 3;
            // Starting a new sub-path keeps the arc from being joined by a straight line to any
            // current point.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 21, a0, a0 + 1.5);
            setColour(cr, rgb(0x0a3a5a), 0.9);
            cairo_set_line_width(cr, 5);
            cairo_stroke_preserve(cr);
            setColour(cr, Rgb{0.85, 0.97, 1});
            cairo_set_line_width(cr, 2.8);
            cairo_stroke(cr);
            // The snowflake sits at the arc's leading end and is turned with it.
            const double x = 21 * std::cos(a0 + 1.5), y = 21 * std::sin(a0 + 1.5);
            star(cr, x, y, 5.5, 1.5, 6, a0);
            setColour(cr, rgb(0x0a3a5a), 0.9);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke_preserve(cr);
            setColour(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
        }
        out.push_back(cv.frame("speeddown" + std::to_string(f)));
    }
    for (int f = 0; f < 3; ++f) {  // Entry and exit beacon: a ring of flickering flames.
        Canvas cv = pixels(60, 60);
        cairo_t* cr = cv.cr();
        radial(cr, 0, 0, 29, rgb(0xff6a0c), 1.0, 0.6);
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            // The whole ring of flames turns 0.13 radians per frame.
            cairo_rotate(cr, i * kPi / 4 + f * 0.13);
            // Height is 8 plus four times hash01(f, i), so each flame changes length from frame to
            // frame independently of its neighbours.
            const double h = 8 + 4 * hash01(f, i);
            cairo_move_to(cr, -3.5, -15);
            cairo_curve_to(cr, -4, -19, -1, -20, 0, -15 - h);
            cairo_curve_to(cr, 1, -20, 4, -19, 3.5, -15);
            cairo_close_path(cr);
            setColour(cr, rgb(0xffc040));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        circle(cr, 0, 0, 14);
        setColour(cr, rgb(0xfff0b0));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        radial(cr, 0, 0, 11, Rgb{1, 1, 0.9}, 1, 0.7);
        out.push_back(cv.frame("pic_fire" + std::to_string(f + 1)));
    }
    // The raised board's gates (missions 50..59): a square of dressed stone round a rune that
    // glows and fades; the entry's rune a cold star, the exit's a hot ring, so the two ends
    // of the road never look alike.
    struct Gate {
        const char* name;
        Rgb rune;
        bool exit;
    };
    for (const Gate& gate : {Gate{"board_gate", rgb(0x5ff0d8), false}, Gate{"board_exit", rgb(0xff6a2a), true}}) {
        for (int f = 0; f < 3; ++f) {
            Canvas cv = pixels(60, 60);
            cairo_t* cr = cv.cr();
            // Glow rises 0.55, 0.775, 1.0 over the three frames and scales every rune alpha.
            const double glow = 0.55 + 0.225 * f;
            const Rgb stone = rgb(0xb9ab8f), dark = rgb(0x2a241c), rune = gate.rune;
            radial(cr, 0, 0, 30, rune, 0.55 * glow, 0.3 * glow, 0.7);
            // Each 32 by 9 block is rotated a quarter turn from the last, so the four overlap like
            // a pinwheel round the dark square.
            for (int i = 0; i < 4; ++i) {  // four blocks, each a little different
                cairo_save(cr);
                cairo_rotate(cr, i * kPi / 2);
                cairo_rectangle(cr, -19, -22, 32, 9);
                // hash01(i, 7) ignores the frame, so each block keeps its shade in all three
                // frames.
                setColour(cr, shade(stone, 0.85 + 0.25 * hash01(i, 7)));
                cairo_fill_preserve(cr);
                setColour(cr, dark, 0.9);
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
            cairo_rectangle(cr, -13, -13, 26, 26);
            setColour(cr, dark);
            cairo_fill(cr);
            radial(cr, 0, 0, 12, rune, glow, 0.6 * glow, 0.6);
            if (gate.exit) {
                circle(cr, 0, 0, 6.5);
                setColour(cr, Rgb{1, 0.93, 0.8}, glow);
                cairo_set_line_width(cr, 2.6);
                cairo_stroke(cr);
                circle(cr, 0, 0, 2);
                cairo_fill(cr);
            } else {
                // The entry star turns π/12 per frame.
                star(cr, 0, 0, 8, 3, 4, f * kPi / 12);
                setColour(cr, Rgb{0.9, 1, 0.97}, glow);
                cairo_fill(cr);
            }
            // Produces board_gate1 to 3 and board_exit1 to 3.
            out.push_back(cv.frame(gate.name + std::to_string(f + 1)));
        }
    }
    for (int f = 0; f < 3; ++f) {  // Path arrow, drawn squeezed to 0.4 x 0.8: three chevrons
        Canvas cv = pixels(70, 56);    // that light up one after another.
        cairo_t* cr = cv.cr();
        for (int i = 0; i < 3; ++i) {
            // Chevrons sit at y = 13, 0 and -13; lighting i == f makes the light move from the
            // rear chevron to the front one over the frames.
            const double y = 13 - i * 13;
            const bool lit = i == f;
            cairo_move_to(cr, -27, y + 7);
            cairo_line_to(cr, 0, y - 7);
            cairo_line_to(cr, 27, y + 7);
            setColour(cr, Rgb{0.15, 0.1, 0}, 0.8);
            cairo_set_line_width(cr, 12);
            cairo_stroke_preserve(cr);
            setColour(cr, lit ? Rgb{1, 1, 0.8} : rgb(0xffb030));
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        }
        out.push_back(cv.frame("pic_arrow_" + std::to_string(f + 1)));
    }
}

// Health bars hang from their top-left corner: 30 x 5, the front shrinking toward the left.
void healthBars(std::vector<ArtFrame>& out) {
    // Background bar: a one-pixel near-black border around a dark red well.
    auto back = [&](const char* name) {
        Canvas cv = pixels(30, 5);
        cairo_t* cr = cv.cr();
        // Discarding the canvas transform makes coordinates plain pixels from the top-left corner.
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, 0, 0, 30, 5);
        setColour(cr, Rgb{0.05, 0.04, 0.04});
        cairo_fill(cr);
        cairo_rectangle(cr, 1, 1, 28, 3);
        setColour(cr, rgb(0x5a1a16));
        cairo_fill(cr);
        out.push_back(cv.frame(name));
    };
    // Fill bar covering the full 28 by 3 well; a vertical gradient makes it lighter on top and
    // darker below.
    auto front = [&](const char* name, Rgb c) {
        Canvas cv = pixels(30, 5);
        cairo_t* cr = cv.cr();
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, 1, 1, 28, 3);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 1, 0, 4);
        const Rgb hi = shade(c, 0.45), lo = shade(c, -0.3);
        cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
        cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        out.push_back(cv.frame(name));
    };
    // Each back and front pair shares a size, so the front lines up with the well when both hang
    // from the same corner.
    back("bloodbar_1");
    front("bloodbar_2", rgb(0x4ee04a));
    back("bloodbar_1_e");
    front("bloodbar_2_e", rgb(0xffb02a));
}

void coin(cairo_t* cr, double x, double y, double r) {
    const Rgb gold = rgb(0xf2c040);
    circle(cr, x, y, r);
    solid(cr, gold, x, y, r, 0.9);
    circle(cr, x, y, r * 0.7);
    setColour(cr, shade(gold, -0.35));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The five-point star is turned by -π/2 so a point faces straight up.
    star(cr, x, y, r * 0.45, r * 0.2, 5, -kPi / 2);
    setColour(cr, shade(gold, 0.45));
    cairo_fill(cr);
}

void rewards(std::vector<ArtFrame>& out) {
    {  // Drawn at 0.8: a single coin.
        Canvas cv(30, 30, 0.8);
        coin(cv.cr(), 0, 0, 8);
        // The sparkle is added after dropShadow, so it is drawn once the shadow has been made.
        cv.dropShadow(0.8, 1.0, 1.0, 0.5);
        star(cv.cr(), -4.5, -4.5, 3, 0.5, 4, 0);
        setColour(cv.cr(), Rgb{1, 1, 1});
        cairo_fill(cv.cr());
        out.push_back(cv.frame("bi2"));
    }
    {  // A small heap of coins.
        Canvas cv(38, 38, 0.8);
        coin(cv.cr(), -4, 3, 7);
        coin(cv.cr(), 4.5, 2.5, 7);
        coin(cv.cr(), 0, -3.5, 7.5);
        cv.dropShadow(0.8, 1.0, 1.0, 0.5);
        star(cv.cr(), -4, -8, 3.5, 0.6, 4, 0);
        setColour(cv.cr(), Rgb{1, 1, 1});
        cairo_fill(cv.cr());
        out.push_back(cv.frame("bi5"));
    }
}

// Badges are centred 7 pixels left of a site's centre; their pips run along the bottom rim of
// the site, centred under it, so they do not hide the turret.
void levelBadges(std::vector<ArtFrame>& out) {
    for (int level = 1; level <= 5; ++level) {
        Canvas cv = pixels(48, 44);
        cairo_t* cr = cv.cr();
        cairo_identity_matrix(cr);  // frame pixels, y down; the site's centre is x = 31
        const double cx = 31, y = 37.5, step = 5.6;
        // Half the badge width grows by 2.8 per level: level 1 gives 3.6 (7.2 wide), level 5 gives
        // 14.8 (29.6 wide), always leaving 3.6 beyond the outer pips.
        const double half = (level - 1) * step / 2 + 3.6;
        roundRect(cr, cx - half, y - 3.4, 2 * half, 6.8, 3.4);
        setColour(cr, Rgb{0.08, 0.07, 0.05}, 0.8);
        cairo_fill(cr);
        // Level 5 pips use a paler gold to mark the top level.
        const Rgb gold = level == 5 ? rgb(0xffe070) : rgb(0xf2b530);
        for (int i = 0; i < level; ++i) {
            // Pips are centred on cx; for level 3 they fall at x = 25.4, 31 and 36.6.
            const double x = cx + (i - (level - 1) / 2.0) * step;
            star(cr, x, y, 3.0, 1.25, 4, -kPi / 2);
            cairo_pattern_t* p = cairo_pattern_create_linear(x - 2, y - 3, x + 2, y + 3);
            const Rgb hi = shade(gold, 0.5);
            cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
            cairo_pattern_add_color_stop_rgb(p, 1, gold.r, gold.g, gold.b);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        out.push_back(cv.frame("pic_towerlevel_" + std::to_string(level)));
    }
}

void moneyPopups(std::vector<ArtFrame>& out) {
    for (int amount : {3, 5, 10, 20, 50, 80}) {
        const std::string text = "+" + std::to_string(amount);
        // The text is measured on a throwaway 1 by 1 surface first, because the canvas size
        // depends on the result.
        cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* pc = cairo_create(probe);
        cairo_select_font_face(pc, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(pc, 15);
        cairo_text_extents_t ext;
        cairo_text_extents(pc, text.c_str(), &ext);
        cairo_destroy(pc);
        cairo_surface_destroy(probe);
        // Width is the text's rounded-up width plus 8 pixels of margin, then made even: 27 becomes
        // 35, then 36.
        int w = static_cast<int>(std::ceil(ext.width)) + 8;
        w += w & 1;
        Canvas cv = pixels(w, 22);
        cairo_t* cr = cv.cr();
        cairo_identity_matrix(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 15);
        // Subtracting the bearings places the ink box, not the glyph origin, centred horizontally
        // and around y = 11.
        cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, 11 - ext.height / 2 - ext.y_bearing);
        cairo_text_path(cr, text.c_str());
        setColour(cr, rgb(0x2a1a04));
        cairo_set_line_width(cr, 3);
        // The dark stroke is laid first; filling the preserved path on top hides its inner half,
        // leaving an outline outside the letters.
        cairo_stroke_preserve(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 18);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.96, 0.6);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.62, 0.1);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        out.push_back(cv.frame("pic_add_" + std::to_string(amount)));
    }
}

}  // namespace

// The calls run in a fixed order, which sets the order of the frames in out.
void addMarkerFrames(std::vector<ArtFrame>& out) {
    enemyMarkers(out);
    healthBars(out);
    rewards(out);
    levelBadges(out);
    moneyPopups(out);
}

}  // namespace unitart
