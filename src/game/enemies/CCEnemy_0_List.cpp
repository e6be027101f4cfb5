/*
 * Runs every enemy and stone with objects split between an active list and a waiting pool, each
 * object in exactly one of them. spawn and placeObstacle move an object from the pool's front to
 * the active list and start its life. update advances the active ones and sends those out of play
 * through retire, which settles what the world gains or loses. draw, clicking, fast mode and
 * saving all read the same active list.
 */
#include "game/enemies/CCEnemy_0_List.h"

#include <algorithm>
#include <cstdio>

#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/EnemyAnimationSet.h"
#include "game/enemies/EnemyKinds.h"
#include "game/enemies/EnemyListLinks.h"
#include "game/state/WorldState.h"
#include "graphics/CCImage.h"
#include "graphics/GLRenderer.h"
#include "levels/PathTable.h"
#include "objects/CollisionCircle.h"
#include "objects/Random.h"

namespace {

// The marker's opacity changes by this much per update call, so going from 0 to 1 takes 40 calls.
constexpr float kMarkerStep = 0.025f;
constexpr float kOrderSeconds = 1.0f;
constexpr float kPickHalfSize = 20.0f;  // the click box of an enemy: 40 x 40 around its centre
constexpr int kFastLooks = 10;          // looks 0..9 animate faster in fast mode
constexpr int32_t kNoKindFallback = 0;  // the row a kind without one walks with

// The look of a kind, or null for an id that holds none.
EnemyAnimationSet* lookOf(const WorldState& w, int32_t kind) {
    // Ids without a look slot give null rather than indexing enemyKinds.
    return enemykinds::hasLookSlot(kind) ? w.enemyKinds[kind] : nullptr;
}

// Fields every new life starts with, enemy or stone.
void startLife(CCEnemy_0& e, int32_t kind) {
    e.kind = kind;
    // Resets what a previous life changed; speedFactor is left alone, so fast mode carries over to
    // new lives.
    e.active = 1;
    e.reserved6 = 0.0f;
    e.stepCount = 0.0f;
    e.angle = 0.0f;
    e.rewardEligible = 0;
    e.tint[0] = e.tint[1] = e.tint[2] = 1.0f;
    e.tint[3] = 0.8f;
    e.targeted = 0;
    e.waypointIndex = 1;
    e.progress = 0.0f;
    e.healthBarTimer = 0.0f;
    e.healthBarVisible = 0;
    e.slowLevel = 0;
    e.slowTimer = 0.0f;
    e.stunned = 0;
    e.stunTimer = 0.0f;
    e.stunLevel = 0;
}

}  // namespace

CCEnemy_0_List::CCEnemy_0_List(WorldState* w) : world(w) {
    savedObstacleFields.reserve(kCapacity * 4);
    activeEnemies.reserve(kCapacity);
    pool.reserve(kCapacity);
    EnemyAnimationSet* firstLook = w ? w->enemyKinds[0] : nullptr;
    for (int i = 0; i < kCapacity; ++i) {
        CCEnemy_0* e = new CCEnemy_0(w);
        e->power = 10.0f;
        e->speed = 100.0f;
        e->slowLevel = 0;
        e->reward = 5.0f;
        e->hp = 100.0f;
        e->active = 0;
        e->x = e->y = e->z = 0.0f;
        e->tint[0] = e->tint[1] = e->tint[2] = 255.0f;
        e->tint[3] = 1.0f;
        e->animationSet = firstLook;
        pool.push_back(e);
    }
}

CCEnemy_0_List::~CCEnemy_0_List() {
    for (CCEnemy_0* e : activeEnemies) delete e;
    for (CCEnemy_0* e : pool) delete e;
}

CCEnemy_0* CCEnemy_0_List::takeFromPool() {
    if (pool.empty()) return nullptr;
    CCEnemy_0* e = pool.front();
    // Objects are taken from the front, and retire returns them at the back, so the
    // longest-waiting object is reused first.
    activeEnemies.push_back(e);
    pool.erase(pool.begin());
    return e;
}

void CCEnemy_0_List::spawn(int32_t kind, int32_t pathSet) {
    if (kind >= enemykinds::kFirstStone || pool.empty() || !world || !world->pathTable) return;
    const std::vector<CCPosition*>& path = world->pathTable->pathFor(pathSet, world->currentMission);
    // This is checked before an object is taken, so a refused spawn leaves the pool unchanged.
    if (path.empty()) return;  // a mission without a road has nowhere to put an enemy
    CCEnemy_0* e = takeFromPool();
    startLife(*e, kind);
    // The kind's base hit points are scaled by the wave; a baseHp of 100 with a scale of 1.5 gives
    // 150.
    const float scale = enemykinds::waveScale(world->currentWave);
    e->pathSet = pathSet;
    e->x = path[0]->x;
    e->y = path[0]->y;
    e->direction = path[0]->direction;

    // A kind without a row of its own walks as kind 0 does, rather than keeping whatever its
    // object's previous life left behind (which could be a dead enemy's hit points).
    const enemykinds::KindRow* row = enemykinds::kindRow(kind);
    if (!row) row = enemykinds::kindRow(kNoKindFallback);
    e->hp = e->maxHp = row->baseHp * scale;
    e->speed = row->speed;
    e->reward = row->reward;
    EnemyAnimationSet* look = lookOf(*world, kind);
    if (!look || look->empty()) look = world->enemyKinds[row->fallbackLook];
    e->animationSet = look;
    e->collisionCircle->setRadius(row->radius);
    e->updateCollisionCircle();
    // The count rises before it is reported, so the world's total includes this enemy.
    world->noteWalkersOnRoad(++walkers);
}

void CCEnemy_0_List::placeObstacle(int32_t kind, float x, float y, float hp) {
    const enemykinds::StoneRow* row = enemykinds::stoneRow(kind);
    if (!row || pool.empty()) return;  // only the eight stone kinds stand on the board
    CCEnemy_0* e = takeFromPool();
    startLife(*e, kind);
    e->pathSet = 1;
    e->x = x;
    e->y = y;
    e->direction = 1;
    // A saved stone keeps its saved hp, while maxHp is always the kind's default.
    e->hp = hp != 0.0f ? hp : row->defaultHp;
    e->maxHp = row->defaultHp;
    e->speed = enemykinds::kStoneSpeed;
    e->reward = row->reward;
    e->animationSet = world ? world->enemyKinds[kind] : nullptr;
    e->collisionCircle->setRadius(row->radius);
    e->updateCollisionCircle();
}

// Only reorders the arguments to the save file's field order: kind, hp, x, y.
void CCEnemy_0_List::loadObstacle(int32_t kind, float hp, float x, float y) { placeObstacle(kind, x, y, hp); }

bool CCEnemy_0_List::noGroundEnemies() const {
    // This also counts objects that are switched off but not yet retired.
    return std::none_of(activeEnemies.begin(), activeEnemies.end(), [](const CCEnemy_0* e) { return e->kind < 200; });
}

void CCEnemy_0_List::clear() {
    for (CCEnemy_0* e : activeEnemies) {
        e->active = 0;
        // Health is refilled, so retire finds hp above 0 and pays no reward.
        e->hp = e->maxHp;
    }
}

void CCEnemy_0_List::update(float dt) {
    // The marker pulses once per call while its enemy is in play.
    if (selected) {
        if (selected->active == 1) {
            if (world && world->enemyMarkImage) world->enemyMarkImage->setColor(1.0f, 1.0f, 1.0f, markerAlpha);
            markerAlpha += static_cast<float>(markerStep) * kMarkerStep;
            if (markerAlpha >= 1.0f) markerStep = -1;
            if (markerAlpha <= 0.0f) markerStep = 1;
        }
        // The selection is dropped once its enemy is off, so the marker does not follow a pooled
        // object.
        if (selected->active == 0) selected = nullptr;
    }

    // Walking from the end lets retire erase index i without skipping an enemy.
    for (std::size_t i = activeEnemies.size(); i-- > 0;) {
        CCEnemy_0* e = activeEnemies[i];
        e->update(dt);
        // An enemy leaves play when it is off, out of hit points, or outside the limits; the
        // limits themselves still count as inside.
        const bool inPlay = e->active != 0 && e->hp > 0.0f && bottomLimit <= e->y && e->y <= topLimit &&
                            leftLimit <= e->x && e->x <= rightLimit;
        if (!inPlay) retire(i);
    }

    orderTimer += dt;
    if (orderTimer > kOrderSeconds) {
        // Sorting by ascending progress puts the furthest walkers last, so they are drawn over the
        // rest.
        std::sort(activeEnemies.begin(), activeEnemies.end(),
                  [](const CCEnemy_0* a, const CCEnemy_0* b) { return a->progress < b->progress; });
        orderTimer = 0.0f;
    }
}

// Takes the enemy at index i out of play: a kill pays, an escape costs a life.
void CCEnemy_0_List::retire(std::size_t i) {
    CCEnemy_0* e = activeEnemies[i];
    e->active = 0;
    if (e->kind < enemykinds::kFirstStone) --walkers;
    if (world) {
        // Any retirement with hp above 0, leaving the limits included, counts as an escape.
        if (e->hp <= 0.0f) {
            enemylinks::showKill(*world, static_cast<int32_t>(e->reward), e->x, e->y);
            world->earn(e->reward);
            if (e->rewardEligible == 1) {
                // The second roll happens only when the first fails, so type 1 drops with chance
                // 1/8 and type 0 with (7/8)·(1/6) = 7/48.
                if (rng::rand() % 8 == 1)
                    enemylinks::dropBonus(*world, 1, e->x, e->y);
                else if (rng::rand() % 6 == 0)
                    enemylinks::dropBonus(*world, 0, e->x, e->y);
            }
        } else if (e->kind < 200 && world->lives > 0) {
            world->lives -= 1;  // several escapes in the last frame stop at 0
        }
        // The towers have to let go of this enemy before its object goes back to the pool.
        if (e == selected) enemylinks::clearTargetLocks(*world);
        if (e->targeted == 1) enemylinks::forgetTarget(*world, e);
    }
    // The object goes to the pool's back, and the active list closes the gap, which the backward
    // loop in update allows.
    pool.push_back(e);
    activeEnemies.erase(activeEnemies.begin() + static_cast<std::ptrdiff_t>(i));
}

void CCEnemy_0_List::draw() {
    GLRenderer* renderer = GLRenderer::instance();
    renderer->setBlendMode(1);
    renderer->setTextureFilter(true);
    // Bodies come first and overlays last, so every health bar lies over every body, and the
    // marker sits between them.
    for (CCEnemy_0* e : activeEnemies) e->drawBody();
    if (selected && selected->active == 1 && world)
        renderer->drawImage(world->enemyMarkImage, selected->x, selected->y, 0.0f, 1.0f, 1.0f);
    for (CCEnemy_0* e : activeEnemies) e->drawOverlay();
}

int32_t CCEnemy_0_List::pickEnemy(float dt) {
    (void)dt;
    float cx = 0.0f, cy = 0.0f;
    if (!world || !enemylinks::clickPoint(*world, cx, cy)) return 0;
    CCEnemy_0* picked = nullptr;
    for (CCEnemy_0* e : activeEnemies) {
        if (e->active != 1) continue;
        // The box test is strict: for an enemy at (100, 200), a click at (119, 200) hits and one
        // at (120, 200) misses. The first match in list order wins, which once sorted is the least
        // advanced enemy.
        if (cx > e->x - kPickHalfSize && cx < e->x + kPickHalfSize && cy > e->y - kPickHalfSize &&
            cy < e->y + kPickHalfSize) {
            picked = e;
            break;
        }
    }
    if (!picked) return 0;
    selected = picked;
    enemylinks::lockTowersOn(*world, picked);
    return 1;
}

void CCEnemy_0_List::enterFastMode() {
    for (CCEnemy_0* e : activeEnemies) e->speedFactor = 2.0f;
    for (CCEnemy_0* e : pool) e->speedFactor = 2.0f;
    if (world)
        for (int look = 0; look < kFastLooks; ++look)
            if (world->enemyKinds[look]) world->enemyKinds[look]->scaleDurations(0.5f);
}

void CCEnemy_0_List::leaveFastMode() {
    for (CCEnemy_0* e : activeEnemies) e->speedFactor = 1.0f;
    for (CCEnemy_0* e : pool) e->speedFactor = 1.0f;
    if (world)
        for (int look = 0; look < kFastLooks; ++look)
            if (world->enemyKinds[look]) world->enemyKinds[look]->scaleDurations(2.0f);
}

void CCEnemy_0_List::saveObstacles() {
    savedObstacleFields.clear();
    savedObstacleCount = 0;
    char text[64];
    for (const CCEnemy_0* e : activeEnemies) {
        if (e->active != 1 || e->kind < 200) continue;
        std::snprintf(text, sizeof text, "%d", e->kind);
        savedObstacleFields.emplace_back(text);
        for (float v : {e->hp, e->x, e->y}) {
            // Each float is written with six decimals, so hp 250 becomes 250.000000.
            std::snprintf(text, sizeof text, "%f", static_cast<double>(v));
            savedObstacleFields.emplace_back(text);
        }
        ++savedObstacleCount;
    }
}
