/*
 * Drives the game through its menus from one mission to the next, hands the play screen to an
 * Autoplayer, and logs resident memory as missions finish. On each frame, beforeFrame snapshots
 * the app into a PilotView and asks step for a button. It then lets the autoplayer act, or turns
 * the button into a one-line script click at a fixed screen-centred point. step holds the run's
 * state: the target card, the missions done, whether a difficulty was pressed, and the stuck flag.
 * missionEnded counts a mission and aims at the next one, after which report prints time and
 * memory and keeps the readings that passed and verdict judge through flat.
 */
#include "app/autoplay/MenuPilot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/CCGameApp.h"
#include "app/ScriptPlayer.h"
#include "game/CCGameWorld.h"
#include "save/Campaigns.h"
#include "screens/CampaignSelect.h"
#include "screens/PlayHud.h"

namespace autoplay {

namespace {

// Cards passed over in a row before the pilot decides nothing on mission select is open.
constexpr int kMaxLockedCards = 64;

// The mission after `m` in the round of the three campaigns: 0..4, 5..19, 50..59, 0 again.
int32_t following(int32_t m) {
    // A negative campaign means the mission lies outside every campaign, so the round restarts at
    // campaign 0's first mission; past a campaign's last mission the modulo wraps campaign
    // kCount-1 back to 0, so following(19) is 50 and following(59) is 0.
    const int c = campaigns::of(m);
    if (c < 0) return campaigns::campaign(0).first;
    if (m < campaigns::campaign(c).last) return m + 1;
    return campaigns::campaign((c + 1) % campaigns::kCount).first;
}

// The click point is the middle of the tab's zone as the campaign select screen lays it out.
PilotClick tabPoint(int campaign) {
    const campaignselect::Zone z = campaignselect::tabZone(campaign);
    return {z.centreX, z.centreY};
}

}  // namespace

// Without a world only screen and framesInPlay are filled; the other fields keep false and 0, so
// step sees no open card and no tabs.
PilotView PilotView::of(const CCGameApp& app, long framesInPlay) {
    PilotView v;
    v.screen = app.screenState;
    v.framesInPlay = framesInPlay;
    const CCGameWorld* w = app.world;
    if (!w) return v;
    v.mission = w->currentMission;
    v.cardOpen = app.missionOpen(w->currentMission);
    v.tabs = app.campaignsShown();
    v.fast = w->doubleSpeed == 1;
    v.paused = w->paused == 1;
    v.menuOpen = w->pauseMenuOpen == 1;
    v.endBox = w->gameOver == 1 || w->levelWon == 1;
    return v;
}

// Play and None fall to the default {0, 0}; beforeFrame never clicks either of them.
PilotClick pilotClickPoint(PilotButton b) {
    switch (b) {
        case PilotButton::NewGame: return {11.0f, 103.0f};
        case PilotButton::QuitGame: return {11.0f, -295.0f};
        case PilotButton::NextCard: return {393.0f, 0.0f};
        case PilotButton::Easy: return {-100.0f, -299.0f};
        case PilotButton::Normal: return {100.0f, -299.0f};
        case PilotButton::Hard: return {300.0f, -299.0f};
        case PilotButton::Back: return {-302.0f, -299.0f};
        case PilotButton::VeldraTab: return tabPoint(0);
        case PilotButton::FrontierTab: return tabPoint(1);
        case PilotButton::BoardsTab: return tabPoint(2);
        case PilotButton::Menu: return {-353.0f, 349.0f};
        case PilotButton::Pause: return {-302.0f, 349.0f};
        case PilotButton::Speed: return {-252.0f, 349.0f};
        case PilotButton::Resume: return {0.0f, 50.0f};
        case PilotButton::QuitMission: return {0.0f, -55.0f};
        case PilotButton::EndOk: return {2.0f, -52.0f};
        default: return {0.0f, 0.0f};
    }
}

// missions and clickGap are clamped to at least 1; a giveUpFrames of 0 or less turns giving up off
// in step.
MenuPilot::MenuPilot(int missions, long giveUpFrames, int clickGap, bool pace)
    : missions_(missions < 1 ? 1 : missions),
      giveUpFrames_(giveUpFrames),
      clickGap_(clickGap < 1 ? 1 : clickGap),
      pace_(pace) {}

PilotButton MenuPilot::step(const PilotView& v) {
    const bool finished = done_ >= missions_ || stuck_;
    switch (v.screen) {
        case CCGameApp::SCREEN_MAIN_MENU:
            return finished ? PilotButton::QuitGame : PilotButton::NewGame;
        case CCGameApp::SCREEN_MISSION_SELECT:
            // Once finished, mission select is left with Back and the main menu then answers
            // QuitGame.
            if (finished) return PilotButton::Back;
            // a locked target is passed over for the next card of the round; a campaign
            // without tabs on the screen is not open at all
            for (int i = 0; i < 2 * kMaxLockedCards; ++i) {
                // The view is the same on every pass, so the target moves only while it matches a
                // locked shown card or lies outside campaign 0 with no tabs showing; the bound of
                // 2 * kMaxLockedCards passes ends any cycle between the two branches.
                if (v.mission == target_ && !v.cardOpen)
                    target_ = following(target_);
                else if (!v.tabs && campaigns::of(target_) != 0)
                    target_ = campaigns::campaign(0).first;
                else
                    break;
            }
            // The difficulty cycles with the missions done: done_ 4 gives 4 % 3 = 1, Normal.
            // played_ lets missionEnded aim at the card after this one.
            if (v.mission == target_ && v.cardOpen) {
                lockedInARow_ = 0;
                inMission_ = true;
                played_ = v.mission;
                return done_ % 3 == 0 ? PilotButton::Easy : (done_ % 3 == 1 ? PilotButton::Normal : PilotButton::Hard);
            }
            // Counts the mission select steps that press something other than a difficulty; after
            // more than 64 in a row the run is stuck, finished holds from then on, and Back is
            // pressed.
            if (++lockedInARow_ > kMaxLockedCards) {
                stuck_ = true;
                return PilotButton::Back;
            }
            // kTabs is indexed by the target's campaign in the order 0, 1, 2.
            if (v.tabs && campaigns::of(v.mission) != campaigns::of(target_)) {
                static const PilotButton kTabs[campaigns::kCount] = {PilotButton::VeldraTab, PilotButton::FrontierTab,
                                                                     PilotButton::BoardsTab};
                return kTabs[campaigns::of(target_)];
            }
            // The right arrow moves the shown card along until it reaches the target.
            return PilotButton::NextCard;
        case CCGameApp::SCREEN_PLAYING: {
            // framesInPlay is reset when a difficulty is pressed and grows in afterFrame.
            const bool givingUp = giveUpFrames_ > 0 && v.framesInPlay >= giveUpFrames_;
            // The end box is checked first: the mission is counted and Missions on the box is
            // pressed.
            if (v.endBox) {
                missionEnded();
                return PilotButton::EndOk;
            }
            // An open menu is closed with Resume, unless giving up is due, in which case Quit ends
            // the mission.
            if (v.menuOpen) {
                if (!givingUp) return PilotButton::Resume;
                missionEnded();
                return PilotButton::QuitMission;
            }
            // Unpausing comes before opening the menu to give up, and both come before double
            // speed, before the autoplayer gets the pointer.
            if (v.paused) return PilotButton::Pause;
            if (givingUp) return PilotButton::Menu;
            if (!v.fast) return PilotButton::Speed;
            return PilotButton::Play;
        }
        default:
            return PilotButton::None;
    }
}

// inMission_ makes an end box or menu seen on several frames count the mission only once.
void MenuPilot::missionEnded() {
    if (!inMission_) return;
    inMission_ = false;
    ++done_;
    target_ = following(played_);
}

// With clickGap_ 5 and lastClick_ 100, frames 101 to 104 do nothing and frame 105 may act.
void MenuPilot::beforeFrame(CCGameApp& app, long frame) {
    if (!app.world) return;
    if (lastClick_ >= 0 && frame - lastClick_ < clickGap_) return;
    // a press of the last click not yet taken by the game
    if (app.buttonHeld == 1 || app.buttonDown == 1) return;
    // Comparing with doneBefore makes report run once, on the frame a mission is counted.
    const int doneBefore = done_;
    const PilotButton b = step(PilotView::of(app, framesInPlay_));
    // The autoplayer is made on first need, and the pilot's gap restarts only when the
    // autoplayer's click count rose.
    if (b == PilotButton::Play) {
        if (!player_) player_.emplace(clickGap_, false, pace_);
        const long clicks = player_->clicks();
        player_->beforeFrame(app, frame);
        if (player_->clicks() != clicks) lastClick_ = frame;
    } else if (b != PilotButton::None) {
        // A difficulty press starts a fresh autoplayer, frame counter and timer for the mission
        // about to begin.
        if (b == PilotButton::Easy || b == PilotButton::Normal || b == PilotButton::Hard) {
            player_.emplace(clickGap_, false, pace_);
            framesInPlay_ = 0;
            started_ = std::chrono::steady_clock::now();
        }
        click(app, frame, b);
    }
    if (done_ != doneBefore) report();
}

// framesInPlay_ grows only on frames spent on the play screen.
void MenuPilot::afterFrame(const CCGameApp& app) {
    if (player_) player_->afterFrame(app);
    if (app.screenState == CCGameApp::SCREEN_PLAYING) ++framesInPlay_;
}

// The click is made by writing one script line for this frame, parsing it into script_, and
// running a short-lived ScriptPlayer over it.
void MenuPilot::click(CCGameApp& app, long frame, PilotButton b) {
    PilotClick p = pilotClickPoint(b);
    // the top bar's buttons keep to the picture's top-left corner
    if ((b == PilotButton::Menu || b == PilotButton::Pause || b == PilotButton::Speed) && app.world)
        p.x += screens::hudLeftShift(*app.world);
    char line[64];
    std::snprintf(line, sizeof line, "at %ld click %d %d\n", frame, static_cast<int>(p.x), static_cast<int>(p.y));
    std::string error;
    // When parsing fails, the error is printed, nothing is clicked and lastClick_ stays as it was.
    if (!Script::parse(line, "soak", script_, error)) {
        std::fprintf(stderr, "soak: %s\n", error.c_str());
        return;
    }
    ScriptPlayer player(script_);
    player.beforeFrame(app, frame);
    lastClick_ = frame;
}

// The autoplayer's summary is read once and the player is dropped, so the next mission starts from
// a new one.
void MenuPilot::report() {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const std::string summary = player_ ? player_->summary() : std::string("no mission");
    player_.reset();
    const long kb = residentKb();
    std::fprintf(stderr, "soak: %d/%d: %s; %.1f s, %ld kB\n", done_, missions_, summary.c_str(), seconds, kb);
    // Readings are kept after mission 1, every tenth and the last. With 25 missions these are 1,
    // 10, 20 and 25: peak1_ is the highest of 10, 20 and 25, and peak10_ the highest of 20 and 25.
    if (done_ == 1 || done_ % 10 == 0 || done_ == missions_) {
        std::fprintf(stderr, "soak: RSS after mission %d: %ld kB\n", done_, kb);
        if (done_ == 1) rss1_ = kb;
        if (done_ == 10) rss10_ = kb;
        if (done_ > 1) peak1_ = std::max(peak1_, kb);
        if (done_ > 10) peak10_ = std::max(peak10_, kb);
    }
}

// The allowance is the larger of kFlatKb and kFlatPercent of the reading: from 200000 kB it is
// max(2048, 4000) = 4000, so a peak of up to 204000 kB is flat. A missing reading fails and a
// missing peak passes.
bool MenuPilot::flat(long fromKb, long peakAfterKb) {
    if (fromKb < 0) return false;
    if (peakAfterKb < 0) return true;  // nothing read after it
    const long allowed = std::max(kFlatKb, fromKb * kFlatPercent / 100);
    return peakAfterKb <= fromKb + allowed;
}

bool MenuPilot::passed() const {
    if (stuck_ || done_ < missions_) return false;
    return missions_ > 10 ? flat(rss10_, peak10_) : flat(rss1_, peak1_);
}

std::string MenuPilot::verdict() const {
    char text[160];
    if (stuck_) {
        std::snprintf(text, sizeof text, "soak: no open mission on mission select after %d missions", done_);
        return text;
    }
    if (done_ < missions_) {
        std::snprintf(text, sizeof text, "soak: stopped after %d of %d missions", done_, missions_);
        return text;
    }
    // peak1_ stays -1 when nothing was kept after mission 1, as in a one-mission run.
    if (peak1_ < 0) {
        std::snprintf(text, sizeof text, "soak: memory flat: one mission, %ld kB, nothing to compare", rss1_);
        return text;
    }
    auto judged = [&text](int mission, long from, long peak) {
        std::snprintf(text, sizeof text, "%s after mission %d: %ld kB, at most %ld kB after it",
                      flat(from, peak) ? "flat" : "grew", mission, from, peak);
        return std::string(text);
    };
    std::string line = "soak: memory " + judged(1, rss1_, peak1_);
    if (missions_ > 10) line += "; " + judged(10, rss10_, peak10_);
    std::snprintf(text, sizeof text, " (flat: never more than %ld kB or %ld%% above the reading)", kFlatKb,
                  kFlatPercent);
    return line + text;
}

// Returns -1 when /proc/self/status cannot be opened or has no VmRSS line.
long MenuPilot::residentKb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            // strtol skips the spaces after the tag and stops at the unit.
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

}  // namespace autoplay
