#pragma once
#include "sound/Synth.h"

// The game's sound effects, each rendered at kRate, mono, at a rough level; the caller sets
// the final level of every file.
namespace sfx {

constexpr int kRate = 44100;

// The shot of tower type 0..11: 0 gun, 1 slower, 2 fire, 3 missile, 4 electric, 5 laser,
// then the second family: 6 gun, 7 ice, 8 fire, 9 missile, 10 lightning, 11 laser.
synth::Mono towerShot(int type);

synth::Mono coinPickup();       // a bonus reward collected
synth::Mono towerSold();        // coins poured back
synth::Mono click(int variant);  // 1..4: tick, button click, blip, double tick
synth::Mono levelWon();         // fanfare
synth::Mono levelFailed();      // failure sting
synth::Mono towerBuilt();
synth::Mono towerUpgraded();
synth::Mono enemyEscaped();     // a life lost
synth::Mono waveHorn();         // a group of enemies sets out
synth::Mono bigWaveHorn();
synth::Mono logo();
synth::Mono superAction();

}  // namespace sfx
