/*
 * Keeps the one art scale in an atomic that every drawing thread reads, and makes image surfaces
 * sized by it.
 */
#include "core/ArtScale.h"

#include <atomic>

namespace {
std::atomic<int> gScale{1};
}

int artScale() { return gScale.load(std::memory_order_relaxed); }

// Any scale below 1 is stored as 1.
void setArtScale(int scale) { gScale.store(scale < 1 ? 1 : scale, std::memory_order_relaxed); }

cairo_surface_t* createArtSurface(cairo_format_t format, int width, int height) {
    const int s = artScale();
    cairo_surface_t* surface = cairo_image_surface_create(format, width * s, height * s);
    cairo_surface_set_device_scale(surface, s, s);
    return surface;
}
