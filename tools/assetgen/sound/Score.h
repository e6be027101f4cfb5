#pragma once
#include <vector>

// The notes of the background tune: 24 bars of 4/4 in D minor at 120 beats a minute, in
// three eight-bar sections (A, B, A'), whose last bar sits on the dominant so the loop falls
// back into its first bar. The counter tune (the MP3 layer) shares the same bars and chords.
namespace score {

constexpr int kBars = 24;
constexpr int kBeatsPerBar = 4;
constexpr int kBeats = kBars * kBeatsPerBar;
constexpr double kBpm = 120.0;

struct Note {
    double beat;   // start, in beats from the start of the loop
    int midi;      // MIDI note number
    double beats;  // length in beats
};

struct Chord {
    int bass;          // the bass root (octave 1-2)
    int tones[3];      // the pad voicing (octave 3-4), lowest first
};

// One chord per bar.
const std::vector<Chord>& chords();
// The lead melody of the loop.
std::vector<Note> melody();
// The counter-melody of the MP3 layer, one pass of the loop long.
std::vector<Note> counterMelody();

}  // namespace score
