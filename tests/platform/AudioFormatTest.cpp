/*
 * Tests platform audio conversion. convertToMixerFormat turns a PCM buffer described by a
 * PcmFormat into interleaved 16-bit stereo at the mixer rate, pcmFormatSupported screens the
 * format, and mixerFramesFor gives the output frame count for a source length and rate. Cases
 * cover sample widths, channel counts, partial frames, resampling, frame counts that would
 * overflow, and refusal of unplayable formats, which must leave the output empty.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/AudioFormat.h"

using platform::PcmFormat;

namespace {

PcmFormat fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    // Fields in order: tag, channels, rate, frame size, bits; the frame size is derived as
    // channels * bits / 8, so it always matches unless a PcmFormat is written out by hand.
    return PcmFormat{tag, channels, rate, uint16_t(channels * bits / 8), bits};
}

std::vector<int16_t> convert(const std::string& bytes, const PcmFormat& f) {
    std::vector<int16_t> out;
    // A refused conversion fails the test here, and the helper still returns whatever is in out.
    EXPECT_TRUE(platform::convertToMixerFormat(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), f, out));
    return out;
}

std::string floats(std::initializer_list<float> v) {
    std::string s(v.size() * 4, '\0');
    // Copies the floats' raw bytes in host byte order.
    std::memcpy(s.data(), v.begin(), s.size());
    return s;
}

TEST(AudioFormat, SampleWidthsAndChannelLayoutsBecomeStereo16Bit) {
    const struct {
        const char* what;
        std::string bytes;
        PcmFormat format;
        std::vector<int16_t> out;
    } cases[] = {
        {"8-bit unsigned mono, sent to both sides", std::string("\x80\xFF\x00", 3), fmt(1, 1, 44100, 8),
         {0, 0, 32512, 32512, -32768, -32768}},
        {"16-bit mono, sent to both sides", std::string("\x00\x80\xFF\x7F", 4), fmt(1, 1, 44100, 16),
         {-32768, -32768, 32767, 32767}},
        {"16-bit stereo", std::string("\x01\x00\xFF\xFF\x00\x80\xFF\x7F", 8), fmt(1, 2, 44100, 16),
         {1, -1, -32768, 32767}},
        {"24-bit mono keeps the top 16 bits", std::string("\xFF\x34\x12", 3), fmt(1, 1, 44100, 24),
         {0x1235, 0x1235}},
        {"32-bit float, clipped", floats({0.5f, -2.0f}), fmt(3, 2, 44100, 32), {16384, -32768}},
        {"four channels: the first two", std::string("\x01\x00\x02\x00\x03\x00\x04\x00", 8), fmt(1, 4, 44100, 16),
         {1, 2}},
        {"a trailing partial frame is dropped", std::string("\x05\x00\x06\x00\x07", 5), fmt(1, 2, 44100, 16),
         {5, 6}},
    };
    // Mono input is written to both sides and only the first two of four channels are kept; with
    // 4-byte frames, 5 bytes hold one frame and the odd byte is dropped.
    for (const auto& c : cases) EXPECT_EQ(convert(c.bytes, c.format), c.out) << c.what;
}

TEST(AudioFormat, OtherRatesAreInterpolatedToTheMixerRate) {
    // 22.05 kHz: every source frame becomes two, the second halfway to the next.
    const std::string two("\x00\x00\xE8\x03", 4);  // 0, 1000
    // Each source frame becomes two mixer frames, the second halfway to the next (0, 500, 1000);
    // the last has no next, so it repeats 1000, and every mono value is doubled to stereo.
    EXPECT_EQ(convert(two, fmt(1, 1, 22050, 16)), (std::vector<int16_t>{0, 0, 500, 500, 1000, 1000, 1000, 1000}));
    // 88.2 kHz: every other frame.
    const std::string four("\x01\x00\x02\x00\x03\x00\x04\x00", 8);
    // At twice the mixer rate frames 0 and 2 are kept.
    EXPECT_EQ(convert(four, fmt(1, 1, 88200, 16)), (std::vector<int16_t>{1, 1, 3, 3}));
    // The count scales by 44100 / rate: 48000 frames at 48 kHz give 44100.
    EXPECT_EQ(platform::mixerFramesFor(48000, 48000), 44100u);
    // 1 * 44100 / 48000 rounds down to 0, but the count is held to at least 1.
    EXPECT_EQ(platform::mixerFramesFor(1, 48000), 1u) << "never shortened to nothing";
    // a damaged header: four billion frames at 1 kHz would be 44 times as many mixer frames
    EXPECT_EQ(platform::mixerFramesFor(UINT32_MAX, 1000), 0u) << "too long: refused, not wrapped";
    // 97391548 * 44.1 = 4294967266.8, truncated to 4294967266, just under UINT32_MAX.
    EXPECT_EQ(platform::mixerFramesFor(97391548, 1000), 4294967266u) << "the longest that fits";
}

TEST(AudioFormat, UnplayableFormatsAndEmptyDataAreRefused) {
    const PcmFormat bad[] = {
        fmt(2, 1, 44100, 4),                // compressed
        fmt(1, 0, 44100, 16),               // no channels
        fmt(1, 1, 0, 16),                   // no rate
        fmt(1, 1, 44100, 12),               // odd width
        fmt(3, 1, 44100, 16),               // 16-bit float
        PcmFormat{1, 2, 44100, 2, 16},      // frame size that does not match
        fmt(1, 9, 44100, 16),               // too many channels
    };
    const std::string bytes(64, '\1');
    // out starts non-empty to show that each refusal clears it.
    std::vector<int16_t> out{1};
    for (const PcmFormat& f : bad) {
        EXPECT_FALSE(platform::pcmFormatSupported(f));
        EXPECT_FALSE(platform::convertToMixerFormat(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), f, out));
        EXPECT_TRUE(out.empty());
    }
    // One byte is less than a 2-byte mono frame.
    EXPECT_FALSE(platform::convertToMixerFormat(reinterpret_cast<const uint8_t*>(bytes.data()), 1, fmt(1, 1, 44100, 16), out))
        << "less than one frame";
}

}  // namespace
