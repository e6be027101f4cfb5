#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "WaveTestWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "levels/PathTable.h"

namespace {

// Distance from a point to the road of a mission (its polyline of waypoints).
float distanceToRoad(const std::vector<CCPosition*>& road, float x, float y) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < road.size(); ++i) {
        const float ax = road[i]->x, ay = road[i]->y, bx = road[i + 1]->x, by = road[i + 1]->y;
        const float dx = bx - ax, dy = by - ay;
        const float len2 = dx * dx + dy * dy;
        float t = len2 > 0.0f ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0.0f;
        t = std::fmax(0.0f, std::fmin(1.0f, t));
        best = std::fmin(best, std::hypot(x - (ax + t * dx), y - (ay + t * dy)));
    }
    return best;
}

// Mission 0's first two waves played frame by frame with nobody defending: every enemy
// walks the road to the exit and costs a life there, and the second wave starts only when
// the first has left the field.
TEST_F(WaveWorld, FirstTwoWavesWalkToTheExitAndEachCostsALife) {
    const std::vector<CCPosition*>& road = world->pathTable->pathFor(1, 0);
    ASSERT_GE(road.size(), 2u);
    const CCPosition& exit = *road.back();
    const int32_t startLives = world->lives;

    std::map<const CCEnemy_0*, std::pair<float, float>> lastSeen;
    int escaped = 0, released = 0;
    float maxOffRoad = 0.0f;
    int waveTwoStartFrame = -1;
    for (int frame = 0; frame < 60 * 180 && world->currentWave <= 2; ++frame) {
        const std::size_t before = enemies->activeCount();
        const int32_t livesBefore = world->lives;
        enemies->update(kFrame);
        // An enemy that left the list this frame stood within one step of the exit.
        for (auto it = lastSeen.begin(); it != lastSeen.end();) {
            bool present = false;
            for (const CCEnemy_0* e : enemies->activeEnemies) present = present || e == it->first;
            if (present) {
                ++it;
                continue;
            }
            EXPECT_LT(std::hypot(it->second.first - exit.x, it->second.second - exit.y), 2.0f);
            ++escaped;
            EXPECT_EQ(world->lives, livesBefore - 1) << "one life for each enemy that gets out";
            it = lastSeen.erase(it);
        }
        EXPECT_EQ(world->lives, startLives - escaped);
        EXPECT_LE(enemies->activeCount(), before);

        const int32_t wave = world->currentWave;
        const bool fieldClear = enemies->noGroundEnemies();
        const std::size_t beforeDirector = enemies->activeCount();
        world->waveDirector->update(kFrame);
        released += static_cast<int>(enemies->activeCount() - beforeDirector);
        if (world->currentWave != wave) {
            EXPECT_TRUE(fieldClear) << "a wave starts only on a clear field";
            EXPECT_EQ(escaped, 4 * (world->currentWave - 1)) << "four enemies a wave, all gone";
            waveTwoStartFrame = frame;
            if (world->currentWave == 3) break;
        }
        for (const CCEnemy_0* e : enemies->activeEnemies) {
            if (e->kind >= 200) continue;  // the mission's stones stay where they are
            lastSeen[e] = {e->x, e->y};
            maxOffRoad = std::fmax(maxOffRoad, distanceToRoad(road, e->x, e->y));
        }
    }
    EXPECT_GT(waveTwoStartFrame, 0);
    EXPECT_EQ(world->currentWave, 3) << "the second wave ends too";
    EXPECT_EQ(released, 8);
    EXPECT_EQ(escaped, 8);
    EXPECT_EQ(world->lives, startLives - 8);
    EXPECT_LT(maxOffRoad, 0.5f) << "enemies keep to the road";
}

}  // namespace
