#pragma once
#include <cairo.h>

#include <functional>
#include <string>

#include "ArtFrame.h"

// A colour with components 0..1.
struct Rgb {
    double r = 0, g = 0, b = 0;
};
Rgb mix(Rgb a, Rgb b, double t);
Rgb shade(Rgb c, double f);  // f < 1 darkens towards black, f > 1 lightens towards white
Rgb hex(unsigned v);

void setColor(cairo_t* cr, Rgb c, double a = 1.0);

// A cairo image surface with its context, freed on destruction.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    ArtFrame take(const std::string& name) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Path helpers.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Paints a soft shadow of whatever `shape` fills: the shape is filled black into a scratch
// layer, blurred, and composited at (dx, dy) with the given opacity. The light comes from
// the upper left, so shadows fall right and down.
void softShadow(Canvas& c, const std::function<void(cairo_t*)>& shape, double dx, double dy,
                int blur, double opacity);

// A raised panel: drop shadow, vertical gradient from `top` to `bottom`, dark outline and a
// thin highlight along the upper edge.
void panel(Canvas& c, double x, double y, double w, double h, double r, Rgb top, Rgb bottom,
           Rgb outline, double outlineWidth = 2.0, bool shadow = true);

// Text with a dark outline, drawn with its baseline's left end at (x, y).
struct TextStyle {
    const char* family = "DejaVu Sans";
    bool bold = true;
    double size = 20;
    Rgb top{1, 1, 1}, bottom{0.85, 0.85, 0.85};  // vertical fill gradient over the glyph box
    Rgb outline{0.08, 0.06, 0.05};
    double outlineWidth = 3;
    double shadowOpacity = 0.0;
};
void outlinedText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);
// The advance width of the text in the style.
double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style);
// Draws the text centred on (cx, cy) (the ink box's centre).
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);
