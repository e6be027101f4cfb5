/*
 * Chooses one action per call for an automatic player: build, upgrade, open or close a site's
 * menu, click an enemy to free locked towers, click a stone, or wait. decide drives every step. It
 * surveys the mission's sites and how much road each tower class would cover, doing so again only
 * when the mission or world changes. It then observes the enemies, finds stones on sites and
 * counts built towers. It re-rates every build and upgrade only when the board key changes. A
 * rating is value per price, where value is estimated damage per second times road covered. The
 * chosen action is then turned into the click that fits whatever menu is open.
 */
#include "app/autoplay/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/autoplay/RoadCoverage.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "levels/PathTable.h"

namespace autoplay {

namespace {

// A class's role is its class modulo 6 (roleOf), so classes 0..5 and 6..11 share roles, and c >= 6
// marks the second family's variant.
enum Role { kGun = 0, kSlow = 1, kFire = 2, kMissile = 3, kBolt = 4, kLaser = 5 };

constexpr float kFramesPerSecond = 60.0f;
constexpr float kPickHalfSize = 20.0f;      // an enemy's click box is 40 x 40
constexpr float kSameKindWorth = 0.9f;      // each tower of the kind already standing, once mixing
constexpr float kSameSlowWorth = 0.4f;      // slowing towers repeat even less
constexpr float kBossMissileWorth = 1.5f;
constexpr float kFireCrowd = 3.0f;          // enemies a ring burns at once
constexpr float kBeamCrowd = 2.0f;          // enemies a beam burns at once
constexpr float kSaveUpRatio = 0.3f;        // a cheaper action this good is taken at once
// Slowing towers are not rated until at least this many damage towers stand, as part of the
// slowOpen_ test in decide.
constexpr int32_t kDamageTowersBeforeSlow = 4;
constexpr float kStoneSeconds = 15.0f;      // a stone is worth a click when shot away this fast
constexpr float kSlowReach = 150.0f;        // road walked while still slowed, beyond the range
constexpr float kSlowShare = 0.5f;          // share of the enemies a slowing tower keeps slowed
constexpr float kMinStretch = 200.0f;       // road a lone walker counts as filling

// How much of its estimated damage each kind really lands: shots of the quick guns and bolts
// land at once, missiles fly and spend a heavy hit on an enemy nearly dead, a beam's crowd
// depends on the enemies lining up.
constexpr float kRoleWorth[6] = {1.0f, 1.0f, 1.0f, 0.6f, 1.0f, 0.8f};

// One family's build menu as decide sees it: state 0 is closed, 1 is the build menu and 2 is the
// upgrade menu.
struct MenuView {
    int32_t state = 0;
    const BuildSite* selected = nullptr;
};

template <class List>
MenuView menuOf(const List* list) {
    MenuView m;
    if (!list) return m;
    m.state = list->menuState;
    m.selected = list->selectedSite;
    return m;
}

bool validMission(int32_t m) { return m >= 0 && m < CCGameWorld::kMissionRows; }

int32_t roleOf(int32_t c) { return c % 6; }

}  // namespace

// A point is clickable only strictly inside the view, one unit in from each edge, and below
// kTopBarY. A view 800 wide gives halfW 399, so x must lie in (-399, 399). NaN and infinite
// coordinates fail the isfinite test.
bool AutoplayPlanner::clickable(const CCGameWorld& world, float x, float y) {
    const float halfW = static_cast<float>(world.viewWidth / 2) - 1.0f;
    const float halfH = static_cast<float>(world.viewHeight / 2) - 1.0f;
    return std::isfinite(x) && std::isfinite(y) && x > -halfW && x < halfW && y > -halfH && y < halfH &&
           y < kTopBarY;
}

// Estimated damage per second of class c at level. An out-of-range class or level, or a
// non-positive interval, gives 0.
float AutoplayPlanner::damagePerSecond(const CCGameWorld& world, int32_t c, int32_t level) {
    if (c < 0 || c >= CCGameWorld::kTowerTypes || level < 0 || level >= CCGameWorld::kLevels) return 0.0f;
    const TowerStats& s = world.towerStats;
    const float interval = s.interval[c][level];
    const float damage = s.damage[c][level];
    if (!(interval > 0.0f)) return 0.0f;
    const bool second = c >= 6;
    switch (roleOf(c)) {
        case kGun: return damage / interval;
        case kSlow: return 0.0f;  // valued by the damage around it (slowValue)
        // Fire deals its damage on each frame of the ring's three burning phases, once per
        // interval, and it counts for kFireCrowd enemies. With damage 1, phases summing to 0.5 s
        // and an interval of 2 s, the result is 1 × 60 × 0.5 / 2 × 3 = 45.
        case kFire: {
            const float* phase = second ? s.ringPhaseB : s.ringPhaseA;
            const float burning = phase[0] + phase[1] + phase[2];
            return damage * kFramesPerSecond * burning / interval * kFireCrowd;
        }
        // A second-family missile counts four times the damage of one hit.
        case kMissile: return damage * (second ? 4.0f : 1.0f) / interval;
        case kBolt: {
            // a tick lands on every second frame
            const float ticks = s.boltDuration[0] * kFramesPerSecond * 0.5f;
            return damage * ticks / interval;
        }
        case kLaser: {
            const float frames = s.laserDuration[second ? 1 : 0][0] * kFramesPerSecond;
            return damage * frames / interval * kBeamCrowd;
        }
        default: return 0.0f;
    }
}

// Resets everything tied to the previous board. For a valid mission with a path table, it records,
// per site, per each of its six classes and per level, the road length inside the tower's range
// widened by kWalkerRadius. That way a walker whose edge touches the range counts. sites_ keeps
// pointers to the lists' BuildSites, and rated_ keeps pointers into sites_.
void AutoplayPlanner::survey(const CCGameWorld& world) {
    sites_.clear();
    mission_ = world.currentMission;
    surveyedWorld_ = &world;
    hpFlow_ = 0.0f;
    ratedValid_ = false;
    // With ratedValid_ false and the stone key reset, the next decide runs findStones and
    // rateActions whatever the board key is.
    foundStonesKey_ = 0;
    if (!validMission(mission_) || !world.pathTable) return;
    const auto& road = world.pathTable->pathFor(1, mission_);
    auto add = [&](const BuildSite* site) {
        if (!site) return;
        SiteSurvey s;
        s.site = site;
        for (int k = 0; k < 6; ++k)
            for (int L = 0; L < CCGameWorld::kLevels; ++L)
                s.road[k][L] = roadLengthInCircle(road, site->centreX, site->centreY,
                                                  world.towerStats.range[site->firstClass + k][L] + kWalkerRadius);
        sites_.push_back(s);
    };
    // Family 1's sites come before family 2's. Every later loop over sites_ follows this order, so
    // on equal worth an earlier site wins.
    if (const CCActiveTowerList* a = world.towerListOf(mission_))
        for (const BuildSite* site : a->sites()) add(site);
    if (const CCActiveTower_2_List* b = world.tower2ListOf(mission_))
        for (const BuildSite* site : b->sites()) add(site);
}

namespace {

// Folds v into the running hash h. The result depends on the order of the calls, and a key only
// has to change when what it covers changes.
uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// The float's bit pattern, so any change in a position or price, however small, changes the key.
// 0.0 and -0.0 give different bits.
uint64_t bitsOf(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Built and with a kind that can index the per-class tables.
bool builtClass(const BuildSite& site) {
    return site.built == 1 && site.kind >= 0 && site.kind < CCGameWorld::kTowerTypes;
}

}  // namespace

void AutoplayPlanner::observe(const CCGameWorld& world) {
    bossOnRoad_ = false;
    stoneKey_ = 0;
    float flow = 0.0f, first = 0.0f, last = 0.0f;
    int32_t walkers = 0;
    if (world.enemyList)
        for (const CCEnemy_0* e : world.enemyList->activeEnemies) {
            if (!e || e->active != 1) continue;
            if (e->kind >= 250) {
                // A stone's address and position go into the key, so a stone that appears, leaves
                // or moves makes decide run findStones again.
                stoneKey_ = mix(mix(mix(stoneKey_, reinterpret_cast<uintptr_t>(e)), bitsOf(e->x)), bitsOf(e->y));
                continue;
            }
            if (e->kind >= 100 && e->kind < 200) bossOnRoad_ = true;
            if (!(e->maxHp > 0.0f) || !(e->speed > 0.0f)) continue;
            flow += e->maxHp * e->speed;
            // The first counted walker sets both ends of the span; later walkers only widen it.
            first = walkers == 0 ? e->progress : std::min(first, e->progress);
            last = walkers == 0 ? e->progress : std::max(last, e->progress);
            ++walkers;
        }
    // the hit points per second that would pass the exit if nothing stood in the way: the
    // walkers spread over the stretch of road they fill, with a gap ahead of the first
    if (walkers > 0) {
        // Three walkers at progress 100, 160 and 220 give a gap of 60 and a stretch of 180, which
        // is raised to kMinStretch 200; with a flow of 3000 the rate is 15. hpFlow_ keeps the
        // highest rate seen since the last survey, so within one mission it never drops.
        const float gap = walkers > 1 ? (last - first) / static_cast<float>(walkers - 1) : 0.0f;
        const float stretch = std::max(last - first + gap, kMinStretch);
        hpFlow_ = std::max(hpFlow_, flow / stretch);
    }
}

// Hashes everything the ratings read from the board: the mission, the stones, the boss and
// slowOpen_ flags, the view size, each site's built state, kind and level, and each class's
// availability and costs. Money is left out on purpose, because affordability is checked in decide
// on every call, not when rating.
uint64_t AutoplayPlanner::boardKey(const CCGameWorld& world) const {
    uint64_t h = mix(static_cast<uint64_t>(world.currentMission), stoneKey_);
    h = mix(h, (bossOnRoad_ ? 1u : 0u) | (slowOpen_ ? 2u : 0u));
    h = mix(mix(h, static_cast<uint64_t>(world.viewWidth)), static_cast<uint64_t>(world.viewHeight));
    for (const SiteSurvey& s : sites_) {
        const BuildSite& site = *s.site;
        // Kind and level are masked to 8 bits each and packed beside the built flag.
        h = mix(h, static_cast<uint64_t>(site.built) | static_cast<uint64_t>(site.kind & 0xff) << 8 |
                       static_cast<uint64_t>(site.builtLevel() & 0xff) << 16);
    }
    const int32_t m = world.currentMission;
    for (int32_t c = 0; c < CCGameWorld::kTowerTypes; ++c) {
        // m is a valid mission here, because decide returns before calling boardKey when it is
        // not.
        h = mix(h, static_cast<uint64_t>(world.towerAvailable[m][c]));
        for (int32_t L = 0; L < CCGameWorld::kLevels; ++L) h = mix(h, bitsOf(world.towerCost[c][L]));
    }
    return h;
}

// Counts built towers per class and sums the damage per second of the non-slowing ones, weighted
// by kRoleWorth. decide compares damageTowers_ and damageDps_ with kDamageTowersBeforeSlow and
// hpFlow_ to open slowing.
void AutoplayPlanner::countTowers(const CCGameWorld& world) {
    std::fill(std::begin(builtOfClass_), std::end(builtOfClass_), 0);
    damageTowers_ = 0;
    damageDps_ = 0.0f;
    for (const SiteSurvey& s : sites_) {
        if (!builtClass(*s.site)) continue;
        ++builtOfClass_[s.site->kind];
        if (roleOf(s.site->kind) == kSlow) continue;
        ++damageTowers_;
        damageDps_ += damagePerSecond(world, s.site->kind, s.site->builtLevel()) * kRoleWorth[roleOf(s.site->kind)];
    }
}

// Links each site to the first active stone, in activeEnemies order, whose centre lies strictly
// inside the site's rectangle. A site that already has a stone keeps it.
void AutoplayPlanner::findStones(const CCGameWorld& world) {
    for (SiteSurvey& s : sites_) s.stone = nullptr;
    if (!world.enemyList) return;
    for (const CCEnemy_0* e : world.enemyList->activeEnemies) {
        if (!e || e->active != 1 || e->kind < 250) continue;
        for (SiteSurvey& s : sites_) {
            const BuildSite& site = *s.site;
            if (!s.stone && std::fabs(e->x - site.centreX) < site.rectW * 0.5f &&
                std::fabs(e->y - site.centreY) < site.rectH * 0.5f)
                s.stone = e;
        }
    }
}

// Class 1 adds 1/factor − 1 of extra time, so a factor of 0.5 gives a boost of 1. The other
// slowing class adds the share of each interval an enemy stays frozen. The boost is multiplied by
// kSlowShare and by the summed value of the built damage towers whose centres lie within range +
// kSlowReach. A boost of 1 with 400 of nearby value gives 1 × 0.5 × 400 = 200.
float AutoplayPlanner::slowValue(const CCGameWorld& world, const SiteSurvey& s, int32_t c, int32_t level) const {
    // an enemy slowed here stays longer in the range of every damage dealer nearby
    const TowerStats& st = world.towerStats;
    float boost = 0.0f;
    if (c == 1) {
        const float factor = st.slowFactor[level];
        boost = factor > 0.0f ? 1.0f / factor - 1.0f : 0.0f;
    } else if (st.interval[c][level] > 0.0f) {
        boost = st.iceDuration[level] / st.interval[c][level];  // the share of time it stands still
    }
    const float reach = st.range[c][level] + kSlowReach;
    float nearby = 0.0f;
    for (const SiteSurvey& t : sites_) {
        const BuildSite& other = *t.site;
        if (!builtClass(other) || roleOf(other.kind) == kSlow) continue;
        const float dx = other.centreX - s.site->centreX, dy = other.centreY - s.site->centreY;
        // Slowing towers are skipped here, so towerValue never calls back into slowValue.
        if (dx * dx + dy * dy < reach * reach) nearby += towerValue(world, t, other.kind, other.builtLevel());
    }
    return boost * kSlowShare * nearby;
}

// k is the class's place among the site's six classes. A class outside them, or a bad level, is
// worth 0. A slowing class with no road in its range is worth 0 as well.
float AutoplayPlanner::towerValue(const CCGameWorld& world, const SiteSurvey& s, int32_t c, int32_t level) const {
    const int32_t k = c - s.site->firstClass;
    if (k < 0 || k >= 6 || level < 0 || level >= CCGameWorld::kLevels) return 0.0f;
    const int32_t role = roleOf(c);
    if (role == kSlow) return s.road[k][level] > 0.0f ? slowValue(world, s, c, level) : 0.0f;
    const float road = s.road[k][level];
    float value = damagePerSecond(world, c, level) * road * kRoleWorth[role];
    if (role == kFire) {
        // a road bending inside the ring keeps more enemies in the fire
        const float range = world.towerStats.range[c][level];
        // A range of 100 with 300 of road inside gives 300 / 200 = 1.5. A straight road through
        // the centre (200) gives 1, and the factor never exceeds 2.
        value *= range > 0.0f ? std::clamp(road / (2.0f * range), 1.0f, 2.0f) : 1.0f;
    }
    // Missiles weigh more while a boss walks the road. boardKey includes bossOnRoad_, so a boss
    // arriving or leaving forces new ratings.
    if (role == kMissile && bossOnRoad_) value *= kBossMissileWorth;
    return value;
}

bool AutoplayPlanner::pointOnEnemy(const CCGameWorld& world, float x, float y) const {
    if (!world.enemyList) return false;
    for (const CCEnemy_0* e : world.enemyList->activeEnemies) {
        if (!e || e->active != 1) continue;
        if (x > e->x - kPickHalfSize && x < e->x + kPickHalfSize && y > e->y - kPickHalfSize &&
            y < e->y + kPickHalfSize)
            return true;
    }
    return false;
}

// Rebuilds rated_. A built site offers one Upgrade to the next level when its button is clickable,
// its price is positive and its value gain is positive; that action is rated as gain per price. An
// empty site with no stone offers one Build per available class with a clickable button, rated as
// value per price. ratingPasses_ counts how often this runs.
void AutoplayPlanner::rateActions(const CCGameWorld& world) {
    ++ratingPasses_;
    rated_.clear();
    const int32_t m = world.currentMission;
    for (const SiteSurvey& s : sites_) {
        const BuildSite& site = *s.site;
        if (!clickable(world, site.centreX, site.centreY)) continue;
        if (site.built == 1) {
            const int32_t c = site.kind, level = site.builtLevel();
            // Classes outside the site's six, and towers already at the top level, offer no
            // upgrade.
            if (c < site.firstClass || c >= site.firstClass + 6 || level >= CCGameWorld::kLevels - 1) continue;
            const float price = world.towerCost[c][level + 1];
            float x = 0.0f, y = 0.0f;
            site.menuPoint(BuildSite::kUpgradeButton, x, y);
            if (!(price > 0.0f) || !clickable(world, x, y)) continue;
            const float gain = towerValue(world, s, c, level + 1) - towerValue(world, s, c, level);
            if (gain > 0.0f) rated_.push_back({PlannedAction::Kind::Upgrade, &s, c, price, gain / price, x, y});
            continue;
        }
        // A stone on a site blocks building there; rateStones rates it instead.
        if (s.stone) continue;
        for (int k = 0; k < 6; ++k) {
            const int32_t c = site.firstClass + k;
            if (world.towerAvailable[m][c] != 1) continue;
            const float price = world.towerCost[c][0];
            float x = 0.0f, y = 0.0f;
            site.menuPoint(k, x, y);
            if (!(price > 0.0f) || !clickable(world, x, y)) continue;
            float worth = towerValue(world, s, c, 0) / price;
            if (roleOf(c) == kSlow) {
                if (!slowOpen_) continue;
                // Each standing tower of the same class multiplies worth again. With slowing open,
                // two gun towers of the class scale worth by 0.9² = 0.81, while two slowing towers
                // scale it by 0.4² = 0.16.
                worth *= std::pow(kSameSlowWorth, static_cast<float>(builtOfClass_[c]));
            } else if (slowOpen_) {
                worth *= std::pow(kSameKindWorth, static_cast<float>(builtOfClass_[c]));
            }
            if (worth > 0.0f) rated_.push_back({PlannedAction::Kind::Build, &s, c, price, worth, x, y});
        }
    }
    rateStones(world);
}

// For each empty site under a stone, stoneWorth is the best value per price of a damage class the
// site could take. stoneDps is the plain damage per second, without kRoleWorth, of the built
// damage towers whose range reaches the stone.
void AutoplayPlanner::rateStones(const CCGameWorld& world) {
    const int32_t m = world.currentMission;
    for (SiteSurvey& s : sites_) {
        s.stoneWorth = s.stoneDps = 0.0f;
        const BuildSite& site = *s.site;
        if (site.built == 1 || !s.stone) continue;
        // the best damage dealer the site would take once clear
        for (int k = 0; k < 6; ++k) {
            const int32_t c = site.firstClass + k;
            if (world.towerAvailable[m][c] != 1 || roleOf(c) == kSlow || !(world.towerCost[c][0] > 0.0f)) continue;
            s.stoneWorth = std::max(s.stoneWorth, towerValue(world, s, c, 0) / world.towerCost[c][0]);
        }
        // and the damage of the towers that reach the stone
        for (const SiteSurvey& t : sites_) {
            const BuildSite& other = *t.site;
            if (!builtClass(other) || roleOf(other.kind) == kSlow) continue;
            const float range = world.towerStats.range[other.kind][other.builtLevel()];
            const float dx = s.stone->x - other.centreX, dy = s.stone->y - other.centreY;
            if (dx * dx + dy * dy < range * range) s.stoneDps += damagePerSecond(world, other.kind, other.builtLevel());
        }
    }
}

bool AutoplayPlanner::anySiteLocked() const {
    for (const SiteSurvey& s : sites_)
        if (s.site->targetLocked == 1) return true;
    return false;
}

// Only when the enemy list's selected enemy is an active stone. It picks the walker furthest
// along, with a kind below 200, positive hp and a clickable position, that lies within range of at
// least one locked tower. It returns a click on that walker, or Wait when there is none.
PlannedAction AutoplayPlanner::enemyToFreeLocks(const CCGameWorld& world) const {
    PlannedAction none;
    const CCEnemy_0_List* list = world.enemyList;
    if (!list || !list->selected || list->selected->active != 1 || list->selected->kind < 250) return none;
    const CCEnemy_0* lead = nullptr;
    for (const CCEnemy_0* e : list->activeEnemies) {
        if (!e || e->active != 1 || e->kind >= 200 || !(e->hp > 0.0f)) continue;
        // Equal progress does not replace the lead, so the earlier walker in the list is kept.
        if (!clickable(world, e->x, e->y) || (lead && e->progress <= lead->progress)) continue;
        bool reached = false;
        for (const SiteSurvey& s : sites_) {
            const BuildSite& site = *s.site;
            if (!builtClass(site) || site.targetLocked != 1) continue;
            const float range = world.towerStats.range[site.kind][site.builtLevel()];
            const float dx = e->x - site.centreX, dy = e->y - site.centreY;
            if (dx * dx + dy * dy < range * range) reached = true;
        }
        if (reached) lead = e;
    }
    if (!lead) return none;
    PlannedAction a;
    a.kind = PlannedAction::Kind::ClickEnemy;
    a.x = lead->x;
    a.y = lead->y;
    return a;
}

// Only when no ground enemies are on the road and no site is locked. It picks the stone whose
// site's stoneWorth beats bestWorth and every earlier pick, and whose hp the reaching towers clear
// within kStoneSeconds. A stone with hp 300 under 25 dps takes 12 s and qualifies; under 15 dps it
// takes 20 s and does not.
PlannedAction AutoplayPlanner::stoneToClear(const CCGameWorld& world, float bestWorth) const {
    PlannedAction none;
    if (!world.enemyList || !world.enemyList->noGroundEnemies() || anySiteLocked()) return none;
    const CCModel2DEnemy* best = nullptr;
    float bestStoneWorth = bestWorth;
    for (const SiteSurvey& s : sites_) {
        const CCModel2DEnemy* stone = s.stone;
        // The stone already selected is skipped, as are stones on built sites.
        if (s.site->built == 1 || !stone || stone->active != 1 || stone == world.enemyList->selected) continue;
        if (!clickable(world, stone->x, stone->y)) continue;
        // worth clearing when the site under it beats every free site and it is shot away soon
        if (s.stoneWorth <= bestStoneWorth) continue;
        if (!(s.stoneDps > 0.0f) || stone->hp / s.stoneDps > kStoneSeconds) continue;
        best = stone;
        bestStoneWorth = s.stoneWorth;
    }
    if (!best) return none;
    PlannedAction a;
    a.kind = PlannedAction::Kind::ClickStone;
    a.x = best->x;
    a.y = best->y;
    return a;
}

PlannedAction AutoplayPlanner::decide(const CCGameWorld& world) {
    PlannedAction wait;
    if (!validMission(world.currentMission)) return wait;
    // A new mission or another world object invalidates sites_, so survey runs before anything
    // reads it.
    if (world.currentMission != mission_ || &world != surveyedWorld_) survey(world);

    // the board as it stands; the ratings are made anew only when it changed
    observe(world);
    // Stones are searched again only when the stone key changed or the ratings were reset.
    if (stoneKey_ != foundStonesKey_ || !ratedValid_) {
        findStones(world);
        foundStonesKey_ = stoneKey_;
    }
    countTowers(world);
    // slowing waits for the damage to meet a wave seen on the road
    slowOpen_ = damageTowers_ >= kDamageTowersBeforeSlow && hpFlow_ > 0.0f && damageDps_ >= hpFlow_;
    const uint64_t key = boardKey(world);
    if (!ratedValid_ || key != ratedKey_) {
        rateActions(world);
        ratedKey_ = key;
        ratedValid_ = true;
    }

    const Rated* best = nullptr;
    const Rated* bestAffordable = nullptr;
    // Ties keep the earlier entry. bestAffordable also depends on the money this call sees.
    for (const Rated& r : rated_) {
        if (!best || r.worth > best->worth) best = &r;
        if (world.canAfford(r.price) && (!bestAffordable || r.worth > bestAffordable->worth)) bestAffordable = &r;
    }
    const Rated* chosen = nullptr;
    // money saved up stops nothing on the road: an affordable action of some worth is taken
    if (bestAffordable && (bestAffordable->worth >= kSaveUpRatio * best->worth || damageTowers_ == 0))
        chosen = bestAffordable;

    const int32_t m = world.currentMission;
    const MenuView menus[2] = {menuOf(world.towerListOf(m)), menuOf(world.tower2ListOf(m))};
    // Family 1's menu is handled first when both are open.
    const MenuView* open = menus[0].state != 0 ? &menus[0] : (menus[1].state != 0 ? &menus[1] : nullptr);
    // While a menu is open, the chosen action's button is pressed only if the menu belongs to its
    // site and is the right kind. Otherwise the menu is closed by pressing its site's centre, or
    // the planner waits when that centre cannot be clicked. The button point is the one stored
    // when the action was rated.
    if (open) {
        if (chosen && open->selected == chosen->survey->site &&
            open->state == (chosen->kind == PlannedAction::Kind::Build ? 1 : 2)) {
            PlannedAction a;
            a.kind = chosen->kind;
            a.x = chosen->x;
            a.y = chosen->y;
            a.site = chosen->survey->site;
            a.towerClass = chosen->towerClass;
            return a;
        }
        if (!open->selected || !clickable(world, open->selected->centreX, open->selected->centreY)) return wait;
        PlannedAction close;
        close.kind = PlannedAction::Kind::CloseMenu;
        close.site = open->selected;
        close.x = open->selected->centreX;
        close.y = open->selected->centreY;
        return close;
    }

    // With every menu closed, the order is: free locked towers first, then clear a stone, then
    // open the chosen site.
    const PlannedAction free = enemyToFreeLocks(world);
    if (free.kind != PlannedAction::Kind::Wait) return free;
    const PlannedAction stone = stoneToClear(world, best ? best->worth : 0.0f);
    if (stone.kind != PlannedAction::Kind::Wait) return stone;

    if (!chosen) return wait;
    // Opening is the first of two steps. If a later call still chooses the same action, it finds
    // this site's menu open and returns the button press.
    const BuildSite* site = chosen->survey->site;
    // a press on an enemy would select the enemy instead of opening the site
    if (pointOnEnemy(world, site->centreX, site->centreY)) return wait;
    PlannedAction a;
    a.kind = PlannedAction::Kind::OpenSite;
    a.site = site;
    a.towerClass = chosen->towerClass;
    a.x = site->centreX;
    a.y = site->centreY;
    return a;
}

}  // namespace autoplay
