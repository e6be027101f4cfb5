/*
 * Reads and writes the hint file as lines of a field name, one space and 0 or 1, in the fixed
 * order of kFields. Reading caps the file at kMaxBytes, drops the line the cap cut through, and
 * fills a Done whose fields start as not done, so a missing or unreadable file returns early with
 * nothing done. Writing prints every field through a FileReplacement, so the file changes only
 * when commit succeeds.
 */
#include "save/HintFile.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "save/SafeFile.h"

namespace hintfile {

namespace {
constexpr const char* kFields[kCount] = {"build",   "stone",   "focus",   "family2", "board",   "boss",    "stone-a",
                                         "stone-b", "stone-c", "stone-d", "stone-e", "stone-f", "stone-g", "stone-h"};
constexpr std::size_t kMaxBytes = 1024;
}  // namespace

// A hint outside 0..kCount-1 gets an empty name instead of an index past the table.
const char* fieldName(int hint) { return hint >= 0 && hint < kCount ? kFields[hint] : ""; }

Done read(const char* path) {
    Done d;
    std::string text;
    bool cut = false;
    if (savefiles::readRegularFile(path, text, kMaxBytes, &cut) != savefiles::ReadStatus::Ok) return d;
    if (cut) savefiles::dropCutLine(text);  // the line the limit cut through is not read
    bool seen[kCount] = {};
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // CR LF line ends are read alike
        for (int h = 0; h < kCount; ++h) {
            const std::size_t n = std::strlen(kFields[h]);
            // The name must be followed by a space, so the line "stone-a 1" does not match the
            // field "stone" (its sixth character is '-'). A field that appears twice takes the
            // value of its last line.
            if (line.compare(0, n, kFields[h]) != 0 || line.size() <= n || line[n] != ' ') continue;
            const std::string value = line.substr(n + 1);
            seen[h] = true;
            if (value == "1" || value == "0") {
                d.done[h] = value == "1";
            } else {
                std::fprintf(stderr, "brinkhold: '%s': field '%s' is not 0 or 1; the hint will be shown\n", path,
                             kFields[h]);
                d.done[h] = false;
            }
        }
    }
    for (int h = 0; h < kCount; ++h)
        if (!seen[h])
            std::fprintf(stderr, "brinkhold: '%s': field '%s' is missing; the hint will be shown\n", path, kFields[h]);
    return d;
}

bool write(const Done& d, const char* path) {
    savefiles::FileReplacement file(path);
    if (!file.ok()) return false;
    for (int h = 0; h < kCount; ++h) file.print("%s %d\n", kFields[h], d.done[h] ? 1 : 0);
    return file.commit();
}

}  // namespace hintfile
