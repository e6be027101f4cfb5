#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "app/FramePilot.h"
#include "app/autoplay/Autoplayer.h"

class CCGameApp;

namespace autoplay {

// What the pilot reads off the screen before a frame.
struct PilotView {
    int32_t screen = 0;       // CCGameApp::ScreenState
    int32_t mission = 0;      // the mission on the card of mission select, or in play
    bool cardOpen = false;    // mission select shows the difficulty buttons, not the lock
    bool tabs = false;        // mission select shows the campaign tabs
    bool fast = false;        // the speed button shows double speed on
    bool paused = false;      // the pause button shows "continue"
    bool menuOpen = false;    // the pause menu is up
    bool endBox = false;      // the win or Game Over box is up
    long framesInPlay = 0;    // frames this mission has been on the play screen

    static PilotView of(const CCGameApp& app, long framesInPlay);
};

// The buttons the pilot presses, each at a point inside its zone (screen-centred).
enum class PilotButton {
    None,       // wait: nothing to press this frame
    Play,       // the mission is in play: the autoplayer has the pointer
    NewGame,    // main menu
    QuitGame,   // main menu
    NextCard,   // mission select: right arrow
    Easy,       // mission select: the three difficulties
    Normal,
    Hard,
    Back,       // mission select
    VeldraTab,  // mission select: the three campaign tabs
    FrontierTab,
    BoardsTab,
    Speed,      // play screen: double speed
    Pause,      // play screen: pause / continue
    Menu,       // play screen: the pause menu
    Resume,     // pause menu
    QuitMission,  // pause menu: Quit, back to the main menu
    EndOk,      // Missions on the result box, where the old boxes had their OK
};
struct PilotClick {
    float x, y;
};
PilotClick pilotClickPoint(PilotButton b);

// A player that goes through the menus mission after mission: New game on the main menu,
// the card after the last one played on mission select (a locked card is passed over), the
// missions of the three campaigns in turn (0..4, 5..19, 50..59, reached by the right arrow and
// the campaign tabs once they show), the difficulties in turn (Easy, Normal, Hard), double
// speed on as the mission begins, the autoplayer for the mission itself, Missions on the
// result box. After `missions` missions it goes Back to the main menu and quits the game
// there.
//
// It clicks through the same mouse buffer as the autoplayer, never two clicks closer than the
// autoplayer's gap, and its resident memory is written to standard error after the first
// mission, every tenth and the last.
class MenuPilot final : public FramePilot {
public:
    // giveUpFrames > 0: a mission still in play after so many frames is left through the
    // pause menu's Quit (short runs of the whole loop). pace: the autoplayer calls waves early
    // and sets priorities, as --autoplay-pace does.
    explicit MenuPilot(int missions, long giveUpFrames = 0, int clickGap = Autoplayer::kClickGap, bool pace = false);
    MenuPilot(const MenuPilot&) = delete;
    MenuPilot& operator=(const MenuPilot&) = delete;

    void beforeFrame(CCGameApp& app, long frame) override;
    void afterFrame(const CCGameApp& app) override;

    // The button to press for what the screen shows; the pilot then counts it as pressed.
    PilotButton step(const PilotView& view);

    int missionsDone() const { return done_; }
    // A card that stays locked all the way round: nothing can be played.
    bool stuck() const { return stuck_; }
    // Memory stayed flat from a reading on: no later reading more than kFlatKb or kFlatPercent
    // above it.
    static constexpr long kFlatKb = 2048;
    static constexpr long kFlatPercent = 2;
    static bool flat(long fromKb, long peakAfterKb);
    // Every mission played, none stuck, and memory flat: after mission 10 in a run of more
    // than ten (the first ten have met every map and difficulty), else after mission 1.
    bool passed() const;
    // The closing line: how memory went.
    std::string verdict() const;

    // The resident set of this process in kB (VmRSS), or -1.
    static long residentKb();

private:
    void click(CCGameApp& app, long frame, PilotButton b);
    void missionEnded();
    void report();

    const int missions_;
    const long giveUpFrames_;
    const int clickGap_;
    const bool pace_;
    std::optional<Autoplayer> player_;
    Script script_;
    long lastClick_ = -1;
    long framesInPlay_ = 0;
    int done_ = 0;
    int difficulty_ = 0;
    bool inMission_ = false;  // a difficulty was pressed and the mission is not over yet
    int32_t target_ = 0;      // the card to play next, if open
    int32_t played_ = 0;      // the mission of the last difficulty pressed
    int lockedInARow_ = 0;
    bool stuck_ = false;
    // resident memory (kB) after missions 1 and 10, and the highest reading after each
    long rss1_ = -1, peak1_ = -1;
    long rss10_ = -1, peak10_ = -1;
    std::chrono::steady_clock::time_point started_{};
};

}  // namespace autoplay
