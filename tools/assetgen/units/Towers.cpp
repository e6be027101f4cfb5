// Tower frames: turrets of every class and level (idle and firing), the bases under them, the
// disabled build-menu variants and the empty build-site pads.
#include <cmath>
#include <string>

#include "units/Paint.h"
#include "units/Turrets.h"
#include "units/UnitFamilies.h"

namespace unitart {
namespace {

// The scales the game draws turrets and bases at; frame sizes follow from them.
constexpr double kTurretScale[12] = {0.7, 0.65, 0.8, 0.7, 0.8, 0.8, 0.7, 0.7, 0.8, 0.7, 0.8, 0.8};
constexpr double kBaseScale[12] = {0.6, 0.6, 0.6, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
// Turrets span 64 game pixels (barrels and flashes overhang the 40-pixel site); bases 48
// (a 39-pixel plate and its shadow).
constexpr double kTurretSpan = 64;
constexpr double kBaseSpan = 48;
// The tints the game multiplies into each base picture.
constexpr double kBaseTint[12][3] = {{0.5, 0.8, 1},   {0.2, 0.9, 1}, {0.1, 0.7, 0.9}, {0.2, 0.6, 1},
                                     {0.3, 0.8, 1},   {0.6, 0.9, 1}, {0.1, 0.9, 1},   {0.3, 0.7, 1},
                                     {0.5, 0.9, 1},   {0.1, 0.7, 1}, {0.4, 0.9, 1},   {0.4, 0.8, 0.9}};
const Rgb kAccent[12] = {rgb(0xffd24a), rgb(0x9d7bff), rgb(0xff7a1c), rgb(0xff4a3a),
                         rgb(0x5ae0ff), rgb(0xff4fa3), rgb(0xffe066), rgb(0x9fe3ff),
                         rgb(0x9ec8ff), rgb(0x7fe07a), rgb(0xb6ff5a), rgb(0x4dff9a)};

int framePixels(double span, double scale) {
    const int px = static_cast<int>(std::ceil(span / scale));
    return px + (px & 1);
}

void drawTurret(cairo_t* cr, int type, int level, bool firing) {
    if (type < 6)
        drawTurretA(cr, type, level, firing);
    else
        drawTurretB(cr, type, level, firing);
}

ArtFrame turretFrame(const std::string& name, int type, int level, bool firing, bool disabled) {
    const int px = framePixels(kTurretSpan, kTurretScale[type]);
    Canvas cv(px, px, kTurretScale[type]);
    cairo_scale(cv.cr(), 1.12, 1.12);
    drawTurret(cv.cr(), type, level, firing);
    // Turrets turn toward their target, so the shadow they cast on the base stays short.
    cv.dropShadow(0.6, 0.9, 1.3, 0.5);
    if (disabled) cv.disable(0.12, 0.55);
    return cv.frame(name);
}

// Steel octagon of the first family.
void baseA(cairo_t* cr, Rgb accent) {
    const TowerPalette& p = paletteFor(0);
    regularPolygon(cr, 0, 0, 19.5, 8, kPi / 8);
    solid(cr, shade(p.metal, -0.15), 0, 0, 19.5, 0.9);
    regularPolygon(cr, 0, 0, 15.5, 8, kPi / 8);
    fillLinear(cr, shade(p.metal, 0.05), -15, -15, 15, 15, 0.35);
    setColour(cr, shade(p.dark, -0.2), 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // Seams and a recessed turret ring.
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + kPi / 4;
        cairo_move_to(cr, 11 * std::cos(a), 11 * std::sin(a));
        cairo_line_to(cr, 15.5 * std::cos(a), 15.5 * std::sin(a));
    }
    setColour(cr, p.dark, 0.7);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    circle(cr, 0, 0, 11);
    fillLit(cr, p.dark, 1.5, 1.5, 11, 0.25);
    setColour(cr, p.trim);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + kPi / 4;
        const double x = 17 * std::cos(a), y = 17 * std::sin(a);
        glowDot(cr, x, y, 3.2, accent, 0.6);
        circle(cr, x, y, 1.3);
        fillLit(cr, accent, x, y, 1.3, 0.5);
        outline(cr, accent, 0.35);
    }
    for (int i = 0; i < 4; ++i) rivet(cr, 13.2 * std::cos(i * kPi / 2), 13.2 * std::sin(i * kPi / 2), 0.9, p.metal);
}

// Green stone plinth with bronze studs: the second family.
void baseB(cairo_t* cr, Rgb accent) {
    const Rgb stone = rgb(0x3f7d4a), moss = rgb(0x78b85a);
    circle(cr, 0, 0, 19.5);
    solid(cr, stone, 0, 0, 19.5, 0.9);
    const int blocks = 10;
    for (int i = 0; i < blocks; ++i) {
        const double a0 = 2 * kPi * i / blocks + 0.05, a1 = 2 * kPi * (i + 1) / blocks - 0.05;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 18.3, a0, a1);
        cairo_arc_negative(cr, 0, 0, 13.2, a1, a0);
        cairo_close_path(cr);
        const Rgb c = mix(stone, moss, 0.25 + 0.35 * hash01(i, 3));
        fillLit(cr, c, -6, -6, 22, 0.3);
        setColour(cr, shade(stone, -0.6), 0.8);
        cairo_set_line_width(cr, 0.45);
        cairo_stroke(cr);
    }
    circle(cr, 0, 0, 12.4);
    fillLit(cr, shade(stone, -0.35), 1.5, 1.5, 12.4, 0.25);
    setColour(cr, rgb(0xc9a24e));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 3 + kPi / 3;
        const double x = 15.8 * std::cos(a), y = 15.8 * std::sin(a);
        glowDot(cr, x, y, 3.4, accent, 0.6);
        regularPolygon(cr, x, y, 1.6, 4, 0);
        fillLit(cr, accent, x, y, 1.6, 0.5);
        outline(cr, accent, 0.35);
    }
}

ArtFrame baseFrame(int type, bool disabled) {
    const int px = framePixels(kBaseSpan, kBaseScale[type]);
    Canvas cv(px, px, kBaseScale[type]);
    if (type < 6)
        baseA(cv.cr(), kAccent[type]);
    else
        baseB(cv.cr(), kAccent[type]);
    cv.dropShadow(1.2, 1.6, 1.6, 0.5);
    const std::string name = "tower" + std::to_string(type) + "_di";
    if (disabled) {
        cv.disable(0.1, 0.6);
        return cv.frame(name + "_disable");
    }
    cv.compensateTint(kBaseTint[type][0], kBaseTint[type][1], kBaseTint[type][2]);
    return cv.frame(name);
}

// Empty build sites are drawn at half scale and 35 % opacity, so they are bold and bright.
ArtFrame padFrame(int family) {
    Canvas cv(100, 100, 0.5);
    cairo_t* cr = cv.cr();
    if (family == 1) {
        const Rgb blue = rgb(0x5fb4ff);
        roundRect(cr, -20, -20, 40, 40, 5);
        fillLinear(cr, rgb(0x6f86a8), -20, -20, 20, 20, 0.35);
        setColour(cr, rgb(0x1c2a44));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {  // corner brackets
            cairo_save(cr);
            cairo_rotate(cr, i * kPi / 2);
            cairo_move_to(cr, -16.5, -9);
            cairo_line_to(cr, -16.5, -16.5);
            cairo_line_to(cr, -9, -16.5);
            setColour(cr, blue);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        regularPolygon(cr, 0, 0, 9, 8, kPi / 8);
        setColour(cr, Rgb{0.9, 0.96, 1});
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_move_to(cr, -4, 0);
        cairo_line_to(cr, 4, 0);
        cairo_move_to(cr, 0, -4);
        cairo_line_to(cr, 0, 4);
        cairo_stroke(cr);
    } else {
        const Rgb green = rgb(0x7bea6a), gold = rgb(0xe8c060);
        circle(cr, 0, 0, 20.5);
        fillLit(cr, rgb(0x4c8a4a), 0, 0, 20.5, 0.35);
        setColour(cr, rgb(0x1b3318));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        for (int i = 0; i < 12; ++i) {  // gold studs on a green ring
            const double a = 2 * kPi * i / 12;
            circle(cr, 16.5 * std::cos(a), 16.5 * std::sin(a), 1.5);
            setColour(cr, gold);
            cairo_fill(cr);
        }
        circle(cr, 0, 0, 12.5);
        setColour(cr, green);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {  // three-leaf sign
            cairo_save(cr);
            cairo_rotate(cr, i * 2 * kPi / 3);
            ellipse(cr, 0, -4.2, 2.3, 4.2);
            setColour(cr, Rgb{0.92, 1, 0.88});
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    cv.dropShadow(1.0, 1.4, 1.6, 0.5);
    return cv.frame(family == 1 ? "towergroup_di_back_1" : "towergroup_di_back_2");
}

// A neutral footing plate, drawn faintly.
ArtFrame footingFrame() {
    Canvas cv(100, 100, 0.5);
    cairo_t* cr = cv.cr();
    const Rgb c = rgb(0xb9c0c8);
    circle(cr, 0, 0, 21);
    solid(cr, c, 0, 0, 21, 1.0);
    circle(cr, 0, 0, 15);
    setColour(cr, shade(c, -0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * kPi * i / 8;
        rivet(cr, 18 * std::cos(a), 18 * std::sin(a), 1.1, c);
    }
    cv.dropShadow(1.0, 1.4, 1.6, 0.5);
    return cv.frame("tower_dizuo");
}

}  // namespace

void drawTowerBase(cairo_t* cr, int type) {
    if (type < 6)
        baseA(cr, kAccent[type]);
    else
        baseB(cr, kAccent[type]);
}

void addTowerFrames(std::vector<ArtFrame>& out) {
    for (int t = 0; t < 12; ++t) {
        const std::string prefix = "tower" + std::to_string(t) + "_tai_";
        for (int l = 0; l < 5; ++l)
            for (int p = 1; p <= 2; ++p)
                out.push_back(turretFrame(prefix + std::to_string(l + 1) + "_" + std::to_string(p), t, l,
                                          p == 2, false));
        out.push_back(turretFrame(prefix + "1_1_disable", t, 0, false, true));
        out.push_back(baseFrame(t, false));
        out.push_back(baseFrame(t, true));
    }
    out.push_back(padFrame(1));
    out.push_back(padFrame(2));
    out.push_back(footingFrame());
}

}  // namespace unitart
