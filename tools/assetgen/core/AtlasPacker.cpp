/*
 * Lays frames out in one atlas picture and writes its description. packAtlas sorts the frames,
 * lets skylinePack try strips of many widths, keeps the squarest result and copies the frames in
 * with blit. packAtlasLike repeats a finished layout at a larger scale without packing again. The
 * positions stored in a page are those of the frame itself, inside its border.
 */
#include "core/AtlasPacker.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr int kBorder = 1;  // copied edge pixels around a frame
constexpr int kGap = 1;     // transparent pixels between neighbours
// A cell is 3 pixels wider and taller than its frame: a copied column on either side plus one gap,
// so a 10 x 10 frame takes 13 x 13 and starts one pixel in.
constexpr int kCell = 2 * kBorder + kGap;

// A stretch of skyline: w pixels from x, filled from the top down to y. The list stays in order of
// x and covers the strip without overlap.
struct Segment {
    int x, y, w;
};

// Bottom-left skyline packing into a strip of the given width. Returns the used height,
// or -1 when a cell is wider than the strip or the height passes maxHeight.
int skylinePack(const std::vector<const ArtFrame*>& order, int width, int maxHeight,
                std::vector<std::pair<int, int>>& cells) {
    std::vector<Segment> sky{{0, 0, width}};
    cells.assign(order.size(), {0, 0});
    int used = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const int cw = order[i]->width + kCell, ch = order[i]->height + kCell;
        int bestY = std::numeric_limits<int>::max(), bestX = 0;
        bool found = false;
        // Each segment is tried as the cell's left end, and the cell rests on the highest segment
        // it spans. The first lowest wins, so ties go left. Segments are in order of x, so once
        // one start overflows the strip every later one does too.
        for (size_t s = 0; s < sky.size(); ++s) {
            if (sky[s].x + cw > width) break;
            int top = 0;
            for (size_t t = s; t < sky.size() && sky[t].x < sky[s].x + cw; ++t) top = std::max(top, sky[t].y);
            if (top < bestY) {
                bestY = top;
                bestX = sky[s].x;
                found = true;
            }
        }
        if (!found || bestY + ch > maxHeight) return -1;
        // cells holds the corner of the whole cell, border and gap included; used is the furthest
        // bottom edge so far.
        cells[i] = {bestX, bestY};
        used = std::max(used, bestY + ch);
        // Raise the skyline under the new cell.
        const int x0 = bestX, x1 = bestX + cw;
        std::vector<Segment> next;
        for (const Segment& s : sky) {
            if (s.x + s.w <= x0) next.push_back(s);
            else if (s.x < x0) next.push_back({s.x, s.y, x0 - s.x});
        }
        next.push_back({x0, bestY + ch, cw});
        for (const Segment& s : sky) {
            if (s.x >= x1) next.push_back(s);
            else if (s.x + s.w > x1) next.push_back({x1, s.y, s.x + s.w - x1});
        }
        // Neighbours at one height merge, so the list does not grow with each cell.
        std::vector<Segment> merged;
        for (const Segment& s : next) {
            if (!merged.empty() && merged.back().y == s.y) merged.back().w += s.w;
            else merged.push_back(s);
        }
        sky.swap(merged);
    }
    return used;
}

// Copies a frame with its top-left pixel at (x0, y0) and fills `border` pixels around it by
// clamping to the nearest edge, so a border corner repeats the frame's corner. The frame and its
// border must lie inside the allocated page.
void blit(const ArtFrame& f, int x0, int y0, AtlasPage& page, int border = kBorder) {
    // The frame plus its border: every border pixel repeats the nearest edge pixel.
    for (int y = -border; y < f.height + border; ++y) {
        const int sy = std::clamp(y, 0, f.height - 1);
        for (int x = -border; x < f.width + border; ++x) {
            const int sx = std::clamp(x, 0, f.width - 1);
            const uint8_t* src = &f.rgba[(static_cast<size_t>(sy) * f.width + sx) * 4];
            uint8_t* dst = &page.rgba[(static_cast<size_t>(y0 + y) * page.width + (x0 + x)) * 4];
            std::copy(src, src + 4, dst);
        }
    }
}

// Escapes the four characters that could break an XML attribute value; other bytes pass unchanged.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

bool packAtlas(const std::vector<const ArtFrame*>& frames, int maxSize, AtlasPage& page,
               std::string& error) {
    page.frames.clear();
    for (const ArtFrame* f : frames) {
        // A frame without size, or whose buffer is not width x height x 4 bytes, stops the packing
        // before anything is placed.
        if (f->width <= 0 || f->height <= 0 ||
            f->rgba.size() != static_cast<size_t>(f->width) * f->height * 4) {
            error = "frame " + f->name + " has no pixels";
            return false;
        }
    }
    if (frames.size() == 1) {
        const ArtFrame& f = *frames[0];
        page.width = f.width;
        page.height = f.height;
        page.rgba = f.rgba;
        page.frames.push_back({f.name, 0, 0, f.width, f.height});
        return true;
    }
    std::vector<size_t> index(frames.size());
    for (size_t i = 0; i < index.size(); ++i) index[i] = i;
    // Tallest, then widest, then by name: equal inputs always land in the same order, whatever
    // order they were given in.
    std::sort(index.begin(), index.end(), [&](size_t ia, size_t ib) {
        const ArtFrame* a = frames[ia];
        const ArtFrame* b = frames[ib];
        if (a->height != b->height) return a->height > b->height;
        if (a->width != b->width) return a->width > b->width;
        return a->name < b->name;
    });
    std::vector<const ArtFrame*> order;
    for (size_t i : index) order.push_back(frames[i]);
    long long bestArea = std::numeric_limits<long long>::max();
    int bestWidth = 0, bestHeight = 0;
    std::vector<std::pair<int, int>> cells, bestCells;
    for (int width = 64; width <= maxSize; width += 64) {
        const int h = skylinePack(order, width, maxSize, cells);
        if (h < 0) continue;
        // Prefer the squarest of the small layouts: the longer side decides, then the area.
        const long long area = static_cast<long long>(std::max(width, h)) * 65536 + static_cast<long long>(width) * h / 64;
        if (area < bestArea) {
            bestArea = area;
            bestWidth = width;
            bestHeight = h;
            bestCells = cells;
        }
    }
    if (bestWidth == 0) {
        error = "frames do not fit into " + std::to_string(maxSize) + " x " + std::to_string(maxSize);
        return false;
    }
    page.width = bestWidth;
    page.height = bestHeight;
    page.rgba.assign(static_cast<size_t>(bestWidth) * bestHeight * 4, 0);
    // Cells follow the sorted order; index puts each rectangle back at its frame's place in the
    // input.
    page.frames.resize(frames.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const int x = bestCells[i].first + kBorder, y = bestCells[i].second + kBorder;
        blit(*order[i], x, y, page);
        page.frames[index[i]] = {order[i]->name, x, y, order[i]->width, order[i]->height};
    }
    return true;
}

bool packAtlasLike(const AtlasPage& layout, const std::vector<const ArtFrame*>& frames, int scale,
                   AtlasPage& page, std::string& error) {
    if (frames.size() != layout.frames.size()) {
        error = "the scaled set has " + std::to_string(frames.size()) + " frames, not " +
                std::to_string(layout.frames.size());
        return false;
    }
    // Sizes and positions are the layout's times scale, gaps included. The border grows too, so at
    // scale 2 each frame gets two copied edge pixels per side.
    page.width = layout.width * scale;
    page.height = layout.height * scale;
    page.rgba.assign(static_cast<size_t>(page.width) * page.height * 4, 0);
    page.frames.clear();
    for (size_t i = 0; i < frames.size(); ++i) {
        const ArtFrame& f = *frames[i];
        const PackedFrame& at = layout.frames[i];
        if (f.name != at.name || f.width != at.w * scale || f.height != at.h * scale ||
            f.rgba.size() != static_cast<size_t>(f.width) * f.height * 4) {
            error = "frame " + f.name + " is " + std::to_string(f.width) + " x " + std::to_string(f.height) +
                    ", not " + std::to_string(scale) + " times the " + std::to_string(at.w) + " x " +
                    std::to_string(at.h) + " of " + at.name;
            return false;
        }
        // A frame alone fills its picture and has no border around it.
        const bool alone = frames.size() == 1;
        // packAtlas stores a lone frame at 0, 0 with no room around it, so a border there would
        // fall outside the picture.
        blit(f, at.x * scale, at.y * scale, page, alone ? 0 : kBorder * scale);
        page.frames.push_back({f.name, at.x * scale, at.y * scale, f.width, f.height});
    }
    return true;
}

bool writeAtlasXml(const std::string& path, const AtlasPage& page, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    std::fprintf(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    std::fprintf(file, "<TextureAtlas imagePath=\"%s\" width=\"%d\" height=\"%d\">\n",
                 escape(page.imageName).c_str(), page.width, page.height);
    for (const PackedFrame& f : page.frames)
        std::fprintf(file, "    <sprite n=\"%s\" x=\"%d\" y=\"%d\" w=\"%d\" h=\"%d\"/>\n",
                     escape(f.name).c_str(), f.x, f.y, f.w, f.h);
    std::fprintf(file, "</TextureAtlas>\n");
    // fclose flushes the buffered text, so a write that fails late shows up here.
    if (std::fclose(file) != 0) {
        error = "cannot finish writing " + path;
        return false;
    }
    return true;
}
