// The two art sets: the normal pictures and the sharp ones of large windows.
#include <gtest/gtest.h>
#include <GL/gl.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GraphicsTestSupport.h"
#include "graphics/ArtSet.h"
#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"
#include "platform/MessageBox.h"
#include "platform/ViewTransform.h"

namespace {

using Colour = std::array<int, 3>;
constexpr Colour kGreen{0, 255, 0}, kBlue{0, 0, 255}, kRed{255, 0, 0};

// Windows and full screens of common desktops, with the picture shown as large as it fits.
TEST(ArtSet, WindowsShowingThePictureAtOneAndAHalfOrMoreDrawFromTheSharpSet) {
    struct Case {
        int pictureWidth, windowWidth, windowHeight, texelScale;
    } cases[] = {
        {1024, 1024, 768, 1},   {1280, 1280, 768, 1},   {1280, 1920, 1080, 1},  // 1.41
        {1280, 1919, 1152, 1},                                                   // just under 1.5
        {1024, 1536, 1152, 2},  {1280, 2560, 1440, 2},  {1280, 2560, 1600, 2},  // 1.5, 1.875, 2
        {1024, 2048, 1536, 2},  {1280, 3840, 2160, 2},                           // 2, 2.81
    };
    for (const Case& c : cases) {
        const float scale = platform::ViewTransform::fit(c.pictureWidth, 768, c.windowWidth, c.windowHeight,
                                                         c.windowWidth, c.windowHeight)
                                .scale;
        EXPECT_EQ(artset::texelScaleFor(scale), c.texelScale) << c.windowWidth << "x" << c.windowHeight;
    }
}

class ArtSets : public gfxtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        if (IsSkipped()) return;
        registry.useTexelScale(1);
        std::filesystem::create_directory(dir.path("2x"));
        gfxtest::writeRgba(normal, 8, 4, 0x00ff00ff, 0x00ff00ff);
        gfxtest::writeRgba(sharp, 16, 8, 0x0000ffff, 0x0000ffff);
        gfxtest::writeText(atlas, "<TextureAtlas imagePath=\"" + normal +
                                      "\"><s n=\"f\" x=\"2\" y=\"1\" w=\"4\" h=\"2\"/></TextureAtlas>");
    }
    void TearDown() override {
        GLTest::TearDown();
        registry.useTexelScale(1);
    }
    // Frame f drawn at (0, 0), 8 times enlarged with the nearest filter: the colour at its middle.
    Colour drawn() {
        CCImage* f = registry.findImage("f");
        if (!f) return {-1, -1, -1};
        f->setAnchor(0, 0);
        renderer->setTextureFilter(false);
        renderer->beginFrame2D();
        renderer->drawImage(f, 0, 0, 0, 8, 8);
        renderer->flush();
        unsigned char rgba[4] = {};
        glReadPixels(512 + 16, 384 - 8, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }
    static std::array<float, 8> rectangle(const CCImage* f) {
        return {f->x, f->y, f->w, f->h, f->s0, f->t0, f->s1, f->t1};
    }

    const std::string normal = dir.path("sheet.png"), sharp = dir.path("2x/sheet.png"), atlas = dir.path("a.xml");
};

// A frame keeps its rectangle in game pixels and its texture coordinates in either set; only
// the pixels it is cut from change, whether the set is chosen before the load or after it.
TEST_F(ArtSets, FramesKeepTheirGamePixelRectanglesInTheSharpSet) {
    ASSERT_TRUE(registry.loadAtlas(atlas));
    const std::array<float, 8> atOne = rectangle(registry.findImage("f"));
    EXPECT_EQ(drawn(), kGreen);

    registry.useTexelScale(2);
    EXPECT_EQ(rectangle(registry.findImage("f")), atOne);
    EXPECT_EQ(drawn(), kBlue);
    CCTexture* texture = registry.findTexture(normal);
    EXPECT_EQ(texture->texelScale, 2);
    GLint texels = 0;
    glBindTexture(GL_TEXTURE_2D, texture->glName);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texels);
    renderer->boundTexture = -1;
    EXPECT_EQ(texels, 16);

    registry.useTexelScale(1);
    EXPECT_EQ(drawn(), kGreen);

    for (PixelLoad when : {PixelLoad::Now, PixelLoad::OnFirstDraw}) {
        registry.clear();
        registry.useTexelScale(2);
        ASSERT_TRUE(registry.loadAtlas(atlas, when));
        EXPECT_EQ(rectangle(registry.findImage("f")), atOne);
        EXPECT_EQ(drawn(), kBlue);
        registry.useTexelScale(1);
    }
}

// A sharp picture that is missing, cut short, of the wrong size or damaged inside is reported
// once by name and the normal picture is drawn in its place, loaded at once or at first drawing.
TEST_F(ArtSets, ADamagedSharpPictureIsReportedAndTheNormalOneDrawn) {
    std::ostringstream bytes;
    bytes << std::ifstream(sharp, std::ios::binary).rdbuf();
    const std::string png = bytes.str();
    const size_t data = png.find("IDAT") + 4;
    std::string spoilt = png;
    for (size_t i = data + 2; i < data + 8; ++i) spoilt[i] = static_cast<char>(~spoilt[i]);
    struct Case {
        const char* what;
        std::string contents;  // empty: no file
    } cases[] = {{"missing", ""}, {"cut short", png.substr(0, data + 6)}, {"wrong size", ""}, {"damaged", spoilt}};
    for (const Case& c : cases)
        for (PixelLoad when : {PixelLoad::Now, PixelLoad::OnFirstDraw}) {
            SCOPED_TRACE(c.what);
            registry.clear();
            registry.useTexelScale(1);
            std::filesystem::remove(sharp);
            if (!c.contents.empty()) gfxtest::writeText(sharp, c.contents);
            if (std::string(c.what) == "wrong size") gfxtest::writeRgba(sharp, 8, 4, 0x0000ffff, 0x0000ffff);
            registry.useTexelScale(2);
            platform::MessageBoxCapture boxes;
            ASSERT_TRUE(registry.loadAtlas(atlas, when));
            EXPECT_EQ(drawn(), kGreen);
            EXPECT_EQ(drawn(), kGreen);
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_NE(boxes.boxes()[0].text.find(sharp), std::string::npos) << boxes.boxes()[0].text;
            EXPECT_EQ(registry.findImage("f")->w, 4.0f);
        }
}

// A headless run's recording renderer stays with the normal set: its pictures are the ones
// every check of a run was made with.
TEST(ArtSetHeadless, ARecordingRendererKeepsTheNormalSet) {
    gfxtest::TempDir dir;
    const std::string normal = dir.path("sheet.png");
    std::filesystem::create_directory(dir.path("2x"));
    gfxtest::writeRgba(normal, 8, 4, 0x00ff00ff, 0x00ff00ff);
    gfxtest::writeRgba(dir.path("2x/sheet.png"), 16, 8, 0x0000ffff, 0x0000ffff);
    GLRenderer* renderer = GLRenderer::instance();
    renderer->setRecording(true);
    GLRenderer::create(1024, 768);
    CCImageManager& registry = CCImageManager::instance();
    registry.useTexelScale(2);
    EXPECT_EQ(registry.texelScale(), 1);
    CCTexture* texture = registry.loadTexture(normal);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->texelScale, 1);
    EXPECT_EQ(texture->imageWidth, 8.0f);
    registry.clear();
    renderer->setRecording(false);
}

}  // namespace

namespace {

// A picture of 256 x 192 shown twice its size in the 1024 x 768 window's lower-left part: drawn
// at the window's size, or at its own size and scaled in one quad, the window shows the same
// blocks in the same places, with the rest black.
class PictureScaling : public gfxtest::GLTest {
protected:
    void TearDown() override {
        if (renderer) {
            renderer->setScaling(GLRenderer::Scaling::Auto);
            GLRenderer::create(1024, 768);
        }
        GLTest::TearDown();
    }
    Colour at(int x, int y) {
        unsigned char rgba[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }
};

TEST_F(PictureScaling, AtItsOwnSizeOrTheWindowsThePictureLandsInItsPlace) {
    CCImage* red = solidFrame("red", 32, 32, 0xff0000ff);
    CCImage* blue = solidFrame("blue", 32, 32, 0x0000ffff);
    ASSERT_TRUE(red && blue);
    for (GLRenderer::Scaling scaling : {GLRenderer::Scaling::Window, GLRenderer::Scaling::Picture}) {
        GLRenderer::create(256, 192);
        renderer->setScaling(scaling);
        renderer->placePicture(100, 50, 512, 384, 1024, 768);
        EXPECT_EQ(renderer->drawsAtPictureSize(), scaling == GLRenderer::Scaling::Picture);
        renderer->beginFrame2D();
        renderer->drawImage(red, -128, 96, 0, 1, 1);  // the picture's top-left corner
        renderer->drawImage(blue, 96, -64, 0, 1, 1);  // its bottom-right corner
        renderer->endFrame2D();
        renderer->flush();
        // The picture's top-left 32 x 32 is the window's 64 x 64 below the placement's top.
        EXPECT_EQ(at(100 + 32, 50 + 384 - 32), kRed);
        EXPECT_EQ(at(100 + 512 - 32, 50 + 32), kBlue);
        EXPECT_EQ(at(100 + 256, 50 + 192), (Colour{0, 0, 0}));  // the picture's cleared middle
        EXPECT_EQ(at(50, 400), (Colour{0, 0, 0}));               // a bar
        EXPECT_EQ(at(800, 600), (Colour{0, 0, 0}));              // beyond the picture
    }
}

}  // namespace
