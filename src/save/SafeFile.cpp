#include "save/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/PlainFile.h"

namespace savefiles {

namespace {

// The folder that holds `path`, for syncing the rename.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

ReadStatus readRegularFile(const char* path, std::string& out, std::size_t maxBytes, bool* cut) {
    out.clear();
    if (cut) *cut = false;
    // A named pipe in the file's place is opened at once and refused, never waited on.
    int fd = -1;
    std::string why;
    switch (platform::openPlainFile(path, fd, why)) {
        case platform::PlainFileStatus::Ok: break;
        case platform::PlainFileStatus::Missing: return ReadStatus::Missing;
        case platform::PlainFileStatus::NotPlain:
            std::fprintf(stderr, "brinkhold: '%s' is not a plain file; ignored\n", path);
            return ReadStatus::NotRegular;
        case platform::PlainFileStatus::Unreadable:
            std::fprintf(stderr, "brinkhold: cannot open '%s': %s\n", path, why.c_str());
            return ReadStatus::Unreadable;
    }
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::fprintf(stderr, "brinkhold: cannot read '%s': %s\n", path, std::strerror(errno));
            ::close(fd);
            out.clear();
            return ReadStatus::Unreadable;
        }
        if (n == 0) break;
        const std::size_t room = maxBytes - out.size();
        if (static_cast<std::size_t>(n) > room) {
            out.append(buf, room);
            if (cut) *cut = true;
            break;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

FileReplacement::FileReplacement(const char* path) : path_(path), temp_(path_ + ".tmp") {
    // A temporary file left by an earlier crash is simply replaced; a folder in its place
    // makes the save fail (reported) without touching the real file.
    ::unlink(temp_.c_str());
    const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail("cannot create the temporary file", errno);
        return;
    }
    file_ = ::fdopen(fd, "w");
    if (!file_) {
        const int e = errno;
        ::close(fd);
        fail("cannot write the temporary file", e);
    }
}

FileReplacement::~FileReplacement() {
    if (!done_ && file_) {
        std::fclose(file_);
        ::unlink(temp_.c_str());
    }
}

void FileReplacement::fail(const char* what, int error) {
    std::fprintf(stderr, "brinkhold: could not save '%s' (%s: %s); the previous file is kept\n", path_.c_str(),
                 what, std::strerror(error));
}

bool FileReplacement::commit() {
    if (!file_ || done_) return false;
    done_ = true;
    std::FILE* f = file_;
    file_ = nullptr;
    errno = 0;
    const bool written = std::fflush(f) == 0 && !std::ferror(f);
    int error = errno;
    const bool synced = written && ::fsync(::fileno(f)) == 0;
    if (written && !synced) error = errno;
    const bool closed = std::fclose(f) == 0;
    if (written && synced && !closed) error = errno;
    if (!written || !synced || !closed) {
        ::unlink(temp_.c_str());
        fail("writing failed", error ? error : EIO);
        return false;
    }
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
        error = errno;
        ::unlink(temp_.c_str());
        fail("cannot replace the file", error);
        return false;
    }
    // The rename itself reaches the disk with its folder.
    const int dir = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace savefiles
