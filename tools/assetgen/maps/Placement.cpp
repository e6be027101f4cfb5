/*
 * Decides where a map's decorations stand and how large the structures at the road's ends may be,
 * keeping them off the road, build sites, board stones and the board. isClear is the shared test.
 * placeDecorations calls it for every candidate, then rejects candidates that crowd its own output
 * or, beside the field, the `others` list. Every random choice comes from one Lcg seeded from the
 * given seed, so equal inputs give equal lists. Because each scatter and grove call draws from
 * that same generator, their order is part of the result. structureScale tries shrinking sizes
 * against the build sites only.
 */
#include "maps/Placement.h"

#include <algorithm>
#include <cmath>

#include "core/Noise.h"

namespace {

constexpr int kW = 1024, kH = 768;
// The game's top bar (money, wave, lives and the buttons) covers the map down to here.
constexpr double kTopBarBottom = 384 - 326;

// Distance from p to the 40 x 40 square of a site (0 inside it).
double siteDistance(const MapSite& s, MapPoint p) {
    // Each axis distance is measured from the square's edge, 20 pixels out from its centre, and
    // clamped at zero. A point 30 right and 25 below a site centre gives dx 10 and dy 5, a
    // distance of about 11.2.
    const double dx = std::max(0.0, std::fabs(p.x - s.x) - 20), dy = std::max(0.0, std::fabs(p.y - s.y) - 20);
    return std::hypot(dx, dy);
}

}  // namespace

bool isClear(const MapLayout& l, MapPoint p, double radius) {
    // The board test adds the rim, a 4 pixel margin and the radius, and runs only when the layout
    // has a board.
    if (l.board && l.boardRect.contains(p, kBoardRim + 4 + radius)) return false;
    // Stones count as circles of radius 18, with 5 pixels to spare.
    for (const MapStone& s : l.stones)
        if (std::hypot(p.x - s.x, p.y - s.y) < 18 + radius + 5) return false;
    // With a road half width of 20, a decoration of radius 10 needs its centre at least 35 pixels
    // from the road's centre line.
    if (distanceToPolyline(l.road, p) < l.halfWidth + radius + 5) return false;
    for (const MapSite& s : l.sites)
        if (siteDistance(s, p) < radius + 5) return false;
    if (!l.road.empty()) {
        // Both road ends keep kEndClearance half widths plus the radius free, with no extra
        // margin. With half width 20 that is 64 pixels plus the radius.
        if (std::hypot(p.x - l.road.front().x, p.y - l.road.front().y) < l.halfWidth * kEndClearance + radius) return false;
        if (std::hypot(p.x - l.road.back().x, p.y - l.road.back().y) < l.halfWidth * kEndClearance + radius) return false;
    }
    return true;
}

std::vector<Placed> placeDecorations(const MapLayout& l, const MapTheme& t, uint32_t seed, Columns columns,
                                     const std::vector<Placed>* others) {
    std::vector<Placed> out;
    // Because every draw below comes from this one generator, reordering or adding a call changes
    // every placement after it.
    Lcg r(seed + 501);
    const double x0 = columns.left, x1 = columns.right;
    // The columns count as the field only when they cover all of 0..kW; any narrower range is
    // treated as a side strip.
    const bool field = x0 <= 0 && x1 >= kW;
    const double share = (x1 - x0) / kW;
    // On a strip, counts scale with its width. A 256 pixel strip has share 0.25, so the meadow's
    // 22 grove trees become lround(5.5) = 6.
    auto many = [&](int n) { return field ? n : static_cast<int>(std::lround(n * share)); };
    // beside the field, a decoration stays wholly outside it and clear of those placed there
    auto fits = [&](MapPoint p, double radius, double spacing) {
        // Beside the field a circle is rejected if it overlaps columns 0..kW at all. With radius
        // 10, x = -5 is rejected, while x = -12 fits.
        if (!field && p.x + radius > 0 && p.x - radius < kW) return false;
        // Spacing multiplies the summed radii, so 0.6 lets circles overlap and 1.0 keeps them
        // apart.
        if (!field && others)
            for (const Placed& o : *others)
                if (std::hypot(o.x - p.x, o.y - p.y) < (o.radius + radius) * spacing) return false;
        return true;
    };
    // Draws random candidates until count are placed or count * 30 attempts are spent, so a
    // crowded map can end with fewer than count; a count of 0 places nothing.
    auto scatter = [&](Placed::Kind kind, int count, double rmin, double rmax, double spacing) {
        int placed = 0;
        for (int attempt = 0; attempt < count * 30 && placed < count; ++attempt) {
            const double radius = r.range(rmin, rmax);
            // Centres may fall up to 0.3 radii outside the columns and the picture height, so
            // decorations can be cut by the edges.
            const MapPoint p{r.range(x0 - radius * 0.3, x1 + radius * 0.3), r.range(-radius * 0.3, kH + radius * 0.3)};
            if (!isClear(l, p, radius) || !fits(p, radius, spacing)) continue;
            // A ruin is a landmark of the map: never hidden under the top bar.
            if (kind == Placed::Ruin && p.y - radius < kTopBarBottom) continue;
            // This checks overlap with everything already in out, of any kind, using this call's
            // spacing.
            bool crowded = false;
            for (const Placed& o : out)
                if (std::hypot(o.x - p.x, o.y - p.y) < (o.radius + radius) * spacing) {
                    crowded = true;
                    break;
                }
            if (crowded) continue;
            out.push_back({kind, p.x, p.y, radius});
            ++placed;
        }
    };
    // Trees grow in groves: a few centres, each with a cluster around it, thicker towards
    // the map's edges where nothing is built.
    auto grove = [&](Placed::Kind kind, int trees, double rmin, double rmax) {
        int placed = 0;
        // Up to trees * 4 grove centres are tried. size caps the trees one grove adds and drops
        // with each tree placed, and the inner loop allows four tries per tree.
        for (int g = 0; g < trees * 4 && placed < trees; ++g) {
            // Half the centres are pushed towards an edge: either near the left or right column
            // bound, or into a band near the top (y 40..110) or the bottom (y 678..788).
            const bool edge = r.unit() < 0.5;
            double cx = r.range(x0, x1), cy = r.range(0, kH);
            if (edge) {
                if (r.unit() < 0.5) cx = r.unit() < 0.5 ? r.range(x0 - 20, x0 + 90) : r.range(x1 - 90, x1 + 20);
                else cy = r.unit() < 0.5 ? r.range(40, 110) : r.range(kH - 90, kH + 20);
            }
            int size = 3 + r.below(5);
            for (int k = 0; k < size * 4 && placed < trees; ++k) {
                const double radius = r.range(rmin, rmax);
                // The product of two uniform numbers favours small values, so trees bunch near the
                // centre. Two draws of 0.5 give an offset of 17.5 pixels, and 70 is the most.
                const double a = r.range(0, 2 * M_PI), d = r.range(0, 1) * r.range(0, 1) * 70;
                const MapPoint p{cx + d * std::cos(a), cy + d * std::sin(a)};
                // Groves use a fixed spacing of 0.7 for the strip test and for their own
                // neighbours.
                if (!isClear(l, p, radius) || !fits(p, radius, 0.7)) continue;
                bool crowded = false;
                for (const Placed& o : out)
                    if (std::hypot(o.x - p.x, o.y - p.y) < (o.radius + radius) * 0.7) {
                        crowded = true;
                        break;
                    }
                if (crowded) continue;
                out.push_back({kind, p.x, p.y, radius});
                ++placed;
                if (--size <= 0) break;
            }
        }
    };
    // Larger kinds are placed first and small filler last, so later kinds can only fill the gaps
    // left in out.
    if (t.ponds) scatter(Placed::Pond, many(5), 24, 46, 1.0);
    if (t.lava) scatter(Placed::Lava, many(9), 30, 55, 0.8);
    scatter(Placed::Ruin, many(t.ruinCount), 26, 38, 1.0);
    // Two thirds of the tree count grow in groves of the first kind and a third is scattered as
    // the second kind. Integer division turns 34 into 22 and 11.
    grove(Placed::Tree, many(t.treeCount * 2 / 3), 16, 30);
    scatter(Placed::Tree2, many(t.treeCount / 3), 14, 24, 0.75);
    scatter(Placed::Rock, many(t.rockCount), 6, 15, 1.0);
    scatter(Placed::Flower, many(t.flowerCount), 6, 10, 1.0);
    scatter(Placed::Tuft, many(t.tuftCount), 5, 9, 0.6);
    return out;
}

// Tries scales 1, 0.8 and 0.6 in turn and returns the first at which centre lies at least reach *
// s + 2 from every site's square. With reach 50 and the nearest site 45 away, scale 1 fails (45 <
// 52) and 0.8 passes (45 ≥ 42).
double structureScale(const MapLayout& l, MapPoint centre, double reach) {
    for (double s : {1.0, 0.8, 0.6}) {
        bool touches = false;
        for (const MapSite& site : l.sites)
            if (siteDistance(site, centre) < reach * s + 2) touches = true;
        if (!touches) return s;
    }
    return 0.0;
}
