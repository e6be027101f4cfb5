#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/ArtScale.h"
#include "ui/UiArt.h"

// The flash textures are white; the game tints them and adds them to the picture. Only
// their alpha carries a shape: a profile across a beam (left to right of the texture), or
// along a ring wedge (top to bottom: from the centre or outer edge to the other end).
namespace {

using Profile = std::function<double(double)>;  // t in [0, 1] -> alpha in [0, 1]

double gauss(double t, double centre, double width) {
    const double d = (t - centre) / width;
    return std::exp(-d * d);
}

// Flat-topped bump: 1 over the middle `plateau` share, falling off smoothly to the edges.
double plateau(double t, double share, double soft) {
    const double d = std::fabs(t - 0.5) * 2.0;  // 0 centre, 1 edge
    if (d <= share) return 1.0;
    const double k = (d - share) / std::max(1e-6, 1.0 - share);
    return std::pow(std::max(0.0, 1.0 - k), soft);
}

// The frame is `length` x `thickness` game pixels, art-scale times as many picture pixels.
ArtFrame profileFrame(const std::string& name, bool across, int length, int thickness, const Profile& p) {
    const int k = artScale();
    length *= k;
    thickness *= k;
    ArtFrame f;
    f.name = name;
    f.width = across ? length : thickness;
    f.height = across ? thickness : length;
    f.rgba.resize(static_cast<size_t>(f.width) * f.height * 4);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const int i = across ? x : y;
            const double t = (i + 0.5) / length;
            const double a = std::clamp(p(t), 0.0, 1.0);
            uint8_t* o = &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
            o[0] = o[1] = o[2] = 255;
            o[3] = static_cast<uint8_t>(std::lround(a * 255.0));
        }
    return f;
}

}  // namespace

std::vector<ArtFrame> drawFlashes() {
    const Profile core = [](double t) { return plateau(t, 0.35, 1.6); };
    const Profile middle = [](double t) { return plateau(t, 0.1, 2.2) * 0.9; };
    const Profile outer = [](double t) { return gauss(t, 0.5, 0.3) * 0.75; };
    const Profile spark = [](double t) { return std::max(plateau(t, 0.2, 2.0), 0.0); };
    std::vector<ArtFrame> out;
    // Generic flash: a soft-edged white band.
    out.push_back(profileFrame("white", true, 64, 8, [](double t) { return plateau(t, 0.6, 1.2); }));
    // Spark bolts: bright core, tinted fringe, blue glow.
    out.push_back(profileFrame("white_4_1", true, 64, 8, spark));
    out.push_back(profileFrame("white_4_2", true, 64, 8, middle));
    out.push_back(profileFrame("white_4_3", true, 64, 8, outer));
    // Laser A strips: core, middle, outer.
    out.push_back(profileFrame("white_5_1", true, 64, 8, core));
    out.push_back(profileFrame("white_5_2", true, 64, 8, middle));
    out.push_back(profileFrame("white_5_3", true, 64, 8, outer));
    // Lightning bolts and beams, two looks.
    out.push_back(profileFrame("white_10_a_1", true, 64, 8, core));
    out.push_back(profileFrame("white_10_a_2", true, 64, 8, middle));
    out.push_back(profileFrame("white_10_a_3", true, 64, 8, outer));
    out.push_back(profileFrame("white_10_b_1", true, 64, 8, spark));
    out.push_back(profileFrame("white_10_b_2", true, 64, 8, middle));
    out.push_back(profileFrame("white_10_b_3", true, 64, 8, outer));
    // Laser B strands: each of the two strands has its own slightly different texture so
    // the pair does not look like one doubled beam.
    out.push_back(profileFrame("white_11_a_1", true, 64, 8, core));
    out.push_back(profileFrame("white_11_a_2", true, 64, 8, [](double t) { return plateau(t, 0.2, 1.4); }));
    out.push_back(profileFrame("white_11_b_1", true, 64, 8, middle));
    out.push_back(profileFrame("white_11_b_2", true, 64, 8, [](double t) { return gauss(t, 0.5, 0.36); }));
    out.push_back(profileFrame("white_11_c_1", true, 64, 8, outer));
    out.push_back(profileFrame("white_11_c_2", true, 64, 8, [](double t) { return gauss(t, 0.5, 0.42) * 0.6; }));
    // Fire ring A: wedges from the tower (top) to the ring (bottom): a flame front near the rim.
    out.push_back(profileFrame("white2", false, 64, 8, [](double t) {
        return 0.12 + 0.88 * std::pow(t, 2.2) * (1.0 - gauss(t, 1.05, 0.05));
    }));
    // A plain white square: panels behind cards, previews and hints, tinted where drawn.
    out.push_back(profileFrame("panel_white", true, 8, 8, [](double) { return 1.0; }));
    // Range circle: wedges from the centre to the rim; a faint fill with a bright rim.
    out.push_back(profileFrame("white3", false, 64, 8, [](double t) {
        return 0.10 + 0.12 * t + 0.75 * gauss(t, 0.97, 0.05);
    }));
    // Fire ring B: bands from the outer edge (top) to the tower (bottom).
    out.push_back(profileFrame("white4", false, 64, 8, [](double t) { return gauss(t, 0.45, 0.3); }));
    out.push_back(profileFrame("white5", false, 64, 8, [](double t) {
        return 0.6 * gauss(t, 0.15, 0.12) + 0.5 * gauss(t, 0.6, 0.35);
    }));
    return out;
}
