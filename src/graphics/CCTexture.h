#pragma once
#include <cstdint>

// One OpenGL texture made from a picture file. Textures belong to the image registry
// (CCImageManager); everything else keeps plain pointers to them.
class CCTexture {
public:
    // Takes ownership of the GL texture object `name` (0: none) of a width x height picture.
    CCTexture(uint32_t name, float width, float height);
    // Deletes the GL texture object, if there is one.
    ~CCTexture();
    CCTexture(const CCTexture&) = delete;
    CCTexture& operator=(const CCTexture&) = delete;

    uint32_t glName = 0;        // GL texture object; 0 means none
    bool recorded = false;      // made by a recording renderer: glName names no GL object
    float imageWidth = 0.0f;    // picture size in pixels
    float imageHeight = 0.0f;
    float textureWidth = 0.0f;  // texture size in pixels; texture coordinates use these
    float textureHeight = 0.0f;
};
