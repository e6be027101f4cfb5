#pragma once
#include <string>

#include "ArtFrame.h"

typedef struct _cairo_surface cairo_surface_t;

// A new premultiplied cairo image surface holding the frame's pixels (the caller destroys it).
cairo_surface_t* surfaceFromFrame(const ArtFrame& f);

// The frame scaled to width x height with good filtering, under a new name.
ArtFrame scaledFrame(const ArtFrame& source, const std::string& name, int width, int height);

// The columns x .. x + width - 1 of the frame (all its rows), under the same name.
ArtFrame croppedFrame(const ArtFrame& source, int x, int width);
