#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/GLApplication.h"
#include "audio/CMP3.h"

class CCGameWorld;
class CWaveSound;
class InputDevices;
class ScriptPlayer;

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
    InputDevices* input = nullptr;
    CWaveSound* sounds[kSoundCount] = {};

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

    // The screens around the game (defined with the screens).
    void updateLoading(float dt);
    void drawLoading();
    void updateMainMenu(float dt);
    void drawMainMenu();

    // Scripted runs: the script's input replaces the mouse; after `frameLimit` frames
    // (when not negative) the program ends.
    void setScriptPlayer(ScriptPlayer* player) { script_ = player; }
    void setFrameLimit(long frames) { frameLimit_ = frames; }
    long framesRun() const { return framesRun_; }

protected:
    void beforeFrame() override;
    void afterDraw() override;

private:
    ScriptPlayer* script_ = nullptr;
    long frameLimit_ = -1;
    long framesRun_ = 0;
    int windowsMade_ = 0;
};

// Creates the game application, or returns null.
GLApplication* createApplication();
