/*
 * Checks the PNG reader, its background prefetcher and the renderer's texture loading. Pictures
 * are written with libpng through the shared helpers into a temporary folder, read back and
 * compared byte for byte with the expected 8-bit RGBA. The refusal test builds damaged copies of
 * one good file, plus a pipe, a folder and a missing path, and checks that each read fails with a
 * reason and an empty pixel block. The prefetch test uses png_file::read itself as the reference
 * for each result handed over.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "GraphicsTestSupport.h"
#include "graphics/PixelPrefetch.h"
#include "graphics/PngFile.h"

namespace {

using gfxtest::TempDir;
using gfxtest::writePng;
using Bytes = std::vector<uint8_t>;

// Every kind of PNG comes out as 8-bit RGBA rows, top row first.
TEST(PngFile, ConvertsEveryLayoutToEightBitRgba) {
    struct Row {
        const char* what;
        uint32_t width, height;
        int colorType, bitDepth;
        Bytes samples, palette, trns, rgba;
    };
    // In the palette row, index 1 is green with alpha trns[1] = 0, index 0 is red with alpha 128,
    // and index 2 is blue with no tRNS entry, so its alpha is 255. In the 1-bit grey row, bits 1,
    // 0, 1 give 255, 0, 255. 16-bit samples keep their high byte, so 0x1234 becomes 0x12.
    const Row rows[] = {
        {"rgba, rows top first", 1, 2, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4, 5, 6, 7, 8}, {}, {},
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"palette with transparency", 3, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0, 2},
         {255, 0, 0, 0, 255, 0, 0, 0, 255}, {128, 0},
         {0, 255, 0, 0, 255, 0, 0, 128, 0, 0, 255, 255}},
        {"palette without transparency", 1, 1, PNG_COLOR_TYPE_PALETTE, 8, {0}, {9, 8, 7}, {},
         {9, 8, 7, 255}},
        {"rgb", 1, 1, PNG_COLOR_TYPE_RGB, 8, {10, 20, 30}, {}, {}, {10, 20, 30, 255}},
        {"grey", 2, 1, PNG_COLOR_TYPE_GRAY, 8, {0x40, 0xc0}, {}, {},
         {0x40, 0x40, 0x40, 255, 0xc0, 0xc0, 0xc0, 255}},
        {"1-bit grey", 3, 1, PNG_COLOR_TYPE_GRAY, 1, {0b10100000}, {}, {},
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey with alpha", 1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {70, 80}, {}, {}, {70, 70, 70, 80}},
        {"16-bit rgba", 1, 1, PNG_COLOR_TYPE_RGBA, 16, {0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0},
         {}, {}, {0x12, 0x56, 0x9a, 0xde}},
        {"16-bit rgb", 1, 1, PNG_COLOR_TYPE_RGB, 16, {0xff, 0, 0x80, 0, 0x01, 0xff}, {}, {},
         {0xff, 0x80, 0x01, 255}},
    };
    TempDir dir;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The same file is overwritten for every row.
        const std::string file = dir.path("p.png");
        writePng(file, r.width, r.height, r.colorType, r.bitDepth, r.samples, r.palette, r.trns);
        png_file::Pixels pixels;
        std::string error;
        ASSERT_TRUE(png_file::read(file, pixels, error)) << error;
        EXPECT_EQ(pixels.width, r.width);
        EXPECT_EQ(pixels.height, r.height);
        EXPECT_EQ(Bytes(pixels.rgba.begin(), pixels.rgba.end()), r.rgba);
    }
}

// Damaged or foreign files are refused with a reason, never read past or crashed on.
TEST(PngFile, RefusesFilesItCannotRead) {
    TempDir dir;
    // A noisy picture, so that its compressed data is long enough to cut and to spoil.
    const uint32_t side = 32;
    Bytes noise(side * side * 4);
    uint32_t seed = 1;
    // The fixed seed gives the same bytes on every run.
    for (uint8_t& b : noise) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
    const std::string good = dir.path("good.png");
    writePng(good, side, side, PNG_COLOR_TYPE_RGBA, 8, noise);
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::string corrupt = bytes;
    // Sixteen bytes are flipped in the middle of the file, well inside the compressed data of a
    // noisy 32 x 32 picture.
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) corrupt[i] ^= 0x5a;

    struct Row { const char* what; std::string content; bool create; };
    // Not files at all: opening a named pipe would wait for a writer that never comes.
    ASSERT_EQ(mkfifo(dir.path("pipe.png").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.path("folder.png"));
    const Row rows[] = {
        {"pipe", "", false},
        {"folder", "", false},
        {"missing", "", false},
        {"empty", "", true},
        {"not a png", "<TextureAtlas imagePath=\"x.png\"/>", true},
        {"signature only", bytes.substr(0, 8), true},
        {"truncated", bytes.substr(0, bytes.size() / 2), true},
        {"corrupt data", corrupt, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string file = dir.path(std::string(r.what) + ".png");
        // "empty" creates a zero-byte file, unlike "missing", which stays absent.
        if (r.create) gfxtest::writeText(file, r.content);
        png_file::Pixels pixels;
        std::string error;
        EXPECT_FALSE(png_file::read(file, pixels, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(pixels.rgba.empty());
    }

    // Sizes no texture can take are refused before any pixel block is made.
    const std::string wide = dir.path("wide.png");
    // 20000 one-bit pixels fit in 2500 bytes, a single row. Only the width makes the picture too
    // large, and the error has to state it.
    writePng(wide, 20000, 1, PNG_COLOR_TYPE_GRAY, 1, Bytes(2500, 0));
    png_file::Pixels pixels;
    std::string error;
    EXPECT_FALSE(png_file::read(wide, pixels, error));
    EXPECT_NE(error.find("20000"), std::string::npos) << error;

    // A header promising the largest size, 16384 x 16384, in a file of a few dozen bytes is
    // refused as cut short, before a gigabyte of pixels is made and cleared.
    const unsigned char promise[] = {
        0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d, 'I', 'H', 'D', 'R',
        0, 0, 0x40, 0, 0, 0, 0x40, 0, 0x01, 0, 0, 0, 0, 0x81, 0xb3, 0x2d,
        0x29, 0, 0, 0x7f, 0x59, 'I', 'D', 'A', 'T'};
    const std::string huge = dir.path("huge.png");
    gfxtest::writeText(huge, std::string(reinterpret_cast<const char*>(promise), sizeof promise));
    error.clear();
    // ru_maxrss is the peak resident size in kilobytes on Linux. The difference therefore bounds
    // memory newly touched by the read, here under 100 MB.
    struct rusage before {}, after {};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_FALSE(png_file::read(huge, pixels, error));
    getrusage(RUSAGE_SELF, &after);
    EXPECT_NE(error.find("cut short"), std::string::npos) << error;
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 * 1024) << "kB touched for a cut file";
}

// Pictures decoded ahead come out as the reader gives them, good or bad, each taken once;
// a file not asked for ahead is left to the caller.
TEST(PixelPrefetch, HandsOverWhatTheReaderGivesOncePerFile) {
    TempDir dir;
    const std::string good = dir.path("good.png");
    writePng(good, 2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6});
    const std::string bad = dir.path("bad.png");
    gfxtest::writeText(bad, "not a picture");
    // Both files go to the prefetcher before either is asked for.
    pixelprefetch::start({good, bad});

    for (const std::string& file : {good, bad}) {
        SCOPED_TRACE(file);
        png_file::Pixels pixels, expected;
        std::string error, expectedError;
        // The direct read is the reference for whatever the prefetcher hands over.
        const bool expectedOk = png_file::read(file, expected, expectedError);
        // ok starts opposite to the expected value, so the check fails unless take sets it.
        bool ok = !expectedOk;
        ASSERT_TRUE(pixelprefetch::take(file, pixels, ok, error));
        EXPECT_EQ(ok, expectedOk);
        EXPECT_EQ(error, expectedError);
        EXPECT_EQ(pixels.width, expected.width);
        EXPECT_TRUE(pixels.rgba == expected.rgba);
        EXPECT_FALSE(pixelprefetch::take(file, pixels, ok, error)) << "taken twice";
    }
    bool ok = false;
    std::string error;
    png_file::Pixels pixels;
    // other.png was never passed to start, so take has nothing for it.
    EXPECT_FALSE(pixelprefetch::take(dir.path("other.png"), pixels, ok, error));
    // finish is called only after the last take.
    pixelprefetch::finish();
}

class LoadTexture : public gfxtest::GLTest {};

TEST_F(LoadTexture, UploadsAtThePicturesExactSize) {
    const std::string file = dir.path("big.png");
    gfxtest::writeRgba(file, 300, 200, 0x336699ff, 0x336699ff);
    // An arbitrary value that loadTexture must replace with -1, the unbound marker.
    renderer->boundTexture = 12345;
    CCTexture* texture = renderer->loadTexture(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->glName, 0u);
    EXPECT_EQ(texture->imageWidth, 300.0f);
    EXPECT_EQ(texture->imageHeight, 200.0f);
    // 300 x 200 is kept as is, with the texture not padded to any other size.
    EXPECT_EQ(texture->textureWidth, 300.0f);
    EXPECT_EQ(texture->textureHeight, 200.0f);
    EXPECT_EQ(renderer->boundTexture, -1);

    glBindTexture(GL_TEXTURE_2D, texture->glName);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    // The texture was never registered, so the test deletes it itself.
    delete texture;

    std::string error;
    // A missing file gives null and fills the error through the optional out-parameter.
    EXPECT_EQ(renderer->loadTexture(dir.path("none.png"), &error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
