/*
 * Builds throwaway data directories of tiny art for the world tests: each picture is an 8 x 8
 * opaque white PNG, and each atlas maps names onto the whole of it. catalogueFrameNames runs one
 * full world load over atlases that define no sprites and collects every frame the catalogue
 * reports as missing. FixtureArt then writes the same layout with those names defined. Both clear
 * the image manager and repoint the data directory, so the order is: gather names, write art,
 * clear, select. The destructor clears again before it deletes the directory.
 */
#include "WorldTestSupport.h"

#include <png.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "game/AssetCatalogue.h"
#include "graphics/CCImageManager.h"
#include "graphics/GLRenderer.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "support/GLContext.h"
#include "game/CCGameWorld.h"

namespace worldtest {

namespace {

void writePicture(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 8;
    image.height = 8;
    image.format = PNG_FORMAT_RGBA;
    // Every byte is 255, so each of the 64 pixels is opaque white; a row stride of 0 lets libpng
    // derive the stride from the width and format.
    std::vector<png_byte> pixels(8 * 8 * 4, 255);
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + file);
}

void writeAtlas(const std::string& file, const std::string& picture, const std::set<std::string>& names) {
    std::ofstream out(file);
    out << "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"" << picture << "\">\n";
    for (const std::string& n : names) out << "  <sprite n=\"" << n << "\" x=\"0\" y=\"0\" w=\"8\" h=\"8\"/>\n";
    out << "</TextureAtlas>\n";
}

std::string makeTempDir() {
    char pattern[] = "/tmp/bh-world-XXXXXX";
    // mkdtemp creates the directory and replaces the six X's in place, so the returned string is
    // the unique path.
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// Writes the picture, the map atlases and every catalogue atlas; the first one loaded
// ("z4.xml") defines `names`.
void writeArtSet(const std::string& dir, const std::set<std::string>& names) {
    writePicture(dir + "/art.png");
    for (const char* a : catalogue::kStartupAtlases) writeAtlas(dir + "/" + a, "art.png", {});
    for (const char* a : catalogue::kBulkAtlases) writeAtlas(dir + "/" + a, "art.png", {});
    // Written after both catalogue lists, so if either list names this file, this version with the
    // frames replaces the empty one.
    writeAtlas(dir + "/z4.xml", "art.png", names);
    for (int m = 0; m < 60; ++m) {
        if (!catalogue::hasLevelMap(m)) continue;
        const std::string bk = "bk" + std::to_string(m);
        writePicture(dir + "/" + bk + "_image.png");
        // For m = 7 this writes bk7_image.png and 568_bk7_image.xml, which defines bk7 on it.
        writeAtlas(dir + "/568_" + bk + "_image.xml", bk + "_image.png", {bk});
    }
}

}  // namespace

bool ensureContext() { return testsupport::ensureGLContext(); }

const std::set<std::string>& catalogueFrameNames() {
    static std::set<std::string> names;
    // The result is cached after the first run; a run that collects nothing is repeated on the
    // next call.
    if (!names.empty()) return names;
    const std::string dir = makeTempDir();
    writeArtSet(dir, {});
    CCImageManager::instance().clear();
    platform::setDataDir(dir);
    {
        platform::MessageBoxCapture quiet;
        catalogue::setMissingFrameHandler([](const std::string& name) { names.insert(name); });
        CCGameWorld world;
        world.loadAll();
        // The handler is cleared inside the scope, before the world is destroyed and before the
        // directory is removed.
        catalogue::setMissingFrameHandler({});
    }
    CCImageManager::instance().clear();
    std::filesystem::remove_all(dir);
    return names;
}

FixtureArt::FixtureArt(const std::set<std::string>& without) {
    std::set<std::string> names = catalogueFrameNames();
    for (const std::string& n : without) names.erase(n);
    dir_ = makeTempDir();
    writeArtSet(dir_, names);
    CCImageManager::instance().clear();
    platform::setDataDir(dir_);
}

FixtureArt::~FixtureArt() {
    CCImageManager::instance().clear();
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace worldtest
