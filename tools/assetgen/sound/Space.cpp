/*
 * Reverb and Echo are per-sample stereo effects, each fed one mono sample per tick and writing one
 * left and one right sample. Their delay buffers are circular, and the positions persist between
 * calls, so each object must process one stream in order. Reverb low-passes and scales its input,
 * sums eight parallel damped feedback combs per side, then runs four all-passes in series. Echo
 * cross-feeds two equal-length delay lines.
 */
#include "sound/Space.h"

namespace space {
namespace {

constexpr std::size_t kCombs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::size_t kAllPasses[4] = {556, 441, 341, 225};
constexpr std::size_t kSpread = 23;
constexpr double kInputGain = 0.015;

}  // namespace

// roomSize 0..1 maps feedback to 0.7..0.98 (0.5 gives 0.84), and damping 0..1 maps damp to
// 0.25..0.65.
Reverb::Reverb(double roomSize, double damping) : feedback_(0.7 + 0.28 * roomSize), damp_(0.25 + 0.4 * damping) {
    // Two identical one-pole stages in series roll off more steeply than one. The 44100 rate
    // matches the fixed delay lengths.
    tone1_.setCutoff(6000.0, 44100);
    tone2_.setCutoff(6000.0, 44100);
    for (std::size_t d : kCombs) {
        combsL_.push_back(Comb{std::vector<double>(d, 0.0)});
        // The right side's buffers are 23 samples longer, so its echoes drift out of step with the
        // left's.
        combsR_.push_back(Comb{std::vector<double>(d + kSpread, 0.0)});
    }
    for (std::size_t d : kAllPasses) {
        allL_.push_back(AllPass{std::vector<double>(d, 0.0)});
        allR_.push_back(AllPass{std::vector<double>(d + kSpread, 0.0)});
    }
}

double Reverb::comb(Comb& c, double in, double feedback, double damp) {
    const double out = c.buf[c.pos];
    // store is a one-pole low-pass inside the feedback loop: a higher damp keeps more of the old
    // value, so highs fade faster with each round.
    c.store = out * (1.0 - damp) + c.store * damp;
    c.buf[c.pos] = in + c.store * feedback;
    if (++c.pos == c.buf.size()) c.pos = 0;
    return out;
}

double Reverb::allPass(AllPass& a, double in) {
    const double delayed = a.buf[a.pos];
    a.buf[a.pos] = in + delayed * 0.5;
    if (++a.pos == a.buf.size()) a.pos = 0;
    return delayed - in;
}

void Reverb::tick(double in, double& left, double& right) {
    // The eight combs per side sum, each with feedback near 1, so the input is cut hard to keep
    // the tail well under full scale.
    const double x = tone2_.lowpass(tone1_.lowpass(in)) * kInputGain;
    double l = 0.0, r = 0.0;
    for (Comb& c : combsL_) l += comb(c, x, feedback_, damp_);
    for (Comb& c : combsR_) r += comb(c, x, feedback_, damp_);
    for (AllPass& a : allL_) l = allPass(a, l);
    for (AllPass& a : allR_) r = allPass(a, r);
    left = l;
    right = r;
}

Echo::Echo(std::size_t delaySamples, double feedback, double toneHz, int rate)
    : lineL_(delaySamples, 0.0), lineR_(delaySamples, 0.0), feedback_(feedback) {
    toneL_.setCutoff(toneHz, rate);
    toneR_.setCutoff(toneHz, rate);
}

void Echo::tick(double in, double& left, double& right) {
    // The left line is fed by the input and the right line's output, and vice versa, so
    // repeats alternate sides.
    const double outL = lineL_[pos_];
    const double outR = lineR_[pos_];
    // Only the left line takes the input, so a new sound first comes out on the left after
    // delaySamples and on the right after twice that. Each pass through a low-pass darkens it.
    lineL_[pos_] = toneL_.lowpass(in + feedback_ * outR);
    lineR_[pos_] = toneR_.lowpass(feedback_ * outL);
    // Both lines have the same length, so one position serves them both.
    if (++pos_ == lineL_.size()) pos_ = 0;
    left = outL;
    right = outR;
}

}  // namespace space
