/*
 * Loads a full world over the fixture art and checks two things: its explosion, reward and
 * money-popup lists use the world's own frames, and resetLevel returns every spawned effect to its
 * pool.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/CCGameWorld.h"
#include "game/WorldTestSupport.h"
#include "game/effects/CCAddMoneyList.h"
#include "game/effects/CCExplosionManager.h"
#include "game/effects/CCProExplosionList_1.h"
#include "game/effects/CCRewardList.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/Random.h"

namespace {

// The lists come with the loaded world, on the world's own frames, and a level start sends
// everything in flight back to the pools.
TEST(EffectsInTheWorld, ALoadedWorldHasTheListsOnItsFramesAndALevelStartEmptiesThem) {
    if (!worldtest::ensureContext()) GTEST_SKIP() << "no display";
    worldtest::FixtureArt art;
    // Resetting the generator makes the burst's particles the same on every run.
    rng::reset();
    auto w = std::make_unique<CCGameWorld>();
    w->loadAll();
    ASSERT_TRUE(w->explosions && w->rewardList && w->moneyPopupList);

    w->explosions->burst(0, 0);
    const CCProExplosion_1& p = *w->explosions->list->particles()[0];
    // Each of the eleven frames a particle can show must be the very image the world loaded, not a
    // copy.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(p.explosionFrames[i], w->explosionImages[i]) << i;
    EXPECT_NE(p.explosionFrames[0], nullptr);
    w->rewardList->spawn(1, 10, 10);
    EXPECT_EQ(w->rewardList->rewards()[0]->frameList, w->rewardModels[1]);
    w->moneyPopupList->spawn(80, 10, 10);
    EXPECT_EQ(w->moneyPopupList->popups()[0]->frameList, w->moneyPopupModels[5]);

    // Mission 0 is chosen so that the money after the reset can be compared with startMoney[0].
    w->currentMission = 0;
    w->resetLevel();
    EXPECT_TRUE(w->explosions->list->particles().empty());
    EXPECT_TRUE(w->rewardList->rewards().empty());
    EXPECT_TRUE(w->moneyPopupList->popups().empty());
    EXPECT_EQ(w->money, w->startMoney[0]) << "a bonus that had not waited at all is not paid";
}

}  // namespace
