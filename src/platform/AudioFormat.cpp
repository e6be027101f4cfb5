/*
 * Checks a PCM description and turns raw sample bytes into the mixer's interleaved stereo 16-bit
 * stream at 44100 Hz. sampleAt reads one sample as a float in -1..1, and toInt16 rounds and clamps
 * it back. convertToMixerFormat takes one of three paths: a straight copy for 16-bit PCM already
 * at the mixer rate, a per-sample conversion for other types at that rate, or linear resampling.
 * mixerFramesFor sizes the output, and pcmFormatSupported must accept the format before any sample
 * is read.
 */
#include "platform/AudioFormat.h"

#include <cmath>
#include <cstring>
#include <new>

namespace platform {

namespace {

// One sample of the given width as a value in -1..1.
float sampleAt(const uint8_t* p, const PcmFormat& f) {
    if (f.formatTag == kFormatFloat) {
        float v;
        std::memcpy(&v, p, sizeof v);
        // Non-finite floats become silence instead of reaching the integer conversion in toInt16.
        if (!std::isfinite(v)) return 0.0f;
        return v;
    }
    switch (f.bitsPerSample) {
        // 8-bit samples are unsigned with 128 as silence, so 0 gives -1 and 255 gives 0.9921875.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
        case 24: {
            // The three bytes go into the top of a 32-bit word, so the sign lands in bit 31 and
            // the same 2^31 divisor as 32-bit samples applies.
            int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                             static_cast<uint32_t>(p[2]) << 24);
            return static_cast<float>(v) / 2147483648.0f;
        }
        default: {
            int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                             static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
            return static_cast<float>(v) / 2147483648.0f;
        }
    }
}

int16_t toInt16(float v) {
    // Rounds to the nearest value and clamps, so +1.0 (32768) becomes 32767.
    float s = std::nearbyint(v * 32768.0f);
    if (s > 32767.0f) s = 32767.0f;
    if (s < -32768.0f) s = -32768.0f;
    return static_cast<int16_t>(s);
}

}  // namespace

bool pcmFormatSupported(const PcmFormat& f) {
    if (f.channels < 1 || f.channels > 8) return false;
    if (f.sampleRate < 1000 || f.sampleRate > 384000) return false;
    if (f.formatTag == kFormatFloat) {
        if (f.bitsPerSample != 32) return false;
    } else if (f.formatTag == kFormatPcm) {
        if (f.bitsPerSample != 8 && f.bitsPerSample != 16 && f.bitsPerSample != 24 && f.bitsPerSample != 32)
            return false;
    } else {
        return false;
    }
    // The frame size must match channels times width; for example, 2 channels of 16 bits need a
    // blockAlign of 4.
    return f.blockAlign == f.channels * (f.bitsPerSample / 8);
}

uint32_t mixerFramesFor(uint32_t frames, uint32_t sourceRate) {
    if (frames == 0 || sourceRate == 0) return 0;
    // The 64-bit product cannot overflow; for example, 22050 frames at 22050 Hz give 44100 mixer
    // frames.
    const uint64_t n = static_cast<uint64_t>(frames) * kMixerRate / sourceRate;
    if (n > UINT32_MAX) return 0;  // a voice cannot hold it
    // A clip that rounds down to nothing, such as 1 frame at 96000 Hz, still gets one frame.
    return n == 0 ? 1 : static_cast<uint32_t>(n);
}

bool convertToMixerFormat(const uint8_t* data, size_t bytes, const PcmFormat& f, std::vector<int16_t>& out) {
    out.clear();
    if (!pcmFormatSupported(f) || data == nullptr) return false;
    // Integer division drops a trailing partial frame.
    const size_t inFrames64 = bytes / f.blockAlign;
    if (inFrames64 == 0 || inFrames64 > UINT32_MAX) return false;
    const uint32_t inFrames = static_cast<uint32_t>(inFrames64);
    const uint32_t outFrames = mixerFramesFor(inFrames, f.sampleRate);
    if (outFrames == 0) return false;
    const size_t width = f.bitsPerSample / 8;
    // For mono the right offset is 0, so both sides read the same sample; channels beyond the
    // second are never read.
    const size_t right = f.channels > 1 ? width : 0;

    // A damaged header (a tiny sample rate on a long file) can ask for more than the machine
    // has: the sound is refused rather than the game ended.
    try {
        out.resize(static_cast<size_t>(outFrames) * kMixerChannels);
    } catch (const std::bad_alloc&) {
        std::vector<int16_t>().swap(out);
        return false;
    }
    auto frame = [&](uint32_t i) { return data + static_cast<size_t>(i) * f.blockAlign; };

    if (f.sampleRate == kMixerRate && f.formatTag == kFormatPcm && f.bitsPerSample == 16) {
        // Already the mixer's sample type: the samples are copied as they are.
        for (uint32_t i = 0; i < outFrames; ++i) {
            const uint8_t* p = frame(i);
            // Each sample is built from little-endian byte pairs, whatever the host's byte order.
            out[2 * i] = static_cast<int16_t>(p[0] | p[1] << 8);
            out[2 * i + 1] = static_cast<int16_t>(p[right] | p[right + 1] << 8);
        }
        return true;
    }
    if (f.sampleRate == kMixerRate) {
        for (uint32_t i = 0; i < outFrames; ++i) {
            out[2 * i] = toInt16(sampleAt(frame(i), f));
            out[2 * i + 1] = toInt16(sampleAt(frame(i) + right, f));
        }
        return true;
    }
    // Linear interpolation between the two source frames around each mixer frame.
    const double step = static_cast<double>(f.sampleRate) / kMixerRate;
    for (uint32_t j = 0; j < outFrames; ++j) {
        // This is the source position for mixer frame j; at 22050 Hz the step is 0.5, so j = 3
        // reads at 1.5 and blends frames 1 and 2 half and half.
        const double at = j * step;
        uint32_t i0 = static_cast<uint32_t>(at);
        // Keeps i0 and i1 inside the data, repeating the last frame rather than reading past it.
        if (i0 >= inFrames) i0 = inFrames - 1;
        const uint32_t i1 = i0 + 1 < inFrames ? i0 + 1 : i0;
        const float t = static_cast<float>(at - i0);
        const float l = sampleAt(frame(i0), f) * (1 - t) + sampleAt(frame(i1), f) * t;
        const float r = sampleAt(frame(i0) + right, f) * (1 - t) + sampleAt(frame(i1) + right, f) * t;
        out[2 * j] = toInt16(l);
        out[2 * j + 1] = toInt16(r);
    }
    return true;
}

}  // namespace platform
