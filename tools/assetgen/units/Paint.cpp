#include "units/Paint.h"

#include "core/ArtScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace unitart {

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb shade(Rgb c, double f) {
    return f >= 0 ? mix(c, Rgb{1, 1, 1}, f) : mix(c, Rgb{0, 0, 0}, -f);
}

Rgb desaturate(Rgb c, double keep) {
    const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return mix(Rgb{l, l, l}, c, keep);
}

void setColour(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

double hash01(int a, int b, int c) {
    uint32_t h = static_cast<uint32_t>(a) * 0x8da6b343u ^ static_cast<uint32_t>(b) * 0xd8163841u ^
                 static_cast<uint32_t>(c) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / 16777216.0;
}

Canvas::Canvas(int width, int height, double gameScale)
    : surface_(createArtSurface(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)),
      w_(width),
      h_(height),
      unit_(1.0 / gameScale) {
    cairo_translate(cr_, width / 2.0, height / 2.0);
    cairo_scale(cr_, unit_, unit_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

void boxBlur(std::vector<float>& v, int w, int h, int radius) {
    if (radius < 1) return;
    std::vector<float> tmp(v.size());
    const float inv = 1.0f / (2 * radius + 1);
    for (int y = 0; y < h; ++y) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += v[y * w + std::clamp(k, 0, w - 1)];
        for (int x = 0; x < w; ++x) {
            tmp[y * w + x] = sum * inv;
            sum += v[y * w + std::min(x + radius + 1, w - 1)] - v[y * w + std::max(x - radius, 0)];
        }
    }
    for (int x = 0; x < w; ++x) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += tmp[std::clamp(k, 0, h - 1) * w + x];
        for (int y = 0; y < h; ++y) {
            v[y * w + x] = sum * inv;
            sum += tmp[std::min(y + radius + 1, h - 1) * w + x] - tmp[std::max(y - radius, 0) * w + x];
        }
    }
}

}  // namespace

cairo_surface_t* Canvas::blurredMask(const std::function<void(cairo_t*)>& shape, double blur) {
    cairo_surface_t* mask = createArtSurface(CAIRO_FORMAT_A8, w_, h_);
    cairo_t* m = cairo_create(mask);
    cairo_translate(m, w_ / 2.0, h_ / 2.0);
    cairo_scale(m, unit_, unit_);
    cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    shape(m);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    // The blur works on the mask's own pixels, art-scale times as many as game pixels.
    const int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
    std::vector<float> v(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) v[y * w + x] = data[y * stride + x];
    const int radius = static_cast<int>(std::lround(blur * unit_ * artScale() / 2.0));
    for (int pass = 0; pass < 3; ++pass) boxBlur(v, w, h, radius);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[y * stride + x] = static_cast<unsigned char>(std::clamp(v[y * w + x] + 0.5f, 0.0f, 255.0f));
    cairo_surface_mark_dirty(mask);
    return mask;
}

void Canvas::dropShadow(double dx, double dy, double blur, double alpha) {
    cairo_surface_flush(surface_);
    cairo_surface_t* copy = createArtSurface(CAIRO_FORMAT_ARGB32, w_, h_);
    cairo_t* c = cairo_create(copy);
    cairo_set_source_surface(c, surface_, 0, 0);
    cairo_paint(c);
    cairo_destroy(c);
    cairo_surface_t* mask = blurredMask(
        [copy](cairo_t* m) {
            cairo_identity_matrix(m);
            cairo_set_source_surface(m, copy, 0, 0);
            cairo_paint(m);
        },
        blur);
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(cr_, 0.02, 0.03, 0.05, alpha);
    cairo_mask_surface(cr_, mask, dx * unit_, dy * unit_);
    cairo_set_source_surface(cr_, copy, 0, 0);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(mask);
    cairo_surface_destroy(copy);
}

namespace {

template <class F>
void eachPixel(cairo_surface_t* s, F f) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const double a = (p >> 24) / 255.0;
            if (a <= 0) continue;
            Rgb c{((p >> 16) & 0xFF) / 255.0 / a, ((p >> 8) & 0xFF) / 255.0 / a, (p & 0xFF) / 255.0 / a};
            c = f(c);
            auto ch = [a](double v) {
                return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255.0));
            };
            row[x] = (p & 0xFF000000u) | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace

void Canvas::compensateTint(double r, double g, double b) {
    eachPixel(surface_, [&](Rgb c) { return Rgb{c.r / r, c.g / g, c.b / b}; });
}

void Canvas::disable(double keepSaturation, double brightness) {
    eachPixel(surface_, [&](Rgb c) {
        const Rgb d = desaturate(c, keepSaturation);
        return Rgb{d.r * brightness, d.g * brightness, d.b * brightness};
    });
}

ArtFrame Canvas::frame(const std::string& name) { return frameFromSurface(name, surface_); }

void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void regularPolygon(cairo_t* cr, double x, double y, double r, int sides, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        const double a = rotation + 2 * kPi * i / sides;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void star(cairo_t* cr, double x, double y, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = rotation + kPi * i / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void fillLit(cairo_t* cr, Rgb c, double cx, double cy, double r, double contrast) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx - 0.4 * r, cy - 0.45 * r, 0.05 * r, cx, cy, r * 1.15);
    const Rgb hi = shade(c, contrast), lo = shade(c, -contrast);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void fillLinear(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, double contrast) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    const Rgb hi = shade(c, contrast), lo = shade(c, -contrast);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, Rgb c, double width) {
    setColour(cr, shade(desaturate(c, 0.7), -0.7));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void solid(cairo_t* cr, Rgb c, double cx, double cy, double r, double lineWidth) {
    fillLit(cr, c, cx, cy, r);
    outline(cr, c, lineWidth);
}

void glowDot(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    circle(cr, x, y, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace unitart
