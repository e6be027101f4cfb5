#include "graphics/ArtSet.h"

namespace artset {

int texelScaleFor(float windowScale) { return windowScale >= kSharpFromScale ? 2 : 1; }

std::string picturePath(const std::string& picture, int texelScale) {
    if (texelScale <= 1) return picture;
    // The sharp folder sits beside the picture: "z.png" -> "2x/z.png", "/d/z.png" -> "/d/2x/z.png".
    const size_t slash = picture.rfind('/');
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    return picture.substr(0, name) + kSharpFolder + "/" + picture.substr(name);
}

}  // namespace artset
