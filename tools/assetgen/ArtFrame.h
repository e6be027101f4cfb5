#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

// One named picture drawn by the generator, before it is packed into an atlas.
struct ArtFrame {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // straight (not premultiplied) alpha, rows top first
};

// Copies a cairo ARGB32 image surface (premultiplied) into a frame with straight alpha.
ArtFrame frameFromSurface(const std::string& name, cairo_surface_t* surface);
