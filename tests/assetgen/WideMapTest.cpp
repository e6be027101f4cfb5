// The map and menu pictures as generated: wide enough for the widest picture the game
// shows, with the field in their middle exactly as it was painted when the pictures were
// only the field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "graphics/PngFile.h"
#include "maps/MapLayout.h"

namespace {

png_file::Pixels readPicture(const std::string& file) {
    png_file::Pixels px;
    std::string error;
    EXPECT_TRUE(png_file::read(std::string(BH_TEST_DATA_DIR) + "/" + file, px, error)) << error;
    return px;
}

}  // namespace

TEST(WidePictures, MapsAndMenuPicturesReachTheWidestPicture) {
    for (const std::string file : {"bk0_image.png", "bk19_image.png", "bk59_image.png", "568_menubackimage.png",
                                   "568_menu_1_1_image.png"}) {
        const png_file::Pixels px = readPicture(file);
        EXPECT_EQ(px.width, static_cast<uint32_t>(kSceneryWidth)) << file;
        EXPECT_EQ(px.height, 768u) << file;
        // no band: the outermost columns are painted opaque
        for (uint32_t x : {0u, px.width - 1})
            for (uint32_t y = 0; y < px.height; y += 64)
                EXPECT_EQ(px.rgba[(static_cast<size_t>(y) * px.width + x) * 4 + 3], 255) << file << " at " << x << "," << y;
    }
}

// Rows across the field of a few maps, taken from the pictures painted before the scenery
// went on at the sides: the middle of today's wide picture matches them to one level of
// rounding (the field's light is a gradient over a picture that is now placed differently),
// and each row crosses the road.
TEST(WidePictures, TheFieldInTheMiddleIsPaintedAsBefore) {
    std::ifstream in(std::string(BH_ASSETGEN_TEST_DIR) + "/data/field_rows.txt");
    ASSERT_TRUE(in) << "field_rows.txt";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        int map = 0, y = 0;
        std::string colours;
        ASSERT_TRUE(words >> map >> y >> colours);
        SCOPED_TRACE("map " + std::to_string(map) + " row " + std::to_string(y));
        const png_file::Pixels px = readPicture("bk" + std::to_string(map) + "_image.png");
        ASSERT_EQ(px.width, static_cast<uint32_t>(kSceneryWidth));
        const MapLayout l = layoutForMap(map);
        int onRoad = 0, differing = 0;
        for (size_t i = 0; i + 6 <= colours.size(); i += 6) {
            const int x = 24 + static_cast<int>(i / 6) * 4;
            if (distanceToPolyline(l.road, {x + 0.5, y + 0.5}) < l.halfWidth - 2) ++onRoad;
            const uint8_t* p = &px.rgba[(static_cast<size_t>(y) * px.width + kScenerySide + x) * 4];
            for (int c = 0; c < 3; ++c) {
                const int was = static_cast<int>(std::strtol(colours.substr(i + 2 * c, 2).c_str(), nullptr, 16));
                if (std::abs(was - p[c]) > 1) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(onRoad, 0) << "the row misses the road";
        ++rows;
    }
    EXPECT_EQ(rows, 12);
}
