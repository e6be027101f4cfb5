#pragma once
#include "platform/KWeighting.h"

// Keeps the effects from burying the music when they come thick and fast (a fast-forwarded
// wave fires every tower many times a second): the effects' K-weighted power over the last
// few hundred milliseconds is compared with the music's, and while the effects run more than
// half an LU above the music they are turned down to that, quickly, and let back up over about a
// second. Both are measured before the player's volume levels, which apply on top as always.
// Without music (none playing, or silence in it) nothing is ducked, and an undisturbed
// effect passes with a gain of exactly 1.
namespace platform {

class EffectsDucker {
public:
    explicit EffectsDucker(double rate);

    // Takes one stereo frame of each group (sample units) and gives the gain for the
    // effects of that frame.
    float next(float effectsL, float effectsR, float musicL, float musicR);

    float gain() const { return gain_; }

private:
    KWeighting effects_[2], music_[2];
    double effectsPower_ = 0.0, musicPower_ = 0.0;
    double effectsPole_, musicPole_;  // the averaging of each power
    float attack_, release_;          // the gain's steps towards its target
    float gain_ = 1.0f;
};

}  // namespace platform
