#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/GLApplication.h"
#include "app/SoundRequests.h"
#include "audio/CMP3.h"
#include "graphics/GLRenderer.h"
#include "save/Settings.h"
#include "save/Progress.h"

class CCGameWorld;
class CWaveSound;
class InputDevices;
class PadDevice;
class ScriptPlayer;
class FramePilot;

// The game application: owns the world, the input devices, the 42 sounds and the music
// player. Each frame it maps the mouse into screen-centred coordinates, polls the input
// devices, plays the sounds requested during the last frame and runs the current screen.
class CCGameApp : public GLApplication {
public:
    enum ScreenState : int32_t {
        SCREEN_LOADING = 1,
        SCREEN_MISSION_INTRO = 2,
        SCREEN_MAIN_MENU = 4,
        SCREEN_MISSION_SELECT = 6,
        SCREEN_PLAYING = 9,
        SCREEN_HELP = 11,
        SCREEN_QUIT = 12,
        SCREEN_SETTINGS = 13,  // reached from the gear of the main menu
        SCREEN_BOOK = 14,      // the book of towers, enemies, stones and rules
    };
    static constexpr int kSoundCount = 42;

    struct Cycler {
        int32_t frame = 0;
        float timer = 0.0f;
    };

    CMP3 mp3Player;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    int32_t buttonHeld = 0;
    int32_t buttonDown = 0;
    int32_t buttonDrag = 0;
    int32_t buttonReleased = 0;
    int32_t screenState = SCREEN_LOADING;
    CCGameWorld* world = nullptr;
    Cycler anim[4];
    int32_t loadingFrames = 0;
    float stateTimer = 0.0f;
    int32_t helpPage = 0;
    int32_t helpAnimFrame = 0;
    // The book: its tab, and the page open in each tab.
    int32_t bookTab = 0;
    int32_t bookPage[4] = {};
    InputDevices* input = nullptr;
    CWaveSound* sounds[kSoundCount] = {};
    // The player's best results (the progress file), read with the unlock file; and the game
    // time of the mission in play at normal speed, for its result.
    Progress progress;
    double missionSeconds = 0.0;

    explicit CCGameApp(const char* className);
    ~CCGameApp() override;

    bool init() override;
    void uninit() override;
    void update(uint32_t elapsedMs) override;
    void processInput(int32_t flags) override;
    void draw() override;
    void reshape(int32_t width, int32_t height) override;

    // Maps a cursor at client pixel (px, py) (origin top left, y down) into screen-centred
    // mouseX/mouseY and turns a press read this frame into the button flags.
    void applyPointer(int32_t px, int32_t py, bool pressed, int32_t viewWidth, int32_t viewHeight);
    // Plays the pending sound requests of the world (muting first).
    void serveSoundRequests();

    // The screens (src/screens), one update and one draw each.
    void updateLoading(float dt);
    void drawLoading();
    void updateIntro(float dt);
    void drawIntro();
    void updateMainMenu(float dt);
    void drawMainMenu();
    void updateMissionSelect(float dt);
    void drawMissionSelect();
    void updateHelp(float dt);
    void drawHelp();
    void updateSettings(float dt);
    void drawSettings();
    void updateBook(float dt);
    void drawBook();
    void updatePlaying(float dt);
    void drawPlaying();
    // The start of a mission and every restart: the world's level start.
    void resetLevel();

    // The campaigns of mission select (src/screens/CampaignSelect.cpp).
    // Whether the mission may be started: missions 0..4 by the unlock value, as ever; the
    // others by the wins of the progress.
    bool missionOpen(int32_t mission) const;
    // The first campaign is won: mission select shows the campaign tabs, medals and totals.
    bool campaignsShown() const;
    // A campaign's tab: its card becomes the one shown (its furthest open mission).
    void pressCampaignTab(int campaign);
    // The progress, read again from its file (with the unlock value, by the main menu).
    void readProgress();
    // A won mission's result goes into the progress file (once per win).
    void recordWin();

    // What the buttons do; the keyboard shortcuts call the same operations.
    void startMission(int32_t difficulty);   // a difficulty button of mission select
    void pressPauseButton();
    void pressSpeedButton();
    void pressMenuButton();
    void pressSoundButton();
    // The next-wave button and N: calls the next wave early while the mission is in play (not
    // paused, no pause menu, no end box) and the wave director allows it.
    void pressCallWaveButton();
    void pressResume();
    void pressRestart();
    void pressQuit();
    // The buttons of the result boxes (the win and the Game Over): the next mission of the
    // campaign on the same difficulty, the same mission afresh, or mission select. Each
    // first does what today's OK did on a win: the win opens the next mission.
    enum class ResultChoice { NextMission, Retry, Missions };
    void pressResult(ResultChoice choice);
    // The mission a win's "Next mission" leads to: the next of its campaign (the frontier after
    // the first campaign), once this win has opened it; -1 when there is none.
    int32_t nextMissionAfterWin() const;
    // The best result of the mission on this difficulty before the win on screen counted.
    const MissionResult& bestBeforeWin() const { return bestBeforeWin_; }
    // The book (the main menu's button, the pause menu's, B): opens over the screen in front,
    // which stands still until the book is closed (Back, Escape, B) and comes back as it was.
    void openBook();
    void closeBook();
    // A tab of the book, and the page before (-1) or after (+1) in it, wrapping at the ends.
    void pressBookTab(int32_t tab);
    void turnBookPage(int32_t step);
    // The music of the mission ends: the looping tune by request, the MP3 at once.
    void stopMissionMusic();

    // The player's settings (read at start, written by the settings screen). The fast speed
    // and the hints flag are kept here for the play screen to read.
    const Settings& settings() const { return settings_; }
    void setSettings(const Settings& s) { settings_ = s; }
    // How an enlarged picture reaches the window (the settings', unless the environment names one).
    GLRenderer::Scaling pictureScaling() const;
    // Whether this run may show the first mission's hints at all (the settings may still hide them).
    void setHintsAllowed(bool allowed) { hintsAllowed_ = allowed; }
    // A player's own run (not scripted, headless or played by the computer): only there do
    // the settings shape play (a mission's first wave waits for the player's start).
    void setPlayersOwnRun(bool on) { playersOwnRun_ = on; }
    // Whether the mission's first wave waits now for the player to start it.
    bool firstWaveWaiting() const;
    // Where a change of the settings is stored (empty: nowhere, e.g. a scripted run or a test).
    void setSettingsPath(const std::string& path) { settingsPath_ = path; }
    // Puts the volume settings into the mixer, at once.
    void applyVolumes();
    // The settings screen changed a setting: it takes effect and is stored.
    void changeSettings(const Settings& s);
    // The full-screen setting follows the mode in force, however it was switched (F11,
    // Alt+Enter, the settings screen, a refused switch), and a change is stored at once.
    void adoptScreenMode();

    // The game controller (src/screens/PadControl.cpp), before the pointer is applied: moves
    // the pointer (client pixels px, py) and presses where it stands, and works the screen's
    // buttons; nothing without a controller.
    void padControl(int32_t& px, int32_t& py, bool& pressed);
    // The screen (or the box over play) is worked by a focus moving between its buttons.
    bool padFocusScreen() const;
    // The button in focus on such a screen (an index into its walked buttons, padfocus::buttons),
    // or -1 with none.
    int32_t padFocusIndex() const { return padFocusShown_ ? padFocus_ : -1; }
    // The game stands paused because the controller that drove it was unplugged.
    bool padWaits() const;
    // Whether the prompts show the controller's buttons (it was used last).
    bool padPrompts() const;

    // True when the key (a code of platform/Keys.h) went down since the frame before.
    bool keyHit(int32_t code) const;

    // After loading, go straight into this mission's intro on this difficulty (the
    // command line's --mission and --difficulty); a negative mission keeps the main menu.
    void setStartMission(int32_t mission, int32_t difficulty) {
        startMission_ = mission;
        startDifficulty_ = difficulty;
    }

    // The speed of the fast mode: 2 (the default), 4 or 8; the fast mode then runs one, two
    // or four game steps a frame. False (nothing changed) for any other value.
    bool setFastSpeed(int32_t speed);
    int32_t fastSpeed() const { return fastSpeed_; }
    // Game steps run per frame of play now: 1, or fastSpeed / 2 while the lists run fast.
    int32_t stepsPerFrame() const;
    // Seconds of play since the level started, counted at normal speed (a fast step counts
    // twice its time): what the mission would have taken without the fast mode.
    double playedSeconds() const { return playedSeconds_; }

    // Scripted runs: the script's input replaces the mouse; after `frameLimit` frames
    // (when not negative) the program ends.
    void setScriptPlayer(ScriptPlayer* player) { script_ = player; }
    // The autoplayer (--autoplay) clicks before the script's commands of each frame.
    void setAutoplayer(FramePilot* player) { autoplay_ = player; }
    // The menu pilot (--soak) goes through the menus mission after mission, its autoplayer
    // playing each one.
    void setMenuPilot(FramePilot* pilot) { pilot_ = pilot; }
    void setFrameLimit(long frames) { frameLimit_ = frames; }
    long framesRun() const { return framesRun_; }
    // Ends the program once the mission is won or lost (--until-end).
    void setUntilEnd(bool on) { untilEnd_ = on; }
    // Writes the state dump to `path` as the program ends, whatever ends it (--dump-at-exit).
    void setDumpAtExit(const std::string& path) { dumpAtExit_ = path; }
    // False when the dump at exit could not be written.
    bool dumpAtExitWritten() const { return dumpAtExitOk_; }
    // The number of the last frame drawn (frames count from 0; -1 before the first) and the
    // game time: the sum of the time given to every frame so far, in seconds.
    long lastFrame() const { return lastFrame_; }
    double gameTime() const { return gameTime_; }
    // Whether the mission on the play screen is over: won, lost, or out of lives.
    bool missionOver() const;
    // Whether the main menu's Continue has a saved game to resume (looked at as the menu
    // is entered); drawn dimmed when not.
    bool continueOffered() const { return continueOffered_; }

    // The next frames are drawn unscaled into the window's bottom-left corner (when the
    // window holds the whole picture), so a screenshot reads the game's own picture.
    void setGamePictureFrame(bool on) { gamePictureFrame_ = on; }
    // The last frame was drawn that way.
    bool drewGamePicture() const { return drewGamePicture_; }
    // Tells the renderer where the picture lies in the window, before a frame is drawn, and
    // picks the art set for the window's scale.
    void placePicture();
    // Whether frames draw the game picture at its own size (a script's screenshots of it).
    bool drawsGamePicture() const;
    // Draws from the sharp art set when the window shows the picture large enough and frames
    // are drawn at the window's size.
    void useArtSetOfWindow();

protected:
    void beforeFrame() override;
    void afterDraw() override;
    void keyDown(int32_t code) override;
    void fullscreenSwitched() override { adoptScreenMode(); }
    void beforeExit() override;

private:
    // The HUD buttons and shortcuts of step 4 of the play screen, and the pause menu's.
    void playButtons();
    void pauseMenu();
    void endBoxes();
    void gameplayStep(float dt);
    void serveSpeedRequests();
    // What a screen needs once, on the frame it is entered (before it is first drawn).
    void enterScreen();
    // The screens that take no clicks forget a press made on them.
    void dropPointer();
    // The enemy kinds on the road are met: kept in the progress (the book shows them).
    void noteKindsMet();

    int32_t fastSpeed_ = 2;
    double playedSeconds_ = 0.0;
    int32_t startMission_ = -1;
    int32_t startDifficulty_ = 0;
    bool escapeTaken_ = false;  // this frame's Escape already opened the pause menu
    bool listsFast_ = false;    // the world's lists are in fast mode
    bool winRecorded_ = false;  // the win on the screen is in the progress
    MissionResult bestBeforeWin_;
    ScriptPlayer* script_ = nullptr;
    FramePilot* autoplay_ = nullptr;
    FramePilot* pilot_ = nullptr;
    long frameLimit_ = -1;
    long framesRun_ = 0;
    long lastFrame_ = -1;
    double gameTime_ = 0.0;
    HornPace hornPace_;  // the wave horn spaced out at fast speed
    bool untilEnd_ = false;
    std::string dumpAtExit_;
    bool dumpAtExitOk_ = true;
    int windowsMade_ = 0;
    int32_t enteredScreen_ = 0;  // the screen enterScreen last prepared
    bool continueOffered_ = false;
    bool gamePictureFrame_ = false;
    Settings settings_;
    bool hintsAllowed_ = false;
    bool playersOwnRun_ = false;
    std::string settingsPath_;
    bool drewGamePicture_ = false;
    int32_t pressScreen_ = 0;  // the screen the last press was made on
    int32_t bookReturn_ = SCREEN_MAIN_MENU;  // the screen the book was opened from
    float bookTimer_ = 0.0f;
    int32_t bookFrame_ = 0;  // the animation frame of the enemy on the page
    // The game controller: the pointer in client pixels with its fractions, the focus on
    // the buttons of the screen it belongs to, the stick's direction and repeat count on the
    // menus, and a pause of its own while it is unplugged.
    void padFocus(const PadDevice& pad, int32_t& px, int32_t& py, bool& pressed);
    void padUnplugged(const PadDevice& pad);
    // The direction the D-pad or the stick moves the focus this frame (padfocus::Direction), or -1.
    int padDirection(const PadDevice& pad);
    float padX_ = 0.0f;
    float padY_ = 0.0f;
    int32_t padFocus_ = 0;
    int32_t padFocusId_ = 0;  // the id of the button in focus
    int32_t padFocusOf_ = -1;   // the screen (or box) the focus belongs to
    bool padFocusShown_ = false;
    int32_t padStickDirection_ = -1;
    int32_t padStickFrames_ = 0;
    bool padPaused_ = false;
    // Writes the settings where they are kept (if anywhere).
    void storeSettings() const;
};

// Creates the game application, or returns null.
GLApplication* createApplication();
