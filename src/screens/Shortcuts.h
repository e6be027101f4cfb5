#pragma once
#include <cstdint>

// The keyboard shortcuts (key codes of platform/Keys.h). Each does what its button does.
namespace shortcuts {

constexpr int32_t kPause = 0x20;       // Space: the pause button
constexpr int32_t kPauseAlt = 'P';     // P: the pause button
constexpr int32_t kSpeed = 'F';        // F: the double-speed button
constexpr int32_t kMute = 'M';         // M: the sound button
constexpr int32_t kNextWave = 'N';     // N: the next-wave button
constexpr int32_t kBook = 'B';         // B: the book (closes it too)
constexpr int32_t kEscape = 0x1B;      // Escape: the pause menu (open, then Resume) or Back
constexpr int32_t kConfirm = 0x0D;     // Enter: the first button of a result box

// The keys as the screens name them to the player.
constexpr const char* kNextWaveName = "N";
constexpr const char* kConfirmName = "Enter";

}  // namespace shortcuts
