#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "maps/MapLayout.h"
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

// The main menu picture, as wide as the widest picture, carries its four buttons on the
// click zones: x from -242 to 264 and the four y bands, in screen-centred coordinates (y up).
// Inside a zone the button face is an opaque plate of one warm tone; just outside it lies
// the scenery.
TEST(UiArt, MainMenuButtonsSitOnTheirClickZones) {
    const ArtFrame menu = drawMainMenu();
    ASSERT_EQ(menu.width, kSceneryWidth);
    ASSERT_EQ(menu.height, 768);
    const int half = menu.width / 2;
    auto red = [&](double sx, double sy) {
        const int x = static_cast<int>(sx + half), y = static_cast<int>(384 - sy);
        return menu.rgba[(static_cast<size_t>(y) * menu.width + x) * 4];
    };
    const double bands[][2] = {{40, 167}, {-92, 33}, {-225, -98}, {-359, -230}};
    for (const auto& b : bands) {
        const double mid = (b[0] + b[1]) / 2;
        SCOPED_TRACE(mid);
        // The face near both ends of the zone (clear of the label) is bronze: red well above blue.
        for (double x : {-242.0 + 30, 264.0 - 30}) {
            const size_t i = (static_cast<size_t>(384 - mid) * menu.width + static_cast<size_t>(x + half)) * 4;
            EXPECT_GT(menu.rgba[i], menu.rgba[i + 2] + 40) << x;
        }
        // The face ends within the zone: the button's dark rim lies inside it.
        EXPECT_LT(red(-242 + 5, mid), red(-242 + 30, mid));
        EXPECT_LT(red(264 - 5, mid), red(264 - 30, mid));
    }
}

// The labels the screens write on "button_1", at the places they write them (glyphs drawn
// from their top-left corner at a fixed pitch), stay on the button's face, clear of the
// rivets at its two ends.
TEST(UiArt, ButtonLabelsFitOnTheButtonFace) {
    const std::vector<ArtFrame> parts = drawMenuParts();
    const ArtFrame& button = find(parts, "button_1");
    const std::vector<ArtFrame> glyphs = drawGlyphs();
    // The face along the middle row, less the rivets' reach from its ends.
    const int row = button.height / 2;
    int faceLeft = 0, faceRight = button.width - 1;
    while (faceLeft < button.width && alpha(button, faceLeft, row) < 128) ++faceLeft;
    while (faceRight > 0 && alpha(button, faceRight, row) < 128) --faceRight;
    constexpr int kRivetReach = 18;  // the rivet and a few pixels of face beyond it
    // The columns of a glyph that hold ink.
    auto ink = [&](const char* pattern, char c, int& first, int& last) {
        char name[16];
        std::snprintf(name, sizeof name, pattern, static_cast<int>(c));
        const ArtFrame& g = find(glyphs, name);
        first = g.width;
        last = -1;
        for (int x = 0; x < g.width; ++x)
            for (int y = 0; y < g.height; ++y)
                if (alpha(g, x, y) > 0) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
    };
    const struct {
        const char* text;
        float x;       // where the text starts
        float centre;  // where the button is drawn
        const char* glyphs;
        int pitch;
    } labels[] = {
        {"Resume", -47, 0, "b_%d", 17},  {"Restart", -55, 0, "b_%d", 17}, {"Quit", -30, 0, "b_%d", 17},
        {"Back", -330, -300, "b_%d", 17}, {"Easy", -129, -100, "b_%d", 17}, {"Normal", 57, 100, "b_%d", 17},
        {"Hard", 270, 300, "b_%d", 17},  {"OK", -12, 0, "b_%d", 17},      {"OK", -15, 0, "%d", 14},
        {"BACK", -23, 0, "%d", 14},
    };
    for (const auto& l : labels) {
        const int n = static_cast<int>(std::strlen(l.text));
        int firstInk = 0, lastInk = 0, unused = 0;
        ink(l.glyphs, l.text[0], firstInk, unused);
        ink(l.glyphs, l.text[n - 1], unused, lastInk);
        const float left = l.x - l.centre + button.width / 2.0f + firstInk;
        const float right = l.x - l.centre + button.width / 2.0f + (n - 1) * l.pitch + lastInk;
        EXPECT_GE(left, faceLeft + kRivetReach) << l.text;
        EXPECT_LE(right, faceRight - kRivetReach) << l.text;
    }
}
