/*
 * Writes the "screen" section. It starts with the screen's name, its timer and whether a saved
 * game exists. When a world exists it adds the HUD numbers and switches, then the frames of the
 * app's animation cyclers. Fields that belong to one screen come last: the book's tab and page,
 * the help page, and the mission-select lock, campaign and medals. Those keys appear only while
 * that screen shows, so the key set itself tells which screen was up.
 */
#include <nlohmann/json.hpp>

#include "app/CCGameApp.h"
#include "app/StateDumpParts.h"
#include "game/CCGameWorld.h"
#include "save/Campaigns.h"
#include "save/SaveFiles.h"

namespace {

// Maps the app's screen constants to the names used in the dump. Any other value prints "none".
const char* screenName(int32_t state) {
    switch (state) {
        case CCGameApp::SCREEN_LOADING: return "loading";
        case CCGameApp::SCREEN_MISSION_INTRO: return "intro";
        case CCGameApp::SCREEN_MAIN_MENU: return "mainMenu";
        case CCGameApp::SCREEN_MISSION_SELECT: return "missionSelect";
        case CCGameApp::SCREEN_PLAYING: return "playing";
        case CCGameApp::SCREEN_HELP: return "help";
        case CCGameApp::SCREEN_QUIT: return "quit";
        case CCGameApp::SCREEN_SETTINGS: return "settings";
        case CCGameApp::SCREEN_BOOK: return "book";
        default: return "none";
    }
}

}  // namespace

void dumpScreens(nlohmann::ordered_json& out, const CCGameApp& app) {
    nlohmann::ordered_json s = nlohmann::ordered_json::object();
    s["name"] = screenName(app.screenState);
    s["stateTimer"] = dumpReal(app.stateTimer);
    s["savedGame"] = hasSavedGame();
    // bookTab & 3 keeps the page index in 0..3 whatever the tab holds; tab 5, for example, reads
    // bookPage[1]. The tab is written unmasked.
    if (app.screenState == CCGameApp::SCREEN_BOOK) s["book"] = {{"tab", app.bookTab}, {"page", app.bookPage[app.bookTab & 3]}};
    const CCGameWorld* w = app.world;
    if (w) {
        s["hud"] = {{"money", w->money},
                    {"wave", w->currentWave},
                    {"waveCount", w->waveCount},
                    {"lives", w->lives}};
        s["paused"] = w->paused;
        s["doubleSpeed"] = w->doubleSpeed;
        s["muted"] = w->soundMuted;
        s["pauseMenuOpen"] = w->pauseMenuOpen;
        s["gameOverBox"] = w->gameOver;
        s["winBox"] = w->levelWon;
        s["gameOverSoundArmed"] = w->gameOverSoundArmed;
    }
    // One entry per cycler in app.anim, in their order, written whether or not a world exists.
    nlohmann::ordered_json cyclers = nlohmann::ordered_json::array();
    for (const CCGameApp::Cycler& c : app.anim) cyclers.push_back(c.frame);
    s["markerFrames"] = std::move(cyclers);
    if (app.screenState == CCGameApp::SCREEN_HELP) {
        s["helpPage"] = app.helpPage;
        s["helpAnimFrame"] = app.helpAnimFrame;
    }
    // Needs the world because the selected mission is the world's currentMission.
    if (app.screenState == CCGameApp::SCREEN_MISSION_SELECT && w) {
        s["selectedMission"] = w->currentMission;
        s["missionLocked"] = !app.missionOpen(w->currentMission);
        if (app.campaignsShown()) {
            // the campaigns, from the first campaign won on
            s["campaign"] = campaigns::of(w->currentMission);
            nlohmann::ordered_json medals = nlohmann::ordered_json::array();
            const int32_t m = w->currentMission;
            // The mission's starting lives, or 0 when the mission number is out of range. For each
            // difficulty, medalFor compares the best remaining lives with this value.
            const int32_t start = m >= 0 && m < CCGameWorld::kMissionRows ? w->startLives[m] : 0;
            // One medal per difficulty, written as its integer value, in difficulty order.
            for (int d = 0; d < Progress::kDifficulties; ++d)
                medals.push_back(static_cast<int>(medalFor(app.progress.best(m, d).lives, start)));
            s["medals"] = std::move(medals);
            s["medalsWon"] = app.progress.medalsWon();
        }
    }
    out["screen"] = std::move(s);
}
