#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/AudioFormat.h"

// Decodes a whole MP3 file to interleaved stereo 16-bit samples at the file's own rate.
// False, with a reason in error, when the file is missing or holds no decodable audio.
bool decodeMp3(const std::string& path, std::vector<uint8_t>& pcm, platform::PcmFormat& format,
               std::string& error);
