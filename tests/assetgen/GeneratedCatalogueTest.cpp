// The generated data directory, read the way the game reads it.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "graphics/ArtSet.h"
#include "graphics/CCImageManager.h"
#include "graphics/PngSize.h"
#include "graphics/GLRenderer.h"
#include "platform/DataDir.h"
#include "platform/Window.h"

namespace {

// Every path the tests open is this prefix plus a bare file name; the trailing slash lets callers
// append names such as "z.xml" directly.
const std::string kDir = std::string(BH_TEST_DATA_DIR) + "/";

// The maps: the twenty landscapes, then the ten boards.
std::vector<int> mapNumbers() {
    // Twenty landscapes 0 to 19, then ten boards 50 to 59, thirty in all; the atlas list, the
    // expected names and every per-map test walk this same list, so they cannot fall out of step.
    std::vector<int> maps;
    for (int n = 0; n < 20; ++n) maps.push_back(n);
    for (int n = 50; n < 60; ++n) maps.push_back(n);
    return maps;
}

// Atlases in the order the game loads them, then the thirty level atlases.
std::vector<std::string> atlasFiles() {
    // The eight shared atlases in the game's load order; each map then adds its own, so map 50
    // gives "568_bk50_image.xml".
    std::vector<std::string> files{"z4.xml", "568_menubackimage.xml", "smallmap_1.xml", "smallmap_2.xml",
                                   "smallmap_3.xml", "568_menu_1_1_image.xml", "z.xml", "z2.xml"};
    for (int n : mapNumbers()) files.push_back("568_bk" + std::to_string(n) + "_image.xml");
    return files;
}

// Every frame name the game asks for.
std::vector<std::string> expectedNames() {
    // Names are collected in a vector, so a name added twice here still shows up as a shortfall
    // against the set-size tally in the first catalogue test.
    std::vector<std::string> n;
    auto add = [&n](const std::string& s) { n.push_back(s); };
    // Thirty enemy looks of three frames each make 90 names, from "enemy_0_0" to "enemy_29_2".
    for (int k = 0; k < 30; ++k)
        for (int f = 0; f < 3; ++f) add("enemy_" + std::to_string(k) + "_" + std::to_string(f));
    for (char s = 'a'; s <= 'h'; ++s)
        for (int f = 1; f <= 3; ++f) add(std::string("stone_") + s + "_" + std::to_string(f));
    // Each tower adds ten numbered frames (five l values times two p values) plus three more, 13
    // per tower and 156 for all twelve.
    for (int t = 0; t < 12; ++t) {
        const std::string tw = "tower" + std::to_string(t);
        for (int l = 1; l <= 5; ++l)
            for (int p = 1; p <= 2; ++p) add(tw + "_tai_" + std::to_string(l) + "_" + std::to_string(p));
        add(tw + "_tai_1_1_disable");
        add(tw + "_di");
        add(tw + "_di_disable");
    }
    for (int e = 1; e <= 10; ++e) add("explosion_" + std::to_string(e));
    for (int m : mapNumbers()) add("bk" + std::to_string(m) + "_small");
    for (int c = 0; c < 3; ++c) {
        add("tab_campaign_" + std::to_string(c));
        add("tab_campaign_" + std::to_string(c) + "_on");
    }
    for (int medal = 1; medal <= 3; ++medal) add("medal_" + std::to_string(medal));
    add("plate_locked");
    for (int m : mapNumbers()) add("bk" + std::to_string(m));
    for (int v : {3, 5, 10, 20, 50, 80}) add("pic_add_" + std::to_string(v));
    for (int l = 1; l <= 5; ++l) add("pic_towerlevel_" + std::to_string(l));
    // There are 6 listed codes, 17 from 42 to 58, and 26 letters of each case, 75 codes in all;
    // four glyph patterns per code give 300 names, so 'A' (65) yields s_65, 65, b_65 and t_65.
    std::vector<int> codes{32, 33, 36, 37, 61, 63};
    for (int c = 42; c <= 58; ++c) codes.push_back(c);
    for (int c = 'A'; c <= 'Z'; ++c) codes.push_back(c);
    for (int c = 'a'; c <= 'z'; ++c) codes.push_back(c);
    for (int c : codes)
        for (const char* pattern : {"s_%d", "%d", "b_%d", "t_%d"}) {
            // The longest result, such as "b_122", needs six bytes, well within the 16-byte
            // buffer.
            char name[16];
            std::snprintf(name, sizeof name, pattern, c);
            add(name);
        }
    // The tally in the first catalogue test expects 101 of these names plus the ten pad_ names.
    for (const char* s :
         {"loading_png", "menubackimage_m7", "menu_1_1", "button_1", "button_2", "button_3", "button_disable", "mouse",
          "menu_window", "biankuang", "moneybar", "displaybar", "displaybar_2", "adbar", "box", "pic_continue",
          "pic_doublecontinue", "pic_doublecontinuenow", "pic_stop", "pic_sound", "pic_notsound", "pic_option",
          "pic_fast4now", "pic_fast8now", "pic_nextwave", "pic_nextwave_disable", "pic_priority",
          "pic_arrowheadleft", "pic_arrowheadright", "menu_upgrade", "menu_upgrade_disable", "menu_sell",
          "menu_sell_disable", "tower_dizuo", "towergroup_di_back_1", "towergroup_di_back_2", "bloodbar_1", "bloodbar_2",
          "bloodbar_1_e", "bloodbar_2_e", "enemy_shadow", "clickenemybian", "speeddown0", "speeddown1", "speeddown2",
          "pic_fire1", "pic_fire2", "pic_fire3", "pic_arrow_1", "pic_arrow_2", "pic_arrow_3", "bi2", "bi5", "bullet0_1",
          "bullet1_1", "bullet3_1_missile", "bullet5_1_laser4", "bullet6_1", "bullet7_1", "bullet8_1", "bullet8_2",
          "bullet8_3", "bullet8_4", "white", "white_4_1", "white_4_2", "white_4_3", "white_5_1", "white_5_2",
          "white_5_3", "white_10_a_1", "white_10_a_2", "white_10_a_3", "white_10_b_1", "white_10_b_2", "white_10_b_3",
          "white_11_a_1", "white_11_a_2", "white_11_b_1", "white_11_b_2", "white_11_c_1", "white_11_c_2", "white2",
          "white3", "white4", "white5", "icon_gear", "board_gate1", "board_gate2", "board_gate3", "board_exit1",
          "board_exit2", "board_exit3", "panel_white", "icon_card_damage", "icon_card_range", "icon_card_rate",
          "icon_card_burn", "icon_card_slow", "icon_card_freeze", "icon_card_price", "pad_a", "pad_b", "pad_x", "pad_y",
          "pad_start", "pad_back", "pad_lb", "pad_rb", "pad_dpad", "pad_pointer"})
        add(s);
    return n;
}

// The frames of one atlas file as written: name -> rectangle, plus the image path.
struct AtlasFile {
    // Left empty when the file cannot be loaded or has no TextureAtlas root, and callers use that
    // emptiness to detect a failed read.
    std::string imagePath;
    // Frames are kept in document order with their rectangle as x, y, w, h, because later tests
    // index [0] for the first frame, [2] for the width and [3] for the height.
    std::vector<std::pair<std::string, std::vector<double>>> frames;
};

// Never fails loudly: a missing file or root returns an empty AtlasFile. Every child element
// counts as a frame whatever its tag, a missing coordinate stays -1 and a missing "n" becomes an
// empty name.
AtlasFile readAtlasFile(const std::string& file) {
    AtlasFile out;
    TiXmlDocument doc;
    if (!doc.LoadFile((kDir + file).c_str())) return out;
    const TiXmlElement* root = doc.FirstChildElement("TextureAtlas");
    if (!root) return out;
    if (const char* p = root->Attribute("imagePath")) out.imagePath = p;
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::vector<double> r;
        for (const char* a : {"x", "y", "w", "h"}) {
            double v = -1;
            e->QueryDoubleAttribute(a, &v);
            r.push_back(v);
        }
        out.frames.push_back({e->Attribute("n") ? e->Attribute("n") : "", r});
    }
    return out;
}

// SetUpTestSuite runs once for the whole suite. The window is kept only if video starts and a 1024
// x 768 window opens, and only then is a renderer created; otherwise the window stays null and the
// loader test skips.
class GeneratedCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Points the game's data directory at the generated one before any game loader is asked
        // for a file.
        platform::setDataDir(BH_TEST_DATA_DIR);
        auto w = std::make_unique<platform::Window>();
        if (platform::initVideo() && w->create("t", -1, -1, 1024, 768, false)) {
            window = std::move(w);
            GLRenderer::create(1024, 768);
        }
    }
    // A static inline member, so one window outlives every test in the suite; null means no
    // display is available.
    static inline std::unique_ptr<platform::Window> window;
};

}  // namespace

TEST_F(GeneratedCatalogue, EveryNameIsDefinedExactlyOnce) {
    // Maps each frame name to the first atlas that defines it. A failed emplace means a repeat,
    // which records both file names.
    std::map<std::string, std::string> where;
    std::vector<std::string> twice;
    for (const std::string& file : atlasFiles()) {
        const AtlasFile a = readAtlasFile(file);
        // Stops at the first atlas that is missing or lacks an imagePath, because every later
        // count would be meaningless.
        ASSERT_FALSE(a.imagePath.empty()) << file << " is missing or has no imagePath";
        for (const auto& [name, rect] : a.frames)
            if (!where.emplace(name, file).second) twice.push_back(name + " in " + where[name] + " and " + file);
    }
    // gtest streams the message only when the check fails, so front() is never reached on an empty
    // list.
    EXPECT_TRUE(twice.empty()) << twice.front();
    std::set<std::string> expected;
    for (const std::string& name : expectedNames()) {
        expected.insert(name);
        EXPECT_TRUE(where.count(name)) << "no atlas defines \"" << name << "\"";
    }
    // Names are counted as a set, so the total must match exactly: 90 enemy frames, 24 stone
    // frames, 120 + 12 + 24 tower frames, 10 explosions, 60 small and full backgrounds, 6 tabs, 5
    // tower levels, 300 glyphs, 101 fixed names, 6 pic_add, 3 medals and the locked plate, 772 in
    // all.
    EXPECT_EQ(expected.size(), 90u + 24 + 120 + 12 + 24 + 10 + 60 + 6 + 5 + 300 + 101 + 6 + 3 + 1 + 10);  // + the gamepad's faces and pointer
    // The converse check: an atlas frame that no screen asks for is also a failure.
    for (const auto& [name, file] : where) EXPECT_TRUE(expected.count(name)) << "unexpected frame " << name << " in " << file;
}

TEST_F(GeneratedCatalogue, LevelAtlasesNameTheirOwnBackground) {
    for (int n : mapNumbers()) {
        const AtlasFile a = readAtlasFile("568_bk" + std::to_string(n) + "_image.xml");
        EXPECT_EQ(a.imagePath, "bk" + std::to_string(n) + "_image.png");
        // Asserts before frames[0] is indexed below.
        ASSERT_EQ(a.frames.size(), 1u) << n;
        EXPECT_EQ(a.frames[0].first, "bk" + std::to_string(n));
        // The background frame covers the whole sheet from its origin, exactly kWidestPicture by
        // 768, with the values compared as doubles.
        EXPECT_EQ(a.frames[0].second, (std::vector<double>{0, 0, platform::kWidestPicture, 768}));
    }
}

// Every atlas picture has its sharp twin at exactly twice the pixels each way, so the one
// description (frames in game pixels) cuts the same frames from both.
TEST_F(GeneratedCatalogue, EverySharpPictureIsTwiceItsNormalPicture) {
    for (const std::string& file : atlasFiles()) {
        const std::string image = readAtlasFile(file).imagePath;
        uint32_t w = 0, h = 0, sw = 0, sh = 0;
        std::string error;
        // Reads only the PNG's stated dimensions, with error holding the reason on failure.
        ASSERT_TRUE(png_file::readSize(kDir + image, w, h, error)) << image << ": " << error;
        // picturePath(image, 2) names the double-resolution file, so a 1024 x 768 sheet needs a
        // 2048 x 1536 twin.
        ASSERT_TRUE(png_file::readSize(kDir + artset::picturePath(image, 2), sw, sh, error)) << image << ": " << error;
        EXPECT_EQ(sw, 2 * w) << image;
        EXPECT_EQ(sh, 2 * h) << image;
    }
}

TEST_F(GeneratedCatalogue, TheGameLoaderResolvesEveryFrameInsideItsTexture) {
    // Without a window there is no renderer, so textures cannot be created and the test is
    // skipped.
    if (!window) GTEST_SKIP() << "no display";
    CCImageManager& registry = CCImageManager::instance();
    // Cleared first so names left by earlier loads cannot satisfy lookups, and cleared again at
    // the end so later tests start empty.
    registry.clear();
    for (const std::string& file : atlasFiles()) EXPECT_TRUE(registry.loadAtlas(file)) << file;
    for (const std::string& name : expectedNames()) {
        const CCImage* f = registry.findImage(name);
        ASSERT_NE(f, nullptr) << name;
        ASSERT_NE(f->texture, nullptr) << name;
        EXPECT_GT(f->w, 0) << name;
        EXPECT_GT(f->h, 0) << name;
        EXPECT_GE(f->x, 0) << name;
        EXPECT_GE(f->y, 0) << name;
        // Each frame must lie wholly inside its texture's pixel bounds.
        EXPECT_LE(f->x + f->w, f->texture->textureWidth) << name;
        EXPECT_LE(f->y + f->h, f->texture->textureHeight) << name;
    }
    for (int n : mapNumbers()) {
        const CCImage* bk = registry.findImage("bk" + std::to_string(n));
        ASSERT_NE(bk, nullptr);
        // Each background must come from its own bk<n>_image.png texture, not from a shared atlas.
        EXPECT_EQ(bk->texture, registry.findTexture("bk" + std::to_string(n) + "_image.png")) << n;
    }
    // Play draws from few textures: everything but the map shares the play atlas.
    const CCTexture* play = registry.findImage("enemy_0_0")->texture;
    // These lookups are dereferenced without a check; that holds because every name here is also
    // an expected name, already asserted to be non-null above.
    for (const char* name : {"tower11_tai_5_2", "enemy_29_2", "b_65", "white_5_1", "pic_stop", "mouse", "menu_window", "button_1",
                             "explosion_3", "bloodbar_1", "t_65", "icon_card_range"})
        EXPECT_EQ(registry.findImage(name)->texture, play) << name;
    registry.clear();
}

TEST_F(GeneratedCatalogue, GlyphsFitTheFixedPitchOfTheirSize) {
    const struct {
        const char* pattern;
        double advance, height;
    } sizes[] = {{"s_%d", 8, 16}, {"%d", 14, 20}, {"b_%d", 17, 30}};
    std::map<std::string, std::vector<double>> rects;
    // A name in z2.xml overwrites the same name from z.xml.
    for (const char* file : {"z.xml", "z2.xml"})
        for (const auto& [name, rect] : readAtlasFile(file).frames) rects[name] = rect;
    for (const auto& s : sizes)
        for (int code : {32, 33, 37, 48, 57, 65, 77, 87, 103, 109, 119}) {
            char name[16];
            std::snprintf(name, sizeof name, s.pattern, code);
            ASSERT_TRUE(rects.count(name)) << name;
            // A glyph may be narrower than the pitch, because text is placed at fixed steps, but
            // its height must match exactly.
            EXPECT_LE(rects[name][2], s.advance) << name;
            EXPECT_EQ(rects[name][3], s.height) << name;
        }
}
