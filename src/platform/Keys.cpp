/*
 * Translates SDL keyboard input into the game's key codes. Scancodes map to Windows virtual-key
 * numbers where a case lists one, and to 256 plus the scancode otherwise. Script names map through
 * a few fixed rules and then a table. The current SDL keyboard snapshot is folded into a 256-byte
 * table through the same scancode mapping, so keys without a virtual-key number never appear in
 * it.
 */
#include "platform/Keys.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

int32_t keyCodeFromScancode(int sc) {
    // Each range relies on SDL numbering these scancodes consecutively; for example, the scancode
    // two after SDL_SCANCODE_A gives 'A' + 2, which is 'C'.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    // SDL numbers 0 after 9 rather than before 1, so it is handled apart from the digit range.
    if (sc == SDL_SCANCODE_0) return '0';
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 0x70 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 0x61 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_KP_0: return 0x60;
        case SDL_SCANCODE_BACKSPACE: return 0x08;
        case SDL_SCANCODE_TAB: return 0x09;
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return 0x0D;
        case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return 0x10;
        case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return 0x11;
        case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return 0x12;
        case SDL_SCANCODE_PAUSE: return 0x13;
        case SDL_SCANCODE_CAPSLOCK: return 0x14;
        case SDL_SCANCODE_ESCAPE: return 0x1B;
        case SDL_SCANCODE_SPACE: return 0x20;
        case SDL_SCANCODE_PAGEUP: return 0x21;
        case SDL_SCANCODE_PAGEDOWN: return 0x22;
        case SDL_SCANCODE_END: return 0x23;
        case SDL_SCANCODE_HOME: return 0x24;
        case SDL_SCANCODE_LEFT: return 0x25;
        case SDL_SCANCODE_UP: return 0x26;
        case SDL_SCANCODE_RIGHT: return 0x27;
        case SDL_SCANCODE_DOWN: return 0x28;
        case SDL_SCANCODE_INSERT: return 0x2D;
        case SDL_SCANCODE_DELETE: return 0x2E;
        // Any other scancode lands at 256 or above, outside a 256-entry key table.
        default: return 256 + sc;
    }
}

int32_t keyCodeFromName(const char* name) {
    if (!name) return -1;
    std::string n(name);
    // Lowercased byte by byte, so names match in any case, e.g. "Escape" and "ESCAPE".
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return 'A' + (n[0] - 'a');
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return n[0];
    if (n.size() >= 2 && n[0] == 'f') {
        int f = std::atoi(n.c_str() + 1);
        // The round trip through to_string rejects forms that atoi accepts. "f7" gives 7 and
        // returns 0x76, while "f07" or "f7x" fail the comparison and fall through to the table and
        // -1.
        if (f >= 1 && f <= 12 && n == "f" + std::to_string(f)) return 0x70 + f - 1;
    }
    struct Named { const char* name; int32_t code; };
    static const Named table[] = {
        {"escape", 0x1B}, {"space", 0x20}, {"return", 0x0D}, {"enter", 0x0D}, {"tab", 0x09},
        {"backspace", 0x08}, {"left", 0x25}, {"up", 0x26}, {"right", 0x27}, {"down", 0x28},
        {"pause", 0x13}, {"delete", 0x2E}, {"insert", 0x2D}, {"home", 0x24}, {"end", 0x23},
    };
    for (const Named& k : table)
        if (n == k.name) return k.code;
    return -1;
}

void keyboardState(uint8_t state[256]) {
    // Cleared first, so a null snapshot from SDL leaves every key released.
    std::memset(state, 0, 256);
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    if (!keys) return;
    for (int sc = 0; sc < count; ++sc) {
        if (!keys[sc]) continue;
        int32_t code = keyCodeFromScancode(sc);
        // Codes of 256 and above, from keys without a virtual-key number, are skipped rather than
        // written past the table.
        if (code >= 0 && code < 256) state[code] = 0x80;
    }
}

}  // namespace platform
