/*
 * Converts between the generator's straight-alpha RGBA frames and cairo image surfaces, so frames
 * can be drawn again. surfaceFromFrame makes the premultiplied surface, scaledFrame paints that
 * surface scaled onto a fresh Canvas and takes it back as a frame, and croppedFrame copies a
 * column range without cairo.
 */
#include "core/Thumbnail.h"

#include <cstring>

#include "core/ArtScale.h"
#include "core/Draw.h"

cairo_surface_t* surfaceFromFrame(const ArtFrame& f) {
    // ARGB32 holds each pixel as one 32-bit word with alpha in the top byte and colour
    // premultiplied by alpha.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, f.width, f.height);
    // Flushing before touching the data directly lets cairo finish any drawing it has pending on
    // the surface.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are addressed by cairo's stride, which may be larger than width * 4.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < f.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < f.width; ++x) {
            const uint8_t* p = &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
            const uint32_t a = p[3];
            // Premultiplies with rounding: v = 200 at a = 128 gives (25600 + 127) / 255 = 100.
            auto pm = [a](uint32_t v) { return (v * a + 127) / 255; };
            row[x] = (a << 24) | (pm(p[0]) << 16) | (pm(p[1]) << 8) | pm(p[2]);
        }
    }
    // Tells cairo the pixels were changed behind its back, so it drops any cached copy.
    cairo_surface_mark_dirty(s);
    return s;
}

ArtFrame scaledFrame(const ArtFrame& source, const std::string& name, int width, int height) {
    cairo_surface_t* src = surfaceFromFrame(source);
    Canvas c(width, height);
    // The canvas is measured in game pixels, the source frame in its own (art-scale) pixels.
    const double k = artScale();
    // The factors map the whole source onto width x height in the canvas's units; for example
    // width 64 with k = 2 and a 128-pixel source gives a factor of 1.
    cairo_scale(c.cr(), width * k / source.width, height * k / source.height);
    cairo_set_source_surface(c.cr(), src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(c.cr()), CAIRO_FILTER_GOOD);
    // PAD repeats the edge pixels past the border, so filtering does not blend transparent black
    // into the frame's edges.
    cairo_pattern_set_extend(cairo_get_source(c.cr()), CAIRO_EXTEND_PAD);
    cairo_paint(c.cr());
    // The context's source pattern holds its own reference to src, so this releases only the
    // reference made here.
    cairo_surface_destroy(src);
    return c.take(name);
}

// Does no bounds checking: x must be at least 0, and x + width must not exceed source.width.
ArtFrame croppedFrame(const ArtFrame& source, int x, int width) {
    ArtFrame out;
    out.name = source.name;
    out.width = width;
    out.height = source.height;
    out.rgba.resize(static_cast<size_t>(width) * source.height * 4);
    // Copies width * 4 bytes per row starting at column x; with x = 10 and width 5, each row's
    // bytes 40..59 are copied.
    for (int y = 0; y < source.height; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * width * 4],
                    &source.rgba[(static_cast<size_t>(y) * source.width + x) * 4], static_cast<size_t>(width) * 4);
    return out;
}
