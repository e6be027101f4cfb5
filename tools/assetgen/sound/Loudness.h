#pragma once
#include <cstddef>
#include <vector>

#include "sound/Synth.h"

// Loudness the way a listener hears it, after ITU-R BS.1770: K-weighted mean square, in LUFS,
// over full-scale samples (-1..1). A mono sound is measured as the game plays it, the same
// samples on both sides, so a 1 kHz sine of amplitude A reads 20 log10(A) LUFS, mono or
// stereo alike.
namespace loudness {

// Mean square of the K-weighted signal, both channels summed, one value a sample; a mono
// sound counts twice (both sides).
std::vector<double> weightedPower(const synth::Mono& m, int rate);
std::vector<double> weightedPower(const synth::Stereo& s, int rate);

// The loudest 400 ms window (momentary loudness, its maximum); a sound shorter than the
// window counts as followed by silence.
double momentaryMax(const std::vector<double>& power, int rate);
// Integrated loudness: 400 ms blocks every 100 ms, gated at -70 LUFS and then 10 LU under
// the ungated mean.
double integrated(const std::vector<double>& power, int rate);
// Mean loudness of samples [from, to) with no gate (-200 for silence).
double meanOver(const std::vector<double>& power, std::size_t from, std::size_t to);

inline double toLufs(double meanSquare) { return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : -200.0; }

// The peak between the samples too, from 16x oversampling with a long windowed sinc, in
// full-scale units.
float truePeak(const synth::Mono& m);

// The sound through a second-order 200 Hz high-pass, as small laptop speakers play it.
synth::Mono throughSmallSpeakers(const synth::Mono& m, int rate);

}  // namespace loudness
