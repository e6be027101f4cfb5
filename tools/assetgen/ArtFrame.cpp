/*
 * Converts a finished cairo ARGB32 surface into an ArtFrame: each pixel is read as one native
 * 32-bit word, split into alpha and colour, un-premultiplied and stored as bytes in RGBA order.
 */
#include "ArtFrame.h"

#include <cairo.h>

ArtFrame frameFromSurface(const std::string& name, cairo_surface_t* surface) {
    ArtFrame f;
    f.name = name;
    // Flushing makes any drawing cairo still holds pending visible in the data read below.
    cairo_surface_flush(surface);
    f.width = cairo_image_surface_get_width(surface);
    f.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    f.rgba.resize(static_cast<size_t>(f.width) * f.height * 4);
    for (int y = 0; y < f.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < f.width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Fully clear and fully opaque pixels keep their values; the rest divide with
            // rounding, so a = 128 with stored red 64 gives (64 * 255 + 64) / 128 = 128.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            uint8_t* o = &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
            o[0] = static_cast<uint8_t>(r > 255 ? 255 : r);
            o[1] = static_cast<uint8_t>(g > 255 ? 255 : g);
            o[2] = static_cast<uint8_t>(b > 255 ? 255 : b);
            o[3] = static_cast<uint8_t>(a);
        }
    }
    return f;
}
