#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Small-file input and output that never blocks and never leaves a half-written file.
namespace savefiles {

enum class ReadStatus {
    Ok,           // the content (at most the byte limit) is in `out`
    Missing,      // no such file
    NotRegular,   // a folder, a named pipe or a device stands in its place
    Unreadable,   // it could not be opened or read
};

// Reads up to `maxBytes` of the regular file `path`; `cut` tells whether more was there.
// Whatever stands in its place is opened without blocking and refused unless it is a plain
// file; a refusal other than a missing file is reported on standard error by name.
ReadStatus readRegularFile(const char* path, std::string& out, std::size_t maxBytes, bool* cut = nullptr);

// Removes the plain file `path`; a missing one is fine, anything but a plain file in its place
// is left alone. False, said on standard error by name, when something is left. Takes nothing
// from the heap (a won mission removes its saves during play).
bool removePlainFile(const char* path);

// Drops the last line of a text the byte limit cut through (everything after its last line
// break), so that a cut "music 100" is never read as "music 10".
void dropCutLine(std::string& text);

// `text` fit for a message: at most `maxBytes` of it, every byte outside printable ASCII and
// the backslash written as \xNN, so that a damaged file never sends raw bytes to a terminal.
std::string printable(std::string_view text, std::size_t maxBytes = 40);

// Replaces a file whole: the text goes into "<path>.tmp" beside it, which is flushed to disk
// and renamed over `path` only when every byte was written. Any failure removes the
// temporary file, leaves `path` as it was and is reported on standard error. Writing takes no
// memory from the heap (the wave save runs during play): the paths and the text buffer live
// in the object, and the text reaches the file through plain writes.
class FileReplacement {
public:
    static constexpr std::size_t kMaxPath = 512;
    static constexpr std::size_t kBufferBytes = 4096;

    explicit FileReplacement(const char* path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the temporary file could not be made (reported).
    bool ok() const { return fd_ >= 0; }
    // Appends printf-formatted text (a line longer than the buffer is cut to its size).
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Flushes, syncs and renames; true when `path` now holds the new text.
    bool commit();

private:
    void fail(const char* what, int error);
    bool drain();

    char path_[kMaxPath] = {};
    char temp_[kMaxPath + 4] = {};
    int fd_ = -1;
    bool done_ = false;
    int writeError_ = 0;  // the first failed write's errno
    std::size_t used_ = 0;
    char buffer_[kBufferBytes];
};

}  // namespace savefiles
