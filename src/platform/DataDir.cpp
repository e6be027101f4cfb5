/*
 * Resolves the data directory once and caches it in g_dir, with g_set marking it chosen;
 * setDataDir replaces it at any time. dataDir takes, in order, $BRINKHOLD_DATA made absolute,
 * "data/" against the working directory when the executable's folder is unknown, the installed
 * folder when runsInstalled, else "data/" beside the executable. runsInstalled looks for the
 * installed folder once and keeps the answer.
 */
#include "platform/DataDir.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/SaveDir.h"

// The installed data folder relative to the installed executable's folder (the build sets it
// from the install layout).
#ifndef BRINKHOLD_INSTALLED_DATA
#define BRINKHOLD_INSTALLED_DATA "../share/games/brinkhold"
#endif

namespace platform {

namespace {
std::string g_dir;
bool g_set = false;

std::string withSlash(std::string d) {
    // An empty folder stays empty, so a failed programDir is still recognised.
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}

// The executable's folder, ending with '/'; empty when it cannot be found.
std::string programDir() {
    std::string dir;
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return withSlash(dir);
}

std::string installedDataDir(const std::string& programFolder) {
    // Literal concatenation: "/opt/bin/" becomes "/opt/bin/../share/games/brinkhold/".
    return programFolder + BRINKHOLD_INSTALLED_DATA "/";
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

void setDataDir(const std::string& dir) {
    g_dir = withSlash(dir);
    g_set = true;
}

const std::string& dataDir() {
    if (!g_set) {
        const char* env = std::getenv("BRINKHOLD_DATA");
        const std::string base = programDir();
        if (env && *env) {
            g_dir = withSlash(absolutePath(env));
        } else if (base.empty()) {
            g_dir = "data/";
        } else {
            g_dir = runsInstalled() ? installedDataDir(base) : base + "data/";
        }
        g_set = true;
    }
    return g_dir;
}

std::string dataPath(const std::string& name) {
    // A name starting with '/' is returned unchanged.
    if (!name.empty() && name[0] == '/') return name;
    return dataDir() + name;
}

bool runsInstalled() {
    static const bool installed = [] {
        const std::string base = programDir();
        return !base.empty() && isFolder(installedDataDir(base));
    }();
    return installed;
}

}  // namespace platform
