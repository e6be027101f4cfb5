/*
 * Runs the renderer in recording mode without any GL context and checks what it records. This
 * covers frame coordinates taken from PNG headers, quad, bind and flush counts, and refusals of
 * damaged files by png_file::readSize. The fixture switches recording on before creating the
 * renderer at 1024 x 768. It switches recording off after clearing the shared registry, so later
 * tests get the ordinary renderer and an empty registry.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "GraphicsTestSupport.h"
#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"
#include "graphics/PngFile.h"
#include "graphics/PngSize.h"
#include "platform/MessageBox.h"

// The recording renderer of headless runs: no GL context exists in these tests.
namespace {

using gfxtest::TempDir;

class RecordingRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = GLRenderer::instance();
        // Recording is switched on before create, so creation takes the headless path.
        renderer->setRecording(true);
        GLRenderer::create(1024, 768);
        renderer->beginFrame2D();
    }
    void TearDown() override {
        CCImageManager::instance().clear();
        // Off again so that the tests that follow draw through GL.
        renderer->setRecording(false);
    }
    std::string picture(const std::string& name, uint32_t w, uint32_t h) {
        const std::string path = dir.path(name);
        gfxtest::writeRgba(path, w, h, 0x336699ff, 0x336699ff);
        return path;
    }

    GLRenderer* renderer = nullptr;
    TempDir dir;
};

TEST_F(RecordingRenderer, FramesTakeTheirSizeAndCoordinatesFromTheHeaderAndDrawingIsCounted) {
    CCImageManager& registry = CCImageManager::instance();
    const std::string a = picture("a.png", 64, 32);
    const std::string b = picture("b.png", 8, 8);
    CCImage* left = registry.addImage("left", a, 16, 8, 32, 16);
    CCImage* small = registry.addImage("small", b, 0, 0, 8, 8);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(left->texture->imageWidth, 64.0f);
    EXPECT_EQ(left->texture->imageHeight, 32.0f);
    // s0 = 16 / 64 = 0.25 and s1 = (16 + 32) / 64 = 0.75.
    EXPECT_FLOAT_EQ(left->s0, 0.25f);
    EXPECT_FLOAT_EQ(left->s1, 0.75f);
    EXPECT_NE(left->texture->glName, small->texture->glName) << "each texture its own name";

    // Three quads on two textures: two binds (the flush before the second bind included).
    renderer->drawImage(left, 10, 20, 0, 1, 1);
    renderer->drawImage(left, 30, 20, 0, 1, 1);
    // Switching to small's texture flushes the two quads of left, which leaves small's 6 vertices
    // queued.
    renderer->drawImage(small, 0, 0, 0, 2, 2);
    EXPECT_EQ(renderer->vertexCount(), 6);
    // The expected value takes an offset of 4, half of small's 8, scaled by the 2 passed to
    // drawImage.
    EXPECT_FLOAT_EQ(renderer->positions()[0], 0.0f - 4.0f * 2.0f) << "the quad's corner as drawn in a window";
    // Changing the blend mode flushes the six queued vertices, making the second flush.
    renderer->setBlendMode(0);
    EXPECT_EQ(renderer->counters().quads, 3);
    EXPECT_EQ(renderer->counters().binds, 2);
    EXPECT_EQ(renderer->counters().flushes, 2);
    EXPECT_EQ(renderer->vertexCount(), 0);
    renderer->beginFrame2D();
    EXPECT_EQ(renderer->counters().quads, 0);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(RecordingRenderer, DamagedPicturesAreRefusedWithAReasonAndNamedOnce) {
    const std::string good = readBytes(picture("good.png", 16, 16));
    // Long enough to hold the header offsets changed below and the 40-byte cut.
    ASSERT_GT(good.size(), 45u);
    std::string badCrc = good;
    badCrc[20] ^= 0x01;  // a byte of the width, under the header's CRC
    std::string zeroWide = good;
    // Bytes 16 to 19 hold the IHDR width in the PNG layout, so this makes the width zero.
    zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;
    std::filesystem::create_directory(dir.path("folder.png"));
    // "cut" drops the final 12 bytes, the IEND chunk. readSize therefore has to look past the
    // header to find the file short.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"cut.png", good.substr(0, good.size() - 12), "cut short"},
        {"half.png", good.substr(0, 40), "cut short"},
        {"text.png", "hello, not a picture", "not a PNG"},
        {"crc.png", badCrc, "CRC"},
        {"empty.png", "", "not a PNG"},
        {"missing.png", "", "cannot open"},
        {"folder.png", "", "not"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.path(c.name);
        // The missing and folder cases write nothing, and the folder already exists from above.
        if (std::string(c.name) != "missing.png" && std::string(c.name) != "folder.png") writeBytes(path, c.bytes);
        uint32_t w = 0, h = 0;
        std::string why;
        EXPECT_FALSE(png_file::readSize(path, w, h, why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
    uint32_t w = 0, h = 0;
    std::string why;
    writeBytes(dir.path("zero.png"), zeroWide);
    // A zero width is refused as well, and no reason text is checked for it.
    EXPECT_FALSE(png_file::readSize(dir.path("zero.png"), w, h, why));

    // Through the registry: no frame, one message naming the file, however often it is asked.
    platform::MessageBoxCapture boxes;
    CCImageManager& registry = CCImageManager::instance();
    // Two frames from the same bad file each get null, with a single message box between them.
    EXPECT_EQ(registry.addImage("x", dir.path("cut.png"), 0, 0, 4, 4), nullptr);
    EXPECT_EQ(registry.addImage("y", dir.path("cut.png"), 0, 0, 4, 4), nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.find("cut.png"), std::string::npos);
}

TEST(PngSize, AgreesWithTheDecoderOnEveryLayout) {
    TempDir dir;
    const struct {
        int colorType;
        int depth;
        uint32_t w, h;
    } layouts[] = {{PNG_COLOR_TYPE_RGB_ALPHA, 8, 7, 3},
                   {PNG_COLOR_TYPE_GRAY, 16, 5, 9},
                   {PNG_COLOR_TYPE_PALETTE, 4, 33, 2}};
    for (const auto& l : layouts) {
        // Among these layouts only RGBA has more than one channel.
        const int channels = l.colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 1;
        // Bytes per row are rounded up: the 4-bit palette picture of width 33 needs (33 × 4 + 7) /
        // 8 = 17.
        const size_t rowBytes = (static_cast<size_t>(l.w) * channels * l.depth + 7) / 8;
        const std::string path = dir.path("p.png");
        // 48 bytes give 16 palette entries, enough for every 4-bit index. The all-zero samples use
        // index 0.
        gfxtest::writePng(path, l.w, l.h, l.colorType, l.depth, std::vector<uint8_t>(rowBytes * l.h, 0),
                          l.colorType == PNG_COLOR_TYPE_PALETTE ? std::vector<uint8_t>(48, 7) : std::vector<uint8_t>{});
        png_file::Pixels decoded;
        std::string why;
        ASSERT_TRUE(png_file::read(path, decoded, why)) << why;
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(png_file::readSize(path, w, h, why)) << why;
        EXPECT_EQ(w, decoded.width);
        EXPECT_EQ(h, decoded.height);
    }
}

}  // namespace
