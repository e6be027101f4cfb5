#pragma once
#include <cstdint>

// Key codes given with key events: the Windows virtual-key numbers for every key that has
// one (letters 'A'..'Z', digits '0'..'9', F1 0x70.., Escape 0x1B, arrows 0x25..0x28, ...);
// keys without such a number get 256 + their SDL scancode, so they fall outside a
// 256-entry key table.
namespace platform {

int32_t keyCodeFromScancode(int scancode);
// Named keys for scripts: "escape", "space", "return", "a".."z", "0".."9", "f1".."f12",
// "left", "right", "up", "down", "tab", "backspace". -1 when unknown.
int32_t keyCodeFromName(const char* name);
// Fills a 256-byte table with 0x80 for every key held down now.
void keyboardState(uint8_t state[256]);

}  // namespace platform
