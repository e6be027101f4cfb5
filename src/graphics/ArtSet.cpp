#include "graphics/ArtSet.h"

namespace artset {

int texelScaleFor(float windowScale) { return windowScale >= kSharpFromScale ? 2 : 1; }

std::string picturePath(const std::string& picture, int texelScale) {
    return texelScale > 1 ? std::string(kSharpFolder) + "/" + picture : picture;
}

}  // namespace artset
