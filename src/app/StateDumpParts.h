#pragma once
#include <nlohmann/json.hpp>

class CCGameApp;
class CCGameWorld;

// The sections of the state dump, one per subsystem, each in a file of its own. Each adds
// its keys to the object it is given; none may depend on anything but the state it reads.

// Enemies in play and the enemy list's counters ("enemies", "enemyCount").
void dumpEnemies(nlohmann::ordered_json& out, const CCGameWorld& w);
// The wave director ("waves").
void dumpWaves(nlohmann::ordered_json& out, const CCGameWorld& w);
// Explosions, money pop-ups and rewards ("effects").
void dumpEffects(nlohmann::ordered_json& out, const CCGameWorld& w);
// The current mission's build sites and their towers ("sites", "siteLists").
void dumpSites(nlohmann::ordered_json& out, const CCGameWorld& w);
// Projectiles, bolts and beams ("projectiles").
void dumpProjectiles(nlohmann::ordered_json& out, const CCGameWorld& w);
// Screens, HUD and menus ("screen").
void dumpScreens(nlohmann::ordered_json& out, const CCGameApp& app);

// Floats rounded to three decimals, so dumps stay short and readable.
inline double dumpReal(double v) {
    const double scaled = v * 1000.0;
    const double r = static_cast<double>(static_cast<long long>(scaled + (scaled < 0 ? -0.5 : 0.5)));
    return r / 1000.0;
}
