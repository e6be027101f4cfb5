#pragma once
#include <string>

// Writes the current GL back buffer (the frame just drawn) as a PNG; false with a message
// when the file cannot be written.
bool writeScreenshot(const std::string& path, int width, int height, std::string& error);
