#pragma once
#include "objects/CCBase.h"

// Root of every object list: update (seconds) and draw, both empty here. The world keeps
// some lists through this type (the twelve projectile lists) and releases them through it,
// so this one destructor is virtual.
class CCSpriteList : public CCBase {
public:
    virtual ~CCSpriteList() = default;
    virtual void update(float dt) { (void)dt; }
    virtual void draw() {}
};
