#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// PCM sample formats as a WAV file or an MP3 decoder describes them, and their conversion
// to the mixer's own format: interleaved stereo, signed 16-bit, at the mixer's rate.
namespace platform {

constexpr uint32_t kMixerRate = 44100;
constexpr uint32_t kMixerChannels = 2;

constexpr uint16_t kFormatPcm = 1;    // integer samples (8-bit unsigned, 16/24/32-bit signed)
constexpr uint16_t kFormatFloat = 3;  // 32-bit IEEE float samples

struct PcmFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;  // bytes of one frame (one sample of every channel)
    uint16_t bitsPerSample = 0;
};

// Whether the mixer can play samples of this format: integer PCM of 8, 16, 24 or 32 bits or
// 32-bit float, 1 to 8 channels, 1 kHz to 384 kHz, and a frame size that matches.
bool pcmFormatSupported(const PcmFormat& format);

// Converts bytes of samples in format to the mixer's format (mono is sent to both sides,
// channels beyond the second are dropped, the rate is converted by linear interpolation).
// A trailing partial frame is ignored. False, with out emptied, when the format is not
// supported, no whole frame is given, or the result is too long to hold.
bool convertToMixerFormat(const uint8_t* data, size_t bytes, const PcmFormat& format,
                          std::vector<int16_t>& out);

// The number of mixer frames that frames source frames at sourceRate become; 0 when that is
// more than a voice can hold (and so the samples cannot be converted).
uint32_t mixerFramesFor(uint32_t frames, uint32_t sourceRate);

}  // namespace platform
