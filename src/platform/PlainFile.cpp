/*
 * Opens paths through POSIX calls in a fixed order: a non-blocking open, an fstat that refuses
 * anything but a regular file, then switching the descriptor back to blocking. The stream
 * functions wrap the descriptor with fdopen and close it themselves when that fails. The caller
 * therefore owns exactly one handle on success and none on failure.
 */
#include "platform/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

PlainFileStatus openPlainFile(const char* path, int& fd, std::string& why) {
    fd = -1;
    why.clear();
    if (!path || !*path) {
        why = "no file name";
        return PlainFileStatus::Missing;
    }
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const int opened = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (opened < 0) {
        const int error = errno;
        why = std::strerror(error);
        // A missing file, or a path running through a non-folder, counts as Missing; any other
        // error, such as a permission error, counts as Unreadable.
        return error == ENOENT || error == ENOTDIR ? PlainFileStatus::Missing : PlainFileStatus::Unreadable;
    }
    struct stat st {};
    // A failed fstat is also reported as NotPlain, and the descriptor is closed so nothing is left
    // open on refusal.
    if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(opened);
        why = "not a plain file";
        return PlainFileStatus::NotPlain;
    }
    // A plain file reads the same either way; the readers expect ordinary blocking reads.
    const int flags = ::fcntl(opened, F_GETFL);
    // If F_GETFL fails, the descriptor stays non-blocking and Ok is still returned.
    if (flags >= 0) ::fcntl(opened, F_SETFL, flags & ~O_NONBLOCK);
    fd = opened;
    return PlainFileStatus::Ok;
}

std::FILE* openPlainStream(const char* path, std::string& why, PlainFileStatus* status) {
    int fd = -1;
    PlainFileStatus s = openPlainFile(path, fd, why);
    std::FILE* file = nullptr;
    if (s == PlainFileStatus::Ok) {
        file = ::fdopen(fd, "rb");
        if (!file) {
            why = std::strerror(errno);
            ::close(fd);
            s = PlainFileStatus::Unreadable;
        }
    }
    // When status is given, it is written on every path, refusals included.
    if (status) *status = s;
    return file;
}

std::FILE* openWriteStream(const char* path, std::string& why) {
    why.clear();
    if (!path || !*path) {
        why = "no file name";
        return nullptr;
    }
    // Without O_NONBLOCK, opening a named pipe for writing waits for a reader.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        // ENXIO is what a non-blocking write open of a named pipe with no reader returns.
        why = errno == ENXIO ? "a named pipe nobody reads" : std::strerror(errno);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return file;
}

}  // namespace platform
