#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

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

// Replaces a file whole: the text goes into "<path>.tmp" beside it, which is flushed to disk
// and renamed over `path` only when every byte was written. Any failure removes the
// temporary file, leaves `path` as it was and is reported on standard error.
class FileReplacement {
public:
    explicit FileReplacement(const char* path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The stream to write to; null when the temporary file could not be made (reported).
    std::FILE* stream() const { return file_; }
    // Flushes, syncs and renames; true when `path` now holds the new text.
    bool commit();

private:
    void fail(const char* what, int error);

    std::string path_;
    std::string temp_;
    std::FILE* file_ = nullptr;
    bool done_ = false;
};

}  // namespace savefiles
