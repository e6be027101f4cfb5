/*
 * Builds the tune's note lists from phrase tables. sequence turns a run of (note, length) steps
 * into timed notes, and melody and counterMelody each join three phrases placed at the starts of
 * the three eight-bar sections. Every phrase sums to exactly 32 beats, so the section offsets line
 * up with the bars and with the chord list. chords returns one static list of 24 chords, indexed
 * by bar, shared by both tunes and the accompaniment.
 */
#include "sound/Score.h"

namespace score {
namespace {

// A phrase written as consecutive (note, length in beats) pairs; note 0 is a rest.
struct Step {
    int midi;
    double beats;
};

// A running beat counter places each note where the lengths before it end; rests advance it but
// add nothing, and transpose touches only sounded notes. For example, {{74, 1.5}, {0, 1}, {76,
// 0.5}} from beat 32 gives 74 at beat 32 and 76 at beat 34.5.
std::vector<Note> sequence(std::initializer_list<Step> steps, double startBeat, int transpose = 0) {
    std::vector<Note> out;
    double beat = startBeat;
    for (const Step& s : steps) {
        if (s.midi != 0) out.push_back({beat, s.midi + transpose, s.beats});
        beat += s.beats;
    }
    return out;
}

void append(std::vector<Note>& dst, const std::vector<Note>& src) { dst.insert(dst.end(), src.begin(), src.end()); }

// Each chord is its bass root followed by three pad tones, lowest first; every pad tone lies
// between 55 and 65.
constexpr Chord kDm{38, {57, 62, 65}};
constexpr Chord kBb{34, {58, 62, 65}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kC{36, {55, 60, 64}};
constexpr Chord kGm{43, {55, 58, 62}};
constexpr Chord kA{33, {57, 61, 64}};

// 32 beats, the offset between the starts of successive sections.
constexpr double kSection = 8.0 * kBeatsPerBar;

}  // namespace

const std::vector<Chord>& chords() {
    // Built once on the first call, with all 24 entries filled in three rows of eight; bar n of
    // any part reads entry n.
    static const std::vector<Chord> bars{
        kDm, kBb, kF, kC, kDm, kBb, kGm, kA,  // A
        kBb, kC,  kF, kDm, kBb, kC, kA,  kA,  // B
        kDm, kBb, kF, kC, kGm, kBb, kA,  kA,  // A'
    };
    return bars;
}

// Each phrase ends exactly where the next section starts. The closing rest carries A' to beat 96,
// the end of the loop, though its final note ends at beat 94.
std::vector<Note> melody() {
    std::vector<Note> out;
    // A: the theme climbs from the tonic and answers itself.
    append(out, sequence({{74, 1.5}, {76, 0.5}, {77, 1}, {81, 1},
                          {79, 1.5}, {77, 0.5}, {74, 2},
                          {72, 1.5}, {74, 0.5}, {77, 1}, {81, 1},
                          {79, 3}, {76, 1},
                          {77, 1.5}, {76, 0.5}, {74, 1}, {69, 1},
                          {70, 1}, {74, 1}, {77, 1}, {82, 1},
                          {81, 1.5}, {79, 0.5}, {77, 1}, {76, 1},
                          {76, 2}, {73, 1}, {69, 1}},
                         0.0));
    // B: higher and broader, ending on the dominant with a pick-up into A'.
    append(out, sequence({{77, 1}, {82, 2}, {81, 1},
                          {79, 1}, {84, 2}, {82, 0.5}, {81, 0.5},
                          {81, 3}, {79, 0.5}, {77, 0.5},
                          {77, 1}, {76, 1}, {74, 2},
                          {74, 1}, {77, 1}, {82, 1.5}, {81, 0.5},
                          {79, 1}, {76, 1}, {84, 2},
                          {85, 2}, {83, 1}, {81, 1},
                          {81, 2}, {0, 1}, {76, 0.5}, {73, 0.5}},
                         kSection));
    // A': the theme again, varied, settling on A so the loop falls back to the tonic.
    append(out, sequence({{74, 1.5}, {76, 0.5}, {77, 1}, {81, 1},
                          {79, 1.5}, {81, 0.5}, {82, 2},
                          {72, 1.5}, {74, 0.5}, {77, 1}, {81, 1},
                          {84, 2}, {79, 1}, {76, 1},
                          {82, 1.5}, {81, 0.5}, {79, 1}, {74, 1},
                          {77, 1.5}, {79, 0.5}, {77, 1}, {74, 1},
                          {76, 2}, {73, 1}, {76, 1},
                          {69, 2}, {0, 2}},
                         2.0 * kSection));
    return out;
}

// Uses the same three-section layout as melody, but with longer notes, mostly two beats each.
std::vector<Note> counterMelody() {
    // Low under the lead at first; A' answers an octave higher.
    std::vector<Note> out;
    append(out, sequence({{65, 2}, {69, 2},
                          {70, 2}, {65, 2},
                          {69, 2}, {72, 2},
                          {72, 2}, {67, 2},
                          {69, 3}, {65, 1},
                          {65, 2}, {70, 2},
                          {70, 2}, {74, 2},
                          {73, 2}, {76, 1}, {73, 1}},
                         0.0));
    append(out, sequence({{74, 4},
                          {76, 2}, {72, 2},
                          {72, 2}, {69, 1}, {72, 1},
                          {69, 2}, {65, 2},
                          {70, 4},
                          {72, 2}, {76, 2},
                          {76, 3}, {73, 1},
                          {69, 2}, {73, 1}, {76, 1}},
                         kSection));
    append(out, sequence({{65, 2}, {69, 2},
                          {70, 2}, {74, 2},
                          {72, 2}, {69, 2},
                          {67, 2}, {72, 2},
                          {74, 2}, {70, 2},
                          {70, 2}, {65, 2},
                          {69, 2}, {73, 2},
                          {76, 2}, {73, 2}},
                         2.0 * kSection, 12));
    return out;
}

}  // namespace score
