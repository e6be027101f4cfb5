#include "icon/Icon.h"

#include <filesystem>

#include "core/Png.h"
#include "core/Thumbnail.h"
#include "units/Paint.h"
#include "units/Turrets.h"

using namespace unitart;

namespace {

// The icon is drawn in a square of this many game pixels, whatever its size.
constexpr double kSpan = 48;

ArtFrame drawTower(int size) {
    Canvas cv(size, size, kSpan / size);
    cairo_t* cr = cv.cr();
    cairo_translate(cr, -2.5, 2.5);
    cairo_scale(cr, 0.8, 0.8);
    drawTowerBase(cr, 0);
    cairo_rotate(cr, kPi / 4);
    drawTurretA(cr, 0, 4, false);
    cv.dropShadow(1.0, 1.5, 1.4, 0.55);
    return cv.frame("tower");
}

}  // namespace

const std::vector<int>& iconSizes() {
    static const std::vector<int> sizes = {32, 48, 64, 128, 256};
    return sizes;
}

ArtFrame drawIcon(int size) {
    Canvas cv(size, size, kSpan / size);
    cairo_t* cr = cv.cr();
    const double h = kSpan / 2 - 0.75;

    // The field: a rounded tile of grass, lit from the upper left.
    roundRect(cr, -h, -h, 2 * h, 2 * h, 8);
    fillLinear(cr, rgb(0x6e9a3a), -h, -h, h, h, 0.4);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // The road bends round the tower's lower right: a dark verge, then the packed earth.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_arc(cr, h + 4, h + 4, 27, kPi, 1.5 * kPi);
        setColour(cr, pass == 0 ? rgb(0x6b5130) : rgb(0xd2b07a));
        cairo_set_line_width(cr, pass == 0 ? 10 : 7.5);
        cairo_stroke(cr);
    }
    // A few tufts and pebbles keep the grass from looking flat at the larger sizes.
    for (int i = 0; i < 9; ++i) {
        const double x = -h + 4 + hash01(i, 1) * (2 * h - 8), y = -h + 4 + hash01(i, 2) * (2 * h - 8);
        circle(cr, x, y, 0.6 + hash01(i, 3));
        setColour(cr, i % 3 ? rgb(0x4f7a28) : rgb(0x9aa08a), 0.8);
        cairo_fill(cr);
    }
    cairo_reset_clip(cr);
    roundRect(cr, -h, -h, 2 * h, 2 * h, 8);
    setColour(cr, rgb(0x2b3a1a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // The tower, with its own shadow on the grass.
    const ArtFrame tower = drawTower(size);
    cairo_surface_t* s = surfaceFromFrame(tower);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
    return cv.frame("brinkhold");
}

bool writeIcons(const std::string& dir, std::string& error) {
    for (int size : iconSizes()) {
        const std::string px = std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(dir) / (px + "x" + px) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder.string() + ": " + ec.message();
            return false;
        }
        const ArtFrame icon = drawIcon(size);
        if (!writePng((folder / "brinkhold.png").string(), icon.width, icon.height, icon.rgba, error)) return false;
    }
    return true;
}
