#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Draw.h"
#include "maps/Decorations.h"
#include "maps/MapPainter.h"
#include "maps/MapLayout.h"
#include "maps/MapTheme.h"
#include "maps/Placement.h"

// Every map is painted around its mission's real road and sites: drawn on their own, the
// decorations leave every pixel of the road and of every build site untouched, and the
// structures at the road's two ends keep off the sites too.
TEST(MapPlacement, DecorationsLeaveTheRoadAndEveryBuildSiteUncovered) {
    for (int map = 0; map < 20; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        const MapLayout l = layoutForMap(map);
        ASSERT_GE(l.road.size(), 2u);
        ASSERT_FALSE(l.sites.empty());
        const MapTheme& theme = themeForMap(map);
        const std::vector<Placed> items = placeDecorations(l, theme, 1234u + map);
        EXPECT_GT(items.size(), 40u);
        Canvas c(1024, 768), ends(1024, 768);
        Lcg r(7);
        drawGroundDecorations(c.cr(), items, theme, r);
        drawStandingDecorations(c.cr(), items, theme, r);
        drawRoadEnds(ends.cr(), l, theme);  // these sit on the road by design, but off every site
        const ArtFrame f = c.take("decorations"), e = ends.take("ends");
        std::vector<char> onSite(1024 * 768, 0);
        for (const MapSite& s : l.sites)
            for (int y = std::max(0, int(s.y) - 21); y < std::min(768, int(s.y) + 21); ++y)
                for (int x = std::max(0, int(s.x) - 21); x < std::min(1024, int(s.x) + 21); ++x)
                    if (std::fabs(x + 0.5 - s.x) < 20 && std::fabs(y + 0.5 - s.y) < 20) onSite[y * 1024 + x] = 1;
        int onRoad = 0, onSites = 0, endsOnSites = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                if (e.rgba[(static_cast<size_t>(y) * 1024 + x) * 4 + 3] != 0 && onSite[y * 1024 + x]) ++endsOnSites;
                if (f.rgba[(static_cast<size_t>(y) * 1024 + x) * 4 + 3] == 0) continue;
                if (onSite[y * 1024 + x]) ++onSites;
                if (distanceToPolyline(l.road, {x + 0.5, y + 0.5}) < l.halfWidth) ++onRoad;
            }
        EXPECT_EQ(onRoad, 0);
        EXPECT_EQ(onSites, 0);
        EXPECT_EQ(endsOnSites, 0);
    }
}

TEST(MapPlacement, RoadEndStructuresShrinkAwayFromSites) {
    const MapPoint centre{500, 400};
    const struct {
        double siteX;  // a site on the same row, its square's near edge 20 pixels closer
        double scale;
    } cases[] = {
        {500 + 20 + 60, 1.0},  // clear of a reach of 50
        {500 + 20 + 45, 0.8},  // 45 away: 40 fits, 50 does not
        {500 + 20 + 33, 0.6},
        {500 + 20 + 20, 0.0},  // nothing fits
    };
    for (const auto& c : cases) {
        MapLayout l;
        l.sites.push_back({c.siteX, 400, 0, 0});
        EXPECT_DOUBLE_EQ(structureScale(l, centre, 50), c.scale) << c.siteX;
    }
    // The structures' own reach covers what they draw beside the road.
    const EndStructure in = entryEnd({100, 100}, {1, 0}, 24), out = exitEnd({900, 600}, {0, 1}, 24);
    EXPECT_LT(in.centre.x, 100);
    EXPECT_GT(out.centre.y, 600);
    EXPECT_LE(std::hypot(in.centre.x - 100, in.centre.y - 100) + in.reach, 24 * kEndClearance);
    EXPECT_LE(std::hypot(out.centre.x - 900, out.centre.y - 600) + out.reach, 24 * kEndClearance);
}

// The play screen's top bar covers the map's top 58 pixels: a ruin, the one landmark a player
// looks for, never stands under it. The seed is the one each map is painted with.
TEST(MapPlacement, NoRuinStandsUnderTheTopBar) {
    for (int map : mapNumbers()) {
        const MapLayout l = layoutForMap(map);
        const uint32_t seed = 1000u + static_cast<uint32_t>(map) * 7919u;
        for (const Placed& p : placeDecorations(l, themeForMap(map), seed)) {
            if (p.kind == Placed::Ruin) {
                EXPECT_GE(p.y - p.radius, 384.0 - 326.0) << "map " << map;
            }
        }
    }
}
