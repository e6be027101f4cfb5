// The generated sounds and music, read the way the game reads them.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/SoundRequests.h"
#include "sound/Loudness.h"

namespace {

// The same prefix as the catalogue tests, so every name resolves inside the generated directory.
const std::string kDir = std::string(BH_TEST_DATA_DIR) + "/";

// A missing file gives an empty vector rather than an error, which the size assertion in the wave
// test then catches.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The top byte is widened to uint32_t before shifting so that a byte of 0x80 or more does not
// shift into int's sign bit; bytes 2C 00 00 00 read as 44.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

TEST(GeneratedSounds, EveryWaveFileHasTheChunksThePlayerReads) {
    const char* names[] = {"backmusic0", "sound_action0", "sound_action1", "sound_action2", "sound_action3",
                           "sound_action4", "sound_action5", "sound_action6", "sound_action7", "sound_action8",
                           "sound_action9", "sound_action10", "sound_action11", "sound_bi_3", "sound_bi_4",
                           "sound_click_1", "sound_click_2", "sound_click_3", "sound_click_4", "sound_completedlevel",
                           "sound_createtower", "sound_enemyfinish", "sound_enemyout1", "sound_enemyout3",
                           "sound_failed", "sound_logo", "sound_superaction", "sound_upgradetower"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> d = readFile(kDir + name + ".wav");
        // 44 bytes is the smallest such file: the 12-byte RIFF header, a 24-byte fmt chunk and an
        // 8-byte data header.
        ASSERT_GE(d.size(), 44u);
        ASSERT_EQ(std::memcmp(d.data(), "RIFF", 4), 0);
        // The RIFF size counts every byte after its own first eight.
        EXPECT_EQ(le32(&d[4]), d.size() - 8);
        ASSERT_EQ(std::memcmp(&d[8], "WAVE", 4), 0);
        // Walk the chunks: "fmt " of 16 bytes (PCM), then "data".
        size_t at = 12;
        bool fmt = false, data = false;
        while (at + 8 <= d.size()) {
            const uint32_t size = le32(&d[at + 4]);
            // Checks the declared size before anything inside the chunk is read, so a corrupt size
            // cannot read past the buffer.
            ASSERT_LE(at + 8 + size, d.size()) << "chunk runs past the end";
            if (std::memcmp(&d[at], "fmt ", 4) == 0) {
                fmt = true;
                EXPECT_EQ(size, 16u);
                EXPECT_EQ(le16(&d[at + 8]), 1);  // PCM
                // Within fmt, the offsets past the chunk start are 8 format, 10 channels, 12 rate,
                // 16 bytes per second, 20 block align and 22 bits per sample.
                const uint16_t channels = le16(&d[at + 10]), bits = le16(&d[at + 22]);
                const uint32_t rate = le32(&d[at + 12]);
                EXPECT_TRUE(channels == 1 || channels == 2);
                EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
                EXPECT_EQ(bits, 16);
                // At 44100 Hz in stereo this is 44100 * 2 * 2 = 176400 bytes per second.
                EXPECT_EQ(le32(&d[at + 16]), rate * channels * 2);  // bytes per second
                EXPECT_EQ(le16(&d[at + 20]), channels * 2);         // block align
            } else if (std::memcmp(&d[at], "data", 4) == 0) {
                data = true;
                EXPECT_GT(size, 0u);
                EXPECT_TRUE(fmt) << "data before fmt";
            }
            // Chunks are padded to an even length, so a 17-byte chunk advances by 8 + 17 + 1 = 26
            // bytes.
            at += 8 + size + (size & 1);
        }
        EXPECT_TRUE(fmt);
        EXPECT_TRUE(data);
    }
}

TEST(GeneratedSounds, TheMusicDecodesAsMp3) {
    ASSERT_EQ(mpg123_init(), MPG123_OK);
    int err = 0;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(mpg123_open(h, (kDir + "backmusic0.mp3").c_str()), MPG123_OK);
    long rate = 0;
    int channels = 0, encoding = 0;
    ASSERT_EQ(mpg123_getformat(h, &rate, &channels, &encoding), MPG123_OK);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    std::vector<unsigned char> buf(1 << 16);
    size_t total = 0, done = 0;
    int rc;
    while ((rc = mpg123_read(h, buf.data(), buf.size(), &done)) == MPG123_OK) total += done;
    // The call that ends the loop can still report decoded bytes in done, so they are added after
    // it.
    total += done;
    EXPECT_EQ(rc, MPG123_DONE);
    // Divides by the bytes of one second, treating each sample as 2 bytes; 176400 bytes at 44100
    // Hz stereo is one second.
    const double seconds = static_cast<double>(total) / (rate * channels * 2);
    EXPECT_GT(seconds, 10.0);
    mpg123_close(h);
    mpg123_delete(h);
}

namespace {

// The samples of a generated 16-bit mono effect (the "data" chunk after a 16-byte "fmt ").
synth::Mono readEffect(const std::string& name) {
    const std::vector<uint8_t> d = readFile(kDir + name);
    synth::Mono m;
    // Skips the 12-byte RIFF header and appends every data chunk. The sample loop stops at the
    // chunk's end or the file's end, whichever comes first, and 32768 scales -32768 to -1.0.
    for (size_t at = 12; at + 8 <= d.size();) {
        const uint32_t size = le32(&d[at + 4]);
        if (std::memcmp(&d[at], "data", 4) == 0)
            for (size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < d.size(); i += 2)
                m.push_back(static_cast<int16_t>(le16(&d[i])) / 32768.0f);
        at += 8 + size + (size & 1);
    }
    return m;
}

// How loud a file sounds from its slot: its loudest 400 ms plus the slot's volume.
double played(const std::string& file) {
    // Finds the file's slot and adds the slot volume divided by 100 to the loudest momentary
    // reading, so -20 with volume 50 gives -19.5.
    for (const SoundSlotInfo& slot : kSoundSlots) {
        if (file != slot.file) continue;
        const synth::Mono m = readEffect(file);
        return loudness::momentaryMax(loudness::weightedPower(m, 44100), 44100) + slot.volume / 100.0;
    }
    // A file with no slot is a failure, and the 0 returned keeps the caller going.
    ADD_FAILURE() << file << " has no slot";
    return 0.0;
}

std::vector<std::string> shots() {
    std::vector<std::string> files;
    for (int t = 0; t < 12; ++t) files.push_back("sound_action" + std::to_string(t) + ".wav");
    return files;
}

}  // namespace

TEST(GeneratedSounds, EachFamilyPlaysWithinOneLuAndNoFilePeaksOverMinusOneDbtp) {
    const std::vector<std::vector<std::string>> families = {
        shots(),
        {"sound_click_1.wav", "sound_click_2.wav", "sound_click_3.wav", "sound_click_4.wav"},
        {"sound_bi_3.wav", "sound_bi_4.wav"},
        {"sound_createtower.wav", "sound_upgradetower.wav"},
        {"sound_enemyfinish.wav", "sound_enemyout1.wav", "sound_enemyout3.wav"},
        {"sound_completedlevel.wav", "sound_failed.wav", "sound_logo.wav", "sound_superaction.wav"},
    };
    for (const auto& family : families) {
        // The starting extremes lie outside any real reading, so the first file sets both.
        double quietest = 100.0, loudest = -200.0;
        for (const std::string& file : family) {
            SCOPED_TRACE(file);
            const double lufs = played(file);
            quietest = std::min(quietest, lufs);
            loudest = std::max(loudest, lufs);
            // The true peak, which includes peaks between samples, must be at or under -1 dB.
            EXPECT_LE(synth::gainToDb(loudness::truePeak(readEffect(file))), -1.0);
        }
        EXPECT_LE(loudest - quietest, 1.0) << family.front() << "'s family";
    }
}

TEST(GeneratedSounds, GunAndCannonCarryOnSmallSpeakersWithNothingUnder40Hz) {
    // through a 200 Hz high-pass, as played: each against the mean of the other shots
    auto onSpeakers = [](const std::string& file, int volume) {
        const synth::Mono m = loudness::throughSmallSpeakers(readEffect(file), 44100);
        return loudness::momentaryMax(loudness::weightedPower(m, 44100), 44100) + volume / 100.0;
    };
    double others = 0.0;
    int count = 0;
    for (int t = 0; t < 12; ++t) {
        // Shots 0 and 6 are the ones under test; the other ten form the reference mean.
        if (t == 0 || t == 6) continue;
        // The volume for shot t is read from slot 1 + t.
        others += onSpeakers(shots()[t], kSoundSlots[1 + t].volume);
        ++count;
    }
    others /= count;
    for (int t : {0, 6}) {
        SCOPED_TRACE(shots()[t]);
        EXPECT_NEAR(onSpeakers(shots()[t], kSoundSlots[1 + t].volume), others, 3.0);
        // the share of the energy under 40 Hz (a fourth-order low-pass) and at 80-200 Hz
        const synth::Mono m = readEffect(shots()[t]);
        synth::Svf low1, low2, band;
        // Two cascaded 40 Hz stages at Q 0.7071 make the fourth-order low-pass.
        low1.set(40.0, 0.7071, 44100);
        low2.set(40.0, 0.7071, 44100);
        // 126 Hz is close to the geometric mean of 80 and 200, which is the square root of 16000,
        // about 126.5.
        band.set(126.0, 1.0, 44100);  // 80-200 Hz
        double all = 0.0, under40 = 0.0, weight = 0.0;
        for (float v : m) {
            low1.tick(v);
            low2.tick(low1.low);
            band.tick(v);
            all += double(v) * v;
            under40 += low2.low * low2.low;
            weight += band.band * band.band;
        }
        // The energy under 40 Hz must be more than 25 dB below the total.
        EXPECT_LT(10.0 * std::log10(under40 / all), -25.0);
        // The 80 to 200 Hz band must carry more than a tenth of the total energy.
        EXPECT_GT(weight / all, 0.1) << "a body at 80-200 Hz";
    }
}

TEST(GeneratedSounds, TheLoopingTuneIsCalibratedOnItsIntegratedLoudness) {
    const std::vector<uint8_t> d = readFile(kDir + "backmusic0.wav");
    synth::Stereo s;
    for (size_t at = 12; at + 8 <= d.size();) {
        const uint32_t size = le32(&d[at + 4]);
        if (std::memcmp(&d[at], "data", 4) == 0) {
            // Each 16-bit stereo frame is 4 bytes, left at offset 0 and right at offset 2, so size
            // / 4 gives the frame count.
            s = synth::Stereo(size / 4);
            for (size_t i = 0; i < s.size(); ++i) {
                s.left[i] = static_cast<int16_t>(le16(&d[at + 8 + 4 * i])) / 32768.0f;
                s.right[i] = static_cast<int16_t>(le16(&d[at + 10 + 4 * i])) / 32768.0f;
            }
        }
        at += 8 + size + (size & 1);
    }
    // The tune's gated integrated loudness must be within 0.5 of -21.
    EXPECT_NEAR(loudness::integrated(loudness::weightedPower(s, 44100), 44100), -21.0, 0.5);
}
