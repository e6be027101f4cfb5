/*
 * Works out, creates, checks and enters the save folder, which then becomes the process's working
 * folder. enterSaveDir makes any missing folders, confirms the result is a folder, proves a file
 * can be created there and changes into it. After that, saveDir and absolutePath read the working
 * folder, so relative paths resolve against the save folder.
 */
#include "platform/SaveDir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

std::string withoutTrailingSlashes(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

std::string workingDir() {
    std::vector<char> buf(256);
    while (!::getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE) return "";
        // getcwd fails with ERANGE when the buffer is too short, so the buffer doubles from 256
        // bytes until the path fits; any other error gives an empty string.
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

// Creates every missing folder on the way to `dir`; the ones made are the player's alone.
bool makeFolders(const std::string& dir, std::string& why) {
    for (std::size_t end = 1; end <= dir.size(); ++end) {
        // Each prefix ending just before a slash is made in turn, then the whole path: "/a/b"
        // tries "/", "/a" and "/a/b". EEXIST is accepted, so a plain file in the way is caught
        // later by the stat.
        if (end < dir.size() && dir[end] != '/') continue;
        const std::string part = dir.substr(0, end);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            why = std::strerror(errno);
            return false;
        }
    }
    return true;
}

// Whether a file can be made in `dir`, by making one and taking it away again: a folder's
// permission bits do not tell for the superuser or a read-only file system.
bool canWriteIn(const std::string& dir, std::string& why) {
    std::string probe = dir + "/.brinkhold-write-test-XXXXXX";
    // mkstemp replaces the X's with a unique name and creates the file, so no existing file is
    // touched.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace

std::string installedSaveDir(const char* xdgDataHome, const char* home) {
    // a relative $XDG_DATA_HOME is invalid and ignored
    if (xdgDataHome && xdgDataHome[0] == '/') return withoutTrailingSlashes(xdgDataHome) + "/brinkhold";
    if (home && home[0] == '/') {
        const std::string h = withoutTrailingSlashes(home);
        // A home of "/" yields "/.local/share/brinkhold" instead of a path with a doubled slash.
        return (h == "/" ? "" : h) + "/.local/share/brinkhold";
    }
    return "";
}

std::string homeDir() {
    const char* env = std::getenv("HOME");
    if (env && *env) return env;
    // Falls back to the current user's password entry when HOME is unset or empty.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "";
}

bool enterSaveDir(const std::string& given, std::string& error) {
    if (given.empty()) {
        error = "the save folder has no name";
        return false;
    }
    const std::string dir = withoutTrailingSlashes(given);
    std::string why;
    if (!makeFolders(dir, why)) {
        error = "cannot create the save folder '" + given + "' (" + why + ")";
        return false;
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "'" + given + "' is not a folder";
        return false;
    }
    if (!canWriteIn(dir, why)) {
        error = "cannot write in the save folder '" + given + "' (" + why + ")";
        return false;
    }
    // Entering the folder comes last, so a refused folder leaves the working folder unchanged.
    if (::chdir(dir.c_str()) != 0) {
        error = "cannot enter the save folder '" + given + "' (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

std::string saveDir() {
    const std::string d = workingDir();
    // The trailing slash lets absolutePath append a name directly; the root already ends in one.
    return d == "/" ? d : d + "/";
}

std::string absolutePath(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    return saveDir() + path;
}

}  // namespace platform
