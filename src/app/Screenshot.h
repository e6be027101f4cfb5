#pragma once
#include <string>

// Writes a rectangle of the current GL back buffer (the frame just drawn; x, y from its
// bottom-left corner) as a PNG of outWidth x outHeight, resampled when the sizes differ;
// false with a message when the file cannot be written.
bool writeScreenshot(const std::string& path, int x, int y, int width, int height, int outWidth,
                     int outHeight, std::string& error);
