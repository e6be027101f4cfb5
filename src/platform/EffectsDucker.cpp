#include "platform/EffectsDucker.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double pole(double seconds, double rate) { return 1.0 - std::exp(-1.0 / (seconds * rate)); }

// How far above the music the effects may run, as a power ratio (+0.5 LU): half a unit
// of room keeps the loudest three seconds of a fast wave within two of the music.
const double kHeadroom = std::pow(10.0, 0.5 / 10.0);
// Music quieter than this (-70 LUFS in sample units squared) counts as none.
const double kMusicFloor = std::pow(32768.0, 2) * std::pow(10.0, -70.0 / 10.0);

}  // namespace

EffectsDucker::EffectsDucker(double rate)
    : effects_{KWeighting(rate), KWeighting(rate)},
      music_{KWeighting(rate), KWeighting(rate)},
      effectsPole_(pole(0.4, rate)),
      musicPole_(pole(1.5, rate)),
      attack_(static_cast<float>(pole(0.05, rate))),
      release_(static_cast<float>(pole(1.0, rate))) {}

float EffectsDucker::next(float effectsL, float effectsR, float musicL, float musicR) {
    const double el = effects_[0].process(effectsL), er = effects_[1].process(effectsR);
    const double ml = music_[0].process(musicL), mr = music_[1].process(musicR);
    effectsPower_ += (el * el + er * er - effectsPower_) * effectsPole_;
    musicPower_ += (ml * ml + mr * mr - musicPower_) * musicPole_;

    float target = 1.0f;
    if (musicPower_ > kMusicFloor && effectsPower_ > musicPower_ * kHeadroom)
        target = static_cast<float>(std::sqrt(musicPower_ * kHeadroom / effectsPower_));
    gain_ += (target - gain_) * (target < gain_ ? attack_ : release_);
    if (gain_ > 0.99999f) gain_ = 1.0f;
    return gain_;
}

}  // namespace platform
