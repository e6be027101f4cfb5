#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ArtFrame.h"

// Where one frame landed in an atlas image.
struct PackedFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

// One atlas: its image and the rectangles of its frames.
struct AtlasPage {
    std::string imageName;  // plain file name, e.g. "z.png"
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::vector<PackedFrame> frames;  // in the order the frames were given
};

// Packs frames into one image of at most maxSize x maxSize. Each frame is surrounded by a
// one-pixel copy of its own border (so filtering and stretching never pull in a neighbour)
// and a further transparent pixel. A single frame is stored alone, at the image's exact size.
// The layout depends only on the frames' sizes and names. False when they do not fit.
bool packAtlas(const std::vector<const ArtFrame*>& frames, int maxSize, AtlasPage& page,
               std::string& error);

// Lays out frames drawn at `scale` times the size of those `layout` was packed from (the
// same names, in the same order) exactly as `layout` does, every position, size, border and
// gap times `scale`: a frame lies at the same place in game pixels in both pictures. False,
// naming the frame, when one does not match its packed frame.
bool packAtlasLike(const AtlasPage& layout, const std::vector<const ArtFrame*>& frames, int scale,
                   AtlasPage& page, std::string& error);

// Writes the atlas description (root "TextureAtlas" with "imagePath", one element per frame
// with "n", "x", "y", "w", "h").
bool writeAtlasXml(const std::string& path, const AtlasPage& page, std::string& error);
