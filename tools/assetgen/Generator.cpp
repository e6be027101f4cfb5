#include "Generator.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "core/ArtScale.h"
#include "core/AtlasPacker.h"
#include "core/Png.h"
#include "core/Thumbnail.h"
#include "maps/MapLayout.h"
#include "maps/MapPainter.h"
#include "review/ContactSheet.h"
#include "sound/Sounds.h"
#include "ui/UiArt.h"
#include "units/UnitArt.h"

namespace {

// Seconds since the previous call, for the phase times printed at the end.
double lap() {
    static auto last = std::chrono::steady_clock::now();
    const auto now = std::chrono::steady_clock::now();
    const double s = std::chrono::duration<double>(now - last).count();
    last = now;
    return s;
}

constexpr int kMaxTexture = 4096;
// Mission thumbnails fill the inside of the card frame on the select screen.
constexpr int kThumbWidth = 600, kThumbHeight = 450;

struct MapArt {
    MapLayout layout;
    ArtFrame full, thumb;  // the map and its card on mission select
};

void drawMaps(std::vector<MapArt>& maps, size_t first, size_t step) {
    for (size_t i = first; i < maps.size(); i += step) {
        MapArt& m = maps[i];
        m.full = paintMap(m.layout);
        // the card shows the field, without the scenery at its sides
        m.thumb = scaledFrame(croppedFrame(m.full, kScenerySide, kFieldWidth), "bk" + std::to_string(m.layout.map) + "_small",
                              kThumbWidth, kThumbHeight);
    }
}

struct Atlas {
    std::string xml, image;
    std::vector<const ArtFrame*> frames;
};

// Packs and writes one atlas of the normal set (picture and description), keeping its
// layout in `layout` (without pixels); or, for a sharp set (scale above 1), lays it out as
// `layout` and writes only the picture: the normal set's description holds for both.
bool writeAtlas(const std::string& dir, const Atlas& a, int scale, AtlasPage& layout, std::string& error) {
    AtlasPage page;
    page.imageName = a.image;
    const bool packed = scale == 1 ? packAtlas(a.frames, kMaxTexture, page, error)
                                   : packAtlasLike(layout, a.frames, scale, page, error);
    if (!packed) {
        error = a.xml + ": " + error;
        return false;
    }
    if (!writePng(dir + "/" + a.image, page.width, page.height, page.rgba, error)) return false;
    if (scale != 1) return true;
    page.rgba.clear();
    page.rgba.shrink_to_fit();
    layout = page;
    return writeAtlasXml(dir + "/" + a.xml, page, error);
}

// Frames drawn only on the menu screens, kept out of the play atlas.
bool menuOnly(const std::string& name) {
    static const std::set<std::string> names{"biankuang", "pic_arrowheadleft", "pic_arrowheadright", "button_2",
                                             "button_3", "button_disable", "icon_gear", "plate_locked"};
    return names.count(name) != 0 || name.rfind("tab_campaign_", 0) == 0 || name.rfind("medal_", 0) == 0;
}

// Draws every picture at the art scale set and writes the atlases into outDir (the normal
// set's layouts into `layouts`, the sharp set laid out as they say); the normal set also
// writes the sounds and, with a sheet path, the review sheets.
bool drawSet(const std::string& outDir, const std::string& sheetPath, std::vector<AtlasPage>& layouts,
             std::string& error) {
    const int scale = artScale();
    // Maps on two threads while this one draws the interface and the units; every picture
    // uses its own random stream, so the result does not depend on the interleaving.
    lap();
    std::vector<MapArt> maps;
    // The layouts come first, on this thread: the site grids are drawn from the game's one
    // random generator, which must not be shared between threads.
    for (int m : mapNumbers()) maps.push_back({layoutForMap(m), {}, {}});
    // The sounds are independent of every picture: they are made alongside.
    std::string soundError;
    bool soundsOk = true;
    std::thread sounds([&] { soundsOk = scale != 1 || writeSounds(outDir, soundError); });
    std::thread even(drawMaps, std::ref(maps), size_t{0}, size_t{2});
    std::thread odd(drawMaps, std::ref(maps), size_t{1}, size_t{2});

    const ArtFrame title = drawTitleArt();
    const ArtFrame loading = drawLoadingPanel();
    const ArtFrame mainMenu = drawMainMenu();
    std::vector<ArtFrame> play;
    auto append = [&play](std::vector<ArtFrame>&& v) {
        for (ArtFrame& f : v) play.push_back(std::move(f));
    };
    append(drawGlyphs());
    append(drawFlashes());
    append(drawHudParts());
    append(drawPadParts());
    append(drawMenuParts());
    append(drawCampaignParts());
    append(drawCardIcons());
    const double tInterface = lap();
    append(drawUnitArt());
    const double tUnits = lap();
    even.join();
    odd.join();
    const double tMaps = lap();

    std::vector<Atlas> atlases;
    atlases.push_back({"z4.xml", "z4.png", {&loading}});
    atlases.push_back({"568_menubackimage.xml", "568_menubackimage.png", {&title}});
    // the cards: the landscapes on two sheets, the boards (maps after the landscapes) on a third
    Atlas small1{"smallmap_1.xml", "smallmap_1.png", {}}, small2{"smallmap_2.xml", "smallmap_2.png", {}},
        small3{"smallmap_3.xml", "smallmap_3.png", {}};
    for (size_t m = 0; m < maps.size(); ++m)
        (m < 10 ? small1 : m < kLandscapeMaps ? small2 : small3).frames.push_back(&maps[m].thumb);
    atlases.push_back(small1);
    atlases.push_back(small2);
    atlases.push_back({"568_menu_1_1_image.xml", "568_menu_1_1_image.png", {&mainMenu}});
    Atlas z{"z.xml", "z.png", {}}, z2{"z2.xml", "z2.png", {}};
    for (const ArtFrame& f : play) (menuOnly(f.name) ? z2 : z).frames.push_back(&f);
    atlases.push_back(z);
    atlases.push_back(z2);
    for (const MapArt& m : maps) {
        const std::string bk = "bk" + std::to_string(m.layout.map);
        atlases.push_back({"568_" + bk + "_image.xml", bk + "_image.png", {&m.full}});
    }
    atlases.push_back(small3);

    // Every name once across all atlases: the game keeps the first and would silently
    // ignore a second drawing.
    std::map<std::string, std::string> owner;
    for (const Atlas& a : atlases)
        for (const ArtFrame* f : a.frames) {
            auto [it, fresh] = owner.emplace(f->name, a.xml);
            if (!fresh) {
                error = "frame \"" + f->name + "\" is drawn twice (" + it->second + ", " + a.xml + ")";
                sounds.join();
                return false;
            }
        }

    // The big atlases compress on a second thread.
    if (scale == 1) layouts.assign(atlases.size(), AtlasPage{});
    if (layouts.size() != atlases.size()) {
        error = "the sharp set has " + std::to_string(atlases.size()) + " atlases, the normal set " +
                std::to_string(layouts.size());
        sounds.join();
        return false;
    }
    std::string errorB;
    bool okB = true;
    std::thread writer([&] {
        for (size_t i = 1; i < atlases.size() && okB; i += 2)
            okB = writeAtlas(outDir, atlases[i], scale, layouts[i], errorB);
    });
    bool ok = true;
    for (size_t i = 0; i < atlases.size() && ok; i += 2) ok = writeAtlas(outDir, atlases[i], scale, layouts[i], error);
    writer.join();
    const double tAtlases = lap();
    sounds.join();
    const double tSounds = lap();
    if (!soundsOk) {
        error = soundError;
        return false;
    }
    if (!ok) return false;
    if (!okB) {
        error = errorB;
        return false;
    }
    std::printf("assetgen: %dx: interface %.1f s, units %.1f s, maps (waited) %.1f s, atlases %.1f s, sounds (waited) %.1f s\n",
                scale, tInterface, tUnits, tMaps, tAtlases, tSounds);

    if (!sheetPath.empty() && scale == 1) {
        std::vector<const ArtFrame*> all;
        for (const ArtFrame& f : play) all.push_back(&f);
        for (const MapArt& m : maps) all.push_back(&m.thumb);
        all.push_back(&loading);
        all.push_back(&title);
        all.push_back(&mainMenu);
        std::vector<const ArtFrame*> mapFrames;
        std::vector<ArtFrame> fields;
        std::vector<MapLayout> layouts;
        fields.reserve(maps.size());
        for (const MapArt& m : maps) {
            fields.push_back(croppedFrame(m.full, kScenerySide, kFieldWidth));
            mapFrames.push_back(&fields.back());
            layouts.push_back(m.layout);
        }
        if (!writeContactSheets(sheetPath, all, mapFrames, layouts, error)) return false;
    }
    return true;
}

}  // namespace

bool generateAssets(const std::string& outDir, const std::string& sheetPath, std::string& error) {
    std::vector<AtlasPage> layouts;
    setArtScale(1);
    if (!drawSet(outDir, sheetPath, layouts, error)) return false;
    // The sharp set: every atlas picture again at twice the pixels, in its own folder.
    const std::string sharpDir = outDir + "/" + kSharpFolder;
    std::error_code ec;
    std::filesystem::create_directories(sharpDir, ec);
    if (ec) {
        error = "cannot create " + sharpDir + ": " + ec.message();
        return false;
    }
    setArtScale(2);
    const bool ok = drawSet(sharpDir, "", layouts, error);
    setArtScale(1);
    return ok;
}
