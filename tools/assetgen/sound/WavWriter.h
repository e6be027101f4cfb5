#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sound/Synth.h"

// 16-bit PCM WAV files: a RIFF "WAVE" form with a 16-byte "fmt " chunk and a "data" chunk,
// little-endian whatever the host.
namespace wav {

// Converts float samples (clamped to [-1, 1]) to 16-bit integers, rounding to nearest.
std::vector<int16_t> toPcm16(const synth::Mono& m);
std::vector<int16_t> toPcm16(const synth::Stereo& s);  // interleaved left, right

// The complete file image for interleaved 16-bit samples.
std::vector<uint8_t> encode(const std::vector<int16_t>& samples, int channels, int rate);

// Writes bytes to path; on failure returns false with a message naming the file.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace wav
