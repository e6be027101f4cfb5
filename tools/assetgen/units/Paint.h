#pragma once
// Shared drawing helpers of the unit art: colours, a centred canvas measured in game pixels,
// soft drop shadows, shaded fills and outlines, and a small deterministic noise.
#include <cairo.h>

#include <functional>
#include <string>

#include "ArtFrame.h"

namespace unitart {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb rgb(int hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
// f > 0 moves toward white, f < 0 toward black.
Rgb shade(Rgb c, double f);
// Keeps `keep` of the saturation (0 = grey).
Rgb desaturate(Rgb c, double keep);

void setColour(cairo_t* cr, Rgb c, double a = 1.0);

// Deterministic hash noise in [0, 1).
double hash01(int a, int b, int c = 0);

constexpr double kPi = 3.14159265358979323846;

// A transparent picture whose user space is centred and measured in game pixels: one unit is
// the size the game draws, so a frame drawn at scale s has 1/s frame pixels per unit.
// Art points up, toward negative y.
class Canvas {
public:
    Canvas(int width, int height, double gameScale);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return w_; }
    int height() const { return h_; }
    double unit() const { return unit_; }

    // Casts a soft shadow of everything drawn so far under it, down and to the right.
    void dropShadow(double dx = 1.2, double dy = 1.6, double blur = 1.4, double alpha = 0.45);

    // Pre-divides every pixel's colour by a tint the game multiplies in, so the tinted result
    // shows the drawn colours wherever the tint allows.
    void compensateTint(double r, double g, double b);
    // Greys and darkens the picture (unaffordable or unavailable variants).
    void disable(double keepSaturation, double brightness);

    ArtFrame frame(const std::string& name);

private:
    // Alpha of whatever `shape` paints, blurred by `blur` game pixels.
    cairo_surface_t* blurredMask(const std::function<void(cairo_t*)>& shape, double blur);

    cairo_surface_t* surface_;
    cairo_t* cr_;
    int w_, h_;
    double unit_;
};

// Paths.
void circle(cairo_t* cr, double x, double y, double r);
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void regularPolygon(cairo_t* cr, double x, double y, double r, int sides, double rotation);
void star(cairo_t* cr, double x, double y, double outer, double inner, int points, double rotation);

// Fills the current path with a gradient lit from the upper left (highlight around hx, hy,
// darker toward radius r from there), keeping the path.
void fillLit(cairo_t* cr, Rgb c, double cx, double cy, double r, double contrast = 0.35);
// Linear light across a box from upper left to lower right, keeping the path.
void fillLinear(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1,
                double contrast = 0.3);
// Strokes the current path with a dark edge of `c` and clears it.
void outline(cairo_t* cr, Rgb c, double width = 0.7);
// fillLit + outline in one call for the current path.
void solid(cairo_t* cr, Rgb c, double cx, double cy, double r, double lineWidth = 0.7);
// A radial light blob, strongest at the centre.
void glowDot(cairo_t* cr, double x, double y, double r, Rgb c, double alpha);

}  // namespace unitart
