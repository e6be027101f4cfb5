#pragma once
#include <cstdint>
#include <string>

// The size of a PNG picture without decoding it: the width and height of its IHDR chunk.
// The file is walked chunk by chunk (lengths only, no pixel data read), so a file cut short or
// without its end chunk is refused as the decoder would refuse it; damage inside the
// compressed pixels goes unseen.
namespace png_file {

// Returns false and sets `error` (a short reason) when the file is not a whole PNG.
bool readSize(const std::string& path, uint32_t& width, uint32_t& height, std::string& error);

}  // namespace png_file
