/*
 * Keeps one program-wide platform::Prefetch of decode results, each made by running png_file::read
 * on a path, and hands a finished result's pixels, flag and reason to whoever takes that path.
 */
#include "graphics/PixelPrefetch.h"

#include "platform/Prefetch.h"

namespace pixelprefetch {
namespace {

struct Decoded {
    png_file::Pixels pixels;
    std::string error;
    bool ok = false;
};

platform::Prefetch<Decoded>& prefetch() {
    static platform::Prefetch<Decoded> p;
    return p;
}

}  // namespace

void start(const std::vector<std::string>& paths) {
    prefetch().start(paths, [](const std::string& file) {
        Decoded d;
        d.ok = png_file::read(file, d.pixels, d.error);
        return d;
    });
}

bool take(const std::string& path, png_file::Pixels& out, bool& ok, std::string& error) {
    Decoded d;
    // On false, out, ok and error are left as they were.
    if (!prefetch().take(path, d)) return false;
    out = std::move(d.pixels);
    ok = d.ok;
    error = std::move(d.error);
    return true;
}

void finish() { prefetch().finish(); }

}  // namespace pixelprefetch
