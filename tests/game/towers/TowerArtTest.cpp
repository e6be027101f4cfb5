// Every tower picture the game draws exists in the generated art.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/CCModel2DTower.h"
#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"
#include "objects/CCSpriteImagePro.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"
#include "support/GLContext.h"

namespace {

// Every class at every level, idle and firing, draws its own turret frame; every menu and
// site picture of both families is there.
TEST(TowerArt, EveryClassAndLevelDrawsAnExistingFrame) {
    const std::string dir = BH_TEST_DATA_DIR;
    // The test skips rather than fails when the generated art (checked through z.xml) or a display
    // is missing, so machines without either still pass.
    if (!std::filesystem::exists(dir + "/z.xml")) GTEST_SKIP() << "no generated art in " << dir;
    if (!testsupport::ensureGLContext()) GTEST_SKIP() << "no display";

    // The data directory is set before the world is built, so loadAll reads its images from the
    // generated art.
    platform::setDataDir(dir);
    // Frames of other subsystems may be missing from older art; the tower frames are checked
    // one by one below.
    catalogue::setMissingFrameHandler([](const std::string&) {});
    rng::reset();
    std::unique_ptr<CCGameWorld> world;
    {
        // The capture lives only for this block, so message boxes raised while the world loads are
        // captured and not shown.
        platform::MessageBoxCapture quiet;
        world = std::make_unique<CCGameWorld>();
        world->loadAll();
    }
    // An empty handler after loading brings back the reporting of missing frames for the lookups
    // made below.
    catalogue::setMissingFrameHandler({});

    GLRenderer* r = GLRenderer::instance();
    CCActiveTowerList first(world.get());
    CCActiveTower_2_List second(world.get());
    first.addSite(1, 0, 0, 0.0f, 0.0f, 40, 40);
    second.addSite(1, 0, 0, 0.0f, 0.0f, 40, 40);
    // Classes 0 to 5 are looked up on the first family's site and 6 to 11 on the second's; each
    // list holds the single site added above, so sites()[0] is it.
    for (int type = 0; type < 12; ++type) {
        BuildSite* site = type < 6 ? static_cast<BuildSite*>(first.sites()[0]) : second.sites()[0];
        CCModel2DTower* t = site->towerOfClass(type);
        ASSERT_NE(t, nullptr);
        for (int level = 0; level < 5; ++level) {
            t->level = level;
            for (int picture = 0; picture < 2; ++picture) {
                t->frameIndex = picture;
                // The set is picked by level and then indexed again by level and picture, two
                // frames each. For example, type 3, level 2, picture 1 must be the image named
                // tower3_tai_3_2, since names count from 1.
                const AnimFrameSet* set = t->frameSets[level];
                ASSERT_NE(set, nullptr);
                ASSERT_EQ(set->frames[level].size(), 2u);
                const CCImage* image = set->frames[level][picture]->image;
                const std::string name = "tower" + std::to_string(type) + "_tai_" + std::to_string(level + 1) + "_" +
                                         std::to_string(picture + 1);
                EXPECT_EQ(image, CCImageManager::instance().findImage(name)) << name;
                ASSERT_NE(image, nullptr) << name;
                EXPECT_NE(image->texture, nullptr) << name;
                // Each draw must add exactly one quad, the turret's single picture.
                const int before = r->counters().quads;
                t->draw();
                EXPECT_EQ(r->counters().quads, before + 1) << name;
            }
        }
        const auto& img = world->towerImages;
        for (const CCImage* menu : {img.icon[type], img.iconDisabled[type], img.disabledBase[type]})
            EXPECT_TRUE(menu && menu->texture) << type;
    }
    for (const CCImage* other : {world->boxImage, world->moneyBarImage, world->buildMenuImages[0],
                                 world->buildMenuImages[1], world->buildMenuImages[2], world->towerGroupBackImages[0],
                                 world->towerGroupBackImages[1], world->flashImages[19], world->flashImages[20],
                                 world->flashImages[21], world->flashImages[22]})
        EXPECT_TRUE(other && other->texture);
    for (const CCImage* badge : world->towerLevelImages) EXPECT_TRUE(badge && badge->texture);
    r->flush();
}

}  // namespace
