/*
 * Encodes 16-bit PCM to a constant-bit-rate MP3 in memory with LAME. It configures one encoder,
 * encodes the whole buffer in a single call and flushes the tail. It then overwrites the stream's
 * first frame with the Info frame that LAME builds at the end. A failure returns false with a
 * message, and after encoding has started, out may already hold part of the stream.
 */
#include "sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

namespace mp3 {
namespace {

// Lets unique_ptr call lame_close on every return path once lame_init has succeeded.
struct LameCloser {
    void operator()(lame_global_flags* l) const { lame_close(l); }
};

}  // namespace

bool encode(const std::vector<int16_t>& samples, int channels, int rate, int kbps,
            std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    if (channels != 1 && channels != 2) {
        error = "MP3: unsupported channel count";
        return false;
    }
    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame) {
        error = "MP3: LAME could not start";
        return false;
    }
    lame_global_flags* l = lame.get();
    lame_set_in_samplerate(l, rate);
    lame_set_out_samplerate(l, rate);
    lame_set_num_channels(l, channels);
    lame_set_mode(l, channels == 2 ? JOINT_STEREO : MONO);
    lame_set_brate(l, kbps);
    lame_set_VBR(l, vbr_off);
    lame_set_quality(l, 5);  // LAME's "good and fast" setting
    // Asks LAME to reserve the first frame for the header that is filled in at the end.
    lame_set_bWriteVbrTag(l, 1);
    if (lame_init_params(l) < 0) {
        error = "MP3: LAME rejected the encoder settings";
        return false;
    }

    // A trailing sample that does not complete a frame is dropped.
    const int frames = static_cast<int>(samples.size() / static_cast<std::size_t>(channels));
    // LAME's documented worst case: 1.25 x samples + 7200 bytes.
    std::vector<unsigned char> buf(static_cast<std::size_t>(frames) * 5 / 4 + 7200);
    int n = 0;
    if (channels == 2) {
        n = lame_encode_buffer_interleaved(l, const_cast<short*>(samples.data()), frames, buf.data(),
                                           static_cast<int>(buf.size()));
    } else {
        // The one channel is passed as both the left and the right buffer.
        n = lame_encode_buffer(l, samples.data(), samples.data(), frames, buf.data(),
                               static_cast<int>(buf.size()));
    }
    if (n < 0) {
        error = "MP3: LAME failed to encode (code " + std::to_string(n) + ")";
        return false;
    }
    out.assign(buf.begin(), buf.begin() + n);
    // The flush output, the last buffered frames, is appended after the main data.
    std::vector<unsigned char> tail(7200);
    const int m = lame_encode_flush(l, tail.data(), static_cast<int>(tail.size()));
    if (m < 0) {
        error = "MP3: LAME failed to finish the stream";
        return false;
    }
    out.insert(out.end(), tail.begin(), tail.begin() + m);

    // The first frame of the stream is a placeholder for the Info header; fill it in now
    // that LAME knows the length, delay and padding.
    std::vector<unsigned char> tag(4096);
    const std::size_t tagSize = lame_get_lametag_frame(l, tag.data(), tag.size());
    // The copy is skipped when LAME reports no frame or a frame longer than the stream.
    if (tagSize > 0 && tagSize <= out.size()) std::copy_n(tag.begin(), tagSize, out.begin());
    return true;
}

}  // namespace mp3
