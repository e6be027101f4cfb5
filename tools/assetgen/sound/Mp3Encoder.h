#pragma once
#include <cstdint>
#include <string>
#include <vector>

// MP3 through LAME: constant bit rate with the "Info" header frame, so a decoder that reads
// it (libmpg123 does) drops the encoder delay and padding and the tune starts on time.
namespace mp3 {

// samples: interleaved 16-bit PCM with `channels` channels (1 or 2). Returns false with a
// message in error when LAME refuses the settings or the data.
bool encode(const std::vector<int16_t>& samples, int channels, int rate, int kbps,
            std::vector<uint8_t>& out, std::string& error);

}  // namespace mp3
