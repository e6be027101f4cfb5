#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Helpers of the graphics tests: one GL context for the whole program, temporary folders,
// and PNG and atlas files written on the spot.
namespace gfxtest {

// Opens the shared 1024 x 768 window once and creates the renderer on its context.
// False when there is no display.
bool ensureContext();

// A fresh, empty temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

// Writes a PNG of `colorType` (a PNG_COLOR_TYPE_* value) and `bitDepth` from samples given
// row by row, top row first (16-bit samples big-endian, as PNG stores them). For palette
// pictures `samples` holds indices and `palette` RGB triples, `trns` the alpha per entry.
void writePng(const std::string& file, uint32_t width, uint32_t height, int colorType,
              int bitDepth, const std::vector<uint8_t>& samples,
              const std::vector<uint8_t>& palette = {}, const std::vector<uint8_t>& trns = {});
// An 8-bit RGBA picture of one colour, with (optionally) a differently coloured top-left pixel.
void writeRgba(const std::string& file, uint32_t width, uint32_t height, uint32_t rgba,
               uint32_t topLeft);
void writeText(const std::string& file, const std::string& text);

}  // namespace gfxtest

#include <gtest/gtest.h>
#include <GL/gl.h>

#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"

namespace gfxtest {

// A test on the shared GL context with an empty registry and the renderer in its start-of-
// frame state (normal blending, no colours, no lighting, linear filter, empty batch).
class GLTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A registered frame covering all of a fresh w x h picture of one colour (RGBA packed
    // 0xRRGGBBAA), with its anchor at (0, 0).
    CCImage* solidFrame(const std::string& name, uint32_t w, uint32_t h, uint32_t rgba,
                        uint32_t topLeft);
    CCImage* solidFrame(const std::string& name, uint32_t w, uint32_t h, uint32_t rgba) {
        return solidFrame(name, w, h, rgba, rgba);
    }

    GLRenderer* renderer = nullptr;
    CCImageManager& registry = CCImageManager::instance();
    TempDir dir;
};

}  // namespace gfxtest
