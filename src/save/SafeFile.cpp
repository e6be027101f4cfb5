/*
 * Gives the save code its shared POSIX file handling: a size-capped read of a plain file, removal
 * of a plain file, escaping of text for messages, and FileReplacement. A FileReplacement writes
 * into the path plus ".tmp" and buffers print output in buffer_. Only commit flushes, syncs,
 * closes and renames the temporary file over the real one, then syncs the folder. A replacement
 * destroyed without commit removes its temporary file and leaves the real file as it was.
 */
#include "save/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/PlainFile.h"

namespace savefiles {

namespace {

// The folder that holds `path` (shorter than `size`), for syncing the rename, into `out`.
void folderOf(const char* path, char* out, std::size_t size) {
    const char* slash = std::strrchr(path, '/');
    // "saves/a" gives "saves" and "/a" keeps the root "/". A bare name, or a folder too long for
    // out, falls back to ".".
    const std::size_t length = !slash ? 0 : slash == path ? 1 : static_cast<std::size_t>(slash - path);
    if (length == 0 || length >= size) {
        std::snprintf(out, size, ".");
        return;
    }
    std::memcpy(out, path, length);
    out[length] = '\0';
}

}  // namespace

bool removePlainFile(const char* path) {
    struct stat st;
    // lstat does not follow a symbolic link, so a link in the file's place is refused below
    // instead of its target being removed. An absent file counts as removed.
    if (::lstat(path, &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "brinkhold: '%s' is not a plain file; left alone\n", path);
        return false;
    }
    if (::unlink(path) != 0) {
        std::fprintf(stderr, "brinkhold: cannot remove '%s': %s\n", path, std::strerror(errno));
        return false;
    }
    return true;
}

void dropCutLine(std::string& text) {
    const std::size_t lastBreak = text.rfind('\n');
    // Keeps everything up to and including the last line break. Text without one becomes empty,
    // since its only line may be the cut one.
    text.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
}

std::string printable(std::string_view text, std::size_t maxBytes) {
    std::string out;
    const std::size_t n = std::min(text.size(), maxBytes);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, so every \x in the output stands for one escaped byte; a
        // tab, for example, becomes \x09.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    if (text.size() > maxBytes) out += "...";
    return out;
}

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
        // With a cap of 1024 bytes and a file of exactly 1024, the next read returns 0 and nothing
        // is cut. One byte more makes n larger than a room of 0, so cut is set.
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

FileReplacement::FileReplacement(const char* path) {
    const std::size_t length = path ? std::strlen(path) : 0;
    if (length == 0 || length >= kMaxPath) {
        fail("the name is empty or too long", ENAMETOOLONG);
        return;
    }
    std::memcpy(path_, path, length + 1);
    std::memcpy(temp_, path, length);
    std::memcpy(temp_ + length, ".tmp", 5);
    // A temporary file left by an earlier crash is simply replaced; a folder in its place
    // makes the save fail (reported) without touching the real file.
    ::unlink(temp_);
    fd_ = ::open(temp_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) fail("cannot create the temporary file", errno);
}

FileReplacement::~FileReplacement() {
    if (!done_ && fd_ >= 0) {
        ::close(fd_);
        ::unlink(temp_);
    }
}

void FileReplacement::fail(const char* what, int error) {
    std::fprintf(stderr, "brinkhold: could not save '%s' (%s: %s); the previous file is kept\n", path_, what,
                 std::strerror(error));
}

void FileReplacement::print(const char* format, ...) {
    if (fd_ < 0 || done_) return;
    char line[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n <= 0) return;
    // vsnprintf returns the full length even when the text did not fit, so a line over 511 bytes
    // is stored cut to what line holds.
    const std::size_t size = std::min(static_cast<std::size_t>(n), sizeof line - 1);
    // When the buffer would overflow it is written out first. After a write error the line is
    // dropped, and commit later fails on writeError_.
    if (used_ + size > kBufferBytes && !drain()) return;
    std::memcpy(buffer_ + used_, line, size);
    used_ += size;
}

bool FileReplacement::drain() {
    std::size_t sent = 0;
    while (sent < used_ && writeError_ == 0) {
        const ssize_t n = ::write(fd_, buffer_ + sent, used_ - sent);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            writeError_ = n < 0 ? errno : EIO;
    }
    used_ = 0;
    return writeError_ == 0;
}

bool FileReplacement::commit() {
    if (fd_ < 0 || done_) return false;
    // done_ is set and fd_ cleared before any step can fail, so a second commit returns false and
    // the destructor neither closes nor unlinks again.
    done_ = true;
    errno = 0;
    const bool written = drain();
    const int fd = fd_;
    fd_ = -1;
    int error = writeError_;
    const bool synced = written && ::fsync(fd) == 0;
    // error keeps the errno of the first step that failed; a failed write has already left its
    // code in writeError_.
    if (written && !synced) error = errno;
    const bool closed = ::close(fd) == 0;
    if (written && synced && !closed) error = errno;
    if (!written || !synced || !closed) {
        ::unlink(temp_);
        fail("writing failed", error ? error : EIO);
        return false;
    }
    if (::rename(temp_, path_) != 0) {
        error = errno;
        ::unlink(temp_);
        fail("cannot replace the file", error);
        return false;
    }
    // The rename itself reaches the disk with its folder.
    char folder[kMaxPath];
    folderOf(path_, folder, sizeof folder);
    // The folder sync's result does not change the answer, because the new file is already in
    // place after the rename.
    const int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace savefiles
