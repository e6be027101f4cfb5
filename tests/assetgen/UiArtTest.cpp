#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/UiArt.h"

namespace {

const ArtFrame& find(const std::vector<ArtFrame>& frames, const std::string& name) {
    auto it = std::find_if(frames.begin(), frames.end(), [&](const ArtFrame& f) { return f.name == name; });
    if (it == frames.end()) throw std::runtime_error("no frame " + name);
    return *it;
}

int alpha(const ArtFrame& f, int x, int y) { return f.rgba[(static_cast<size_t>(y) * f.width + x) * 4 + 3]; }

}  // namespace

// The game draws the cursor centred on the pointer, so the pointer's tip must be the
// picture's centre: solid just below the centre, nothing above or left of it.
TEST(UiArt, CursorTipIsAtThePictureCentre) {
    const std::vector<ArtFrame> hud = drawHudParts();
    const ArtFrame& m = find(hud, "mouse");
    const int cx = m.width / 2, cy = m.height / 2;
    EXPECT_GT(alpha(m, cx, cy), 0);
    EXPECT_GT(alpha(m, cx + 1, cy + 3), 200);
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(alpha(m, cx - d, cy - d), 0) << d;
        EXPECT_EQ(alpha(m, cx, cy - d), 0) << d;
        EXPECT_EQ(alpha(m, cx - d, cy), 0) << d;
    }
}

// The main menu picture carries its four buttons on the click zones: x from -242 to 264 and
// the four y bands, in screen-centred coordinates (y up). Inside a zone the button face is
// an opaque plate of one warm tone; just outside it lies the scenery.
TEST(UiArt, MainMenuButtonsSitOnTheirClickZones) {
    const ArtFrame menu = drawMainMenu();
    ASSERT_EQ(menu.width, 1024);
    ASSERT_EQ(menu.height, 768);
    auto red = [&](double sx, double sy) {
        const int x = static_cast<int>(sx + 512), y = static_cast<int>(384 - sy);
        return menu.rgba[(static_cast<size_t>(y) * menu.width + x) * 4];
    };
    const double bands[][2] = {{40, 167}, {-92, 33}, {-225, -98}, {-359, -230}};
    for (const auto& b : bands) {
        const double mid = (b[0] + b[1]) / 2;
        SCOPED_TRACE(mid);
        // The face near both ends of the zone (clear of the label) is bronze: red well above blue.
        for (double x : {-242.0 + 30, 264.0 - 30}) {
            const size_t i = (static_cast<size_t>(384 - mid) * menu.width + static_cast<size_t>(x + 512)) * 4;
            EXPECT_GT(menu.rgba[i], menu.rgba[i + 2] + 40) << x;
        }
        // The face ends within the zone: the button's dark rim lies inside it.
        EXPECT_LT(red(-242 + 5, mid), red(-242 + 30, mid));
        EXPECT_LT(red(264 - 5, mid), red(264 - 30, mid));
    }
}
