/*
 * Computes the money paid for calling the next wave early. The seconds saved are the next wave's
 * opening pause plus the longest walk left among the walkers in play; they are then capped and
 * paid per whole second.
 */
#include "game/waves/EarlyCall.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/state/WorldState.h"
#include "game/waves/WaveDirector.h"
#include "levels/PathTable.h"
#include "levels/WaveScript.h"

namespace earlycall {

int32_t bonusFor(float seconds) {
    // Zero, negative or NaN seconds pay nothing; for example, 12.7 s counts 12 whole seconds,
    // which pays 24.
    if (!(seconds > 0.0f)) return 0;
    const float counted = std::min(seconds, kMaxSeconds);
    return kMoneyPerSecond * static_cast<int32_t>(counted);
}

float walkSecondsLeft(const WorldState& world, const CCEnemy_0& walker) {
    // Kinds 200 and up, and walkers without speed, add no walk.
    if (!world.pathTable || walker.kind >= 200 || !(walker.speed > 0.0f)) return 0.0f;
    const std::vector<CCPosition*>& path = world.pathTable->pathFor(walker.pathSet, world.currentMission);
    if (walker.waypointIndex < 0) return 0.0f;
    float x = walker.x, y = walker.y, length = 0.0f;
    // Sums the straight legs from the walker's position through each remaining waypoint to the
    // road's end.
    for (std::size_t i = static_cast<std::size_t>(walker.waypointIndex); i < path.size(); ++i) {
        length += std::hypot(path[i]->x - x, path[i]->y - y);
        x = path[i]->x;
        y = path[i]->y;
    }
    return length / walker.speed;
}

float secondsSkipped(const WorldState& world, const WaveDirector& director) {
    // the start of a first wave that waits for the player skips nothing
    if (director.waitsForStart) return 0.0f;
    const waves::MissionScript* script = waves::scriptFor(world.currentMission);
    const waves::Wave* next = script ? waves::waveOf(*script, world.currentWave + 1) : nullptr;
    if (!next) return 0.0f;
    float walk = 0.0f;
    if (world.enemyList)
        for (const CCEnemy_0* e : world.enemyList->activeEnemies)
            if (e->active == 1) walk = std::max(walk, walkSecondsLeft(world, *e));
    // Uses the unhalved base duration, so the skipped pause is counted at normal speed even in
    // fast mode.
    return director.baseDurations[next->pause1.entry] + walk;
}

}  // namespace earlycall
