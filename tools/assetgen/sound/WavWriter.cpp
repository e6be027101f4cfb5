/*
 * These functions turn float samples into 16-bit PCM and build a 44-byte RIFF/WAVE header followed
 * by little-endian sample data. Stereo is interleaved left, right. A caller chains toPcm16, encode
 * and writeFile.
 */
#include "sound/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace wav {
namespace {

int16_t quantise(float v) {
    // Clamping and scaling by 32767 keep the range symmetric, so −1 maps to −32767. lround rounds
    // halves away from zero: 0.5 gives 16383.5, which becomes 16384.
    const double x = std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0;
    return static_cast<int16_t>(std::lround(x));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    // The least significant byte goes first, as RIFF requires.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<int16_t> toPcm16(const synth::Mono& m) {
    std::vector<int16_t> out(m.size());
    std::transform(m.begin(), m.end(), out.begin(), quantise);
    return out;
}

std::vector<int16_t> toPcm16(const synth::Stereo& s) {
    std::vector<int16_t> out(2 * s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        out[2 * i] = quantise(s.left[i]);
        out[2 * i + 1] = quantise(s.right[i]);
    }
    return out;
}

std::vector<uint8_t> encode(const std::vector<int16_t>& samples, int channels, int rate) {
    // Every sample takes two bytes; for stereo, samples already counts both channels.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint16_t blockAlign = static_cast<uint16_t>(channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size excludes its first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the
    // data chunk header make 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<uint16_t>(channels));
    put32(out, static_cast<uint32_t>(rate));
    // This is the byte rate: 44100 Hz stereo gives 44100 × 4 = 176400.
    put32(out, static_cast<uint32_t>(rate) * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    // The cast keeps the two's-complement bit pattern of negative samples.
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write. Its result is checked as well, since buffered
    // data is only flushed to the file on close.
    const bool closed = std::fclose(f) == 0;
    if (!wrote || !closed) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace wav
