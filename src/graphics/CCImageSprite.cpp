/*
 * Draws one frame through the renderer with its own position, scale and rotation. On destruction
 * it removes that frame and its texture from the registry.
 */
#include "graphics/CCImageSprite.h"

#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"

CCImageSprite::CCImageSprite(CCImage* f, const std::string& n) : frame(f), name(n) {
    if (frame) frame->centreAnchor();
}

CCImageSprite::~CCImageSprite() {
    CCImageManager& registry = CCImageManager::instance();
    // Either call simply returns false when nothing is registered under that key.
    registry.removeTexture(name + "_image.png");
    registry.removeImage(name);
}

void CCImageSprite::reset() {
    x = 0.0f;
    y = 0.0f;
    scaleX = 1.0f;
    scaleY = 1.0f;
    rotation = 0.0f;
}

void CCImageSprite::set(float px, float py, float sx, float sy) {
    x = px;
    y = py;
    scaleX = sx;
    scaleY = sy;
}

void CCImageSprite::draw() {
    GLRenderer::instance()->drawImage(frame, x, y, rotation, scaleX, scaleY);
}
