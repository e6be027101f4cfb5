#pragma once
#include <cstddef>

#include "objects/CCSpriteList.h"

class WorldState;

// What every one of the world's twelve projectile lists offers beside update and draw.
class CCBulletList : public CCSpriteList {
public:
    explicit CCBulletList(WorldState* w) : world(w) {}

    // Level start: every projectile in flight switched off; the next update retires them.
    virtual void deactivateAll() {}
    // Fast mode on or off: speeds, frame durations and bolt or beam timings.
    virtual void enterFastMode() {}
    virtual void leaveFastMode() {}
    virtual std::size_t activeCount() const { return 0; }

    WorldState* world = nullptr;

protected:
    // The playfield limits of the list (20 px beyond the edges): anything outside is retired.
    template <class T>
    bool outside(const T* o) const {
        return o->y > topLimit || o->y < bottomLimit || o->x < leftLimit || o->x > rightLimit;
    }
};

// Lists 2 and 8 are named after the Fire towers, which fire nothing: they stay empty.
class CCBullet_2_List final : public CCBulletList {
public:
    using CCBulletList::CCBulletList;
};
class CCBullet_8_List final : public CCBulletList {
public:
    using CCBulletList::CCBulletList;
};
