#pragma once
#include <string>

// The folder of the data directory holding the sharp set: every atlas picture drawn at twice
// the pixels of the normal one and laid out alike (the normal set's descriptions hold).
inline constexpr const char* kSharpFolder = "2x";

// Draws everything, packs the atlases and writes them, the sounds and the music into
// outDir, then the sharp set into its folder; with a sheet path, also writes the three review sheets. False with a message
// naming the file or frame on any failure.
bool generateAssets(const std::string& outDir, const std::string& sheetPath, std::string& error);
