#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/CCGameApp.h"
#include "app/CommandLine.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/SoundRequests.h"
#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/MenuPilot.h"
#include "game/AssetCatalogue.h"
#include "graphics/ArtSet.h"
#include "graphics/GLRenderer.h"
#include "platform/DataDir.h"
#include "platform/Headless.h"
#include "platform/MessageBox.h"
#include "platform/SaveDir.h"
#include "platform/Window.h"
#include "screens/FirstHints.h"

int main(int argc, char** argv) {
    CommandLine cmd = CommandLine::parse(argc, argv);
    switch (cmd.action) {
        case CommandLine::Action::Help:
            std::fputs(CommandLine::usage().c_str(), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::puts("Brinkhold : The Veldra v1.0");
            return 0;
        case CommandLine::Action::Error:
            std::fprintf(stderr, "brinkhold: %s\n\n%s", cmd.error.c_str(), CommandLine::usage().c_str());
            return 2;
        case CommandLine::Action::Run:
            break;
    }
    if (!cmd.dataDir.empty()) platform::setDataDir(platform::absolutePath(cmd.dataDir));
    platform::dataDir();  // found before the working directory may change
    if (cmd.headless) {
        // no window to show a dialog in, no mouse to take
        platform::setHeadless(true);
        platform::setDialogsToStderr(true);
        platform::Window::setRealMouse(false);
    }

    Script script;
    std::unique_ptr<ScriptPlayer> player;
    if (!cmd.scriptPath.empty()) {
        std::string error;
        if (!Script::load(cmd.scriptPath, script, error)) {
            std::fprintf(stderr, "brinkhold: %s\n", error.c_str());
            return 2;
        }
        player = std::make_unique<ScriptPlayer>(script);
        // a scripted run never waits on a dialog and leaves the real mouse alone
        platform::setDialogsToStderr(true);
        platform::Window::setRealMouse(false);
    }

    // The player's files live in the save folder, which becomes the working directory: the one
    // given, else the player's data folder when installed; a build folder's run stays where it
    // was started. Files the player named stay where they were meant.
    std::string saveFolder = cmd.saveDir;
    if (saveFolder.empty() && platform::runsInstalled()) {
        const std::string home = platform::homeDir();
        saveFolder = platform::installedSaveDir(std::getenv("XDG_DATA_HOME"), home.c_str());
        if (saveFolder.empty()) {
            std::fprintf(stderr, "brinkhold: no home folder to keep the saves in (HOME is '%s'); give --save-dir DIR\n",
                         home.c_str());
            return 1;
        }
    }
    if (!saveFolder.empty()) {
        script.anchorPaths();
        cmd.recordPath = platform::absolutePath(cmd.recordPath);
        cmd.dumpAtExit = platform::absolutePath(cmd.dumpAtExit);
        std::string error;
        if (!platform::enterSaveDir(saveFolder, error)) {
            const bool given = !cmd.saveDir.empty();
            std::fprintf(stderr, "brinkhold: %s%s\n", given ? "--save-dir: " : "", error.c_str());
            return given ? 2 : 1;
        }
    }

    std::unique_ptr<autoplay::Autoplayer> autoplayer;
    if (cmd.autoplay) {
        autoplayer = std::make_unique<autoplay::Autoplayer>(autoplay::Autoplayer::kClickGap,
                                                            std::getenv("BRINKHOLD_AUTOPLAY_TRACE") != nullptr,
                                                            cmd.autoplayPace);
        // the autoplayer's clicks stand in for the mouse, as a script's do
        platform::setDialogsToStderr(true);
        platform::Window::setRealMouse(false);
    }

    std::unique_ptr<autoplay::MenuPilot> pilot;
    if (cmd.soak > 0) {
        // BRINKHOLD_SOAK_GIVE_UP=F: each mission is left through the pause menu after F frames
        const char* giveUp = std::getenv("BRINKHOLD_SOAK_GIVE_UP");
        pilot = std::make_unique<autoplay::MenuPilot>(cmd.soak, giveUp ? std::atol(giveUp) : 0L,
                                                      autoplay::Autoplayer::kClickGap, cmd.soakPace);
        platform::setDialogsToStderr(true);
        platform::Window::setRealMouse(false);
    }

    // the sounds and the pictures of the main menu are read while the window is made
    prefetchSounds();
    GLApplication* base = createApplication();
    if (!base) {
        platform::messageBox("Create Window Error", "Error", platform::BoxIcon::Warning);
        return -1;
    }
    auto* app = static_cast<CCGameApp*>(base);
    // the player's settings, beside the saves; "screen.txt" still decides full screen when
    // it is there
    const Settings settings = Settings::read(savefiles::kSettingsFile);
    app->setSettings(settings);
    app->setPlayersOwnRun(cmd.playersOwnRun());
    // the first mission's hints: a player's own runs (or --hints), unless the settings turn them off
    app->setHintsAllowed(cmd.showsHints());
    firsthints::setShown(cmd.showsHints() && settings.showHints);
    // only a player's own run changes them: scripted and computer-played runs write no settings
    if (cmd.playersOwnRun()) app->setSettingsPath(savefiles::kSettingsFile);
    app->setScreenDefault(settings.fullscreen);
    FixedStepFrameClock fixedClock;
    if (cmd.fixedStep) app->setFrameClock(&fixedClock);
    app->setScreenOverride(cmd.screenMode);
    if (cmd.windowWidth > 0) app->setWindowSize(cmd.windowWidth, cmd.windowHeight);
    // A player's picture takes the desktop's shape and the window comes back where it was
    // left; every other run keeps the fixed shapes its checks were made with.
    if (cmd.playersOwnRun()) {
        app->window.followsDisplay = true;
        app->window.rememberedX = settings.windowX;
        app->window.rememberedY = settings.windowY;
        app->window.rememberedWidth = settings.windowWidth;
        app->window.rememberedHeight = settings.windowHeight;
    }
    app->window.pictureWidth = cmd.pictureWidth;
    // the paced autoplayer plays at the top speed unless told otherwise
    if (cmd.fastSpeed != 0)
        app->setFastSpeed(cmd.fastSpeed);
    else if (cmd.autoplayPace || cmd.soakPace)
        app->setFastSpeed(8);
    else if (cmd.playersOwnRun())
        app->setFastSpeed(settings.fastSpeed);  // a player's own run: the settings' fast speed
    app->setFrameLimit(cmd.frames);
    app->setStartMission(cmd.mission, cmd.difficulty);
    app->setUntilEnd(cmd.untilEnd);
    app->setDumpAtExit(cmd.dumpAtExit);
    if (player) app->setScriptPlayer(player.get());
    if (autoplayer) app->setAutoplayer(autoplayer.get());
    if (pilot) app->setMenuPilot(pilot.get());

    // the main menu's pictures, of the art set the first window is expected to draw from
    // (a frame asked to be drawn at the picture's own size uses the normal set; a software
    // renderer, which does so unasked, is only known once the window is made)
    const bool ownSize = app->pictureScaling() == GLRenderer::Scaling::Picture;
    catalogue::prefetchPictures(ownSize ? 1 : artset::texelScaleFor(app->expectedScale()));
    int result = app->run();
    if (cmd.playersOwnRun() && app->window.lastWidth > 0) {
        Settings kept = app->settings();
        kept.windowX = app->window.lastX;
        kept.windowY = app->window.lastY;
        kept.windowWidth = app->window.lastWidth;
        kept.windowHeight = app->window.lastHeight;
        if (!(kept == app->settings()) && !kept.write(savefiles::kSettingsFile))
            std::fprintf(stderr, "brinkhold: the window's place could not be stored in '%s'\n", savefiles::kSettingsFile);
    }
    if (autoplayer) {
        std::fprintf(stderr, "autoplay: %s\n", autoplayer->summary().c_str());
        std::string error;
        if (!cmd.recordPath.empty() && !autoplayer->writeRecord(cmd.recordPath, error)) {
            std::fprintf(stderr, "brinkhold: %s\n", error.c_str());
            if (result == 0) result = 1;
        }
    }
    if (pilot) {
        std::fprintf(stderr, "%s\n", pilot->verdict().c_str());
        if (result == 0 && !pilot->passed()) result = 1;
    }
    if (result == 0 && !app->dumpAtExitWritten()) result = 1;
    if (player && !player->problems().empty()) {
        std::fprintf(stderr, "brinkhold: script %s:\n%s", cmd.scriptPath.c_str(), player->problems().c_str());
        if (result == 0) result = 1;
    }
    delete app;
    return result;
}
