#pragma once
#include <string>

#include "graphics/CCImage.h"
#include "objects/CCBase.h"

// A single large picture (menu background, mission thumbnail, level background) with its own
// position, scale and rotation. Deleting it unloads its frame and the texture registered as
// name + "_image.png", so a level background does not stay in video memory.
class CCImageSprite : public CCBase {
public:
    // Centres the frame's anchor. `frame` belongs to the registry; `name` is its frame name.
    CCImageSprite(CCImage* frame, const std::string& name);
    ~CCImageSprite();
    CCImageSprite(const CCImageSprite&) = delete;
    CCImageSprite& operator=(const CCImageSprite&) = delete;

    // Position (0, 0), scale 1, no rotation.
    void reset();
    void set(float x, float y, float scaleX, float scaleY);
    void draw();

    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;  // radians, counter-clockwise
    CCImage* frame = nullptr;
    std::string name;
};
