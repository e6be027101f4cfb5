/*
 * Tests a sprite that draws one image frame and a fixed-pitch bitmap font, mostly by reading the
 * vertex and texture arrays the shared renderer batches rather than pixels. The GLTest fixture
 * supplies the GL context, a temporary directory, the image registry and the renderer that every
 * draw call here feeds. The sprite tests cover the anchor the constructor sets, reset, the single
 * quad a draw emits, and what deleting a sprite unregisters. The font tests cover how a size picks
 * a glyph set and an advance, how drawText lays quads from a pen position and skips characters
 * with no glyph, and the fixed set of characters a font can hold.
 */
#include <cstdio>

#include "GraphicsTestSupport.h"
#include "graphics/CCFont.h"
#include "graphics/CCImageSprite.h"
#include "platform/DataDir.h"

namespace {

class ImageSprite : public gfxtest::GLTest {};

TEST_F(ImageSprite, DrawsItsCentredFrameWithItsOwnPlacement) {
    // The frame is 40 x 20, and the sprite's constructor re-centres its anchor to half of that,
    // (20, 10), replacing the (0, 0) set just before.
    CCImage* frame = solidFrame("bk1", 40, 20, 0xffffffff);
    ASSERT_NE(frame, nullptr);
    frame->setAnchor(0, 0);
    CCImageSprite sprite(frame, "bk1");
    EXPECT_EQ(frame->anchorX, 20.0f);
    EXPECT_EQ(frame->anchorY, 10.0f);
    EXPECT_EQ(sprite.rightEdge, 512.0f);  // the playfield bounds come with the base

    // Reset must undo both set() and a rotation, returning to position (0, 0), scale 1 and angle
    // 0.
    sprite.set(100, -50, 2, 3);
    sprite.rotation = 0.5f;
    sprite.reset();
    EXPECT_EQ((std::array<float, 5>{sprite.x, sprite.y, sprite.scaleX, sprite.scaleY, sprite.rotation}),
              (std::array<float, 5>{0, 0, 1, 1, 0}));

    sprite.set(100, -50, 2, 3);
    sprite.draw();
    // One sprite draw is one quad of two triangles, so six vertices.
    ASSERT_EQ(renderer->vertexCount(), 6);
    const float* p = renderer->positions();
    // Two floats per vertex, so p[0..1] is vertex 0 and p[6..7] is vertex 3. With anchor (20, 10)
    // scaled by 2 and 3: left = 100 - 40 = 60, top = -50 + 30 = -20, right = 60 + 80 = 140, bottom
    // = -20 - 60 = -80.
    EXPECT_EQ((std::array<float, 4>{p[0], p[1], p[6], p[7]}),  // C0 and C3
              (std::array<float, 4>{60, -20, 140, -80}));
}

TEST_F(ImageSprite, DeletionUnloadsItsFrameAndItsOwnPictureOnly) {
    // The data directory is pointed at the temporary folder so that the bare file names below
    // resolve there, and it is restored before the assertion so that a failure cannot leave it
    // changed.
    const std::string before = platform::dataDir();
    platform::setDataDir(dir.path(""));
    gfxtest::writeRgba(dir.path("bk7_image.png"), 8, 8, 0xffffffff, 0xffffffff);
    gfxtest::writeRgba(dir.path("shared.png"), 8, 8, 0xffffffff, 0xffffffff);
    CCImage* own = registry.addImage("bk7", "bk7_image.png", 0, 0, 8, 8);
    CCImage* borrowed = registry.addImage("bk8", "shared.png", 0, 0, 8, 8);
    CCImage* neighbour = registry.addImage("other", "shared.png", 0, 0, 4, 4);
    platform::setDataDir(before);
    ASSERT_TRUE(own && borrowed && neighbour);

    // The sprite is built and destroyed at once. For bk7, whose frame reads bk7_image.png, both
    // the frame and that texture leave the registry.
    delete new CCImageSprite(own, "bk7");
    EXPECT_EQ(registry.findImage("bk7"), nullptr);
    EXPECT_EQ(registry.findTexture("bk7_image.png"), nullptr);

    // For bk8, whose frame reads the shared file, only the frame goes. The texture stays, and so
    // does the frame "other" that uses it.
    delete new CCImageSprite(borrowed, "bk8");
    EXPECT_EQ(registry.findImage("bk8"), nullptr);
    EXPECT_NE(registry.findTexture("shared.png"), nullptr);
    EXPECT_EQ(registry.findImage("other"), neighbour);
}

class Font : public gfxtest::GLTest {
protected:
    // Glyph frames "<prefix><code>" for the given characters, each 6 x 10 at its own column.
    void glyphs(const char* prefix, const std::string& chars) {
        // All prefixes share one strip 256 glyphs wide, so character code c sits at x = c * 6. For
        // example, 'A' (65) starts at 390.
        gfxtest::writeRgba(dir.path("glyphs.png"), 256 * 6, 10, 0xffffffff, 0xffffffff);
        for (unsigned char c : chars) {
            char name[16];
            std::snprintf(name, sizeof name, "%s%d", prefix, c);
            registry.addImage(name, dir.path("glyphs.png"), c * 6.0f, 0, 6, 10);
        }
    }
    // Left edge of quad q in the batch, and the glyph column it shows.
    float quadX(int q) const { return renderer->positions()[q * 12]; }
    // Each quad spans 12 floats. A glyph's s coordinate is c * 6 / (256 * 6) = c / 256, so
    // multiplying by 256 and rounding gives back the character code. For example, '1' gives 49.
    int column(int q) const {
        return static_cast<int>(renderer->texCoords()[q * 12] * 256.0f + 0.5f);
    }
};

// The same 'A' is registered under three prefixes, so each row shows which set a size selects: 16
// picks s_, 20 and 25 pick the unprefixed set, and 30 picks b_. 30.9 is stored as 30.
TEST_F(Font, SizesChooseGlyphNamesAndAdvance) {
    glyphs("s_", "A");
    glyphs("", "A");
    glyphs("b_", "A");
    const struct { float size; int32_t stored; const char* glyph; float advance; } rows[] = {
        {16, 16, "s_65", 8}, {20, 20, "65", 14}, {30, 30, "b_65", 17},
        {30.9f, 30, "b_65", 17}, {25, 25, "65", 14},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.size);
        CCImage* glyph = registry.findImage(r.glyph);
        ASSERT_NE(glyph, nullptr);
        // The anchor is centred first, so the zero anchors checked below must have been set by the
        // font's constructor.
        glyph->centreAnchor();
        CCFont font(r.size);
        EXPECT_EQ(font.size, r.stored);
        EXPECT_EQ(font.advance, r.advance);
        EXPECT_EQ(font.glyphs['A'], glyph);
        EXPECT_EQ(glyph->anchorX, 0.0f);  // glyphs hang from their top-left corner
        EXPECT_EQ(glyph->anchorY, 0.0f);
    }
}

TEST_F(Font, DrawsFixedPitchFromTheTopLeftAndSkipsMissingGlyphs) {
    glyphs("", "01ab#");
    CCFont font(20);
    // A frame named "35" exists, but '#' is outside the supported set, so its slot stays empty.
    EXPECT_EQ(font.glyphs['#'], nullptr);  // not a character the fonts have

    // At size 20 the advance is 14, so '1' starts at x = 5 and '0' at 5 + 14 = 19.
    font.drawText("10", 5, 100);
    ASSERT_EQ(renderer->vertexCount(), 12);
    EXPECT_EQ(column(0), '1');
    EXPECT_EQ(column(1), '0');
    EXPECT_EQ(quadX(0), 5.0f);
    EXPECT_EQ(quadX(1), 19.0f);
    EXPECT_EQ(renderer->positions()[1], 100.0f);  // y is the top of the line

    // Flushing empties the batch, so the counts and quad indices below start again from zero.
    renderer->flush();
    // Pen positions are 0, 14, 28, 42 and 56. Only the three letters draw, giving 18 vertices,
    // with 'b' at 28 and the second 'a' at 56.
    font.drawText("a b#a", 0, 0);  // no glyph for the space or "#": the pen moves on
    ASSERT_EQ(renderer->vertexCount(), 18);
    EXPECT_EQ(column(1), 'b');
    EXPECT_EQ(quadX(1), 28.0f);
    EXPECT_EQ(quadX(2), 56.0f);

    renderer->flush();
    // An empty string and a null pointer both leave the batch empty.
    font.drawText("", 0, 0);
    font.drawText(nullptr, 0, 0);
    EXPECT_EQ(renderer->vertexCount(), 0);
}

// With no glyph frames registered, construction still succeeds, every slot is null, and drawing
// adds no vertices.
TEST_F(Font, BuildsWithoutAnyGlyphsAndDrawsNothing) {
    CCFont font(16);
    for (CCImage* glyph : font.glyphs) EXPECT_EQ(glyph, nullptr);
    font.drawText("Wave 3/20", 0, 0);
    EXPECT_EQ(renderer->vertexCount(), 0);
}

// All 256 byte values are scanned in ascending order. The expected string holds 10 punctuation
// marks, 10 digits, 3 more marks and 52 letters, which makes 75 and must match kSupportedCount.
TEST(FontCharacters, SeventyFiveAreSupported) {
    std::string all;
    for (int c = 0; c < 256; ++c)
        if (CCFont::supported(static_cast<unsigned char>(c))) all += static_cast<char>(c);
    EXPECT_EQ(all, " !$%*+,-./0123456789:=?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(all.size(), static_cast<size_t>(CCFont::kSupportedCount));
}

}  // namespace
