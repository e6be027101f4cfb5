#pragma once
#include <string>

// Synthesises every sound effect (WAV) and the background music (WAV loop and MP3) into
// outDir. Returns false with a message in error when a file cannot be written.
bool writeSounds(const std::string& outDir, std::string& error);
