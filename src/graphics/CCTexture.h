#pragma once
#include <cstdint>
#include <string>

// When a texture's pixels are decoded: as it is loaded, or the first time it is bound for
// drawing (its size comes from the picture's header until then).
enum class PixelLoad { Now, OnFirstDraw };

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
    // The texture's size in game pixels; texture coordinates use these. A picture of the sharp
    // set has texelScale texels per game pixel, so its frames keep their game-pixel rectangles.
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;
    int32_t texelScale = 1;
    // The picture whose pixels the first bind decodes and uploads; empty once they are (or
    // when they were uploaded as the texture was made).
    std::string pendingPicture;
    // For a pending picture of the sharp set: the normal set's picture, uploaded instead when
    // the sharp one turns out damaged (the frames' texture coordinates hold for both).
    std::string fallbackPicture;
};
