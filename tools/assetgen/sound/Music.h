#pragma once
#include <cstddef>

#include "sound/Synth.h"

// The background music: a seamless stereo loop (bass, pads, harp arpeggios, a horn-like
// lead, light drums) and a counter tune in the same tempo and key that sounds over it (a
// flute counter-melody, high strings and bells), made to start together with the loop.
namespace music {

constexpr int kRate = 44100;

// Frames in one pass of the loop.
std::size_t loopFrames();

// One pass of the loop; played round and round it has no seam: every tail that runs past
// the end is already folded into the start.
synth::Stereo renderLoop();

// The counter tune: one pass of the loop's length, then a closing tonic chord that rings
// out while the loop carries on from its first bar.
synth::Stereo renderLayer();

}  // namespace music
