// assetgen: draws every picture and synthesises every sound the game loads, into the data
// directory. Usage:
//   assetgen [--out DIR] [--contact-sheet FILE.png] [--icons DIR]
// --contact-sheet also writes FILE_units.png and FILE_maps.png beside FILE.png.
// --icons writes the program's icon at every size into DIR (a hicolor theme tree), and
// nothing else unless --out is given too.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Generator.h"
#include "icon/Icon.h"

int main(int argc, char** argv) {
    std::string out = "data", sheet, icons;
    bool outGiven = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
            outGiven = true;
        } else if (std::strcmp(argv[i], "--icons") == 0 && i + 1 < argc) {
            icons = argv[++i];
        } else if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
            sheet = argv[++i];
        } else {
            std::fprintf(stderr, "usage: assetgen [--out DIR] [--contact-sheet FILE.png] [--icons DIR]\n");
            return 2;
        }
    }
    if (!icons.empty()) {
        std::string error;
        if (!writeIcons(icons, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        if (!outGiven && sheet.empty()) return 0;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    if (!generateAssets(out, sheet, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: wrote %s in %.1f s\n", out.c_str(), seconds);
    return 0;
}
