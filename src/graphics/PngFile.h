#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Reads a PNG file into 8-bit RGBA rows, the top row first. Palette, grey, 16-bit and
// alpha-less pictures are converted to that layout; a missing, truncated or corrupt file is
// refused with a reason, never a crash.
namespace png_file {

struct Pixels {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

// Returns false and sets `error` (a short reason) when the file cannot be read.
bool read(const std::string& path, Pixels& out, std::string& error);

}  // namespace png_file
