#pragma once
#include "graphics/CCTexture.h"

// A frame: a rectangle of a texture and the way it is drawn (tint, anchor, mirroring).
// Frames belong to the image registry and are shared: a tint or anchor set on a frame shows
// wherever it is drawn.
class CCImage {
public:
    // A frame of `texture` covering the rectangle (x, y, w, h) in texture pixels, y counted
    // down from the top row; white tint, anchor (0, 0), no mirroring.
    CCImage(CCTexture* texture, float x, float y, float w, float h);

    // Stores the rectangle and recomputes the texture coordinates:
    // s0 = x / textureWidth, s1 = (x + w) / textureWidth, t0 = y / textureHeight,
    // t1 = (y + h) / textureHeight (t = 0 is the picture's top row).
    void setRect(float x, float y, float w, float h);
    // The tint multiplied in while the renderer's colour array is on (0..1, more acts as 1).
    void setColor(float r, float g, float b, float a);
    // The point of the frame placed at the drawing position, in frame pixels from its
    // top-left corner, x right and y down.
    void setAnchor(float anchorX, float anchorY);
    // Anchor at the frame's centre (w / 2, h / 2).
    void centreAnchor();

    CCTexture* texture = nullptr;
    float s0 = 0.0f, t0 = 0.0f, s1 = 0.0f, t1 = 0.0f;
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    float anchorX = 0.0f, anchorY = 0.0f;
    bool flipX = false;
    bool flipY = false;
};
