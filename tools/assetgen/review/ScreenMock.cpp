/*
 * Composes a review picture of three game screens side by side from named art frames. Each screen
 * function places frames and glyph text through a Screen. Screen converts the game's centred, y-up
 * coordinates into pixels on its own 1024 x 768 panel of a shared cairo canvas. writeScreenMock
 * paints the background, draws the three panels from left to right, then takes the canvas as a
 * frame and writes it as a PNG.
 */
#include "review/ScreenMock.h"

#include <cstdio>

#include "core/Draw.h"
#include "core/Png.h"
#include "core/Thumbnail.h"
#include "levels/Names.h"

namespace {

// Draws in the game's screen-centred space (y up) on one 1024 x 768 panel of the mock.
class Screen {
public:
    // The frame map is held by reference, so a Screen must not outlive it; each Screen here lives
    // only for one drawing call.
    Screen(cairo_t* cr, const std::map<std::string, const ArtFrame*>& frames, double left)
        : cr_(cr), frames_(frames), left_(left) {}

    // A frame centred on (x, y), as the game's drawImage with a centred anchor.
    void image(const std::string& name, double x, double y, double sx = 1, double sy = 1) const {
        auto it = frames_.find(name);
        // A name missing from the map draws nothing, so the mock still renders when some art is
        // absent.
        if (it == frames_.end()) return;
        const ArtFrame& f = *it->second;
        cairo_surface_t* s = surfaceFromFrame(f);
        cairo_save(cr_);
        // Game (0, 0) is the panel centre. For example, (-390, 0) on the second panel lands at
        // pixel x 1040 - 390 + 512 = 1162, y 384. The y value is negated because the game's y
        // grows upward.
        cairo_translate(cr_, left_ + x + 512, 384 - y);
        cairo_scale(cr_, sx, sy);
        // Offsetting the source by half the frame size centres it on the translated origin, so the
        // scale applies about the frame's centre.
        cairo_set_source_surface(cr_, s, -f.width / 2.0, -f.height / 2.0);
        cairo_paint(cr_);
        cairo_restore(cr_);
        // The surface is built for each call and destroyed after painting, so nothing is kept
        // between images.
        cairo_surface_destroy(s);
    }

    // Text from glyphs: each glyph's top-left corner at the pen, fixed advance.
    void text(int size, const std::string& s, double x, double y) const {
        // The size picks the glyph set: 16 uses "s_" names, 30 uses "b_" names, and any other size
        // uses the bare code, so size 20 draws the plain set. For example, 'A' at size 30 looks up
        // "b_65".
        const char* pattern = size == 16 ? "s_%d" : size == 30 ? "b_%d" : "%d";
        const int advance = size == 16 ? 8 : size == 30 ? 17 : 14;
        for (char c : s) {
            char name[16];
            // The byte goes through unsigned char so that characters above 127 give positive codes
            // rather than negative ones.
            std::snprintf(name, sizeof name, pattern, static_cast<int>(static_cast<unsigned char>(c)));
            auto it = frames_.find(name);
            // Adding half the width and subtracting half the height turns the pen into the glyph's
            // top-left corner for the centred image call. An absent glyph draws nothing, but the
            // pen still advances.
            if (it != frames_.end()) image(name, x + it->second->width / 2.0, y - it->second->height / 2.0);
            x += advance;
        }
    }

private:
    cairo_t* cr_;
    const std::map<std::string, const ArtFrame*>& frames_;
    double left_;
};

void missionSelect(const Screen& s) {
    s.image("menubackimage_m7", 0, 0);
    s.image("bk0_small", 0, 0);
    s.image("biankuang", 0, 0);
    s.image("pic_arrowheadleft", -390, 0);
    s.image("pic_arrowheadright", 390, 0);
    s.image("button_1", -300, -300);
    s.text(30, "Back", -330, -288);
    const struct { double x; const char* label; double tx; } buttons[] = {
        {-100, "Easy", -129}, {100, "Normal", 57}, {300, "Hard", 270}};
    for (const auto& b : buttons) {
        s.image("button_1", b.x, -300);
        s.text(30, b.label, b.tx, -288);
    }
    s.image("button_3", 10, 287);
    s.text(30, "Mission 1", -65, 300);
    s.image("mouse", 150, -120);
}

void play(const Screen& s) {
    s.image("bk0", 0, 0);
    s.image("displaybar", -90, 350);
    s.text(20, "$ 1500", -130, 360);
    s.image("displaybar_2", 92, 350);
    s.text(20, "Wave: 3/20", 24, 360);
    s.image("displaybar", 275, 350);
    s.text(20, "Lives:20", 220, 360);
    s.image("pic_option", -350, 350, 0.8, 0.8);
    s.image("pic_stop", -300, 350, 0.8, 0.8);
    s.image("pic_doublecontinue", -250, 350, 0.8, 0.8);
    s.image("pic_sound", -200, 350, 0.8, 0.8);
    // A build menu open on a site.
    const double cx = -300, cy = -60;
    s.image("box", cx, cy);
    // Six slots in a 3 x 2 grid around the menu, 45 apart across and 30 above and below its
    // centre.
    const double offsets[6][2] = {{-45, 30}, {0, 30}, {45, 30}, {-45, -30}, {0, -30}, {45, -30}};
    for (int i = 0; i < 6; ++i) {
        const double px = cx + offsets[i][0], py = cy + offsets[i][1];
        const std::string t = "tower" + std::to_string(i);
        // Towers 0 to 3 show as available, and towers 4 and 5 use the disabled art.
        s.image(i < 4 ? t + "_di" : t + "_di_disable", px, py, 0.5, 0.5);
        s.image(i < 4 ? t + "_tai_1_1" : t + "_tai_1_1_disable", px, py, 0.7, 0.7);
        s.image("moneybar", px, py - 26);
        // Prices run 60, 100, 140, 180, 220, 260 from 60 + 40 * i, written on the money bar just
        // under each icon.
        s.text(16, "$" + std::to_string(60 + 40 * i), px - 16, py - 19);
    }
    // An upgrade and sell menu on another site.
    const double ux = 250, uy = -150;
    s.image("menu_upgrade", ux, uy + 40);
    s.image("moneybar", ux, uy + 40 + 27);
    s.text(16, "$150", ux - 16, uy + 40 + 34);
    s.image("menu_sell", ux, uy - 40);
    s.image("moneybar", ux, uy - 40 - 26);
    s.text(16, "$90", ux - 16, uy - 40 - 18);
    // The pause menu.
    s.image("menu_window", 0, 0);
    // Three buttons 50 apart, squashed vertically to 0.95; each label below has its pen 13 above
    // its button's centre.
    for (double y : {40.0, -10.0, -60.0}) s.image("button_1", 0, y, 1, 0.95);
    s.text(30, "Resume", -47, 53);
    s.text(30, "Restart", -55, 3);
    s.text(30, "Quit", -30, -47);
    s.image("mouse", 10, 30);
}

void help(const Screen& s) {
    s.image("menubackimage_m7", 0, 0);
    s.image("button_1", 0, -200);
    s.text(20, "BACK", -23, -193);
    s.image("pic_arrowheadleft", -292, 0);
    s.image("pic_arrowheadright", 292, 0);
    s.image("button_3", 8, 186);
    s.text(30, "Tower", -30, 200);
    // the tower page as the game writes it: the name from the name table, then the line
    const char* lines[] = {"Single attack, Lower range, Lower damage", "Single attack, Lower range",
                           "Bound attack, Lower range, Lower damage",  "Single attack, Long range, Medium damage",
                           "Single attack, Lower range, High damage",  "Bound attack, Lower range, High damage"};
    const double ys[] = {120, 70, 20, -30, -80, -130};
    for (int t = 0; t < 6; ++t) {
        s.image("tower" + std::to_string(t) + "_di", -210, ys[t], 0.5, 0.5);
        s.image("tower" + std::to_string(t) + "_tai_1_1", -210, ys[t], 0.7, 0.7);
        s.text(16, names::tower(t), -180, ys[t] + 10);
        // The description pen starts 112 to the right of the name, the width of 14 glyphs at the
        // size-16 advance of 8.
        s.text(16, lines[t], -180 + 14 * 8, ys[t] + 10);
    }
}

}  // namespace

bool writeScreenMock(const std::string& path, const std::map<std::string, const ArtFrame*>& frames,
                     std::string& error) {
    // Three panels with 16-pixel gutters make the canvas 3104 wide, with panels starting at x 0,
    // 1040 and 2080.
    Canvas c(3 * 1024 + 2 * 16, 768);
    // The dark fill covers the gutters and any part of a panel that no frame reaches.
    cairo_set_source_rgb(c.cr(), 0.1, 0.1, 0.1);
    cairo_paint(c.cr());
    missionSelect(Screen(c.cr(), frames, 0));
    play(Screen(c.cr(), frames, 1024 + 16));
    help(Screen(c.cr(), frames, 2 * (1024 + 16)));
    const ArtFrame f = c.take("screens");
    return writePng(path, f.width, f.height, f.rgba, error);
}
