/*
 * Checks how CCGameWorld takes its art from the image manager. It covers which registered frame
 * each slot points to, the tints and anchors set on shared frames, and how a missing frame is
 * reported through a box and the handler. It also covers level maps replaced one at a time and, on
 * the build's generated art, that every frame, map and glyph exists and that mission thumbnails
 * upload only when first drawn. Most tests load worldtest::FixtureArt, and every test skips when
 * ensureContext finds no display. The image manager is a process-wide singleton, so the tests on
 * the real data folder clear it before and after.
 */
#include <gtest/gtest.h>
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "game/AssetCatalogue.h"
#include "graphics/CCFont.h"
#include "graphics/CCImage.h"
#include "graphics/CCImageManager.h"
#include "graphics/CCImageSprite.h"
#include "graphics/GLRenderer.h"
#include "graphics/PngFile.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"
#include "platform/ViewTransform.h"
#include "game/CCGameWorld.h"
#include "objects/CCSpriteImagePro.h"

namespace {

// The expected colour of a frame, compared field by field with CCImage's r, g, b and a.
struct Tint {
    float r, g, b, a;
};

// The ASSERT only leaves this helper, so a missing frame fails its row and the caller goes on. The
// row loop then skips anchors through its own null test.
void expectTint(const CCImage* f, Tint t, const std::string& what) {
    ASSERT_NE(f, nullptr) << what;
    EXPECT_FLOAT_EQ(f->r, t.r) << what;
    EXPECT_FLOAT_EQ(f->g, t.g) << what;
    EXPECT_FLOAT_EQ(f->b, t.b) << what;
    EXPECT_FLOAT_EQ(f->a, t.a) << what;
}

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        if (!worldtest::ensureContext()) GTEST_SKIP() << "no display";
    }
};

TEST_F(Catalogue, SharedFramesCarryTheirTintIntoEverySlot) {
    worldtest::FixtureArt art;
    auto world = std::make_unique<CCGameWorld>();
    world->loadAll();

    // "bullet1_1" fills nine projectile slots before its tint is set.
    for (int slot = 3; slot < 12; ++slot) {
        // Pointer equality with the registry's frame shows all nine slots share one object, which
        // is why a tint set afterwards reaches every slot.
        EXPECT_EQ(world->bulletImages[slot], CCImageManager::instance().findImage("bullet1_1"));
        expectTint(world->bulletImages[slot], {0.9f, 0, 0, 0.5f}, "bullet slot " + std::to_string(slot));
    }
    for (const CCSpriteImagePro* step : world->bulletModels[1]->frames)
        expectTint(step->image, {0.9f, 0, 0, 0.5f}, "frame set 1");

    // A sample of the other adjustments: anchors and tints.
    struct Row {
        const char* name;
        Tint tint;
        float anchorX, anchorY;  // < 0: centred
    };
    // A negative anchor stands for the centre: the expected value becomes half the frame's own
    // size, so a frame 64 wide expects anchorX 32.
    const Row rows[] = {
        {"white", {1, 1, 1, 1}, 0, 0},
        {"white_4_2", {0.59f, 0.8f, 0.79f, 0.8f}, 0, 0},
        {"white_11_c_2", {0.5f, 0, 1, 0.1f}, 0, 0},
        {"bloodbar_2_e", {1, 1, 1, 0.4f}, 0, 0},
        {"bullet5_1_laser4", {1, 1, 1, 1}, 10, 480},
        {"tower11_di_disable", {1, 1, 1, 0.7f}, -1, -1},
        {"tower2_di", {0.1f, 0.7f, 0.9f, 0.9f}, -1, -1},
        {"towergroup_di_back_2", {1, 1, 1, 0.35f}, -1, -1},
        {"enemy_3_1", {1, 1, 1, 1}, -1, -1},
    };
    for (const Row& r : rows) {
        const CCImage* f = CCImageManager::instance().findImage(r.name);
        expectTint(f, r.tint, r.name);
        if (!f) continue;
        EXPECT_FLOAT_EQ(f->anchorX, r.anchorX < 0 ? f->w / 2 : r.anchorX) << r.name;
        EXPECT_FLOAT_EQ(f->anchorY, r.anchorY < 0 ? f->h / 2 : r.anchorY) << r.name;
    }
    world.reset();
}

TEST_F(Catalogue, SlotsFollowTheFamilies) {
    worldtest::FixtureArt art;
    auto world = std::make_unique<CCGameWorld>();
    world->loadAll();
    CCImageManager& registry = CCImageManager::instance();
    // Enemy and stone frames repeat their three pictures four times; the last enemy look is
    // one of the boards'.
    for (int i = 0; i < 12; ++i) {
        // i % 3 maps slots 0 to 11 onto pictures 0,1,2,0,1,2 and so on. Stone names count from 1,
        // so stone slot 4 expects stone_c_2.
        EXPECT_EQ(world->enemyImages[17][i], registry.findImage("enemy_17_" + std::to_string(i % 3)));
        EXPECT_EQ(world->enemyImages[29][i], registry.findImage("enemy_29_" + std::to_string(i % 3)));
        EXPECT_EQ(world->stoneImages[2][i], registry.findImage("stone_c_" + std::to_string(i % 3 + 1)));
    }
    EXPECT_EQ(world->explosionImages[10], registry.findImage("explosion_10"));
    // The tower number is used as is, while level and picture names count from 1: [4][1][1] is
    // tower4_tai_2_2.
    EXPECT_EQ(world->towerImages.turret[4][1][1], registry.findImage("tower4_tai_2_2"));
    // Tower frame sets: the set of (level, type) fills only its level's vector.
    const AnimFrameSet* set = world->towerModels[3][9];
    ASSERT_EQ(set->frames[3].size(), 2u);
    EXPECT_TRUE(set->frames[0].empty());
    EXPECT_EQ(set->frame(3, 1)->image, registry.findImage("tower9_tai_4_2"));
    EXPECT_EQ(world->moneyPopupModels[5]->frames[2]->image, registry.findImage("pic_add_80"));
    // Thumbnails and menu background as sprites on their frames.
    ASSERT_NE(world->missionThumbs[19], nullptr);
    EXPECT_EQ(world->missionThumbs[19]->name, "bk19_small");
    ASSERT_NE(world->menuBackSprite, nullptr);
    // The menu background sprite draws the very frame stored in menuBackImage.
    EXPECT_EQ(world->menuBackSprite->frame, world->menuBackImage);
    for (const CCFont* f : world->fonts) EXPECT_NE(f, nullptr);
    world.reset();
}

TEST_F(Catalogue, AMissingFrameIsReportedByNameAndStopsTheGame) {
    // The fixture's argument names the frame this art lacks, so loadImages must hit a missing
    // frame.
    worldtest::FixtureArt art({"bullet1_1"});
    platform::MessageBoxCapture boxes;
    std::vector<std::string> stopped;
    // The handler records names instead of stopping the game, and it is cleared right after
    // loadImages.
    catalogue::setMissingFrameHandler([&](const std::string& name) { stopped.push_back(name); });
    auto world = std::make_unique<CCGameWorld>();
    world->loadImages();
    catalogue::setMissingFrameHandler({});

    ASSERT_FALSE(stopped.empty());
    EXPECT_EQ(stopped.front(), "bullet1_1");
    ASSERT_FALSE(boxes.boxes().empty());
    const std::string& text = boxes.boxes().front().text;
    EXPECT_NE(text.find("\"bullet1_1\""), std::string::npos) << text;
    // The box must name the frame in quotes, the atlas file z.xml and the fixture's data folder.
    EXPECT_NE(text.find("z.xml"), std::string::npos) << text;
    EXPECT_NE(text.find(art.dir()), std::string::npos) << text;
    world.reset();
}

TEST_F(Catalogue, EachLevelStartReplacesTheMap) {
    worldtest::FixtureArt art;
    auto world = std::make_unique<CCGameWorld>();
    CCImageManager& registry = CCImageManager::instance();

    world->loadLevelBackground(3);
    ASSERT_NE(world->levelBackground, nullptr);
    EXPECT_EQ(world->levelBackground->frame, registry.findImage("bk3"));
    EXPECT_NE(registry.findTexture("bk3_image.png"), nullptr);
    // This is the texture count with one map loaded. Each later load must leave it unchanged,
    // because the old map's texture leaves as the new one arrives.
    const std::size_t textures = registry.textureCount();

    world->levelBackgroundImage->setColor(0, 0, 0, 0);  // marks the first load's frame
    world->loadLevelBackground(3);  // the same mission again: loaded afresh
    // The registry returns the same name, but its tint is back to white. That shows the frame was
    // rebuilt rather than kept from the first load.
    EXPECT_EQ(world->levelBackgroundImage, registry.findImage("bk3"));
    expectTint(world->levelBackgroundImage, {1, 1, 1, 1}, "bk3 loaded again");
    EXPECT_EQ(registry.textureCount(), textures);

    world->loadLevelBackground(7);  // only one map texture at a time
    EXPECT_EQ(registry.findTexture("bk3_image.png"), nullptr);
    EXPECT_EQ(registry.findImage("bk3"), nullptr);
    EXPECT_EQ(registry.textureCount(), textures);

    world->loadLevelBackground(55);  // a board mission has its map too
    ASSERT_NE(world->levelBackground, nullptr);
    EXPECT_EQ(world->levelBackground->frame, registry.findImage("bk55"));
    EXPECT_EQ(registry.findTexture("bk7_image.png"), nullptr);
    EXPECT_EQ(registry.textureCount(), textures);

    // Missions without a map leave both pointers null, and the previous map's texture, bk55, is
    // released as well.
    for (int id : {-1, 20, 49, 60}) {
        world->loadLevelBackground(id);
        EXPECT_EQ(world->levelBackground, nullptr) << id;
        EXPECT_EQ(world->levelBackgroundImage, nullptr) << id;
    }
    EXPECT_EQ(registry.findTexture("bk55_image.png"), nullptr);
    world.reset();
}

// The generated art of the build, when it is there: every frame the catalogue asks for, the
// board looks among them, and the map of every landscape and board mission, as wide as the
// widest picture.
TEST_F(Catalogue, TheGeneratedArtDefinesEveryFrame) {
    // BH_TEST_DATA_DIR is the generated-art folder given at build time; without z.xml there the
    // test skips.
    const std::string data = BH_TEST_DATA_DIR;
    if (!std::filesystem::exists(data + "/z.xml")) GTEST_SKIP() << "no generated art in " << data;
    CCImageManager::instance().clear();
    platform::setDataDir(data);
    platform::MessageBoxCapture boxes;
    std::vector<std::string> missing;
    // The loader's missing frames and the checks below all add to this one list, which must end
    // empty.
    catalogue::setMissingFrameHandler([&](const std::string& name) { missing.push_back(name); });
    {
        CCGameWorld world;
        world.loadAll();
        // Enemy looks 20 to 29 must each fill all twelve slots with their family's three pictures
        // in turn.
        for (int k = 20; k < 30; ++k)
            for (int i = 0; i < 12; ++i)
                if (!world.enemyImages[k][i] ||
                    world.enemyImages[k][i] != CCImageManager::instance().findImage("enemy_" + std::to_string(k) + "_" +
                                                                                    std::to_string(i % 3)))
                    missing.push_back("enemy slot " + std::to_string(k) + "/" + std::to_string(i));
        // Only missions for which hasLevelMap answers true are loaded. Each map must be exactly
        // kWidestPicture wide and kPictureHeight high.
        for (int m = 0; m < 60; ++m) {
            if (!catalogue::hasLevelMap(m)) continue;
            world.loadLevelBackground(m);
            if (!world.levelBackground || world.levelBackgroundImage->w != platform::kWidestPicture ||
                world.levelBackgroundImage->h != platform::kPictureHeight)
                missing.push_back("map " + std::to_string(m));
        }
        // Every character CCFont::supported accepts needs a glyph in every font size.
        for (const CCFont* font : world.fonts)
            for (int c = 0; c < 256; ++c)
                if (CCFont::supported(static_cast<unsigned char>(c)) && !font->glyphs[c])
                    missing.push_back("glyph " + std::to_string(c) + " of size " + std::to_string(font->size));
    }
    catalogue::setMissingFrameHandler({});
    CCImageManager::instance().clear();
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
    // Any message box shown during the load fails the test with its text.
    for (const platform::BoxRecord& b : boxes.boxes()) ADD_FAILURE() << b.text;
}

// The mission thumbnails are decoded when mission select first draws one: after the load their
// texture holds no pixels yet, and the drawing uploads exactly their picture. Every picture
// that play draws is decoded by the load itself.
TEST_F(Catalogue, ThumbnailsAreDecodedWhenMissionSelectFirstDrawsOneAndAllElseAtLoad) {
    const std::string data = BH_TEST_DATA_DIR;
    if (!std::filesystem::exists(data + "/smallmap_1.xml")) GTEST_SKIP() << "no generated art in " << data;
    CCImageManager::instance().clear();
    platform::setDataDir(data);
    GLRenderer* renderer = GLRenderer::instance();
    // Reads the size of level 0 of the texture straight from GL. boundTexture is then set to -1 so
    // the renderer does not trust a binding this direct glBindTexture changed.
    auto uploaded = [renderer](const CCTexture* t) {
        GLint w = 0, h = 0;
        glBindTexture(GL_TEXTURE_2D, t->glName);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        renderer->boundTexture = -1;
        return std::array<GLint, 2>{w, h};
    };
    {
        CCGameWorld world;
        world.loadAll();
        ASSERT_TRUE(world.loadingImage && world.missionThumbs[0]);
        // These frames must already hold their full picture after loadAll, at the image size their
        // texture records.
        for (const CCImage* f : {world.loadingImage, world.mainMenuImage, world.cursorImage, world.explosionImages[0],
                                 world.pauseButtonImages[2], world.frameImage}) {
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(uploaded(f->texture),
                      (std::array<GLint, 2>{GLint(f->texture->imageWidth), GLint(f->texture->imageHeight)}));
        }
        const CCTexture* thumbs = world.missionThumbImages[0]->texture;
        // A 0 by 0 level means no pixels are uploaded yet. pendingPicture names the PNG that the
        // first draw decodes.
        EXPECT_EQ(uploaded(thumbs), (std::array<GLint, 2>{0, 0}));
        const std::string file = thumbs->pendingPicture;

        // The thumbnail sprite is drawn inside a 2D frame and flushed, which is when its picture
        // is uploaded.
        renderer->beginFrame2D();
        world.missionThumbs[0]->draw();
        renderer->flush();
        png_file::Pixels expected;
        std::string why;
        ASSERT_TRUE(png_file::read(file, expected, why)) << why;
        ASSERT_EQ(uploaded(thumbs), (std::array<GLint, 2>{GLint(expected.width), GLint(expected.height)}));
        std::vector<uint8_t> texels(expected.rgba.size());
        glBindTexture(GL_TEXTURE_2D, thumbs->glName);
        // Pack alignment 1 keeps the read rows tightly packed, so their bytes line up with the
        // decoded RGBA buffer.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        renderer->boundTexture = -1;
        EXPECT_TRUE(std::equal(texels.begin(), texels.end(), expected.rgba.begin(), expected.rgba.end()))
            << "the thumbnails' texture differs from " << file;
    }
    CCImageManager::instance().clear();
}

}  // namespace
