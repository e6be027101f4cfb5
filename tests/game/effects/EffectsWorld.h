#pragma once
#include <memory>
#include <string>

#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/effects/CCAddMoneyList.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCProExplosionList_1.h"
#include "game/effects/CCRewardList.h"
#include "graphics/CCImage.h"
#include "graphics/CCTexture.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

namespace effectstest {

// A world with no art and no window, carrying only what the effects read: plain frames in
// the explosion and reward slots, the reward and pop-up frame lists, and the
// three effect lists. Frames are told apart by their x: explosion_N has x = N, the eight
// reward pictures x = 100 + slot.
class EffectsWorld {
public:
    EffectsWorld() {
        platform::setDataDir("/nonexistent-brinkhold-effects");
        {
            platform::MessageBoxCapture quiet;
            catalogue::setMissingFrameHandler([](const std::string&) {});
            world = std::make_unique<CCGameWorld>();
            catalogue::setMissingFrameHandler({});
        }
        for (int i = 0; i < 11; ++i) {
            explosionFrames[i] = std::make_unique<CCImage>(texture.get(), static_cast<float>(i < 10 ? i + 1 : 10), 0, 8, 8);
            world->explosionImages[i] = explosionFrames[i].get();
        }
        for (int i = 0; i < 8; ++i) {
            rewardFrames[i] = std::make_unique<CCImage>(texture.get(), 100.0f + static_cast<float>(i), 0, 8, 8);
            world->rewardImages[i] = rewardFrames[i].get();
        }
        for (int i = 0; i < 2; ++i) world->rewardModels[i] = frameList(world->rewardImages[i]);
        for (int i = 0; i < 6; ++i) world->moneyPopupModels[i] = frameList(world->rewardImages[2 + i]);
        world->rewardList = new CCRewardList(world.get());
        world->moneyPopupList = new CCAddMoneyList(world.get());
        world->explosions = new CCExplosionManager(world.get());
        rng::reset();
    }
    ~EffectsWorld() { world.reset(); }  // before the frames it points at

    CCExplosionManager& explosions() { return *world->explosions; }
    CCProExplosionList_1& particles() { return *world->explosions->list; }
    CCAddMoneyList& popups() { return *world->moneyPopupList; }
    CCRewardList& rewards() { return *world->rewardList; }

    // No GL object behind it: drawing binds texture 0 (only drawing tests need a context).
    std::unique_ptr<CCTexture> texture = std::make_unique<CCTexture>(0, 128.0f, 8.0f);
    std::unique_ptr<CCImage> explosionFrames[11];
    std::unique_ptr<CCImage> rewardFrames[8];
    std::unique_ptr<CCGameWorld> world;

private:
    AnimFrameList* frameList(CCImage* image) {
        AnimFrameList* list = new AnimFrameList(world.get());
        for (int n = 0; n < 3; ++n) list->add(0, image, 0.1f);
        return list;
    }
};

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace effectstest
