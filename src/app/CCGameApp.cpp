#include "app/CCGameApp.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>

#include "app/FramePilot.h"
#include "app/FrameSteps.h"
#include "app/InputDevices.h"
#include "app/ScriptPlayer.h"
#include "app/SoundRequests.h"
#include "app/StateDump.h"
#include "audio/CWaveSound.h"
#include "game/waves/WaveDirector.h"
#include "game/CCGameWorld.h"
#include "graphics/ArtSet.h"
#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"
#include "platform/AudioMixer.h"
#include "platform/Headless.h"
#include "platform/Window.h"

namespace {

// The sound slots over the application's wave sounds and its MP3 tune; a missing sound is
// silent and idle.
class WaveSlots : public SoundSlots {
public:
    WaveSlots(CWaveSound** sounds, CMP3& tune) : sounds_(sounds), tune_(tune) {}
    uint32_t playPosition(int s) override { return sounds_[s] ? sounds_[s]->playPosition() : 0; }
    void setPlayPosition(int s, uint32_t pos) override {
        if (sounds_[s]) sounds_[s]->setPlayPosition(pos);
    }
    void play(int s, bool loop) override {
        if (sounds_[s]) sounds_[s]->play(loop ? 1 : 0);
    }
    void stop(int s) override {
        if (sounds_[s]) sounds_[s]->stop();
    }
    void muteTune(bool muted) override { tune_.setMuted(muted); }

private:
    CWaveSound** sounds_;
    CMP3& tune_;
};

}  // namespace

CCGameApp::CCGameApp(const char* className) : GLApplication(className) {}

CCGameApp::~CCGameApp() { mp3Player.release(); }

GLRenderer::Scaling CCGameApp::pictureScaling() const {
    return GLRenderer::scalingChosen(std::getenv("BRINKHOLD_PICTURE_SCALING"), settings_.pictureScaling);
}

bool CCGameApp::init() {
    // A headless run draws every frame the same way into a renderer that only records.
    GLRenderer::instance()->setRecording(platform::headless());
    GLRenderer::create(window.fullscreenWidth, window.fullscreenHeight);
    // A window made anew (the full-screen switch) has a new GL context: the world and its
    // art are loaded again behind the loading screen, which then leads to the main menu.
    if (windowsMade_++ > 0) {
        screenState = SCREEN_LOADING;
        loadingFrames = 0;
    }
    // How a scaled picture reaches the window: the settings' choice, or
    // BRINKHOLD_PICTURE_SCALING=window (every quad at the window's size) or =picture (drawn at
    // the picture's size and scaled); by default a software renderer does the latter.
    GLRenderer::instance()->setScaling(pictureScaling());
    // The art set follows the window's scale; chosen before the world loads its pictures.
    placePicture();
    world = new CCGameWorld();
    mp3Player.setMuted(false);  // a new world starts with the sound on
    mp3Player.startWithMusic(true);  // the tune and the loop of a mission begin together
    listsFast_ = false;         // a new world's lists run at normal speed
    world->fastSpeed = fastSpeed_;
    reshape(window.fullscreenWidth, window.fullscreenHeight);
    world->hWnd = window.handle();
    input = new InputDevices();
    for (int i = 0; i < kSoundCount; ++i) sounds[i] = new CWaveSound();
    input->create(window.handle(), InputDevices::KEYBOARD | InputDevices::MOUSE | InputDevices::PAD);
    for (int i = 0; i < kSoundCount; ++i) {
        sounds[i]->load(kSoundSlots[i].file);
        sounds[i]->createBuffer(world->hWnd);
        if (kSoundSlots[i].hasVolume) sounds[i]->setVolume(kSoundSlots[i].volume);
    }
    CWaveSound::finishPrefetch();  // every sound read ahead has been taken
    sounds[0]->setMusic(true);  // the looping tune follows the music volume
    applyVolumes();
    return true;
}

void CCGameApp::uninit() {
    // The world's textures live in this window's GL context, which goes next.
    delete world;
    world = nullptr;
    CCImageManager::instance().clear();
    if (input) {
        input->release();
        delete input;
        input = nullptr;
    }
    for (CWaveSound*& s : sounds) {
        if (!s) continue;
        s->release();
        delete s;
        s = nullptr;
    }
}

void CCGameApp::update(uint32_t elapsedMs) {
    if (input) input->poll();
    const float seconds = frameSeconds(elapsedMs);
    gameTime_ += seconds;
    serveSoundRequests();
    switch (screenState) {
        case SCREEN_LOADING: updateLoading(seconds); break;
        case SCREEN_MISSION_INTRO: updateIntro(seconds); break;
        case SCREEN_MAIN_MENU: updateMainMenu(seconds); break;
        case SCREEN_MISSION_SELECT: updateMissionSelect(seconds); break;
        case SCREEN_PLAYING: updatePlaying(seconds); break;
        case SCREEN_HELP: updateHelp(seconds); break;
        case SCREEN_SETTINGS: updateSettings(seconds); break;
        case SCREEN_BOOK: updateBook(seconds); break;
        case SCREEN_QUIT: requestQuit(); break;
        default: break;
    }
    enterScreen();
}

void CCGameApp::applyVolumes() {
    // A volume of p percent is the amplitude (p / 100)^2: halfway sounds about half as loud.
    auto level = [](int32_t percent) {
        const float f = static_cast<float>(percent) / 100.0f;
        return f * f;
    };
    platform::AudioMixer& mixer = platform::AudioMixer::instance();
    mixer.setGroupLevel(platform::AudioMixer::Group::Music, level(settings_.musicVolume));
    mixer.setGroupLevel(platform::AudioMixer::Group::Effects, level(settings_.effectsVolume));
}

void CCGameApp::resetLevel() {
    playedSeconds_ = 0.0;
    if (world) world->resetLevel();
    // In a player's own run the first wave waits until the player starts it.
    if (world && world->waveDirector && playersOwnRun_ && settings_.firstWaveWaits && world->currentWave == 1)
        world->waveDirector->waitsForStart = true;
    missionSeconds = 0.0;
    winRecorded_ = false;
}

bool CCGameApp::firstWaveWaiting() const {
    return world && world->waveDirector && world->waveDirector->waitsForStart;
}

bool CCGameApp::setFastSpeed(int32_t speed) {
    if (speed != 2 && speed != 4 && speed != 8) return false;
    fastSpeed_ = speed;
    if (world) world->fastSpeed = speed;
    return true;
}

int32_t CCGameApp::stepsPerFrame() const {
    // the speed the lists run at, as served this frame
    if (!world || !listsFast_) return 1;
    return world->fastSpeed == 8 ? 4 : (world->fastSpeed == 4 ? 2 : 1);
}

bool CCGameApp::padPrompts() const { return input && input->padLast; }

bool CCGameApp::keyHit(int32_t code) const {
    return input && input->keyboard && code >= 0 && code < 256 && input->keyboard->pressed[code] == 1;
}

void CCGameApp::keyDown(int32_t code) {
    if (input && input->keyboard) input->keyboard->notePress(code);
}

void CCGameApp::serveSoundRequests() {
    if (!world) return;
    WaveSlots slots(sounds, mp3Player);
    ::serveSoundRequests(*world, slots, SoundMoment{gameTime_, world->doubleSpeed == 1, &hornPace_});
}

void CCGameApp::processInput(int32_t) {
    if (!world) return;
    int32_t px = world->viewWidth / 2, py = world->viewHeight / 2;
    bool pressed = false;
    if (input && input->mouse) {
        input->mouse->cursor(px, py);
        pressed = input->mouse->leftPressed();
        // The second click of a double click whose first click changed the screen was meant
        // for the button just pressed, not for whatever the new screen has under it. Every
        // press counts as the last one, taken or not, so that clicks going on after it (a
        // third, a fourth) act on the screen they are made on.
        if (pressed) {
            const bool changedSinceLastPress = screenState != pressScreen_;
            pressScreen_ = screenState;
            if (input->mouse->leftPressRepeats() && changedSinceLastPress) pressed = false;
        }
    }
    padControl(px, py, pressed);
    applyPointer(px, py, pressed, world->viewWidth, world->viewHeight);
}

void CCGameApp::applyPointer(int32_t px, int32_t py, bool pressed, int32_t viewWidth, int32_t viewHeight) {
    mouseX = static_cast<float>(px - viewWidth / 2);
    mouseY = static_cast<float>(-(py - viewHeight / 2));
    if (pressed) {
        buttonHeld = 1;
        buttonDown = 1;
        buttonDrag = 0;
        buttonReleased = 0;
    }
    // the first frame without a press after one with a press is the click
    if (buttonHeld == 1 && !pressed) {
        buttonHeld = 0;
        buttonDown = 0;
        buttonDrag = 0;
        buttonReleased = 1;
    }
}

bool CCGameApp::drawsGamePicture() const {
    const platform::Window* w = window.handle();
    if (!w || !gamePictureFrame_) return false;
    const platform::ViewTransform& v = w->view();
    return v.drawableWidth >= v.gameWidth && v.drawableHeight >= v.gameHeight;
}

void CCGameApp::useArtSetOfWindow() {
    const platform::Window* w = window.handle();
    // A picture drawn at its own size (and then scaled) is drawn from the normal set.
    const bool ownSize = !w || drawsGamePicture() || GLRenderer::instance()->drawsAtPictureSize();
    const float scale = ownSize ? 1.0f : w->view().scale;
    CCImageManager::instance().useTexelScale(artset::texelScaleFor(scale));
}

void CCGameApp::placePicture() {
    drewGamePicture_ = false;
    platform::Window* w = window.handle();
    if (!w) return;
    const platform::ViewTransform& v = w->view();
    GLRenderer* r = GLRenderer::instance();
    if (drawsGamePicture()) {
        r->placePicture(0, 0, v.gameWidth, v.gameHeight, v.drawableWidth, v.drawableHeight);
        drewGamePicture_ = true;
    } else {
        r->placePicture(v.left, v.bottom(), v.width, v.height, v.drawableWidth, v.drawableHeight);
    }
    // A window resized across the sharp set's threshold draws from the other set.
    useArtSetOfWindow();
}

void CCGameApp::draw() {
    placePicture();
    switch (screenState) {
        case SCREEN_LOADING: drawLoading(); break;
        case SCREEN_MISSION_INTRO: drawIntro(); break;
        case SCREEN_MAIN_MENU: drawMainMenu(); break;
        case SCREEN_MISSION_SELECT: drawMissionSelect(); break;
        case SCREEN_PLAYING: drawPlaying(); break;
        case SCREEN_HELP: drawHelp(); break;
        case SCREEN_SETTINGS: drawSettings(); break;
        case SCREEN_BOOK: drawBook(); break;
        default: break;
    }
    GLRenderer::instance()->endFrame2D();
}

void CCGameApp::reshape(int32_t width, int32_t height) {
    if (!world) return;
    world->viewWidth = width;
    world->viewHeight = height;
    world->hudShift = window.anchorsHud() && width > 1024 ? (width - 1024) / 2 : 0;
}

void CCGameApp::beforeFrame() {
    if (autoplay_) autoplay_->beforeFrame(*this, framesRun_);
    if (pilot_) pilot_->beforeFrame(*this, framesRun_);
    if (script_) script_->beforeFrame(*this, framesRun_);
}

void CCGameApp::afterDraw() {
    lastFrame_ = framesRun_;
    if (script_) script_->afterDraw(*this, framesRun_);
    if (autoplay_) autoplay_->afterFrame(*this);
    if (pilot_) pilot_->afterFrame(*this);
    ++framesRun_;
    if (frameLimit_ >= 0 && framesRun_ >= frameLimit_ && running) requestQuit();
    if (untilEnd_ && missionOver() && running) requestQuit();
}

bool CCGameApp::missionOver() const {
    if (!world || screenState != SCREEN_PLAYING) return false;
    return world->levelWon == 1 || world->gameOver == 1 || world->lives < 1;
}

void CCGameApp::beforeExit() {
    if (dumpAtExit_.empty()) return;
    std::ofstream out(dumpAtExit_, std::ios::binary);
    out << dumpState(*this);
    out.close();
    if (!out) {
        std::fprintf(stderr, "brinkhold: cannot write dump '%s'\n", dumpAtExit_.c_str());
        dumpAtExitOk_ = false;
    }
}

GLApplication* createApplication() { return new (std::nothrow) CCGameApp("OpenGL"); }
