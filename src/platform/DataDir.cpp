#include "platform/DataDir.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {

namespace {
std::string g_dir;
bool g_set = false;

std::string withSlash(std::string d) {
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}
}  // namespace

void setDataDir(const std::string& dir) {
    g_dir = withSlash(dir);
    g_set = true;
}

const std::string& dataDir() {
    if (!g_set) {
        const char* env = std::getenv("BRINKHOLD_DATA");
        if (env && *env) {
            g_dir = withSlash(env);
        } else if (char* base = SDL_GetBasePath()) {
            g_dir = std::string(base) + "data/";
            SDL_free(base);
        } else {
            g_dir = "data/";
        }
        g_set = true;
    }
    return g_dir;
}

std::string dataPath(const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;
    return dataDir() + name;
}

}  // namespace platform
