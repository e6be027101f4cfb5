/*
 * Builds the shared fixtures of the graphics tests: a temporary folder per object, PNG and text
 * files written on demand through libpng and streams, and a GoogleTest base that readies the one
 * GL renderer and the image registry around each test. GLTest::SetUp has to get a context before
 * anything touches the renderer. TearDown and solidFrame rely on the renderer pointer SetUp stores
 * and on the folder the fixture owns. solidFrame chains writeRgba into writePng and then registers
 * the file, so a test gets a drawable frame from one call.
 */
#include "GraphicsTestSupport.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "graphics/GLRenderer.h"
#include "platform/Window.h"
#include "support/GLContext.h"

namespace gfxtest {

bool ensureContext() { return testsupport::ensureGLContext(); }

TempDir::TempDir() {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern has to be a writable array
    // rather than a string literal.
    char pattern[] = "/tmp/bh-gfx-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void writePng(const std::string& file, uint32_t width, uint32_t height, int colorType,
              int bitDepth, const std::vector<uint8_t>& samples,
              const std::vector<uint8_t>& palette, const std::vector<uint8_t>& trns) {
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + file);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here. The handle and the file are released before the
    // error becomes an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        throw std::runtime_error("libpng failed writing " + file);
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, bitDepth, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colours;
    // Only whole RGB triples count, so a 7-byte palette gives two entries and its last byte is
    // dropped. No PLTE chunk is written when no triple remains.
    for (size_t i = 0; i + 2 < palette.size(); i += 3)
        colours.push_back(png_color{palette[i], palette[i + 1], palette[i + 2]});
    if (!colours.empty()) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    if (!trns.empty())
        png_set_tRNS(png, info, const_cast<png_bytep>(trns.data()), static_cast<int>(trns.size()),
                     nullptr);
    png_write_info(png, info);
    // Rows are taken to be equally long, so a row's size is the sample count over the height. A
    // 3-pixel 1-bit grey row packed into one byte gives 1.
    const size_t rowBytes = samples.size() / height;
    for (uint32_t row = 0; row < height; ++row)
        png_write_row(png, const_cast<png_bytep>(samples.data() + row * rowBytes));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

void writeRgba(const std::string& file, uint32_t width, uint32_t height, uint32_t rgba,
               uint32_t topLeft) {
    std::vector<uint8_t> samples(static_cast<size_t>(width) * height * 4);
    for (size_t p = 0; p < static_cast<size_t>(width) * height; ++p) {
        // Pixel 0 is the top-left one because rows are written top first. Channels are taken from
        // the high byte down, so 0x336699ff gives 0x33, 0x66, 0x99, 0xff.
        const uint32_t c = p == 0 ? topLeft : rgba;
        samples[p * 4] = static_cast<uint8_t>(c >> 24);
        samples[p * 4 + 1] = static_cast<uint8_t>(c >> 16);
        samples[p * 4 + 2] = static_cast<uint8_t>(c >> 8);
        samples[p * 4 + 3] = static_cast<uint8_t>(c);
    }
    writePng(file, width, height, PNG_COLOR_TYPE_RGBA, 8, samples);
}

void writeText(const std::string& file, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the file is complete when the
    // call returns.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace gfxtest

namespace gfxtest {

void GLTest::SetUp() {
    // A skip returns here and leaves renderer null, which TearDown checks for.
    if (!ensureContext()) GTEST_SKIP() << "no display";
    renderer = GLRenderer::instance();
    // Whatever an earlier test left queued is drawn and the shared registry is emptied, so no
    // vertices or frames carry over between tests.
    renderer->flush();
    registry.clear();
    renderer->setBlendMode(1);
    renderer->setColorArray(false);
    renderer->setLighting(0);
    renderer->setTextureFilter(true);
    renderer->beginFrame2D();
}

void GLTest::TearDown() {
    // Null only when SetUp skipped the test.
    if (!renderer) return;
    renderer->flush();
    registry.clear();
}

CCImage* GLTest::solidFrame(const std::string& name, uint32_t w, uint32_t h, uint32_t rgba,
                            uint32_t topLeft) {
    const std::string file = dir.path(name + ".png");
    writeRgba(file, w, h, rgba, topLeft);
    CCImage* frame = registry.addImage(name, file, 0, 0, static_cast<float>(w),
                                       static_cast<float>(h));
    // Moves the anchor to the frame's corner. Frames registered from atlases otherwise get a
    // centred anchor.
    if (frame) frame->setAnchor(0, 0);
    return frame;
}

}  // namespace gfxtest
