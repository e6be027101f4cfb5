#pragma once
#include <cstdint>

#include "sound/Synth.h"

// The voices shared by the music and the longer effects. Each call renders one note: `len`
// is how long the note is held (seconds); the returned buffer also holds its release tail.
// Levels are roughly normalised so that one note peaks near 0.5.
namespace inst {

synth::Mono brass(double hz, double len, int rate, double brightness, uint32_t seed);
synth::Mono bell(double hz, double decay, int rate);
synth::Mono pluck(double hz, double len, int rate, double brightness, uint32_t seed);
synth::Stereo pad(double hz, double len, int rate, uint32_t seed);
synth::Mono bass(double hz, double len, int rate);
synth::Mono lead(double hz, double len, int rate);
synth::Mono flute(double hz, double len, int rate, uint32_t seed);

synth::Mono kick(int rate);
synth::Mono snare(int rate, uint32_t seed);
synth::Mono hat(int rate, bool open, uint32_t seed);
synth::Mono shaker(int rate, uint32_t seed);
synth::Mono tom(double hz, int rate, uint32_t seed);
synth::Mono cymbal(double decay, int rate, uint32_t seed);

}  // namespace inst
