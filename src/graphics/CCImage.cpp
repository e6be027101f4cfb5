/*
 * Stores a frame's rectangle, tint and anchor, and turns the rectangle into normalised texture
 * coordinates that the renderer reads directly.
 */
#include "graphics/CCImage.h"

CCImage::CCImage(CCTexture* tex, float rx, float ry, float rw, float rh) : texture(tex) {
    setRect(rx, ry, rw, rh);
}

void CCImage::setRect(float rx, float ry, float rw, float rh) {
    x = rx;
    y = ry;
    w = rw;
    h = rh;
    const float tw = texture ? texture->textureWidth : 0.0f;
    const float th = texture ? texture->textureHeight : 0.0f;
    // A texture without a size cannot be cut; its frames map to the origin.
    s0 = tw > 0.0f ? x / tw : 0.0f;
    s1 = tw > 0.0f ? (x + w) / tw : 0.0f;
    t0 = th > 0.0f ? y / th : 0.0f;
    t1 = th > 0.0f ? (y + h) / th : 0.0f;
}

void CCImage::setColor(float cr, float cg, float cb, float ca) {
    r = cr;
    g = cg;
    b = cb;
    a = ca;
}

void CCImage::setAnchor(float ax, float ay) {
    anchorX = ax;
    anchorY = ay;
}

void CCImage::centreAnchor() {
    anchorX = w / 2.0f;
    anchorY = h / 2.0f;
}
