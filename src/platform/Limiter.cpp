#include "platform/Limiter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kRate = 44100;
// The held gain climbs back with a time constant of 80 ms towards a little above 1, so that it
// reaches 1 itself (in about 150 ms from a 3 dB cut) rather than creeping up forever.
const float kRelease = static_cast<float>(1.0 - std::exp(-1.0 / (0.080 * kRate)));
constexpr float kReleaseTowards = 1.05f;

}  // namespace

const float Limiter::kCeiling = static_cast<float>(32768.0 * std::pow(10.0, -1.5 / 20.0));

Limiter::Limiter() {
    // Windowed sinc through frames i-3 .. i+4, one set of taps for each quarter between
    // frame i and i+1, each set summing to 1.
    for (int p = 0; p < 3; ++p) {
        const double f = (p + 1) / 4.0;
        double sum = 0.0;
        double t[8];
        for (int k = -3; k <= 4; ++k) {
            const double u = f - k;
            const double sinc = std::sin(kPi * u) / (kPi * u);
            const double window = 0.5 * (1.0 + std::cos(kPi * u / 4.0));
            t[k + 3] = sinc * window;
            sum += t[k + 3];
        }
        double bound = 0.0;
        for (int k = 0; k < 8; ++k) {
            taps_[p][k] = static_cast<float>(t[k] / sum);
            bound += std::fabs(t[k] / sum);
        }
        tapBound_ = std::max(tapBound_, static_cast<float>(bound));
    }
    std::fill(ring_, ring_ + kLookahead, 1.0f);
}

float Limiter::interpolate(const float* at, int phase) const {
    // at points to one channel of frame i - 3; frames are two floats apart.
    const float* t = taps_[phase];
    float s = 0.0f;
    for (int k = 0; k < 8; ++k) s += t[k] * at[2 * k];
    return s;
}

float Limiter::truePeakAt(const float* in, uint32_t i) const {
    float peak = 0.0f;
    for (int c = 0; c < 2; ++c) {
        // three frames of history lie before frame 0 of the block
        const float* at = in + (static_cast<std::ptrdiff_t>(i) - 3) * 2 + c;
        peak = std::max(peak, std::fabs(at[6]));
        // Between-sample points are looked for only where the taps could reach the ceiling.
        float reach = 0.0f;
        for (int k = 0; k < 8; ++k) reach = std::max(reach, std::fabs(at[2 * k]));
        if (reach * tapBound_ <= kCeiling) continue;
        for (int p = 0; p < 3; ++p) peak = std::max(peak, std::fabs(interpolate(at, p)));
    }
    return peak;
}

void Limiter::pushGain(float g) {
    const float old = ring_[ringAt_];
    if (old < 1.0f) --belowOne_;
    if (g < 1.0f) ++belowOne_;
    ringSum_ += static_cast<double>(g) - old;
    ring_[ringAt_] = g;
    ringAt_ = (ringAt_ + 1) % kLookahead;
    if (belowOne_ == 0) ringSum_ = kLookahead;  // no drift once back at 1
}

void Limiter::process(const float* in, uint32_t n, int16_t* out) {
    n = std::min(n, kMaxBlock);
    float* frames = frames_ + 3 * 2;  // frame 0 of the block; three frames of history before it
    std::memcpy(frames, in, sizeof(float) * (n + kPeek) * 2);

    // Every gain the block may need: frames up to the end of the last frame's look-ahead.
    const uint32_t needed = n + kLookahead - 1;
    bool limiting = held_ < 1.0f || belowOne_ > 0;
    for (uint32_t i = 0; i < needed; ++i) {
        const float peak = truePeakAt(frames, i);
        required_[i] = peak > kCeiling ? kCeiling / peak : 1.0f;
        limiting = limiting || required_[i] < 1.0f;
    }

    auto toSample = [](float v) { return static_cast<int16_t>(std::clamp(std::lrint(v), -32768L, 32767L)); };
    for (uint32_t j = 0; j < n; ++j) {
        float gain = 1.0f;
        if (limiting) {
            const float soonest = *std::min_element(required_ + j, required_ + j + kLookahead);
            held_ = std::min({soonest, held_ + (kReleaseTowards - held_) * kRelease, 1.0f});
            pushGain(held_);
            const float smooth = belowOne_ == 0 ? 1.0f : static_cast<float>(ringSum_ / kLookahead);
            gain = std::min(smooth, required_[j]);
        }
        out[2 * j] = toSample(frames[2 * j] * gain);
        out[2 * j + 1] = toSample(frames[2 * j + 1] * gain);
    }
    // The last three frames of the block are the next block's history.
    std::memmove(frames_, frames_ + n * 2, sizeof(float) * 3 * 2);
}

}  // namespace platform
