#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AtlasPacker.h"

namespace {

// A frame filled with one colour per frame, its corners marked so a shifted copy shows.
ArtFrame solid(const std::string& name, int w, int h, uint8_t shade) {
    ArtFrame f;
    f.name = name;
    f.width = w;
    f.height = h;
    f.rgba.assign(static_cast<size_t>(w) * h * 4, shade);
    f.rgba[3] = 7;  // top-left alpha differs from the rest
    return f;
}

const uint8_t* pixel(const AtlasPage& p, int x, int y) { return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]; }

bool overlap(const PackedFrame& a, const PackedFrame& b, int margin) {
    return a.x - margin < b.x + b.w && b.x - margin < a.x + a.w && a.y - margin < b.y + b.h && b.y - margin < a.y + a.h;
}

}  // namespace

TEST(AtlasPacker, FramesKeepTheirPixelsApartAndInsideTheImage) {
    // Mixed sizes: long strips, squares, tiny glyph-like frames and duplicates of a size.
    std::vector<ArtFrame> frames;
    const int sizes[][2] = {{300, 20}, {64, 64}, {64, 64}, {8, 16}, {8, 16}, {140, 150}, {1, 1}, {17, 30}, {500, 8}};
    for (size_t i = 0; i < std::size(sizes); ++i)
        frames.push_back(solid("f" + std::to_string(i), sizes[i][0], sizes[i][1], static_cast<uint8_t>(20 + 20 * i)));
    std::vector<const ArtFrame*> in;
    for (const ArtFrame& f : frames) in.push_back(&f);
    AtlasPage page;
    std::string error;
    ASSERT_TRUE(packAtlas(in, 1024, page, error)) << error;
    ASSERT_EQ(page.frames.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        const PackedFrame& p = page.frames[i];
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.name, frames[i].name);  // given order is kept
        EXPECT_EQ(p.w, frames[i].width);
        EXPECT_EQ(p.h, frames[i].height);
        // The frame, its copied border and a clear pixel all lie inside the image.
        EXPECT_GE(p.x, 1);
        EXPECT_GE(p.y, 1);
        EXPECT_LE(p.x + p.w + 1, page.width);
        EXPECT_LE(p.y + p.h + 1, page.height);
        // Pixels land unshifted.
        EXPECT_EQ(pixel(page, p.x, p.y)[3], 7);
        EXPECT_EQ(pixel(page, p.x + p.w - 1, p.y + p.h - 1)[0], frames[i].rgba[0]);
        // Border: the pixel left of the top-left corner repeats it (filtering samples it).
        EXPECT_EQ(pixel(page, p.x - 1, p.y)[3], 7);
        EXPECT_EQ(pixel(page, p.x + p.w, p.y + p.h - 1)[0], frames[i].rgba[0]);
        // Between two frames' borders at least one pixel stays clear.
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(p, page.frames[j], 3)) << page.frames[j].name;
    }
}

TEST(AtlasPacker, OneFrameIsStoredAloneAtItsOwnSize) {
    const ArtFrame f = solid("bk0", 1024, 768, 90);
    AtlasPage page;
    std::string error;
    ASSERT_TRUE(packAtlas({&f}, 4096, page, error)) << error;
    EXPECT_EQ(page.width, 1024);
    EXPECT_EQ(page.height, 768);
    ASSERT_EQ(page.frames.size(), 1u);
    EXPECT_EQ(page.frames[0].x, 0);
    EXPECT_EQ(page.frames[0].w, 1024);
    EXPECT_EQ(page.rgba, f.rgba);
}

TEST(AtlasPacker, RefusesFramesThatCannotFitOrHaveNoPixels) {
    const ArtFrame big = solid("big", 200, 200, 1), other = solid("other", 200, 200, 2);
    ArtFrame empty;
    empty.name = "empty";
    struct Case {
        std::vector<const ArtFrame*> frames;
        int maxSize;
        const char* named;
    } cases[] = {
        {{&big, &other}, 256, "256"},  // two 200-pixel frames do not fit a 256 square
        {{&big, &empty}, 4096, "empty"},
    };
    for (const Case& c : cases) {
        AtlasPage page;
        std::string error;
        EXPECT_FALSE(packAtlas(c.frames, c.maxSize, page, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

namespace {

// The frame with every pixel repeated `k` times each way: what a picture drawn at k times
// the pixels would be if it held no finer detail.
ArtFrame enlarged(const ArtFrame& f, int k) {
    ArtFrame out;
    out.name = f.name;
    out.width = f.width * k;
    out.height = f.height * k;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c)
                out.rgba[(static_cast<size_t>(y) * out.width + x) * 4 + c] =
                    f.rgba[(static_cast<size_t>(y / k) * f.width + x / k) * 4 + c];
    return out;
}

}  // namespace

// The sharp set's atlas puts every frame where the normal one does, in game pixels: the
// sharp picture of enlarged frames is the normal picture enlarged, borders and gaps included,
// for a sheet of frames and for a frame alone.
TEST(AtlasPacker, SharpSetLaysFramesOutAsTheNormalSetTimesTheScale) {
    const ArtFrame a = solid("a", 30, 12, 40), b = solid("b", 7, 19, 80), c = solid("c", 16, 16, 120);
    const std::vector<std::vector<const ArtFrame*>> sheets{{&a, &b, &c}, {&b}};
    for (const auto& frames : sheets) {
        AtlasPage normal, sharp;
        std::string error;
        ASSERT_TRUE(packAtlas(frames, 4096, normal, error)) << error;
        std::vector<ArtFrame> big;
        for (const ArtFrame* f : frames) big.push_back(enlarged(*f, 2));
        std::vector<const ArtFrame*> bigFrames;
        for (const ArtFrame& f : big) bigFrames.push_back(&f);
        ASSERT_TRUE(packAtlasLike(normal, bigFrames, 2, sharp, error)) << error;
        ASSERT_EQ(sharp.width, normal.width * 2);
        ASSERT_EQ(sharp.height, normal.height * 2);
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(sharp.frames[i].x, normal.frames[i].x * 2);
            EXPECT_EQ(sharp.frames[i].y, normal.frames[i].y * 2);
            EXPECT_EQ(sharp.frames[i].w, normal.frames[i].w * 2);
        }
        const ArtFrame whole = enlarged(ArtFrame{"", normal.width, normal.height, normal.rgba}, 2);
        EXPECT_TRUE(whole.rgba == sharp.rgba);
    }
}

// A frame of the wrong size or a missing frame is refused with its name.
TEST(AtlasPacker, SharpSetRefusesFramesThatDoNotMatch) {
    const ArtFrame a = solid("a", 30, 12, 40), b = solid("b", 7, 19, 80);
    AtlasPage normal;
    std::string error;
    ASSERT_TRUE(packAtlas({&a, &b}, 4096, normal, error)) << error;
    const ArtFrame bigA = enlarged(a, 2), oddB = solid("b", 14, 37, 80);
    struct Case {
        std::vector<const ArtFrame*> frames;
        const char* named;
    } cases[] = {{{&bigA, &oddB}, "frame b"}, {{&bigA}, "1 frames"}};
    for (const Case& c : cases) {
        AtlasPage sharp;
        EXPECT_FALSE(packAtlasLike(normal, c.frames, 2, sharp, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}
