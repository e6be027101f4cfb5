/*
 * Collects the mission wave scripts into one table and answers two lookups: a script by mission
 * id, and a wave row within a script. For scripts with the repeat flag set, waves 21 to 49
 * (multiples of ten excepted) reuse rows 11 to 19.
 */
#include "levels/WaveScript.h"

namespace waves {

namespace {

const MissionScript* const kScripts[] = {
    &kMission0,  &kMission1,  &kMission2,  &kMission3,  &kMission4,  &kMission5,  &kMission6,  &kMission7,
    &kMission8,  &kMission9,  &kMission10, &kMission11, &kMission12, &kMission13, &kMission14, &kMission15,
    &kMission16, &kMission17, &kMission18, &kMission19, &kMission50, &kMission51, &kMission52, &kMission53,
    &kMission54, &kMission55, &kMission56, &kMission57, &kMission58, &kMission59,
};

const Wave* findRow(const MissionScript& script, int32_t wave) {
    for (const Wave& w : script.waves)
        if (w.number == wave) return &w;
    return nullptr;
}

}  // namespace

std::span<const MissionScript* const> allScripts() { return kScripts; }

const MissionScript* scriptFor(int32_t missionId) {
    for (const MissionScript* s : kScripts)
        if (s->missionId == missionId) return s;
    return nullptr;
}

const Wave* waveOf(const MissionScript& script, int32_t wave) {
    // Example: wave 23 reads row 13. Waves 30 and 40 are not remapped, so they need rows of their
    // own or the lookup returns null.
    if (script.repeatsMiddleWaves && wave > 20 && wave < 50 && wave % 10 != 0)
        return findRow(script, 10 + wave % 10);
    return findRow(script, wave);
}

}  // namespace waves
