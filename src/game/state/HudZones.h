#pragma once
// The parts of the play screen's HUD that lie over the field, in screen-centred pixels
// (x to the right, y up). The site menus and the tower cards keep clear of them: wholly
// below the top bar, and beside or below the wave preview's strip.
namespace hudzones {

// The top bar's lower edge.
constexpr float kBarBottom = 326.0f;

// The wave preview's strip under the bar, right-aligned; its width follows the wave it
// tells, and the widest strip of any mission reaches left to kStripLeft.
constexpr float kStripRight = 508.0f;
constexpr float kStripTop = 324.0f;
constexpr float kStripBottom = 288.0f;
constexpr float kStripLeft = 60.0f;

}  // namespace hudzones
