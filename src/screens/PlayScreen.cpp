// The play screen's update: the cyclers, the end checks, the HUD buttons, the speed switch,
// one step of the game, the pause menu and the end boxes.
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "screens/ButtonZones.h"
#include "screens/FirstHints.h"
#include "screens/HudFeedback.h"
#include "screens/LossFeedback.h"
#include "game/waves/WaveDirector.h"
#include "screens/PlayCalls.h"
#include "screens/PlayHud.h"
#include "screens/ResultBox.h"
#include "screens/ScreenDraw.h"
#include "screens/Shortcuts.h"

using screens::clickIn;

namespace {

// Periods of the four marker cyclers: the two fire markers, then the two arrows.
constexpr float kCyclerPeriod[4] = {0.1f, 0.1f, 0.4f, 0.4f};

// The HUD buttons on the top bar.
constexpr float kBarBottom = 326.0f, kBarTop = 372.0f;

// A click in the zone moved right by dx.
bool clicked(const CCGameApp& app, const buttonzones::Zone& z, float dx = 0.0f) {
    return clickIn(app, z.x1 + dx, z.x2 + dx, z.y1, z.y2);
}

}  // namespace

void CCGameApp::updatePlaying(float dt) {
    // 1. The marker cyclers run even while paused.
    for (int i = 0; i < 4; ++i) {
        anim[i].timer += dt;
        if (anim[i].timer > kCyclerPeriod[i]) {
            anim[i].frame = anim[i].frame >= 2 ? 0 : anim[i].frame + 1;
            anim[i].timer = 0.0f;
        }
    }
    // 2. Out of lives: the mission is lost.
    if (world->lives < 1) world->gameOver = 1;
    // 3. The intro's level starts have taken over the saved game.
    if (world->resumeSavedGame == 1) world->resumeSavedGame = 0;
    // 4. The HUD buttons. The book opened here leaves the game standing as it is.
    playButtons();
    if (screenState == SCREEN_BOOK) {
        buttonReleased = 0;
        escapeTaken_ = false;
        return;
    }
    // 5. The speed switch, served on every list.
    serveSpeedRequests();
    // 6. One step of the game; at 4x and 8x two or four, the same step each time, so a run
    // stays the same whatever draws it. A step that ends the mission ends the frame's play.
    const int32_t steps = stepsPerFrame();
    for (int32_t i = 0; i < steps; ++i) {
        if (world->paused != 0 || world->pauseMenuOpen != 0 || world->gameOver != 0 || world->levelWon != 0) break;
        if (i > 0 && world->lives < 1) break;
        // the first mission's hints: a press on the hint closes it; what the step does may
        // fulfil one
        const bool pressed = buttonDown == 1;
        const CCEnemy_0* pickedBefore = world->enemyList ? world->enemyList->selected : nullptr;
        if (pressed && firsthints::takePress(*world, mouseX, mouseY, padPrompts())) buttonDown = 0;
        gameplayStep(dt);
        firsthints::observe(*world, pressed, pickedBefore);
        playedSeconds_ += static_cast<double>(dt) * (listsFast_ ? 2.0 : 1.0);
    }
    noteKindsMet();
    if (world->levelWon == 1) recordWin();
    // a life lost is shown on the HUD
    lossfeedback::update(lossfeedback::playState(), world->lives, dt);
    // the HUD's tooltips and the rising pay of a call
    hudfeedback::update(hudfeedback::playState(), *this, dt);
    // 7. The pause menu.
    if (world->pauseMenuOpen == 1) pauseMenu();
    // 8-9. The Game Over and win boxes.
    endBoxes();
    // 10. A click no zone took is discarded.
    buttonReleased = 0;
    escapeTaken_ = false;
}

void CCGameApp::playButtons() {
    // No pause menu opens over an end box: its buttons would lie hidden under the box's OK.
    const bool endBoxShown = world->gameOver == 1 || world->levelWon == 1;
    // on a wide picture the buttons sit at the top-left corner, the next-wave button at the right
    const float l = screens::hudLeftShift(*world), r = screens::hudRightShift(*world);
    if (clicked(*this, buttonzones::kHudPause, l)) {
        buttonReleased = 0;
        pressPauseButton();
    }
    if (clicked(*this, buttonzones::kHudSpeed, l)) {
        buttonReleased = 0;
        pressSpeedButton();
    }
    if (clicked(*this, buttonzones::kHudMenu, l)) {
        buttonReleased = 0;
        if (!endBoxShown) pressMenuButton();
    }
    if (clicked(*this, buttonzones::kHudSound, l)) {
        buttonReleased = 0;
        pressSoundButton();
    }
    if (clickIn(*this, screens::kCallWaveLeft + r, screens::kCallWaveRight + r, screens::kCallWaveBottom,
                screens::kCallWaveTop)) {
        buttonReleased = 0;
        pressCallWaveButton();
    }
    if (keyHit(shortcuts::kPause) || keyHit(shortcuts::kPauseAlt)) pressPauseButton();
    if (keyHit(shortcuts::kSpeed)) pressSpeedButton();
    if (keyHit(shortcuts::kEscape) && world->pauseMenuOpen == 0 && !endBoxShown) {
        pressMenuButton();
        escapeTaken_ = true;  // the same Escape does not resume at once
    }
    if (keyHit(shortcuts::kMute)) pressSoundButton();
    if (keyHit(shortcuts::kNextWave)) pressCallWaveButton();
    if (keyHit(shortcuts::kBook)) openBook();
}

void CCGameApp::pressPauseButton() {
    world->uiClickSound = 1;
    world->paused = world->paused == 1 ? 0 : 1;
}

void CCGameApp::pressSpeedButton() {
    world->uiClickSound = 1;
    if (world->doubleSpeed == 1) {
        world->doubleSpeed = 0;
        world->normalSpeedRequest = 1;
    } else {
        world->doubleSpeed = 1;
        world->speedUpRequest = 1;
    }
}

void CCGameApp::pressMenuButton() {
    world->uiClickSound = 1;
    world->pauseMenuOpen = 1;
    // the game stands still behind the menu, and comes back at normal speed
    if (world->doubleSpeed == 1) {
        world->doubleSpeed = 0;
        world->normalSpeedRequest = 1;
    }
}

void CCGameApp::pressCallWaveButton() {
    if (world->paused != 0 || world->pauseMenuOpen != 0 || world->gameOver != 0 || world->levelWon != 0) return;
    const int32_t moneyBefore = world->money;
    if (!world->waveDirector || world->waveDirector->callNextWave() < 0) return;
    world->uiClickSound = 1;
    hudfeedback::called(hudfeedback::playState(), world->money - moneyBefore);
}

void CCGameApp::pressSoundButton() {
    // no click sound: the button switches the sound itself
    if (world->soundMuted == 0)
        world->muteRequest = 1;
    else
        world->unmuteRequest = 1;
}

void CCGameApp::serveSpeedRequests() {
    if (world->speedUpRequest != 1 && world->normalSpeedRequest != 1) return;
    // Requests raised together (the button clicked and its key pressed in one frame) may
    // cancel out: the lists take only the net change, to the speed the button now shows.
    const bool fast = world->doubleSpeed == 1;
    if (fast != listsFast_) {
        playcalls::setFastMode(*world, fast);
        listsFast_ = fast;
    }
    world->speedUpRequest = 0;
    world->normalSpeedRequest = 0;
}

void CCGameApp::gameplayStep(float dt) {
    // the mission's game time at normal speed: double speed runs the game twice as fast; the
    // time before the player starts the first wave does not count
    if (!firstWaveWaiting()) missionSeconds += world->doubleSpeed == 1 ? 2.0 * dt : dt;
    playcalls::updateCombat(*world, dt);
    playcalls::updateSites(*world, dt);
    if (buttonDown == 1) {
        playcalls::setClickPoint(*world, mouseX, mouseY);
        playcalls::routePress(*world, dt);
        buttonDown = 0;
    }
    // Dragging and letting go have nothing to do on the sites; the click point follows.
    if (buttonDrag == 1) {
        playcalls::setClickPoint(*world, mouseX, mouseY);
        buttonDown = 0;
    }
    if (buttonReleased == 1) {
        playcalls::setClickPoint(*world, mouseX, mouseY);
        buttonReleased = 0;
    }
    if (playcalls::haveEnemies(*world)) playcalls::updateEnemiesAndWaves(*world, dt);
    playcalls::updateEffects(*world, dt);
}

void CCGameApp::pauseMenu() {
    if (clicked(*this, buttonzones::kResume)) {
        buttonReleased = 0;
        pressResume();
    } else if (!escapeTaken_ && keyHit(shortcuts::kEscape)) {
        pressResume();
    }
    if (clicked(*this, buttonzones::kRestart)) {
        buttonReleased = 0;
        pressRestart();
    }
    if (clicked(*this, buttonzones::kQuitMission)) {
        buttonReleased = 0;
        pressQuit();
    }
    if (clicked(*this, buttonzones::kPauseBook)) {
        buttonReleased = 0;
        world->uiClickSound = 1;
        openBook();
    }
}

void CCGameApp::pressResume() {
    world->uiClickSound = 1;
    world->pauseMenuOpen = 0;
}

void CCGameApp::pressRestart() {
    world->uiClickSound = 1;
    resetLevel();
    lossfeedback::reset(lossfeedback::playState());
    hudfeedback::reset(hudfeedback::playState());
    world->pauseMenuOpen = 0;
}

void CCGameApp::pressQuit() {
    world->uiClickSound = 1;
    screenState = SCREEN_MAIN_MENU;
    stopMissionMusic();
    resetLevel();
    world->pauseMenuOpen = 0;
}

void CCGameApp::stopMissionMusic() {
    world->musicStopRequest = 1;
    mp3Player.stop();
}

void CCGameApp::endBoxes() {
    if (world->gameOver == 1) {
        if (world->gameOverSoundArmed == 1) {
            world->gameOverSound = 1;
            world->gameOverSoundArmed = 0;
        }
        if (world->doubleSpeed == 1) {
            world->doubleSpeed = 0;
            world->normalSpeedRequest = 1;
        }
    }
    // the result box: a click on one of its buttons, or Enter for the first
    screens::ResultButton buttons[3];
    const int count = screens::resultButtons(*this, buttons);
    if (count == 0) return;
    const screens::ResultButton* hit =
        buttonReleased == 1 ? screens::resultButtonAt(buttons, count, mouseX, mouseY) : nullptr;
    if (hit) {
        buttonReleased = 0;
        pressResult(hit->choice);
    } else if (keyHit(shortcuts::kConfirm)) {
        pressResult(buttons[0].choice);
    }
}
