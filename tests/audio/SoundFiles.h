#pragma once
// Tiny sound files written by the tests themselves: WAV files built chunk by chunk (good and
// broken) and silent MP3 streams.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace sound_files {

inline std::string le16(uint32_t v) { return {char(v & 0xFF), char(v >> 8 & 0xFF)}; }
inline std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }

// A chunk: id, size (the real one unless given), body, and the pad byte of an odd size.
inline std::string chunk(const std::string& id, const std::string& body, int64_t claimedSize = -1) {
    std::string c = id + le32(claimedSize < 0 ? uint32_t(body.size()) : uint32_t(claimedSize)) + body;
    if (body.size() % 2) c += '\0';
    return c;
}

// The 16 bytes of a PCM "fmt " chunk; extraSize appends the 2-byte extra-size field.
inline std::string fmtBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, bool extraSize = false) {
    const uint16_t align = uint16_t(channels * bits / 8);
    std::string b = le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
    if (extraSize) b += le16(0);
    return b;
}

inline std::string pcm16(std::initializer_list<int16_t> samples) {
    std::string s;
    for (int16_t v : samples) s += le16(uint16_t(v));
    return s;
}

inline std::string riffWave(const std::string& chunks) { return chunk("RIFF", "WAVE" + chunks); }

// A playable 16-bit mono file of the given sample values.
inline std::string monoWav(uint32_t rate, std::initializer_list<int16_t> samples) {
    return riffWave(chunk("fmt ", fmtBody(1, 1, rate, 16)) + chunk("data", pcm16(samples)));
}

// frames MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, mono) with no audio in them: each
// decodes to 1152 silent samples.
inline std::string silentMp3(int frames) {
    std::string frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0xC0);
    std::string s;
    for (int i = 0; i < frames; ++i) s += frame;
    return s;
}

// A scratch folder removed with the fixture.
class TempDir {
public:
    TempDir() {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("bh-sound-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string write(const std::string& name, const std::string& bytes) const {
        const auto p = path_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    std::string path(const std::string& name) const { return (path_ / name).string(); }
    std::string dir() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace sound_files
