#pragma once
// Where the buttons of the menus, the HUD, the pause menu and the end boxes take their clicks
// (screen-centred open rectangles, x to the right, y up). The screens' updates click in them
// and the button list (ScreenButtons.h) tells them, so both always agree.
namespace buttonzones {

struct Zone {
    float x1, x2, y1, y2;
};

// The main menu's four buttons (the gear is settingslayout::kGear).
constexpr float kMenuLeft = -242.0f, kMenuRight = 264.0f;
constexpr Zone kNewGame = {kMenuLeft, kMenuRight, 40.0f, 167.0f};
constexpr Zone kContinue = {kMenuLeft, kMenuRight, -92.0f, 33.0f};
constexpr Zone kHelp = {kMenuLeft, kMenuRight, -225.0f, -98.0f};
constexpr Zone kQuit = {kMenuLeft, kMenuRight, -359.0f, -230.0f};
// The book's plate beside Help, over the picture's dark woods: its centre and zone.
constexpr float kBookX = -372.0f, kBookY = -161.0f;
constexpr Zone kMenuBook = {kBookX - 85.0f, kBookX + 85.0f, kBookY - 25.0f, kBookY + 25.0f};

// Mission select: Back at the left of the button row, the arrows beside the card.
constexpr float kSelectRowBottom = -328.0f, kSelectRowTop = -270.0f;
constexpr Zone kSelectBack = {-400.0f, -204.0f, kSelectRowBottom, kSelectRowTop};
constexpr Zone kSelectPrevious = {-424.0f, -364.0f, -40.0f, 40.0f};
constexpr Zone kSelectNext = {362.0f, 425.0f, -40.0f, 40.0f};
// The three difficulty buttons: zone, picture centre and label.
struct DifficultyButton {
    float x1, x2;
    float centreX;
    const char* label;
    float labelX;
};
constexpr DifficultyButton kDifficulties[3] = {
    {-200.0f, -3.0f, -100.0f, "Easy", -129.0f},
    {4.0f, 198.0f, 100.0f, "Normal", 57.0f},
    {203.0f, 398.0f, 300.0f, "Hard", 270.0f},
};

// The help pages: Back and the two arrows.
constexpr Zone kHelpBack = {-103.0f, 96.0f, -230.0f, -169.0f};
constexpr Zone kHelpPrevious = {-335.0f, -254.0f, -42.0f, 44.0f};
constexpr Zone kHelpNext = {246.0f, 336.0f, -42.0f, 44.0f};

// The HUD buttons on the top bar, at their places on the middle 1024 columns (a wide picture
// moves them by screens::hudLeftShift).
constexpr float kBarBottom = 326.0f, kBarTop = 372.0f;
constexpr Zone kHudMenu = {-376.0f, -330.0f, kBarBottom, kBarTop};
constexpr Zone kHudPause = {-324.0f, -280.0f, kBarBottom, kBarTop};
constexpr Zone kHudSpeed = {-274.0f, -230.0f, kBarBottom, kBarTop};
constexpr Zone kHudSound = {-223.0f, -179.0f, 329.0f, 370.0f};

// The pause menu's three buttons, top to bottom.
constexpr Zone kResume = {-62.0f, 63.0f, 26.0f, 74.0f};
constexpr Zone kRestart = {-62.0f, 63.0f, -24.0f, 21.0f};
constexpr Zone kQuitMission = {-62.0f, 63.0f, -79.0f, -30.0f};
constexpr Zone kPauseBook = {-62.0f, 63.0f, -129.0f, -84.0f};

// The end boxes' OK: Game Over's zone reaches up into the box.
constexpr Zone kGameOverOk = {-70.0f, 75.0f, -85.0f, 19.0f};
constexpr Zone kWinOk = {-70.0f, 75.0f, -85.0f, -19.0f};

}  // namespace buttonzones
