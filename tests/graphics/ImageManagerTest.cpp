/*
 * Checks how the shared image registry loads atlas XML files and pictures, names frames, shares
 * textures, reports unusable input and removes entries. Each test runs on the GL fixture, which
 * starts with an empty registry, and writes its atlases and pictures into the fixture's temporary
 * folder. Message boxes are caught by a capture object. This lets a test count the reports made
 * while the capture lives and check that they name the failing file.
 */
#include <filesystem>

#include "GraphicsTestSupport.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"

namespace {

using gfxtest::writeText;

// Adds writers of atlas and picture files inside the fixture's folder, each returning the full
// path it wrote.
class ImageManager : public gfxtest::GLTest {
protected:
    // An atlas file of `frames` (child elements) over the picture `image` (absolute path).
    std::string atlas(const std::string& file, const std::string& image, const std::string& frames) {
        const std::string path = dir.path(file);
        // The XML declaration and a comment come before the root, so the loader has to pass over
        // both to reach TextureAtlas.
        writeText(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"
                        "<TextureAtlas imagePath=\"" + image + "\" width=\"64\">\n" + frames +
                            "</TextureAtlas>\n");
        return path;
    }
    std::string picture(const std::string& name, uint32_t w = 64, uint32_t h = 32) {
        const std::string path = dir.path(name);
        // All white and opaque, with the top-left pixel the same colour, so only the size matters.
        gfxtest::writeRgba(path, w, h, 0xffffffff, 0xffffffff);
        return path;
    }
};

TEST_F(ImageManager, AtlasRegistersItsFramesCentredOnOneSharedTexture) {
    const std::string png = picture("sheet.png");
    // The first atlas mixes element names, a comment, loose text and a repeated name "a". Elements
    // with an n attribute become frames whatever their tag.
    ASSERT_TRUE(registry.loadAtlas(atlas("a.xml", png,
        "<sprite n=\"a\" x=\"16\" y=\"8\" w=\"32\" h=\"16\"/>\n<!-- between -->\ntext\n"
        "<other n=\"b\" x=\"1.5\" y=\"2\" w=\"3\" h=\"4\" r=\"y\"/>\n"
        "<sprite n=\"a\" x=\"0\" y=\"0\" w=\"1\" h=\"1\"/>\n")));
    ASSERT_TRUE(registry.loadAtlas(atlas("b.xml", png,
        "<sprite n=\"c\" x=\"0\" y=\"0\" w=\"64\" h=\"32\"/><sprite n=\"b\" x=\"9\" y=\"9\" w=\"9\" h=\"9\"/>")));

    // Both atlases name the same picture, so one texture serves all three frames a, b and c.
    EXPECT_EQ(registry.textureCount(), 1u);
    EXPECT_EQ(registry.imageCount(), 3u);
    CCTexture* texture = registry.findTexture(png);
    ASSERT_NE(texture, nullptr);
    CCImage* a = registry.findImage("a");
    CCImage* b = registry.findImage("b");
    CCImage* c = registry.findImage("c");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->texture, texture);
    EXPECT_EQ(c->texture, texture);
    // The first definition of a name keeps its rectangle, in one atlas or across two.
    EXPECT_EQ((std::array<float, 4>{a->x, a->y, a->w, a->h}), (std::array<float, 4>{16, 8, 32, 16}));
    EXPECT_EQ((std::array<float, 4>{b->x, b->y, b->w, b->h}), (std::array<float, 4>{1.5f, 2, 3, 4}));
    // On the 64 x 32 picture, s1 = (16 + 32) / 64 = 0.75 and t1 = (8 + 16) / 32 = 0.75.
    EXPECT_FLOAT_EQ(a->s1, 0.75f);
    EXPECT_FLOAT_EQ(a->t1, 0.75f);
    // The anchor is half the frame's size: 32 / 2 = 16 and 16 / 2 = 8.
    EXPECT_EQ(a->anchorX, 16.0f);
    EXPECT_EQ(a->anchorY, 8.0f);
    EXPECT_EQ(registry.loadTexture(png), texture);  // loaded once, whoever asks
    EXPECT_EQ(registry.findImage("A"), nullptr);    // names compare exactly
}

TEST_F(ImageManager, MissingOrUnreadableNumbersCountAsZeroAndNamelessEntriesAreSkipped) {
    const std::string png = picture("sheet.png");
    // The frames cover a missing attribute, text and nan where numbers belong, values outside
    // float range, a frame without "n" and one with an empty name.
    ASSERT_TRUE(registry.loadAtlas(atlas("a.xml", png,
        "<s n=\"nw\" x=\"4\" y=\"4\" h=\"8\"/><s n=\"junk\" x=\"abc\" y=\"nan\" w=\"1e39\" h=\"-1e300\"/>"
        "<s x=\"1\" y=\"1\" w=\"1\" h=\"1\"/><s n=\"\" w=\"2\" h=\"2\"/>")));
    CCImage* nw = registry.findImage("nw");
    CCImage* junk = registry.findImage("junk");
    ASSERT_TRUE(nw && junk);
    // The missing "w" reads as 0 while the given "h" is kept.
    EXPECT_EQ(nw->w, 0.0f);
    EXPECT_EQ(nw->h, 8.0f);
    EXPECT_EQ(junk->x, 0.0f);
    EXPECT_EQ(junk->y, 0.0f);
    EXPECT_EQ(junk->w, 0.0f);  // beyond what a float holds
    EXPECT_EQ(junk->h, 0.0f);
    EXPECT_EQ(registry.imageCount(), 3u);  // the one without "n" is not there; "" is a name
}

TEST_F(ImageManager, UnusableAtlasFilesRegisterNothingAndNameTheFile) {
    const std::string png = picture("sheet.png");
    // Each row is one way an atlas can be unusable. parsed says whether loadAtlas still returns
    // true, as it does for a well-formed atlas with no imagePath.
    const struct { const char* file; const char* text; bool parsed; } rows[] = {
        {"missing.xml", nullptr, false},
        {"folder.xml", "/", false},  // a folder where the atlas should be
        {"broken.xml", "<TextureAtlas imagePath=\"x\"><s n=\"a\"", false},
        {"other-root.xml", "<?xml version=\"1.0\"?><Atlas imagePath=\"P\"><s n=\"a\" w=\"1\"/></Atlas>", false},
        {"no-image.xml", "<TextureAtlas><s n=\"a\" w=\"1\" h=\"1\"/></TextureAtlas>", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        const std::string path = dir.path(r.file);
        std::string text = r.text ? r.text : "";
        // "P" becomes the real picture path, so the other-root row can only fail on its root name.
        if (const size_t at = text.find("\"P\""); at != std::string::npos) text.replace(at, 3, "\"" + png + "\"");
        // The folder row makes a directory where the atlas file would be. The missing row creates
        // nothing.
        if (text == "/")
            std::filesystem::create_directory(path);
        else if (r.text)
            writeText(path, text);
        // Made anew on each row, so every row must raise exactly one box of its own.
        platform::MessageBoxCapture boxes;
        EXPECT_EQ(registry.loadAtlas(path), r.parsed);
        EXPECT_EQ(registry.imageCount(), 0u);
        EXPECT_EQ(registry.textureCount(), 0u);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_NE(boxes.boxes()[0].text.find(path), std::string::npos) << boxes.boxes()[0].text;
    }
}

TEST_F(ImageManager, FramesOfAPictureThatWillNotLoadAreSkippedAndReportedOnce) {
    const std::string png = dir.path("late.png");
    // Only the PNG signature and some text, so the picture exists but cannot be decoded.
    writeText(png, "\x89PNG\r\n\x1a\n truncated");
    const std::string xml = atlas("a.xml", png, "<s n=\"a\" w=\"8\" h=\"8\"/><s n=\"b\" w=\"8\" h=\"8\"/>");
    platform::MessageBoxCapture boxes;
    // The atlas itself reads fine. Only its two frames are dropped, with a single report shared
    // between them.
    EXPECT_TRUE(registry.loadAtlas(xml));
    EXPECT_EQ(registry.findImage("a"), nullptr);
    EXPECT_EQ(registry.findImage("b"), nullptr);
    EXPECT_EQ(registry.findTexture(png), nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.find(png), std::string::npos);

    // Each frame tries the picture again, so a repaired file is picked up.
    picture("late.png");
    // late.png was just rewritten as a valid picture, and addImage loads it afresh rather than
    // keeping the earlier failure.
    CCImage* a = registry.addImage("a", png, 0, 0, 8, 8);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->texture, registry.findTexture(png));
}

TEST_F(ImageManager, RemovingEntriesLeavesEveryOtherNameWithItsObject) {
    const std::string one = picture("one.png");
    const std::string two = picture("two.png");
    const std::string xmlOne = atlas("one.xml", one, "<s n=\"a\" w=\"8\" h=\"8\"/><s n=\"b\" w=\"8\" h=\"8\"/>");
    const std::string xmlTwo = atlas("two.xml", two, "<s n=\"c\" x=\"4\" w=\"8\" h=\"8\"/>");
    registry.loadAtlas(xmlOne);
    registry.loadAtlas(xmlTwo);
    CCImage* a = registry.findImage("a");
    CCImage* b = registry.findImage("b");
    CCTexture* textureOne = registry.findTexture(one);
    ASSERT_TRUE(a && b && textureOne && registry.findImage("c"));

    // Each removal reports true once, then false when the name is already gone.
    EXPECT_TRUE(registry.removeImage("c"));
    EXPECT_TRUE(registry.removeTexture(two));
    EXPECT_FALSE(registry.removeImage("c"));
    EXPECT_FALSE(registry.removeTexture(two));
    EXPECT_EQ(registry.findImage("c"), nullptr);
    EXPECT_EQ(registry.findTexture(two), nullptr);
    EXPECT_EQ(registry.findImage("a"), a);
    EXPECT_EQ(registry.findImage("b"), b);
    EXPECT_EQ(registry.findTexture(one), textureOne);

    // Loading the atlas again brings both back, as new objects.
    EXPECT_TRUE(registry.loadAtlas(xmlTwo));
    CCImage* c = registry.findImage("c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->texture, registry.findTexture(two));
    EXPECT_EQ(c->x, 4.0f);
    // After the reload there are two textures (one.png and two.png) and three frames (a, b and c).
    EXPECT_EQ(registry.textureCount(), 2u);
    EXPECT_EQ(registry.imageCount(), 3u);

    // Removing a frame from the middle keeps the rest.
    EXPECT_TRUE(registry.removeImage("a"));
    EXPECT_EQ(registry.findImage("b"), b);
    EXPECT_EQ(registry.findImage("c"), c);

    // clear drops frames and textures alike.
    registry.clear();
    EXPECT_EQ(registry.findImage("b"), nullptr);
    EXPECT_EQ(registry.findTexture(one), nullptr);
    EXPECT_EQ(registry.imageCount() + registry.textureCount(), 0u);
}

TEST_F(ImageManager, RemovingATextureDrawsWhatWasQueuedAndLeavesItsFramesDrawingNothing) {
    CCImage* f = solidFrame("f", 4, 4, 0xffffffff);
    ASSERT_NE(f, nullptr);
    // One quad is queued on f's texture before that texture is removed.
    renderer->drawImage(f, 0, 0, 0, 1, 1);
    EXPECT_TRUE(registry.removeTexture(dir.path("f.png")));
    // Removing the texture drew the queued quad in one flush and left no texture bound.
    EXPECT_EQ(renderer->vertexCount(), 0);
    EXPECT_EQ(renderer->counters().flushes, 1);
    EXPECT_EQ(renderer->boundTexture, -1);
    // The frame stays registered, but from now on drawing it queues no vertices.
    EXPECT_EQ(registry.findImage("f"), f);
    renderer->drawImage(f, 0, 0, 0, 1, 1);
    EXPECT_EQ(renderer->vertexCount(), 0);
}

TEST_F(ImageManager, PlainNamesAreFoundInTheDataDirectory) {
    const std::string before = platform::dataDir();
    // The data directory becomes the temporary folder, so plain names resolve there.
    platform::setDataDir(dir.path(""));
    picture("sheet.png");
    atlas("plain.xml", "sheet.png", "<s n=\"p\" w=\"8\" h=\"8\"/>");
    const bool loaded = registry.loadAtlas("plain.xml");
    // Restored before any assertion, since a failing ASSERT returns early and would leave the
    // setting changed for later tests.
    platform::setDataDir(before);
    EXPECT_TRUE(loaded);
    ASSERT_NE(registry.findImage("p"), nullptr);
    // The texture is found under the plain name the atlas gave, not under the resolved path.
    EXPECT_EQ(registry.findImage("p")->texture, registry.findTexture("sheet.png"));
}

}  // namespace
