#pragma once
#include <string>

// The game's pictures come in two sets: the normal one, one texel per game pixel, and the
// sharp one in the data folder's "2x" folder, every atlas picture at twice the texels and laid
// out alike, so the normal set's atlas descriptions (frames in game pixels) hold for both.
// Large windows draw from the sharp set; small windows and headless runs from the normal one.
namespace artset {

// The folder of the sharp set inside the data folder.
inline constexpr const char* kSharpFolder = "2x";
// The window scale (window pixels per game pixel) from which the sharp set is drawn.
inline constexpr float kSharpFromScale = 1.5f;

// Texels per game pixel of the set a window drawing at this scale uses: 2 from
// kSharpFromScale on, otherwise 1.
int texelScaleFor(float windowScale);

// The path of a picture in the set with this texel scale: the normal set's path as it is, the
// sharp set's with the sharp folder before the file name ("z.png" -> "2x/z.png").
std::string picturePath(const std::string& picture, int texelScale);

}  // namespace artset
