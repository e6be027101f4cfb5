#pragma once

// A headless run: no window, no GL context, no audio device. The window, the mixer and the
// message boxes read this switch; it is set once, before any of them is first used.
namespace platform {

void setHeadless(bool on);
bool headless();

// The client area a headless run pretends to have: the window a 4:3 desktop would get.
constexpr int kHeadlessWidth = 1024;
constexpr int kHeadlessHeight = 768;

}  // namespace platform
