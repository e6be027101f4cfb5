#pragma once
#include <cstdint>
#include <string>

#include "app/FramePilot.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/autoplay/AutoplayPlanner.h"
#include "app/autoplay/PacePlanner.h"

class CCGameApp;

namespace autoplay {

// A player that plays the mission the program was started on, through the pointer only.
// Each of its clicks is written as a script line ("at F click X Y") and played by a script
// player into the same mouse buffer the real mouse fills, so the record it keeps is exactly
// what it did: the record played back with --script gives the same game.
//
// It clicks at most once every `clickGap` frames, only while the mission is in play (not
// paused, not in the pause menu, not ended), and only at points inside the screen.
class Autoplayer final : public FramePilot {
public:
    static constexpr int kClickGap = 6;

    // trace: every decision and every new wave written to standard error. pace: the pace
    // controls too (the fast mode, calling waves early, target priorities).
    explicit Autoplayer(int clickGap = kClickGap, bool trace = false, bool pace = false)
        : clickGap_(clickGap < 1 ? 1 : clickGap), trace_(trace), pace_(pace) {}
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    // Before frame `frame` runs: looks at the game and may click.
    void beforeFrame(CCGameApp& app, long frame) override;
    // After the frame is drawn: notes how the mission stands.
    void afterFrame(const CCGameApp& app) override;

    // Every click so far, as script lines.
    const std::string& clicksScript() const { return clicksText_; }
    // The clicks as a script file, after a heading comment naming the mission and the result.
    bool writeRecord(const std::string& path, std::string& error) const;

    // How the mission went (or stands): "mission 0, difficulty 1: won at wave 20/20, ...".
    std::string summary() const;
    bool ended() const { return outcome_ != 0; }
    long clicks() const { return clicks_; }
    // Waves the autoplayer called early, and the seconds of play at normal speed.
    int32_t wavesCalled() const { return wavesCalled_; }
    double playedSeconds() const { return playedSeconds_; }

private:
    void click(CCGameApp& app, long frame, float x, float y);
    void key(CCGameApp& app, long frame, int32_t code);
    // Adds a script line and plays it into this frame's input.
    void play(CCGameApp& app, long frame, const char* line);

    AutoplayPlanner planner_;
    Script script_;
    ScriptPlayer player_{script_};
    std::string clicksText_;
    int clickGap_;
    bool trace_;
    bool pace_;
    PacePlanner pacePlanner_;
    bool callPressed_ = false;  // N went to the game this frame
    int32_t wavesCalled_ = 0;
    double playedSeconds_ = 0.0;
    int32_t fastSpeed_ = 2;
    long lastClick_ = -1;
    long clicks_ = 0;
    // the last state seen in play (the world is gone when the program ends)
    int32_t mission_ = -1, difficulty_ = 0, wave_ = 0, waves_ = 0, lives_ = 0, money_ = 0;
    int outcome_ = 0;  // 0 playing, 1 won, -1 lost
    bool seenPlay_ = false;
};

}  // namespace autoplay
