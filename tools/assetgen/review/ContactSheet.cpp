/*
 * Builds PNG review sheets from generated art frames: a grid of every frame under sample lines of
 * text, a sheet of towers, enemies and stones over a map, a sheet of maps with their road, sites
 * and stones drawn on top, and a screen mockup. writeContactSheets indexes frames and maps by
 * name, derives the extra file names from the given path and writes the sheets in turn, stopping
 * at the first failure and leaving its message in error. drawScale decides the size at which each
 * frame appears in the grid. paintFrame draws any frame centred on a point at a given scale.
 */
#include "review/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "core/Draw.h"
#include "core/Png.h"
#include "core/Thumbnail.h"
#include "levels/Names.h"
#include "review/ScreenMock.h"

namespace {

// Turret scale for tower classes 0..11, shared by drawScale and the unit sheet.
const double kTurretScale[12] = {0.7, 0.65, 0.8, 0.7, 0.8, 0.8, 0.7, 0.7, 0.8, 0.7, 0.8, 0.8};

// rfind starting at position 0 can only match at the very start, so this is a prefix test.
bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// sscanf leaves n at -1 when the name is not "tower" followed by a number. tower3_di gives 3, and
// towergroup_di_back_1 gives -1.
int towerNumber(const std::string& name) {
    int n = -1;
    std::sscanf(name.c_str(), "tower%d", &n);
    return n;
}

// Bases of towers 0 to 2 are shown at 0.6, all others at 0.5.
double baseScale(int tower) { return tower >= 0 && tower <= 2 ? 0.6 : 0.5; }

// Wraps the frame in a surface, paints it centred on (cx, cy) scaled by sx and sy, then destroys
// the surface. save and restore keep the transform from reaching later drawing.
void paintFrame(cairo_t* cr, const ArtFrame& f, double cx, double cy, double sx, double sy) {
    cairo_surface_t* s = surfaceFromFrame(f);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, sx, sy);
    // Offsetting by half the frame size in scaled space puts the frame's centre on the translated
    // origin.
    cairo_set_source_surface(cr, s, -f.width / 2.0, -f.height / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

void label(cairo_t* cr, const std::string& text, double x, double y, double size = 10) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, text.c_str());
}

// Converts the canvas into a frame and writes it as a PNG; a failure is reported through error.
bool save(const std::string& path, Canvas& c, std::string& error) {
    const ArtFrame f = c.take("sheet");
    return writePng(path, f.width, f.height, f.rgba, error);
}

// Cuts the path at its last ".png" and appends suffix, or appends suffix to the whole path when
// there is none. sheet.png with _maps.png gives sheet_maps.png.
std::string sibling(const std::string& path, const std::string& suffix) {
    const size_t dot = path.rfind(".png");
    return (dot == std::string::npos ? path : path.substr(0, dot)) + suffix;
}

// Writes text with the glyph frames at the fixed pitch the game uses.
void sampleText(cairo_t* cr, const std::map<std::string, const ArtFrame*>& byName, const char* pattern, int advance,
                const std::string& text, double x, double y) {
    // Each character's frame name comes from the pattern and its unsigned code, so 'A' with s_%d
    // looks up s_65. A character without a frame still advances, leaving a gap.
    for (char ch : text) {
        char name[16];
        std::snprintf(name, sizeof name, pattern, static_cast<int>(static_cast<unsigned char>(ch)));
        auto it = byName.find(name);
        // Glyphs are placed by their top-left corner, which is converted to the centre that
        // paintFrame expects.
        if (it != byName.end()) paintFrame(cr, *it->second, x + it->second->width / 2.0, y + it->second->height / 2.0, 1, 1);
        x += advance;
    }
}

// Works in two passes: it first measures every cell and breaks rows at 2400 pixels, then sizes the
// canvas to the last row and paints.
bool frameSheet(const std::string& path, const std::vector<const ArtFrame*>& frames, const ArtFrame* map,
                std::string& error) {
    const int width = 2400, pad = 8, labelH = 14, sampleH = 150;
    // Lay out in reading order; rows as tall as their tallest cell.
    struct Cell { const ArtFrame* f; double x, y, w, h, sx, sy; };
    std::vector<Cell> cells;
    double x = pad, y = pad + sampleH, rowH = 0;
    // A 1x1 canvas provides a cairo context for measuring label text before the real canvas
    // exists.
    Canvas probe(1, 1);
    for (const ArtFrame* f : frames) {
        double sx, sy;
        drawScale(f->name, sx, sy);
        cairo_select_font_face(probe.cr(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(probe.cr(), 10);
        cairo_text_extents_t te;
        cairo_text_extents(probe.cr(), f->name.c_str(), &te);
        // A cell takes the wider of the scaled frame and its label, plus padding. A 64-pixel enemy
        // frame at 0.4 is 25.6 wide, so a 60-pixel label makes the cell 68 wide.
        const double w = std::max(f->width * sx, te.x_advance) + pad, h = f->height * sy + labelH + pad;
        if (x + w > width) {
            x = pad;
            y += rowH;
            rowH = 0;
        }
        cells.push_back({f, x, y, w, h, sx, sy});
        x += w;
        rowH = std::max(rowH, h);
    }
    // The height reaches the bottom of the last row, whose height rowH still holds.
    Canvas c(width, static_cast<int>(y + rowH + pad));
    cairo_t* cr = c.cr();
    // A dark checkerboard shows transparency.
    for (int ty = 0; ty < c.height(); ty += 16)
        for (int tx = 0; tx < width; tx += 16) {
            // Alternates two greys by the parity of tile column plus row, with slightly more blue.
            const double v = ((tx / 16 + ty / 16) % 2) ? 0.22 : 0.28;
            cairo_rectangle(cr, tx, ty, 16, 16);
            cairo_set_source_rgb(cr, v, v, v + 0.02);
            cairo_fill(cr);
        }
    // Sample lines of the three text sizes over a map, as the HUD and menus write them.
    std::map<std::string, const ArtFrame*> byName;
    // A later frame with the same name replaces an earlier one.
    for (const ArtFrame* f : frames) byName[f->name] = f;
    // The first map is drawn at full size from the left edge, centred in the 150-pixel band that
    // the sample lines use.
    if (map) paintFrame(cr, *map, map->width / 2.0, sampleH / 2.0, 1, 1);
    const std::string towerLine = std::string(names::tower(0)) + ":  Single attack, Lower range, Lower damage   $120 $1500";
    // Each glyph set has its own name pattern and fixed advance: s_ at 8 pixels, bare codes at 14,
    // b_ at 17.
    sampleText(cr, byName, "s_%d", 8, towerLine.c_str(), 10, 10);
    sampleText(cr, byName, "%d", 14, "$ 1500   Wave: 3/20   Lives:20   BACK OK", 10, 40);
    sampleText(cr, byName, "b_%d", 17, "Mission 1  Congratulations!  Game Over", 10, 70);
    sampleText(cr, byName, "b_%d", 17, "Resume Restart Quit Locked Easy Normal Hard", 10, 105);
    for (const Cell& cell : cells) {
        const double fw = cell.f->width * cell.sx, fh = cell.f->height * cell.sy;
        paintFrame(cr, *cell.f, cell.x + fw / 2, cell.y + fh / 2, cell.sx, cell.sy);
        // Each label sits 11 pixels below its scaled frame.
        label(cr, cell.f->name, cell.x, cell.y + fh + 11);
    }
    return save(path, c, error);
}

// Uses a fixed 1280 x 1400 layout. Tower rows sit on the left and the first twenty enemies in two
// columns on the right. Stones and empty pads come next, with the last ten enemies in rows of five
// below them.
bool unitSheet(const std::string& path, const std::map<std::string, const ArtFrame*>& byName, const ArtFrame* map,
               std::string& error) {
    Canvas c(1280, 1400);
    cairo_t* cr = c.cr();
    if (map) {
        // The map is tiled down the canvas, stretched 1.25 across and centred at x 640.
        for (int ty = 0; ty < c.height(); ty += map->height) paintFrame(cr, *map, 640, ty + map->height / 2.0, 1.25, 1);
    }
    auto get = [&](const std::string& n) -> const ArtFrame* {
        auto it = byName.find(n);
        return it == byName.end() ? nullptr : it->second;
    };
    // Towers: one row per class, five levels idle and firing, each on its base.
    for (int t = 0; t < 12; ++t) {
        const double y = 50 + t * 62;
        label(cr, "tower" + std::to_string(t), 8, y + 4, 11);
        for (int l = 1; l <= 5; ++l)
            for (int p = 1; p <= 2; ++p) {
                // Ten cells per tower, ordered by level and then by idle or firing. Level 3 firing
                // is cell (3-1)*2 + 1 = 5, at x = 110 + 5*66 = 440.
                const double x = 110 + ((l - 1) * 2 + (p - 1)) * 66;
                // The base is painted first so the turret lies on top; frames missing from the set
                // are skipped.
                if (const ArtFrame* base = get("tower" + std::to_string(t) + "_di"))
                    paintFrame(cr, *base, x, y, baseScale(t), baseScale(t));
                if (const ArtFrame* f = get("tower" + std::to_string(t) + "_tai_" + std::to_string(l) + "_" + std::to_string(p)))
                    paintFrame(cr, *f, x, y, kTurretScale[t], kTurretScale[t]);
            }
    }
    // Enemies: three frames at 0.4, then the boss look at 0.6; the looks of the boards below
    // the stones.
    for (int e = 0; e < 30; ++e) {
        // Enemies 0..19 fill two columns of ten at x 800 and 1040. Enemies 20..29 fill two rows of
        // five below: enemy 27 sits at x 90 + 2*240 = 570, y 1030 + 80 = 1110.
        const double x = e < 20 ? 800 + (e % 2) * 240 : 90 + ((e - 20) % 5) * 240;
        const double y = e < 20 ? 50 + (e / 2) * 70 : 1030 + ((e - 20) / 5) * 80;
        label(cr, "enemy_" + std::to_string(e), x - 60, y - 22, 10);
        for (int f = 0; f < 3; ++f)
            if (const ArtFrame* fr = get("enemy_" + std::to_string(e) + "_" + std::to_string(f)))
                paintFrame(cr, *fr, x - 20 + f * 45, y + 8, 0.4, 0.4);
        // Frame 0 is repeated at 0.6 to the right of the three small frames.
        if (const ArtFrame* fr = get("enemy_" + std::to_string(e) + "_0")) paintFrame(cr, *fr, x + 130, y + 8, 0.6, 0.6);
    }
    // Stones at 0.5.
    for (int s = 0; s < 8; ++s)
        for (int f = 1; f <= 3; ++f) {
            // Stone kinds are lettered a..h, so s 2 and f 3 give stone_c_3.
            const std::string n = std::string("stone_") + static_cast<char>('a' + s) + "_" + std::to_string(f);
            if (const ArtFrame* fr = get(n)) paintFrame(cr, *fr, 110 + s * 140 + (f - 1) * 44, 860, 0.5, 0.5);
        }
    label(cr, "stones a-h", 8, 864, 11);
    // Empty site pads.
    for (int k = 1; k <= 2; ++k)
        if (const ArtFrame* fr = get("towergroup_di_back_" + std::to_string(k))) paintFrame(cr, *fr, 110 + (k - 1) * 60, 940, 0.5, 0.5);
    return save(path, c, error);
}

bool mapSheet(const std::string& path, const std::vector<const ArtFrame*>& maps, const std::vector<MapLayout>& layouts,
              std::string& error) {
    const double s = 0.5;
    // Four maps per row at half size, each in a 512 x 384 cell. Overlays are drawn in map
    // coordinates under the same 0.5 scale, so they line up with the painted map.
    const int cols = 4, cw = 512, ch = 384, gap = 24;
    // Rounds up: 20 maps make 5 rows, 21 make 6.
    const int rows = static_cast<int>((maps.size() + cols - 1) / cols);
    Canvas c(cols * (cw + gap) + gap, rows * (ch + gap) + gap);
    cairo_t* cr = c.cr();
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_paint(cr);
    for (size_t m = 0; m < maps.size(); ++m) {
        const double ox = gap + (m % cols) * (cw + gap), oy = gap + (m / cols) * (ch + gap);
        paintFrame(cr, *maps[m], ox + cw / 2.0, oy + ch / 2.0, s, s);
        // layouts is indexed in step with maps, so it needs at least as many entries.
        const MapLayout& l = layouts[m];
        cairo_save(cr);
        cairo_translate(cr, ox, oy);
        cairo_scale(cr, s, s);
        // The path and its waypoints.
        for (size_t i = 0; i < l.road.size(); ++i)
            if (i == 0) cairo_move_to(cr, l.road[i].x, l.road[i].y);
            else cairo_line_to(cr, l.road[i].x, l.road[i].y);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (const MapPoint& p : l.road) {
            cairo_arc(cr, p.x, p.y, 4, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 1, 0.2, 0.2);
            cairo_fill(cr);
        }
        // Sites: first family cyan, second orange; a stone-covered site gets a cross.
        for (const MapSite& st : l.sites) {
            cairo_rectangle(cr, st.x - 20, st.y - 20, 40, 40);
            if (st.family == 0) cairo_set_source_rgb(cr, 0.2, 0.9, 1.0);
            else cairo_set_source_rgb(cr, 1.0, 0.6, 0.1);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // Any nonzero occupant gets the cross.
            if (st.occupant != 0) {
                cairo_move_to(cr, st.x - 14, st.y - 14);
                cairo_line_to(cr, st.x + 14, st.y + 14);
                cairo_move_to(cr, st.x + 14, st.y - 14);
                cairo_line_to(cr, st.x - 14, st.y + 14);
                cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
        }
        // Board stones: red rings of the obstacle's radius, with the kind's letter.
        for (const MapStone& st : l.stones) {
            // new_path drops the current point, so the arc does not join the previous stroke.
            cairo_new_path(cr);
            cairo_arc(cr, st.x, st.y, 18, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.45);  // so the letter reads on snow too
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 1.0, 0.25, 0.25);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // The letter is (kind - 250) mod 8, so kind 250 shows a and 258 wraps back to a.
            label(cr, std::string(1, static_cast<char>('a' + (st.kind - 250) % 8)), st.x - 5, st.y + 7, 20);
        }
        cairo_restore(cr);
        // Drawn after restore, in sheet coordinates, just above the cell.
        label(cr, "bk" + std::to_string(l.map), ox, oy - 6, 14);
    }
    return save(path, c, error);
}

}  // namespace

// Scale 1 unless a rule below matches, and the first match wins. towergroup names reach their own
// rule because towerNumber returns -1 for them.
void drawScale(const std::string& name, double& sx, double& sy) {
    sx = sy = 1.0;
    const int t = towerNumber(name);
    if (startsWith(name, "enemy_") && name != "enemy_shadow") sx = sy = 0.4;
    else if (startsWith(name, "stone_")) sx = sy = 0.5;
    else if (t >= 0 && t < 12 && name.find("_tai_") != std::string::npos) sx = sy = kTurretScale[t];
    else if (t >= 0 && t < 12 && name.find("_di") != std::string::npos) sx = sy = baseScale(t);
    else if (startsWith(name, "towergroup_di_back")) sx = sy = 0.5;
    else if (startsWith(name, "pic_arrow_")) sx = 0.4, sy = 0.8;
    else if (name == "pic_option" || name == "pic_stop" || name == "pic_continue" || startsWith(name, "pic_doublecontinue") ||
             name == "pic_sound" || name == "pic_notsound")
        sx = sy = 0.8;
    else if ((name.size() > 6 && name.compare(name.size() - 6, 6, "_small") == 0) || name == "menubackimage_m7" ||
             name == "menu_1_1")
        sx = sy = 0.25;  // full-screen pictures, shrunk for the sheet
}

bool writeContactSheets(const std::string& path, const std::vector<const ArtFrame*>& frames,
                        const std::vector<const ArtFrame*>& maps, const std::vector<MapLayout>& layouts,
                        std::string& error) {
    // Maps are added after frames, so a map replaces a frame of the same name.
    std::map<std::string, const ArtFrame*> byName;
    for (const ArtFrame* f : frames) byName[f->name] = f;
    for (const ArtFrame* f : maps) byName[f->name] = f;
    // && stops at the first sheet that fails. The frame and unit sheets use the first map as
    // backdrop, or none when maps is empty.
    return frameSheet(path, frames, maps.empty() ? nullptr : maps[0], error) &&
           unitSheet(sibling(path, "_units.png"), byName, maps.empty() ? nullptr : maps[0], error) &&
           mapSheet(sibling(path, "_maps.png"), maps, layouts, error) &&
           writeScreenMock(sibling(path, "_screens.png"), byName, error);
}
