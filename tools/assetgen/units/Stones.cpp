// Obstacles a-h: boulders, crystals and ruins that sit on build sites. They spin slowly in
// play and cycle three frames every half second, so the frames pulse and glint rather than
// break apart.
#include <cmath>
#include <string>

#include "units/Paint.h"
#include "units/Turrets.h"
#include "units/UnitFamilies.h"

namespace unitart {
namespace {

double swingFrame(int f, int i) { return std::sin(2 * kPi * f / 3.0 + i); }

constexpr double kPulse[3] = {0.6, 1.0, 0.8};

void rock(cairo_t* cr, double cx, double cy, double r, int sides, int seed, Rgb c) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        const double a = 2 * kPi * (i + 0.3 * hash01(seed, i, 1)) / sides;
        const double rr = r * (0.82 + 0.22 * hash01(seed, i, 2));
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    solid(cr, c, cx, cy, r, 0.8);
}

void speckle(cairo_t* cr, double cx, double cy, double r, int seed, Rgb c, double alpha) {
    for (int i = 0; i < 26; ++i) {
        const double a = 2 * kPi * hash01(seed, i, 3), d = r * std::sqrt(hash01(seed, i, 4));
        circle(cr, cx + d * std::cos(a), cy + d * std::sin(a), 0.35 + 0.5 * hash01(seed, i, 5));
        setColour(cr, c, alpha);
        cairo_fill(cr);
    }
}

void glint(cairo_t* cr, double x, double y, double size) {
    star(cr, x, y, size, size * 0.18, 4, 0);
    setColour(cr, Rgb{1, 1, 1}, 0.95);
    cairo_fill(cr);
}

void crystal(cairo_t* cr, double x, double y, double angle, double len, double w, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -len);
    cairo_line_to(cr, w, -len * 0.7);
    cairo_line_to(cr, w * 0.8, 0);
    cairo_line_to(cr, -w * 0.8, 0);
    cairo_line_to(cr, -w, -len * 0.7);
    cairo_close_path(cr);
    fillLinear(cr, c, -w, -len, w, 0, 0.5);
    outline(cr, c, 0.5);
    cairo_move_to(cr, 0, -len);
    cairo_line_to(cr, 0, 0);
    setColour(cr, Rgb{1, 1, 1}, 0.5);
    cairo_set_line_width(cr, 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void boulder(cairo_t* cr, int f) {
    rock(cr, 0, 0, 18, 11, 1, rgb(0x8a8f96));
    speckle(cr, 0, 0, 14, 1, rgb(0x4a4e54), 0.5);
    rock(cr, -4, -3, 8, 8, 2, rgb(0x9ea3aa));
    ellipse(cr, 7, 6, 5, 3.5);  // lichen
    setColour(cr, rgb(0x9ab84a), 0.75);
    cairo_fill(cr);
    glint(cr, -8 + 4 * f, -9 + f, 1.6 + 0.6 * kPulse[f]);
}

void sandstone(cairo_t* cr, int f) {
    const Rgb sand = rgb(0xd0a060);
    rock(cr, 5, 5, 11, 9, 11, shade(sand, -0.1));
    rock(cr, -6, 3, 10, 9, 12, sand);
    rock(cr, 1, -7, 10, 9, 13, shade(sand, 0.08));
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -6 + i * 4, -9 + i);
        cairo_line_to(cr, 3 + i * 4, -8 + i);
        setColour(cr, shade(sand, -0.35), 0.6);
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 3; ++i) glowDot(cr, -10 + 8 * i + 2 * f, 12 - 3 * i, 2.2, rgb(0xffe8b0), 0.35 * kPulse[(f + i) % 3]);
}

void crystals(cairo_t* cr, int f, Rgb c, int seed) {
    rock(cr, 0, 3, 15, 9, seed, rgb(0x5c5a66));
    const double p = kPulse[f];
    glowDot(cr, 0, -2, 18, c, 0.35 * p);
    for (int i = 0; i < 6; ++i) {
        const double a = -1.1 + 2.2 * i / 5.0 + 0.2 * (hash01(seed, i) - 0.5);
        crystal(cr, 6 * std::sin(a), 4 - 2 * std::cos(a), a * 0.8, 9 + 7 * hash01(seed, i, 7), 2.4, c);
    }
    crystal(cr, 0, 5, 0, 18, 3.4, shade(c, 0.15));
    glint(cr, -3 + 3 * f, -9 + 2 * f, 1.6 + p);
}

void geode(cairo_t* cr, int f) {
    const Rgb amethyst = rgb(0xa050e0);
    rock(cr, 0, 0, 18, 12, 21, rgb(0x6a625a));
    circle(cr, 0, 0, 11);
    fillLit(cr, rgb(0x3a2450), 2, 2, 11, 0.3);
    cairo_new_path(cr);
    glowDot(cr, 0, 0, 12, amethyst, 0.5 * kPulse[f]);
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * kPi * i / 10;
        crystal(cr, 10.5 * std::cos(a), 10.5 * std::sin(a), a - kPi / 2 + kPi, 6 + 2 * hash01(21, i), 1.8, amethyst);
    }
    glint(cr, -4 + 4 * f, -3 + f, 1.4 + kPulse[f]);
}

void pillar(cairo_t* cr, int f) {
    const Rgb marble = rgb(0xd8d2c4);
    circle(cr, 0, 0, 17);
    solid(cr, shade(marble, -0.1), 0, 0, 17);
    for (int i = 0; i < 16; ++i) {  // fluting
        const double a = 2 * kPi * i / 16;
        cairo_move_to(cr, 13 * std::cos(a), 13 * std::sin(a));
        cairo_line_to(cr, 17 * std::cos(a), 17 * std::sin(a));
    }
    setColour(cr, shade(marble, -0.45), 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    circle(cr, 0, 0, 12.5);
    fillLit(cr, marble, 0, 0, 12.5, 0.3);
    outline(cr, marble, 0.6);
    cairo_move_to(cr, -9, -6);  // the break
    cairo_line_to(cr, -3, -1);
    cairo_line_to(cr, -5, 4);
    cairo_line_to(cr, 2, 9);
    setColour(cr, shade(marble, -0.6));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    circle(cr, 0, 0, 5);
    setColour(cr, rgb(0x4ab0ff), 0.35 + 0.5 * kPulse[f]);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    glowDot(cr, 0, 0, 7, rgb(0x7ad0ff), 0.5 * kPulse[f]);
    ellipse(cr, 9, 8, 4, 2.5);  // moss
    setColour(cr, rgb(0x6a9a3a), 0.8);
    cairo_fill(cr);
}

void runestone(cairo_t* cr, int f) {
    const Rgb slate = rgb(0x5a6470), rune = rgb(0x5aff8a);
    rock(cr, 0, 0, 18, 9, 41, shade(slate, -0.1));
    roundRect(cr, -8, -14, 16, 28, 5);
    solid(cr, slate, 0, 0, 16);
    const double p = kPulse[f];
    cairo_move_to(cr, -3, -10);
    cairo_line_to(cr, 3, -6);
    cairo_line_to(cr, -3, -2);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 10);
    cairo_move_to(cr, -4, 4);
    cairo_line_to(cr, 4, 7);
    cairo_set_line_width(cr, 2.8);
    setColour(cr, rune, 0.3 * p);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    setColour(cr, shade(rune, 0.4 * p), 0.6 + 0.4 * p);
    cairo_stroke(cr);
}

// The broken ring of an old watchtower: blocks around a rubble floor, ivy swaying.
void ruinWall(cairo_t* cr, int f) {
    const Rgb block = rgb(0xb59a78), floor = rgb(0x6e6458);
    circle(cr, 0, 0, 13);
    fillLit(cr, floor, 2, 2, 13, 0.25);
    cairo_new_path(cr);
    speckle(cr, 0, 0, 11, 51, rgb(0x9a8e7e), 0.8);
    const int blocks = 14;
    for (int i = 0; i < blocks; ++i) {
        if (i == 3 || i == 4) continue;  // the breach
        const double a0 = 2 * kPi * i / blocks + 0.03, a1 = 2 * kPi * (i + 1) / blocks - 0.03;
        const double outer = 18.5 - 2.5 * hash01(51, i, 2) * (i == 2 || i == 5 ? 1.6 : 1);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, outer, a0, a1);
        cairo_arc_negative(cr, 0, 0, 12.5, a1, a0);
        cairo_close_path(cr);
        fillLit(cr, mix(block, rgb(0x8a8478), 0.5 * hash01(51, i)), -5, -5, 24, 0.3);
        outline(cr, block, 0.6);
    }
    for (int i = 0; i < 4; ++i) {  // fallen blocks in the breach
        const double a = 2 * kPi * (3.3 + 0.45 * i) / blocks;
        roundRect(cr, 16 * std::cos(a) - 2, 16 * std::sin(a) - 1.5, 4, 3, 0.8);
        solid(cr, shade(block, -0.1), 16 * std::cos(a), 16 * std::sin(a), 3, 0.5);
    }
    for (int i = 0; i < 9; ++i) {  // ivy
        const double a = 2 * kPi * (7.5 + 0.5 * i) / blocks + 0.05 * swingFrame(f, i);
        const double r = 15.5 + 1.5 * std::sin(i * 1.7);
        ellipse(cr, r * std::cos(a), r * std::sin(a), 2.0, 1.5);
        fillLit(cr, rgb(0x4a9a3a), r * std::cos(a), r * std::sin(a), 2, 0.4);
        cairo_new_path(cr);
    }
}

void lavaRock(cairo_t* cr, int f) {
    const Rgb obsidian = rgb(0x3a3440), lava = rgb(0xff7a1a);
    rock(cr, 0, 0, 18, 12, 61, obsidian);
    const double p = kPulse[f];
    glowDot(cr, 0, 0, 14, lava, 0.3 * p);
    cairo_move_to(cr, -12, -6);
    cairo_line_to(cr, -4, -2);
    cairo_line_to(cr, 0, -10);
    cairo_move_to(cr, -4, -2);
    cairo_line_to(cr, 2, 6);
    cairo_line_to(cr, 11, 4);
    cairo_move_to(cr, 2, 6);
    cairo_line_to(cr, -2, 13);
    cairo_set_line_width(cr, 2.6);
    setColour(cr, lava, 0.45 * p);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    setColour(cr, shade(lava, 0.5 * p));
    cairo_stroke(cr);
    glint(cr, 5 - 2 * f, -8 + 2 * f, 1.2 + 0.5 * p);
}

}  // namespace

void addStoneFrames(std::vector<ArtFrame>& out) {
    // Drawn at 0.5 over a 40-pixel site: 96 pixels hold a 40-pixel obstacle and its shadow.
    for (int s = 0; s < 8; ++s)
        for (int f = 0; f < 3; ++f) {
            Canvas cv(96, 96, 0.5);
            cairo_t* cr = cv.cr();
            switch (s) {
                case 0: boulder(cr, f); break;
                case 1: sandstone(cr, f); break;
                case 2: crystals(cr, f, rgb(0x6ad8ff), 31); break;
                case 3: geode(cr, f); break;
                case 4: pillar(cr, f); break;
                case 5: runestone(cr, f); break;
                case 6: ruinWall(cr, f); break;
                default: lavaRock(cr, f); break;
            }
            // Obstacles spin, so their shadow lies nearly under them.
            cv.dropShadow(0.5, 0.7, 2.2, 0.55);
            out.push_back(cv.frame(std::string("stone_") + static_cast<char>('a' + s) + "_" + std::to_string(f + 1)));
        }
}

}  // namespace unitart
