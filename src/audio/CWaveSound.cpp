#include "audio/CWaveSound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/AudioFormat.h"
#include "platform/AudioMixer.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"
#include "platform/PlainFile.h"
#include "platform/Prefetch.h"

namespace {

constexpr size_t kMaxPath = 127;
constexpr size_t kFormatRecord = 18;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// A chunk found in the file: its id, the size it claims and where its contents start.
struct Chunk {
    uint32_t size = 0;
    uint64_t start = 0;
    uint64_t end() const { return start + size + (size & 1); }  // chunks are padded to even sizes
};

// Reads a RIFF file by chunks, never past the end of the file. Only a plain file is opened:
// a named pipe in its place would block the game.
class RiffFile {
public:
    explicit RiffFile(const std::string& path) : f_(platform::openPlainStream(path.c_str(), why_)) {
        if (f_ && std::fseek(f_, 0, SEEK_END) == 0) {
            const long n = std::ftell(f_);
            size_ = n > 0 ? static_cast<uint64_t>(n) : 0;
        }
    }
    ~RiffFile() {
        if (f_) std::fclose(f_);
    }
    RiffFile(const RiffFile&) = delete;
    RiffFile& operator=(const RiffFile&) = delete;

    bool isOpen() const { return f_ != nullptr; }
    // Why the file could not be opened.
    const std::string& why() const { return why_; }
    uint64_t size() const { return size_; }

    // Reads exactly n bytes at offset.
    bool read(uint64_t offset, void* out, size_t n) {
        if (offset > size_ || n > size_ - offset) return false;
        if (std::fseek(f_, static_cast<long>(offset), SEEK_SET) != 0) return false;
        return std::fread(out, 1, n, f_) == n;
    }

    // Finds the first chunk with the given id among the chunks from offset `from` to `end`
    // (and, for "RIFF", with the given form type), as a chunk descent does.
    bool find(const char* id, const char* formType, uint64_t from, uint64_t end, Chunk& out) {
        uint64_t at = from;
        while (at + 8 <= end) {
            uint8_t header[12];
            if (!read(at, header, 8)) return false;
            Chunk c{le32(header + 4), at + 8};
            if (std::memcmp(header, id, 4) == 0) {
                if (!formType) {
                    out = c;
                    return true;
                }
                if (c.size >= 4 && read(c.start, header + 8, 4) && std::memcmp(header + 8, formType, 4) == 0) {
                    out = c;
                    return true;
                }
            }
            at = c.end();
        }
        return false;
    }

private:
    std::string why_;  // set before f_ is opened
    std::FILE* f_;
    uint64_t size_ = 0;
};

platform::PcmFormat pcmFormat(const CWaveSound::WaveFormat& f) {
    platform::PcmFormat p;
    p.formatTag = f.formatTag;
    p.channels = f.channels;
    p.sampleRate = f.samplesPerSec;
    p.blockAlign = f.blockAlign;
    p.bitsPerSample = f.bitsPerSample;
    return p;
}

}  // namespace

bool CWaveSound::fail(const char* message, const char* path, const char* detail) {
    std::string text = std::string(message) + "\n" + path;
    if (detail) text += std::string("\n") + detail;
    platform::messageBox(text, "提示", platform::BoxIcon::Information);
    return false;
}

namespace {

// What reading a WAV file gives: its format and the bytes of its "data" chunk, or the message
// and detail of the box that tells the player why not.
struct WaveRead {
    CWaveSound::WaveFormat format{};
    std::vector<uint8_t> samples;
    const char* message = nullptr;  // set on a problem
    const char* detail = nullptr;
};

bool refuse(WaveRead& r, const char* message, const char* detail = nullptr) {
    r.message = message;
    r.detail = detail;
    return false;
}

// Reads the whole file, telling nobody: the caller reports a problem (or reads again).
bool readWave(const std::string& file, WaveRead& r, std::string& why) {
    RiffFile riff(file);
    if (!riff.isOpen()) {
        why = riff.why();
        return refuse(r, "文件没有打开！", why.c_str());
    }

    Chunk wave;
    if (!riff.find("RIFF", "WAVE", 0, riff.size(), wave)) return refuse(r, "非波形音频文件！");
    const uint64_t waveEnd = std::min<uint64_t>(wave.start + wave.size, riff.size());

    Chunk fmt;
    if (!riff.find("fmt ", nullptr, wave.start + 4, waveEnd, fmt)) return refuse(r, "波形音频文件中无FMT子块！");
    // 18 bytes from the start of the chunk: a 16-byte PCM chunk lends the 2 bytes after it.
    uint8_t record[kFormatRecord];
    if (fmt.size < 16 || !riff.read(fmt.start, record, sizeof record)) return refuse(r, "读取FMT子块失败！");
    CWaveSound::WaveFormat& f = r.format;
    f.formatTag = le16(record);
    f.channels = le16(record + 2);
    f.samplesPerSec = le32(record + 4);
    f.avgBytesPerSec = le32(record + 8);
    f.blockAlign = le16(record + 12);
    f.bitsPerSample = le16(record + 14);
    f.extraSize = le16(record + 16);
    if (!platform::pcmFormatSupported(pcmFormat(f))) return refuse(r, "读取FMT子块失败！", "unsupported sample format");

    Chunk data;
    if (!riff.find("data", nullptr, fmt.end(), waveEnd, data)) return refuse(r, "波形音频文件中无Data子块！");
    if (data.size == 0) return refuse(r, "数据块中不包含数据！");
    // A size that claims more than the file holds is refused before anything is allocated.
    if (data.size > riff.size() - data.start) return refuse(r, "读取Data子块失败！");
    try {
        r.samples.resize(data.size);
    } catch (const std::bad_alloc&) {
        return refuse(r, "读取数据块失败！");
    }
    if (!riff.read(data.start, r.samples.data(), data.size)) return refuse(r, "读取Data子块失败！");
    return true;
}

// A sound read and converted ahead: its format, the size of its data and its samples in the
// mixer's format. Only sounds read without a problem are kept.
struct Prepared {
    CWaveSound::WaveFormat format{};
    uint32_t dataSize = 0;
    std::vector<int16_t> mixed;
    bool ok = false;
};

platform::Prefetch<Prepared>& prepared() {
    static platform::Prefetch<Prepared> p;
    return p;
}

}  // namespace

void CWaveSound::prefetch(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& path : paths) files.push_back(platform::dataPath(path));
    prepared().start(std::move(files), [](const std::string& file) {
        Prepared p;
        WaveRead r;
        std::string why;
        if (!readWave(file, r, why)) return p;
        p.format = r.format;
        p.dataSize = static_cast<uint32_t>(r.samples.size());
        p.ok = platform::convertToMixerFormat(r.samples.data(), r.samples.size(), pcmFormat(r.format), p.mixed);
        return p;
    });
}

void CWaveSound::finishPrefetch() { prepared().finish(); }

bool CWaveSound::load(const char* path) {
    release();
    format_ = WaveFormat{};
    if (!path || std::strlen(path) > kMaxPath)
        return fail("文件没有打开！", path ? path : "", "the file name is longer than 127 characters");
    const std::string file = platform::dataPath(path);
    Prepared ahead;
    if (prepared().take(file, ahead) && ahead.ok) {
        // read and converted ahead: the samples are ready for a voice
        format_ = ahead.format;
        dataSize_ = ahead.dataSize;
        mixed_ = std::move(ahead.mixed);
        loaded_ = true;
        return true;
    }
    WaveRead r;
    std::string why;
    const bool ok = readWave(file, r, why);
    format_ = r.format;
    if (!ok) return fail(r.message, file.c_str(), r.detail);
    samples_ = std::move(r.samples);
    dataSize_ = static_cast<uint32_t>(samples_.size());
    loaded_ = true;
    return true;
}

bool CWaveSound::createBuffer(const platform::Window*) {
    if (!loaded_) return false;
    if (!mixer_) mixer_ = &platform::AudioMixer::instance();
    if (voice_ >= 0) {
        // A second call: the old voice lets go of the samples before they are rebuilt.
        mixer_->releaseVoice(voice_);
        voice_ = -1;
    }
    const platform::PcmFormat pcm = pcmFormat(format_);
    // The file's bytes are converted once; a later call attaches the samples converted then.
    if (!samples_.empty() && !platform::convertToMixerFormat(samples_.data(), samples_.size(), pcm, mixed_))
        return false;
    voice_ = mixer_->acquireVoice();
    if (voice_ < 0) {
        if (!samples_.empty()) mixed_.clear();  // kept when there is nothing left to convert
        platform::messageBox("创建DirectSound不成功!", "提示", platform::BoxIcon::Information);
        return false;
    }
    platform::AudioMixer::Source source;
    source.rate = pcm.sampleRate;
    source.blockAlign = pcm.blockAlign;
    source.frames = dataSize_ / pcm.blockAlign;
    mixer_->attach(voice_, mixed_.data(), static_cast<uint32_t>(mixed_.size() / platform::kMixerChannels), source);
    mixer_->setVolume(voice_, 0);
    // the voice plays the converted samples: the file's bytes are no longer needed
    std::vector<uint8_t>().swap(samples_);
    return true;
}

void CWaveSound::play(int32_t looping) {
    if (voice_ >= 0) mixer_->play(voice_, looping != 0);
}

void CWaveSound::stop() {
    if (voice_ >= 0) mixer_->stop(voice_);
}

void CWaveSound::setVolume(int32_t hundredthsOfDb) {
    if (voice_ >= 0) mixer_->setVolume(voice_, hundredthsOfDb);
}

void CWaveSound::setMusic(bool on) {
    if (voice_ >= 0)
        mixer_->setGroup(voice_, on ? platform::AudioMixer::Group::Music : platform::AudioMixer::Group::Effects);
}

uint32_t CWaveSound::playPosition() const { return voice_ >= 0 ? mixer_->playPosition(voice_) : 0; }

void CWaveSound::setPlayPosition(uint32_t bytes) {
    if (voice_ >= 0) mixer_->setPlayPosition(voice_, bytes);
}

void CWaveSound::release() {
    if (voice_ >= 0) {
        // The voice lets go of the samples before they are freed.
        mixer_->releaseVoice(voice_);
        voice_ = -1;
    }
    loaded_ = false;
    dataSize_ = 0;
    std::vector<uint8_t>().swap(samples_);
    std::vector<int16_t>().swap(mixed_);
}
