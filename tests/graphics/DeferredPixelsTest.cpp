// Textures whose pictures are decoded the first time they are drawn.
#include <gtest/gtest.h>
#include <GL/gl.h>

#include <array>
#include <fstream>
#include <sstream>

#include "GraphicsTestSupport.h"
#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"
#include "platform/MessageBox.h"

namespace {

class DeferredPixels : public gfxtest::GLTest {
protected:
    // A 4 x 4 picture of one colour with a red top-left texel.
    std::string picture(const std::string& name, uint32_t rgba) {
        const std::string file = dir.path(name);
        gfxtest::writeRgba(file, 4, 4, rgba, 0xff0000ff);
        return file;
    }
    // Draws all of the texture at (0, 0), 8 times enlarged with the nearest filter.
    void drawWhole(const std::string& file) {
        CCImage* frame = registry.addImage(file, file, 0, 0, 4, 4);
        ASSERT_NE(frame, nullptr);
        frame->setAnchor(0, 0);
        renderer->setTextureFilter(false);
        renderer->beginFrame2D();
        renderer->drawImage(frame, 0, 0, 0, 8, 8);
        renderer->flush();
    }
    // The pixel at a screen-centred point of the 1024 x 768 window.
    std::array<int, 3> pixel(float sx, float sy) {
        unsigned char rgba[4] = {};
        glReadPixels(static_cast<GLint>(sx + 512), static_cast<GLint>(sy + 384), 1, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }
    static GLint uploadedWidth(const CCTexture* texture) {
        GLint w = -1;
        glBindTexture(GL_TEXTURE_2D, texture->glName);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        GLRenderer::instance()->boundTexture = -1;
        return w;
    }
    static constexpr std::array<int, 3> kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};
};

TEST_F(DeferredPixels, TheFirstDrawingDecodesThePictureOnce) {
    const std::string file = picture("late.png", 0x00ff00ff);
    CCTexture* texture = registry.loadTexture(file, PixelLoad::OnFirstDraw);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->imageWidth, 4.0f);  // from the header, before any pixel is read
    EXPECT_EQ(texture->textureHeight, 4.0f);
    EXPECT_EQ(uploadedWidth(texture), 0);

    // The file as it is at the first drawing is what shows, and it is read only that once.
    picture("late.png", 0x0000ffff);
    drawWhole(file);
    EXPECT_EQ(pixel(2, -3), kRed);
    EXPECT_EQ(pixel(10, -3), kBlue);
    EXPECT_EQ(uploadedWidth(texture), 4);
    picture("late.png", 0x00ff00ff);
    drawWhole(file);
    EXPECT_EQ(pixel(10, -3), kBlue);
}

TEST_F(DeferredPixels, ADamagedPictureIsRefusedAtLoadOrDrawsNothingAndIsReportedOnce) {
    const std::string whole = picture("whole.png", 0xffffffff);
    std::ostringstream bytes;
    bytes << std::ifstream(whole, std::ios::binary).rdbuf();
    const std::string png = bytes.str();
    const size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    const size_t data = idat + 4;  // the chunk's contents

    // Cut short: the chunks do not add up, so the load itself fails, as an eager one would.
    const std::string cut = dir.path("cut.png");
    gfxtest::writeText(cut, png.substr(0, data + 6));
    std::string error;
    EXPECT_EQ(renderer->loadTexture(cut, &error, PixelLoad::OnFirstDraw), nullptr);
    EXPECT_FALSE(error.empty());

    // Whole chunks with damaged contents: only decoding finds out, at the first drawing.
    std::string spoilt = png;
    for (size_t i = data + 2; i < data + 8; ++i) spoilt[i] = static_cast<char>(~spoilt[i]);
    const std::string bad = dir.path("spoilt.png");
    gfxtest::writeText(bad, spoilt);
    ASSERT_NE(registry.loadTexture(bad, PixelLoad::OnFirstDraw), nullptr);
    platform::MessageBoxCapture boxes;
    drawWhole(bad);
    EXPECT_EQ(pixel(10, -3), kBlack);  // neither the picture nor an untextured white quad
    drawWhole(bad);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.find(bad), std::string::npos);
}

}  // namespace
