#pragma once
// Where the settings screen puts its rows and buttons (screen-centred), and where the main
// menu's gear leads to it. Tests find the buttons here.
#include <span>

namespace settingslayout {

enum class Row { Music, Effects, Fullscreen, FastSpeed, Hints, FirstWave };

struct Zone {
    float x1, x2, y1, y2;
};

// A button of a row: its x range and what it does (-1 down, +1 up, 0 switch on/off).
struct Control {
    float x1, x2;
    int step;
};

struct RowLayout {
    Row row;
    const char* label;
    float y;        // centre of the row's buttons
    bool switched;  // one button switching on and off, else a "-" and a "+"
};

constexpr float kLabelX = -330.0f;
constexpr float kValueCentreX = 150.0f;
constexpr float kValueCharWidth = 9.5f;  // about one character of the value's font
constexpr float kHalfHeight = 29.0f;
constexpr float kButtonWidth = 180.0f;  // the plain button's picture

constexpr RowLayout kRows[] = {
    {Row::Music, "Music volume", 170.0f, false},
    {Row::Effects, "Effects volume", 90.0f, false},
    {Row::Fullscreen, "Full screen", 10.0f, true},
    {Row::FastSpeed, "Fast speed", -70.0f, false},
    {Row::Hints, "Show hints", -150.0f, true},
    {Row::FirstWave, "First wave waits", -230.0f, true},
};

constexpr Control kStepControls[] = {{20.0f, 78.0f, -1}, {222.0f, 280.0f, +1}};
constexpr Control kSwitchControls[] = {{60.0f, 240.0f, 0}};

constexpr std::span<const Control> controlsOf(const RowLayout& r) {
    return r.switched ? std::span<const Control>(kSwitchControls) : std::span<const Control>(kStepControls);
}

constexpr Zone kBack = {-90.0f, 90.0f, -329.0f, -271.0f};

// The main menu's gear, in its top-right corner, away from the four buttons.
constexpr Zone kGear = {420.0f, 476.0f, 300.0f, 356.0f};
constexpr float kGearX = 448.0f, kGearY = 328.0f;

}  // namespace settingslayout
