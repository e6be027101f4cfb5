#pragma once
#include <string>

// Draws everything, packs the atlases and writes them, the sounds and the music into
// outDir; with a sheet path, also writes the three review sheets. False with a message
// naming the file or frame on any failure.
bool generateAssets(const std::string& outDir, const std::string& sheetPath, std::string& error);
