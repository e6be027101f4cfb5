#include "app/ScriptPlayer.h"

#include <cstdio>

#include "app/CCGameApp.h"
#include "app/InputDevices.h"
#include "app/Screenshot.h"
#include "app/StateDump.h"
#include "game/CCGameWorld.h"
#include "platform/Events.h"
#include "platform/Gamepad.h"
#include "platform/Headless.h"
#include "platform/MouseQueue.h"
#include "platform/PlainFile.h"
#include "platform/Window.h"

void ScriptPlayer::moveTo(CCGameApp& app, int x, int y) {
    MouseDevice* mouse = app.input ? app.input->mouse : nullptr;
    if (!mouse) return;
    // a cursor the pad's pointer moved stands where the mouse shows it
    if (!cursorKnown_ || mouse->placements != placementsSeen_) {
        mouse->cursor(cursorX_, cursorY_);
        placementsSeen_ = mouse->placements;
        cursorKnown_ = true;
    }
    const int32_t w = app.world ? app.world->viewWidth : mouse->width;
    const int32_t h = app.world ? app.world->viewHeight : mouse->height;
    int32_t px = x + w / 2;
    int32_t py = h / 2 - y;
    // the cursor stops at the edges of the client area
    if (px < 0) px = 0;
    if (px > mouse->width) px = mouse->width;
    if (py < 0) py = 0;
    if (py > mouse->height) py = mouse->height;
    platform::mouseQueue().pushMotion(px - cursorX_, py - cursorY_);
    cursorX_ = px;
    cursorY_ = py;
}

bool ScriptPlayer::takeScreenshot(CCGameApp& app, const ScriptCommand& c, std::string& error) {
    const platform::ViewTransform& v = app.window.handle()->view();
    if (c.kind == ScriptCommand::Kind::ScreenshotWindow)
        return writeScreenshot(c.path, 0, 0, v.drawableWidth, v.drawableHeight, v.drawableWidth, v.drawableHeight, error);
    if (app.drewGamePicture())
        return writeScreenshot(c.path, 0, 0, v.gameWidth, v.gameHeight, v.gameWidth, v.gameHeight, error);
    // a window smaller than the picture: the scaled picture, brought back to the game's size
    return writeScreenshot(c.path, v.left, v.bottom(), v.width, v.height, v.gameWidth, v.gameHeight, error);
}

void ScriptPlayer::beforeFrame(CCGameApp& app, long frame) {
    const auto& cmds = script_.commands();
    // A frame with a screenshot of the game's picture is drawn unscaled, so the picture is
    // read as the game drew it, whatever the window's size (unless the same frame is also
    // wanted as the window shows it: then the scaled picture is brought back to size).
    bool gamePicture = false, windowPicture = false;
    for (size_t i = nextOutput_; i < cmds.size() && cmds[i].frame <= frame; ++i) {
        gamePicture = gamePicture || cmds[i].kind == ScriptCommand::Kind::Screenshot;
        windowPicture = windowPicture || cmds[i].kind == ScriptCommand::Kind::ScreenshotWindow;
    }
    app.setGamePictureFrame(gamePicture && !windowPicture);
    while (nextInput_ < cmds.size() && cmds[nextInput_].frame <= frame) {
        const ScriptCommand& c = cmds[nextInput_++];
        switch (c.kind) {
            case ScriptCommand::Kind::Move:
                moveTo(app, c.x, c.y);
                break;
            case ScriptCommand::Kind::Click:
                moveTo(app, c.x, c.y);
                platform::mouseQueue().pushButton(true);
                platform::mouseQueue().pushButton(false);
                break;
            case ScriptCommand::Kind::Pad: {
                // the script's controller goes through the pad queue, like a real one's events
                platform::PadQueue& q = platform::padQueue();
                if (c.edge != ScriptCommand::Edge::Up) q.pushButton(platform::kScriptPad, c.key, true);
                if (c.edge != ScriptCommand::Edge::Down) q.pushButton(platform::kScriptPad, c.key, false);
                break;
            }
            case ScriptCommand::Kind::Stick:
                platform::padQueue().pushStick(platform::kScriptPad, c.stickX, -c.stickY);
                break;
            case ScriptCommand::Kind::Plug:
                platform::padQueue().pushPlug(platform::kScriptPad, c.edge == ScriptCommand::Edge::Down);
                break;
            case ScriptCommand::Kind::Key:
                app.messageHandler(platform::Event{platform::EventType::KeyDown, c.key, 0});
                app.messageHandler(platform::Event{platform::EventType::KeyUp, c.key, 0});
                break;
            default:
                break;
        }
    }
}

void ScriptPlayer::afterDraw(CCGameApp& app, long frame) {
    const auto& cmds = script_.commands();
    while (nextOutput_ < cmds.size() && cmds[nextOutput_].frame <= frame) {
        const ScriptCommand& c = cmds[nextOutput_++];
        std::string error;
        switch (c.kind) {
            case ScriptCommand::Kind::Screenshot:
            case ScriptCommand::Kind::ScreenshotWindow:
                if (platform::headless() || !app.window.handle()) {
                    // nothing was drawn to read back; the rest of the script plays on
                    std::fprintf(stderr, "brinkhold: line %d: no screenshot '%s' in a headless run\n",
                                 c.line, c.path.c_str());
                } else if (!takeScreenshot(app, c, error))
                    problems_ += "line " + std::to_string(c.line) + ": " + error + "\n";
                break;
            case ScriptCommand::Kind::Dump: {
                const std::string text = dumpState(app);
                std::string why;
                std::FILE* out = platform::openWriteStream(c.path.c_str(), why);
                bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
                if (out && std::fclose(out) != 0) written = false;
                if (!written) {
                    if (why.empty()) why = "write failed";
                    problems_ += "line " + std::to_string(c.line) + ": cannot write dump '" + c.path + "': " + why + "\n";
                }
                break;
            }
            case ScriptCommand::Kind::Quit:
                app.requestQuit();
                break;
            default:
                break;
        }
    }
}
