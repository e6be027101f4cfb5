#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes 8-bit RGBA rows (top first, straight alpha) as a PNG with no time or text chunks,
// so the same pixels always give the same file. Returns false with a message naming the
// file when it cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error);
