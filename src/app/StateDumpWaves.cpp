/*
 * Writes the "waves" section from the world's WaveDirector. Slots from 1 up to kSlots-1 alternate.
 * Odd slots are pauses, with a duration and a timer. Even slots are enemy groups, with count,
 * class, kind, interval, timer and a starting flag. Pauses and groups go to two separate arrays,
 * each entry keeping its slot number.
 */
#include <nlohmann/json.hpp>

#include "app/StateDumpParts.h"
#include "game/CCGameWorld.h"
#include "game/waves/WaveDirector.h"

// The wave director: its state, the wave, and per slot the group counts, classes, kinds,
// intervals and the pause and release timers.
void dumpWaves(nlohmann::ordered_json& out, const CCGameWorld& w) {
    nlohmann::ordered_json waves;
    waves["currentWave"] = w.currentWave;
    waves["waveCount"] = w.waveCount;
    const WaveDirector* d = w.waveDirector;
    // Without a director only the wave number and the wave count are written, and there is no
    // "state", "pauses" or "groups" key.
    if (!d) {
        out["waves"] = waves;
        return;
    }
    waves["state"] = d->state;
    nlohmann::ordered_json pauses = nlohmann::ordered_json::array();
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    // Slot 0 is never dumped. If kSlots were 7, slots 1, 3 and 5 would be pauses and 2, 4 and 6
    // groups.
    for (int32_t slot = 1; slot < WaveDirector::kSlots; ++slot) {
        nlohmann::ordered_json s;
        s["slot"] = slot;
        if (slot % 2 == 1) {
            s["duration"] = dumpReal(d->pauseDuration[slot]);
            s["timer"] = dumpReal(d->pauseTimer[slot]);
            pauses.push_back(s);
        } else {
            s["count"] = d->groupCount[slot];
            s["class"] = d->groupClass[slot];
            s["kind"] = d->groupKind[slot];
            s["interval"] = dumpReal(d->spawnInterval[slot]);
            s["timer"] = dumpReal(d->spawnTimer[slot]);
            s["starting"] = d->groupStarting[slot];
            groups.push_back(s);
        }
    }
    waves["pauses"] = pauses;
    waves["groups"] = groups;
    out["waves"] = waves;
}
