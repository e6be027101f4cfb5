#pragma once
#include <cstdint>
#include <vector>

#include "world/CCSpriteList.h"
#include "world/ObjectPool.h"

class CCGameWorld;

// What the two families of build-site lists share: 300 sites made at construction and
// placed, once, by the world's construction; they stay in the list for the program's life.
template <class Site>
class BuildSiteList : public CCSpriteList {
public:
    static constexpr int kCapacity = 300;

    explicit BuildSiteList(CCGameWorld* w)
        : world(w), pool_(kCapacity, [w] {
              Site* s = new Site();
              s->world = w;
              return s;
          }) {}

    // Places the last pooled site as (siteId, kind, stone, centre, size); ignored when all
    // 300 are placed. A stone kind of 0 leaves the site's stone as it was.
    void addSite(int32_t siteId, int32_t kind, int32_t stoneKind, float x, float y, float w, float h) {
        Site* s = pool_.spawn(ObjectPool<Site>::Take::Last);
        if (!s) return;
        if (stoneKind != 0) s->stoneKind = stoneKind;
        s->targetLocked = 0;
        s->built = 0;
        s->rectX = s->centreX = x;
        s->rectY = s->centreY = y;
        s->rectW = w;
        s->rectH = h;
        s->kind = kind;
        s->siteId = siteId;
    }

    // Level start: every site empty and unlocked (its stone goes back on with the enemy list).
    void resetForLevel() {
        for (Site* s : sites()) {
            s->targetLocked = 0;
            s->built = 0;
        }
    }

    const std::vector<Site*>& sites() const { return pool_.active(); }
    std::size_t pooledCount() const { return pool_.pooled().size(); }

    int32_t menuState = 0;  // 0 no menu, 1 build menu, 2 upgrade and sell menu
    CCGameWorld* world = nullptr;
    float clickX = 0.0f;
    float clickY = 0.0f;
    Site* selectedSite = nullptr;

private:
    ObjectPool<Site> pool_;
};
