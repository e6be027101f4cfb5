#include "graphics/PngSize.h"

#include <cstdio>
#include <cstring>

#include "platform/PlainFile.h"

namespace png_file {
namespace {

// Pictures larger than this on a side are refused, as the decoder refuses them.
constexpr uint32_t kMaxSide = 16384;
// A chunk may not claim more than this many bytes (the format's own limit).
constexpr uint32_t kMaxChunk = 0x7fffffffu;

// The CRC-32 the format puts after every chunk (over its type and data).
uint32_t crc32Of(const unsigned char* data, size_t n) {
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

uint32_t bigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool walk(std::FILE* f, long fileSize, uint32_t& width, uint32_t& height, std::string& error) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[8];
    if (std::fread(head, 1, 8, f) != 8 || std::memcmp(head, kSignature, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    // The header chunk comes first: length 13, "IHDR", 13 bytes, CRC.
    unsigned char ihdr[25];
    if (std::fread(ihdr, 1, sizeof ihdr, f) != sizeof ihdr || bigEndian(ihdr) != 13 ||
        std::memcmp(ihdr + 4, "IHDR", 4) != 0) {
        error = "IHDR: missing or damaged";
        return false;
    }
    if (crc32Of(ihdr + 4, 17) != bigEndian(ihdr + 21)) {
        error = "IHDR: CRC error";
        return false;
    }
    const uint32_t w = bigEndian(ihdr + 8);
    const uint32_t h = bigEndian(ihdr + 12);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        error = "unsupported picture size " + std::to_string(w) + "x" + std::to_string(h);
        return false;
    }
    // The remaining chunks, by their lengths, up to the end chunk.
    long at = 8 + static_cast<long>(sizeof ihdr);
    bool sawData = false;
    for (;;) {
        unsigned char chunk[8];
        if (std::fseek(f, at, SEEK_SET) != 0 || std::fread(chunk, 1, 8, f) != 8) {
            error = "file cut short";
            return false;
        }
        const uint32_t length = bigEndian(chunk);
        if (length > kMaxChunk || fileSize - at < 12 || static_cast<uint64_t>(fileSize - at - 12) < length) {
            error = "file cut short";
            return false;
        }
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) sawData = true;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
        at += 12 + static_cast<long>(length);
    }
    if (!sawData) {
        error = "no image data";
        return false;
    }
    width = w;
    height = h;
    return true;
}

}  // namespace

bool readSize(const std::string& path, uint32_t& width, uint32_t& height, std::string& error) {
    std::string why;
    platform::PlainFileStatus status;
    std::FILE* f = platform::openPlainStream(path.c_str(), why, &status);
    if (!f) {
        error = status == platform::PlainFileStatus::NotPlain ? why : "cannot open the file: " + why;
        return false;
    }
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::rewind(f);
    const bool ok = size >= 0 && walk(f, size, width, height, error);
    if (size < 0) error = "cannot read the file";
    std::fclose(f);
    return ok;
}

}  // namespace png_file
