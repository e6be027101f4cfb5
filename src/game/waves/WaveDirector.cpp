#include "game/waves/WaveDirector.h"

#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/state/WorldState.h"
#include "game/waves/EarlyCall.h"
#include "levels/GroupClasses.h"
#include "levels/WaveScript.h"

namespace {

bool isPauseSlot(int32_t slot) { return slot >= 1 && slot <= 7 && slot % 2 == 1; }
bool isGroupSlot(int32_t slot) { return slot >= 2 && slot <= 8 && slot % 2 == 0; }

}  // namespace

WaveDirector::WaveDirector(WorldState* w) : world(w) {
    durations[0] = baseDurations[0] = 0.8f;
    for (int32_t k = 1; k < kDurations; ++k) durations[k] = baseDurations[k] = static_cast<float>(k);
}

void WaveDirector::reset() {
    state = kSetUp;
    waitsForStart = false;
    for (int32_t i = 0; i < kSlots; ++i) {
        groupKind[i] = 0;
        groupCount[i] = 0;
        spawnTimer[i] = 0.0f;
        pauseTimer[i] = 0.0f;
    }
}

void WaveDirector::setPause(int32_t slot, float seconds) {
    if (isPauseSlot(slot)) pauseDuration[slot] = seconds;
}

void WaveDirector::setGroup(int32_t slot, float interval, int32_t baseCount, int32_t kind, int32_t cls,
                            int32_t pathSet) {
    if (!isGroupSlot(slot)) return;
    // An unknown class, or a wave beyond the rule's table, keeps the previous count.
    if (world) waves::groupCount(cls, baseCount, world->currentWave, groupCount[slot]);
    groupClass[slot] = cls;
    spawnInterval[slot] = interval;
    groupKind[slot] = kind;
    groupPathSet[slot] = pathSet;
}

int32_t WaveDirector::spawnOne(int32_t slot, int32_t kind, int32_t pathSet) {
    if (!isGroupSlot(slot)) return waves::kNothing;
    const int32_t picked = waves::pickKind(groupClass[slot], kind);
    if (picked == waves::kNothing) return waves::kNothing;
    if (world && world->enemyList) world->enemyList->spawn(picked, pathSet);
    return picked;
}

bool WaveDirector::runScript() {
    if (!world) return false;
    const waves::MissionScript* script = waves::scriptFor(world->currentMission);
    if (!script) return false;
    const waves::Wave* row = waves::waveOf(*script, world->currentWave);
    if (!row) return false;
    const int32_t d = world->difficulty;
    auto group = [&](int32_t slot, const waves::Group& g) {
        setGroup(slot, durations[g.intervalEntry], g.base.at(d), g.kind, g.groupClass, 1);
    };
    setPause(1, durations[row->pause1.entry]);
    group(2, row->group2);
    setPause(3, durations[row->pause3.entry]);
    group(4, row->group4);
    setPause(5, durations[row->pause5.entry]);
    group(6, row->group6);
    setPause(7, durations[row->pause7.entry]);
    group(8, row->group8);
    return true;
}

void WaveDirector::update(float dt) {
    if (waitsForStart) return;
    if (state == kSetUp) {
        if (runScript()) state = 1;
    } else if (isPauseSlot(state)) {
        updatePause(state, dt);
    } else if (isGroupSlot(state)) {
        updateGroup(state, dt);
    } else if (state == kWaitingForClearField) {
        endWave();
    }
}

void WaveDirector::updatePause(int32_t n, float dt) {
    pauseTimer[n] += dt;
    if (pauseDuration[n] < pauseTimer[n]) {
        pauseTimer[n] = 0.0f;
        state = n + 1;
        groupStarting[n + 1] = 1;
    }
}

void WaveDirector::updateGroup(int32_t n, float dt) {
    if (groupCount[n] == 0) {
        state = n + 1;
        return;
    }
    spawnTimer[n] += dt;
    if (spawnInterval[n] < spawnTimer[n]) {
        if (groupStarting[n] == 1) {
            if (world) world->enemyOutSound = 1;
            groupStarting[n] = 0;
        }
        spawnOne(n, groupKind[n], groupPathSet[n]);
        groupCount[n] -= 1;
        spawnTimer[n] = 0.0f;
    }
}

void WaveDirector::endWave() {
    if (!world) return;
    // Stones left on the board never hold a wave back.
    if (world->enemyList && !world->enemyList->noGroundEnemies()) return;
    // A field cleared by the last life running out is a loss: the Game Over takes it, and no
    // new wave is begun or saved with no lives, nor the mission won.
    if (world->lives < 1) return;
    if (world->currentWave < world->waveCount) {
        world->currentWave += 1;
        if (world->gameMode == 1 && saveWriter) saveWriter(*world);
        state = kSetUp;
        return;
    }
    world->levelWon = 1;
    world->levelWonSound = 1;
    if (world->gameMode == 1 && saveRemover) saveRemover();
    if (world->doubleSpeed == 1) {
        world->doubleSpeed = 0;
        world->normalSpeedRequest = 1;
    }
}

bool WaveDirector::canCallNextWave() const {
    if (waitsForStart) return true;
    if (!world || world->currentWave >= world->waveCount) return false;
    return state == kWaitingForClearField || (state == 8 && groupCount[8] == 0);
}

int32_t WaveDirector::callNextWave() {
    if (!canCallNextWave()) return -1;
    if (waitsForStart) {
        // the first wave's start: no time is saved, so nothing is paid, and nothing is saved
        waitsForStart = false;
        startSkippingPause();
        return 0;
    }
    const int32_t bonus = earlycall::bonusFor(earlycall::secondsSkipped(*world, *this));
    const int32_t moneyBefore = world->money;
    world->earn(static_cast<float>(bonus));
    world->currentWave += 1;
    if (world->gameMode == 1 && saveWriter) saveCalledWave(moneyBefore);
    startSkippingPause();
    return bonus;
}

void WaveDirector::startSkippingPause() {
    state = kSetUp;
    if (runScript()) {
        // the opening pause is skipped: the first group starts counting its interval now
        pauseTimer[1] = 0.0f;
        state = 2;
        groupStarting[2] = 1;
    }
}

void WaveDirector::saveCalledWave(int32_t moneyBefore) {
    // A save holds no walkers, and Continue starts the wave with its opening pause: the called
    // wave is saved as if every walker still on the road got through and no bonus was paid,
    // so Continue never gives more than playing on. With too few lives for that, the save of
    // the wave before stays.
    int32_t onRoad = 0;
    if (world->enemyList)
        for (const CCEnemy_0* e : world->enemyList->activeEnemies) onRoad += e->active == 1 && e->kind < 200;
    const int32_t lives = world->lives, money = world->money;
    if (lives - onRoad < 1) return;
    world->lives = lives - onRoad;
    world->money = moneyBefore;
    saveWriter(*world);
    world->lives = lives;
    world->money = money;
}

void WaveDirector::enterFastMode() {
    for (float& d : durations) d *= 0.5f;
    for (int32_t i = 0; i < kSlots; ++i) {
        spawnTimer[i] *= 0.5f;
        spawnInterval[i] *= 0.5f;
        pauseTimer[i] *= 0.5f;
        pauseDuration[i] *= 0.5f;
    }
}

void WaveDirector::leaveFastMode() {
    for (int32_t k = 0; k < kDurations; ++k) durations[k] = baseDurations[k];
    for (int32_t i = 0; i < kSlots; ++i) {
        spawnTimer[i] *= 2.0f;
        spawnInterval[i] *= 2.0f;
        pauseTimer[i] *= 2.0f;
        pauseDuration[i] *= 2.0f;
    }
}
