#include "audio/Mp3Decoder.h"

#include <mpg123.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "platform/PlainFile.h"

namespace {

// Owns one decoder handle.
class Decoder {
public:
    Decoder() {
        int err = MPG123_OK;
        handle_ = mpg123_new(nullptr, &err);
        if (handle_) mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    }
    ~Decoder() {
        if (handle_) {
            mpg123_close(handle_);
            mpg123_delete(handle_);
        }
        if (fd_ >= 0) ::close(fd_);  // the decoder does not close a descriptor it was given
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    mpg123_handle* get() const { return handle_; }
    // The size of the opened file in bytes (0 when unknown).
    off_t fileSize() const {
        struct stat st {};
        return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? st.st_size : 0;
    }

    // Opens a plain file (never a pipe, which would block) for 16-bit stereo output at the
    // file's own rate; a mono file is decoded to both sides.
    bool open(const std::string& path, std::string& error) {
        std::string why;
        const platform::PlainFileStatus status = platform::openPlainFile(path.c_str(), fd_, why);
        if (status != platform::PlainFileStatus::Ok) {
            error = "cannot open the file (" + why + ")";
            return false;
        }
        if (mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_NO_FRANKENSTEIN, 0.0) != MPG123_OK ||
            mpg123_format_none(handle_) != MPG123_OK ||
            mpg123_format2(handle_, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
            mpg123_open_fd(handle_, fd_) != MPG123_OK) {
            error = std::string("cannot open the file (") + mpg123_strerror(handle_) + ")";
            return false;
        }
        return true;
    }

private:
    mpg123_handle* handle_ = nullptr;
    int fd_ = -1;
};

}  // namespace

bool decodeMp3(const std::string& path, std::vector<uint8_t>& pcm, platform::PcmFormat& format,
               std::string& error) {
    pcm.clear();
    static const int initialised = mpg123_init();  // once per process; harmless on newer versions
    if (initialised != MPG123_OK) {
        error = "the MP3 decoder cannot start";
        return false;
    }
    Decoder decoder;
    mpg123_handle* mh = decoder.get();
    if (!mh) {
        error = "the MP3 decoder cannot start";
        return false;
    }
    if (!decoder.open(path, error)) return false;
    long rate = 0;
    int channels = 0, encoding = 0;
    int result = mpg123_getformat(mh, &rate, &channels, &encoding);
    if (result != MPG123_OK) {
        error = std::string("no MP3 audio found (") + mpg123_strerror(mh) + ")";
        return false;
    }
    try {
        // The length is read from the file's headers, and a damaged header can claim anything:
        // what is reserved up front is at most an hour, and at most what the file's bytes can
        // hold (the lowest bit rate, 8 kbit/s mono, decodes to 32 bytes of stereo PCM a byte).
        const off_t length = mpg123_length(mh);
        const off_t most = std::min<off_t>(off_t(3600) * 48000, decoder.fileSize() * 32 / 4);
        if (length > 0 && length <= most) pcm.reserve(static_cast<size_t>(length) * 4);
        unsigned char chunk[16384];
        for (;;) {
            size_t got = 0;
            result = mpg123_read(mh, chunk, sizeof chunk, &got);
            pcm.insert(pcm.end(), chunk, chunk + got);
            if (result == MPG123_DONE) break;
            if (result == MPG123_NEW_FORMAT) {
                // The stream switched rate part-way; the whole tune is played at its first rate.
                continue;
            }
            if (result != MPG123_OK) {
                // Damage part-way: keep the tune up to there.
                error = std::string("the audio is damaged (") + mpg123_strerror(mh) + ")";
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        pcm.clear();
        error = "not enough memory for the decoded tune";
        return false;
    }
    if (pcm.size() < 4) {
        pcm.clear();
        if (error.empty()) error = "no MP3 audio found";
        return false;
    }
    format.formatTag = platform::kFormatPcm;
    format.channels = 2;
    format.sampleRate = static_cast<uint32_t>(rate);
    format.blockAlign = 4;
    format.bitsPerSample = 16;
    return true;
}
