#pragma once
#include <cstdio>
#include <string>

// Opening the files the game reads from outside (art, sounds, settings, saves, scripts) only
// when they are plain files. Whatever stands in a file's place is opened without waiting, so
// a named pipe can never block the game, and a folder, pipe or device is refused by name.
namespace platform {

enum class PlainFileStatus {
    Ok,          // opened
    Missing,     // no such file
    NotPlain,    // a folder, a named pipe or a device stands in its place
    Unreadable,  // it exists but could not be opened
};

// Opens `path` read-only. On Ok, `fd` is a blocking descriptor of the plain file (the caller
// closes it); otherwise `fd` is -1 and `why` holds a short reason ("not a plain file", or
// the system's reason).
PlainFileStatus openPlainFile(const char* path, int& fd, std::string& why);

// The same as a binary stdio stream (the caller closes it with fclose); nullptr on refusal.
std::FILE* openPlainStream(const char* path, std::string& why, PlainFileStatus* status = nullptr);

// Opens `path` for writing as a binary stdio stream, created or emptied (the caller closes it
// with fclose). A named pipe nobody reads is refused at once instead of waiting for a reader;
// a pipe or device with a reader (a user's `/dev/stdout`) is written as asked. nullptr and
// the reason in `why` on failure.
std::FILE* openWriteStream(const char* path, std::string& why);

}  // namespace platform
