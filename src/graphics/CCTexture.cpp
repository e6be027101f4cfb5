/*
 * Wraps one GL texture name and deletes it on destruction, unless it was recorded.
 */
#include "graphics/CCTexture.h"

#include <GL/gl.h>

CCTexture::CCTexture(uint32_t name, float width, float height)
    : glName(name), imageWidth(width), imageHeight(height), textureWidth(width),
      textureHeight(height) {}

CCTexture::~CCTexture() {
    if (glName != 0 && !recorded) {
        GLuint name = glName;
        glDeleteTextures(1, &name);
    }
}
