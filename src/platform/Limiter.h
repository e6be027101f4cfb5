#pragma once
#include <cstdint>

// The last stage of the mix: a look-ahead peak limiter that holds the summed voices under a
// ceiling of -1 dB true peak and leaves anything quieter untouched, bit for bit.
//
// The mixer hands it each block of summed stereo frames followed by a peek of what comes
// next (the voices are all in memory, so the future is known without delaying the output).
// Peaks are found between the samples too, by 4x oversampling with a short windowed-sinc
// interpolator, and held under -1.5 dBFS, which leaves half a decibel of room for what the
// short interpolator misses. The gain falls smoothly over the look-ahead before a peak
// (the minimum needed over the next kLookahead frames, averaged over as many) and recovers
// within about 150 ms; a peak the peek could not foresee (a voice started between two blocks)
// is still caught, with an immediate gain. Nothing is allocated.
namespace platform {

class Limiter {
public:
    static constexpr uint32_t kMaxBlock = 256;  // frames a block at most
    static constexpr uint32_t kLookahead = 64;  // frames (1.5 ms at 44.1 kHz)
    static constexpr uint32_t kTail = 4;        // further frames the interpolator reads
    static constexpr uint32_t kPeek = kLookahead + kTail;
    // The ceiling in sample units (-1.5 dBFS of 16 bits) that the oversampled peaks are held under.
    static const float kCeiling;

    Limiter();

    // Writes frames n (at most kMaxBlock) of in to out as 16-bit samples, limited. in holds
    // n + kPeek interleaved stereo frames: the block, then the peek of the frames after it.
    void process(const float* in, uint32_t n, int16_t* out);

    // The largest of the samples and the three points the interpolator finds between each
    // sample and the next, for frame i of in (which must have 3 frames before i and 4 after).
    float truePeakAt(const float* in, uint32_t i) const;

private:
    float interpolate(const float* at, int phase) const;
    void pushGain(float g);

    float taps_[3][8];                             // the interpolator, by quarter
    float tapBound_ = 1.0f;                        // the largest sum of a quarter's |taps|
    float frames_[(3 + kMaxBlock + kPeek) * 2]{};  // 3 frames of history, then the block and peek
    float required_[kMaxBlock + kLookahead]{};     // the gain each frame needs on its own
    float ring_[kLookahead];                       // the smoothed gains averaged
    uint32_t ringAt_ = 0;
    uint32_t belowOne_ = 0;  // entries of the ring under 1
    double ringSum_ = kLookahead;
    float held_ = 1.0f;      // the gain on its way back to 1
};

}  // namespace platform
