#pragma once
#include <cstdint>

class CCEnemy_0;
class WorldState;
class WaveDirector;

// Calling the next wave early. Once the wave has released its last group, the player may
// start the next one at once: its opening pause is skipped and the walkers still on the road
// stay. The player is paid for the time saved, counted in seconds of normal speed:
//
//   seconds skipped = the next wave's opening pause
//                   + the time the walker with the longest way left needs to walk out
//                     at its own speed (what the next wave would otherwise wait for),
//   counted at most kMaxSeconds;
//   bonus = kMoneyPerSecond for every whole second skipped.
namespace earlycall {

constexpr float kMaxSeconds = 30.0f;
constexpr int32_t kMoneyPerSecond = 2;

// The bonus for `seconds` skipped: kMoneyPerSecond per whole second, at most kMaxSeconds.
int32_t bonusFor(float seconds);

// The seconds a call now would skip (normal speed, not yet capped): the opening pause of the
// wave after the current one and the longest walk left on the road. 0 without a next wave,
// and 0 while the first wave waits for its start.
float secondsSkipped(const WorldState& world, const WaveDirector& director);

// The seconds a ground walker still needs to reach the end of its road at its own speed,
// unslowed and at normal speed.
float walkSecondsLeft(const WorldState& world, const CCEnemy_0& walker);

}  // namespace earlycall
