/*
 * Routes each box down one of three paths: into the innermost live capture, to standard error when
 * dialogs are off, or to an SDL dialog on screen. When SDL cannot show the dialog, the box falls
 * back to standard error. Captures nest as a stack: each remembers the one it replaced and
 * restores it when destroyed, so captures must end in reverse order of creation. Both public entry
 * points build a record and go through show.
 */
#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
MessageBoxCapture* g_capture = nullptr;
bool g_toStderr = false;

bool dialogsOff() {
    if (g_toStderr) return true;
    const char* env = std::getenv("BRINKHOLD_NO_DIALOGS");
    // Any non-empty value other than "0" turns dialogs off.
    return env && *env && std::string(env) != "0";
}

const char* iconName(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Warning: return "warning";
        case BoxIcon::Error: return "error";
        default: return "information";
    }
}

Uint32 sdlFlags(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Warning: return SDL_MESSAGEBOX_WARNING;
        case BoxIcon::Error: return SDL_MESSAGEBOX_ERROR;
        default: return SDL_MESSAGEBOX_INFORMATION;
    }
}

BoxAnswer toStderr(const BoxRecord& box) {
    std::fprintf(stderr, "[%s] %s: %s\n", iconName(box.icon), box.caption.c_str(), box.text.c_str());
    // With no one to ask, Abort/Retry/Ignore boxes answer Ignore.
    return box.buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Ignore;
}
}  // namespace

BoxAnswer showOnScreen(const BoxRecord& box);

BoxAnswer show(const BoxRecord& box) {
    if (g_capture) {
        g_capture->boxes_.push_back(box);
        // An OK box answers Ok even when the capture has a different answer set.
        return box.buttons == BoxButtons::Ok ? BoxAnswer::Ok : g_capture->answer_;
    }
    if (dialogsOff()) return toStderr(box);
    // The game holds the mouse while it has the focus; give it back so the box can be clicked.
    const bool held = SDL_GetRelativeMouseMode() == SDL_TRUE;
    // The mouse mode is restored only if it was held before, so a box shown while the game lacks
    // focus does not grab the mouse.
    if (held) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_ShowCursor(SDL_ENABLE);
    }
    const BoxAnswer answer = showOnScreen(box);
    if (held) {
        SDL_SetRelativeMouseMode(SDL_TRUE);
        SDL_ShowCursor(SDL_DISABLE);
    }
    return answer;
}

BoxAnswer showOnScreen(const BoxRecord& box) {

    if (box.buttons == BoxButtons::Ok) {
        // If SDL fails to show the box, it still reaches standard error.
        if (SDL_ShowSimpleMessageBox(sdlFlags(box.icon), box.caption.c_str(), box.text.c_str(), nullptr) != 0)
            return toStderr(box);
        return BoxAnswer::Ok;
    }
    // The button ids are the values the switch below reads back; Ignore is the default for both
    // Return and Escape.
    const SDL_MessageBoxButtonData buttons[] = {
        {0, 0, "Abort"},
        {0, 1, "Retry"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "Ignore"},
    };
    SDL_MessageBoxData data{};
    data.flags = sdlFlags(box.icon);
    data.title = box.caption.c_str();
    data.message = box.text.c_str();
    data.numbuttons = 3;
    data.buttons = buttons;
    int hit = -1;
    if (SDL_ShowMessageBox(&data, &hit) != 0) return toStderr(box);
    switch (hit) {
        case 0: return BoxAnswer::Abort;
        case 1: return BoxAnswer::Retry;
        // A box closed without a button, or any unexpected id, counts as Ignore.
        default: return BoxAnswer::Ignore;
    }
}

void messageBox(const std::string& text, const std::string& caption, BoxIcon icon) {
    show(BoxRecord{text, caption, icon, BoxButtons::Ok});
}

BoxAnswer abortRetryIgnoreBox(const std::string& text, const std::string& caption, BoxIcon icon) {
    return show(BoxRecord{text, caption, icon, BoxButtons::AbortRetryIgnore});
}

void setDialogsToStderr(bool on) { g_toStderr = on; }

MessageBoxCapture::MessageBoxCapture() : previous_(g_capture) { g_capture = this; }
// Restoring the replaced capture keeps nested captures working, provided they end in reverse
// order.
MessageBoxCapture::~MessageBoxCapture() { g_capture = previous_; }

}  // namespace platform
