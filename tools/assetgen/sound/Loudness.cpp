/*
 * Turns samples into per-sample K-weighted power, then reduces that power to loudness figures: the
 * loudest 400 ms window, a two-stage gated integrated value, or a plain mean over a range. Callers
 * first build the power vector with weightedPower, then pass it with the same rate to
 * momentaryMax, integrated or meanOver. truePeak and throughSmallSpeakers work on samples
 * directly. The first finds peaks between samples by windowed-sinc interpolation; the second
 * high-passes a sound before it is measured.
 */
#include "sound/Loudness.h"

#include <algorithm>
#include <cmath>

#include "platform/KWeighting.h"

namespace loudness {

std::vector<double> weightedPower(const synth::Mono& m, int rate) {
    platform::KWeighting k(rate);
    std::vector<double> p(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        const double v = k.process(m[i]);
        // Doubling counts the mono sample once for each side, so a mono sound and the same signal
        // copied to both stereo channels give equal power.
        p[i] = 2.0 * v * v;
    }
    return p;
}

std::vector<double> weightedPower(const synth::Stereo& s, int rate) {
    // Each channel gets its own filter because the filter keeps state from one sample to the next.
    platform::KWeighting l(rate), r(rate);
    std::vector<double> p(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double a = l.process(s.left[i]), b = r.process(s.right[i]);
        p[i] = a * a + b * b;
    }
    return p;
}

double meanOver(const std::vector<double>& power, std::size_t from, std::size_t to) {
    if (to <= from) return -200.0;
    double sum = 0.0;
    for (std::size_t i = from; i < to && i < power.size(); ++i) sum += power[i];
    // Divides by the full span even where to runs past the data, so samples beyond the end count
    // as silence.
    return toLufs(sum / static_cast<double>(to - from));
}

double momentaryMax(const std::vector<double>& power, int rate) {
    const std::size_t window = static_cast<std::size_t>(0.4 * rate);
    double sum = 0.0, best = 0.0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        sum += power[i];
        // Subtracting the sample that leaves keeps the sum over at most window samples; before the
        // window fills, the fixed divisor below treats the missing part as silence.
        if (i >= window) sum -= power[i - window];
        best = std::max(best, sum);
    }
    return toLufs(best / static_cast<double>(window));
}

double integrated(const std::vector<double>& power, int rate) {
    const std::size_t block = static_cast<std::size_t>(0.4 * rate), hop = block / 4;
    std::vector<double> blocks;
    // Blocks overlap by three quarters; with fewer samples than one block, none is made, and
    // integrated returns -200.
    for (std::size_t at = 0; at + block <= power.size(); at += hop) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + block; ++i) sum += power[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    auto gatedMean = [&blocks](double floorLufs) {
        double sum = 0.0;
        std::size_t n = 0;
        for (double b : blocks) {
            if (toLufs(b) <= floorLufs) continue;
            sum += b;
            ++n;
        }
        return n ? sum / static_cast<double>(n) : 0.0;
    };
    const double ungated = gatedMean(-70.0);
    if (ungated <= 0.0) return -200.0;
    // Second pass: the gate sits 10 LU under the first mean, so a mean of -20 LUFS drops every
    // block at or below -30 LUFS.
    return toLufs(gatedMean(toLufs(ungated) - 10.0));
}

float truePeak(const synth::Mono& m) {
    constexpr int kOver = 16, kHalf = 32;  // points between two samples; taps each side
    // Fifteen rows, one per fractional position p/16 for p from 1 to 15, each holding 64 taps for
    // the samples from i-31 to i+32; u is never an integer here, so the sinc never divides by
    // zero.
    static const std::vector<double> taps = [] {
        std::vector<double> t((kOver - 1) * 2 * kHalf);
        for (int p = 1; p < kOver; ++p) {
            const double f = static_cast<double>(p) / kOver;
            for (int k = -kHalf + 1; k <= kHalf; ++k) {
                const double u = f - k;
                const double window = 0.5 * (1.0 + std::cos(synth::kPi * u / kHalf));
                t[(p - 1) * 2 * kHalf + (k + kHalf - 1)] = std::sin(synth::kPi * u) / (synth::kPi * u) * window;
            }
        }
        return t;
    }();
    // The largest summed absolute tap weight of any row, which is the most an interpolated point
    // can exceed the largest sample it draws on.
    static const float bound = [] {
        double most = 0.0;
        for (int p = 0; p < kOver - 1; ++p) {
            double sum = 0.0;
            for (int k = 0; k < 2 * kHalf; ++k) sum += std::fabs(taps[p * 2 * kHalf + k]);
            most = std::max(most, sum);
        }
        return static_cast<float>(most);
    }();
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(m.size());
    float peak = 0.0f;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        peak = std::max(peak, std::fabs(m[i]));
        // points between samples can only pass the peak so far where the taps could reach it
        float reach = 0.0f;
        for (std::ptrdiff_t at = std::max<std::ptrdiff_t>(0, i - kHalf + 1); at <= i + kHalf && at < n; ++at)
            reach = std::max(reach, std::fabs(m[at]));
        if (reach * bound <= peak) continue;
        for (int p = 1; p < kOver; ++p) {
            const double* t = &taps[(p - 1) * 2 * kHalf];
            double v = 0.0;
            for (int k = -kHalf + 1; k <= kHalf; ++k) {
                const std::ptrdiff_t at = i + k;
                // Samples outside the sound count as zero.
                if (at >= 0 && at < n) v += m[at] * t[k + kHalf - 1];
            }
            peak = std::max(peak, static_cast<float>(std::fabs(v)));
        }
    }
    return peak;
}

synth::Mono throughSmallSpeakers(const synth::Mono& m, int rate) {
    synth::Svf hp;
    // A Q of 0.7071 gives the flat second-order response; only the filter's high-pass output is
    // kept.
    hp.set(200.0, 0.7071, rate);
    synth::Mono out(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        hp.tick(m[i]);
        out[i] = static_cast<float>(hp.high);
    }
    return out;
}

}  // namespace loudness
