/*
 * Drives the mission one script line at a time. Before each frame it checks that play is live and
 * the click gap has passed, then takes the pace planner's urgent key or click, else the build
 * planner's action, else the pace planner's idle choice. Each input is appended to the script
 * text, which is parsed whole again so the script player plays this frame's input from the same
 * text that is written as the record. After each frame it copies the world's standing into its own
 * fields, which summary and writeRecord read once the world may be gone.
 */
#include "app/autoplay/Autoplayer.h"

#include <cmath>
#include <string>
#include <cstdio>
#include <fstream>

#include "app/CCGameApp.h"
#include "game/CCGameWorld.h"

namespace autoplay {

void Autoplayer::afterFrame(const CCGameApp& app) {
    if (!app.world || app.screenState != CCGameApp::SCREEN_PLAYING) return;
    const CCGameWorld& w = *app.world;
    seenPlay_ = true;
    // Compared against wave_ before wave_ is updated below, so this fires once, on the frame the
    // wave number changes.
    if (trace_ && w.currentWave != wave_)
        std::fprintf(stderr, "autoplay: wave %d begins: %d lives, $%d\n", w.currentWave, w.lives, w.money);
    // An early call counts only when the wave number rose by exactly one in the frame N was sent;
    // the flag is cleared either way.
    if (callPressed_ && w.currentWave == wave_ + 1) ++wavesCalled_;
    callPressed_ = false;
    if (pace_) pacePlanner_.afterFrame(w);
    playedSeconds_ = app.playedSeconds();
    fastSpeed_ = w.fastSpeed;
    mission_ = w.currentMission;
    difficulty_ = w.difficulty;
    wave_ = w.currentWave;
    waves_ = w.waveCount;
    lives_ = w.lives;
    money_ = w.money;
    // The outcome is fixed at the first win or loss and never changes afterwards; lives below one
    // count as a loss even before gameOver is set.
    if (outcome_ == 0 && (w.levelWon == 1 || w.gameOver == 1 || w.lives < 1)) outcome_ = w.levelWon == 1 ? 1 : -1;
}

void Autoplayer::beforeFrame(CCGameApp& app, long frame) {
    if (!app.world || app.screenState != CCGameApp::SCREEN_PLAYING) return;
    const CCGameWorld& w = *app.world;
    if (outcome_ != 0 || w.levelWon == 1 || w.gameOver == 1 || w.paused == 1 || w.pauseMenuOpen == 1) return;
    // lastClick_ starts at -1, so the first input is never held back; with a gap of 6 and an input
    // at frame 100, frames 101 to 105 return and 106 may act.
    if (lastClick_ >= 0 && frame - lastClick_ < clickGap_) return;
    // a press of the last click not yet taken by the game
    if (app.buttonHeld == 1 || app.buttonDown == 1) return;

    if (pace_) {
        const PaceAction p = pacePlanner_.first(w);
        if (p.kind == PaceAction::Kind::Key) return key(app, frame, p.key);
        if (p.kind == PaceAction::Kind::Click) return click(app, frame, p.x, p.y);
    }
    const PlannedAction a = planner_.decide(w);
    if (trace_ && a.kind != PlannedAction::Kind::Wait)
        std::fprintf(stderr, "autoplay: frame %ld: action %d at (%.0f, %.0f), class %d, $%d\n", frame,
                     static_cast<int>(a.kind), a.x, a.y, a.towerClass, w.money);
    if (a.kind == PlannedAction::Kind::Wait) {
        if (!pace_) return;
        const PaceAction p = pacePlanner_.whenIdle(w);
        if (p.kind == PaceAction::Kind::Click) click(app, frame, p.x, p.y);
        if (p.kind == PaceAction::Kind::Key) {
            callPressed_ = p.key == 'N';
            key(app, frame, p.key);
        }
        return;
    }
    click(app, frame, a.x, a.y);
}

void Autoplayer::key(CCGameApp& app, long frame, int32_t code) {
    // The line carries the letter in lower case, so 'N' is written as key n.
    if (code < 'A' || code > 'Z') return;
    char line[64];
    std::snprintf(line, sizeof line, "at %ld key %c\n", frame, static_cast<char>(code - 'A' + 'a'));
    play(app, frame, line);
}

void Autoplayer::click(CCGameApp& app, long frame, float x, float y) {
    // Rounded before the check so the tested point is the one written; an unclickable point is
    // dropped with no line and no gap started.
    const long ix = std::lround(x), iy = std::lround(y);
    if (!AutoplayPlanner::clickable(*app.world, static_cast<float>(ix), static_cast<float>(iy))) return;
    char line[96];
    std::snprintf(line, sizeof line, "at %ld click %ld %ld\n", frame, ix, iy);
    play(app, frame, line);
}

void Autoplayer::play(CCGameApp& app, long frame, const char* line) {
    clicksText_ += line;
    std::string error;
    // On a parse error the line stays in clicksText_, but nothing is played and lastClick_ is
    // unchanged.
    if (!Script::parse(clicksText_, "autoplay", script_, error)) {
        std::fprintf(stderr, "autoplay: %s\n", error.c_str());
        return;
    }
    player_.beforeFrame(app, frame);
    lastClick_ = frame;
    ++clicks_;
}

bool Autoplayer::writeRecord(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary);
    if (out) {
        out << "# autoplay, mission " << mission_ << " difficulty " << difficulty_
            << " (replay with --mission " << mission_ << " --difficulty " << difficulty_
            << (pace_ ? " --fast-speed " + std::to_string(fastSpeed_) : std::string())
            << " --fixed-step --script FILE)\n"
            << "# " << summary() << "\n"
            << clicksText_;
        out.flush();
    }
    // Checked after the flush, so both a failed open and a failed write give the error.
    if (!out) {
        error = "cannot write the record '" + path + "'";
        return false;
    }
    return true;
}

std::string Autoplayer::summary() const {
    if (!seenPlay_) return "the mission was never in play";
    char text[160];
    const char* state = outcome_ > 0 ? "won" : (outcome_ < 0 ? "lost" : "still playing");
    std::snprintf(text, sizeof text, "mission %d, difficulty %d: %s at wave %d/%d, %d lives left, $%d, %ld clicks",
                  mission_, difficulty_, state, wave_, waves_, lives_, money_, clicks_);
    std::string out = text;
    if (pace_) {
        std::snprintf(text, sizeof text, ", %d waves called early, %.1f game minutes at normal speed", wavesCalled_,
                      playedSeconds_ / 60.0);
        out += text;
    }
    return out;
}

}  // namespace autoplay
