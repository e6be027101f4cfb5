// The generated sounds and music, read the way the game reads them.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kDir = std::string(BH_TEST_DATA_DIR) + "/";

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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
        ASSERT_GE(d.size(), 44u);
        ASSERT_EQ(std::memcmp(d.data(), "RIFF", 4), 0);
        EXPECT_EQ(le32(&d[4]), d.size() - 8);
        ASSERT_EQ(std::memcmp(&d[8], "WAVE", 4), 0);
        // Walk the chunks: "fmt " of 16 bytes (PCM), then "data".
        size_t at = 12;
        bool fmt = false, data = false;
        while (at + 8 <= d.size()) {
            const uint32_t size = le32(&d[at + 4]);
            ASSERT_LE(at + 8 + size, d.size()) << "chunk runs past the end";
            if (std::memcmp(&d[at], "fmt ", 4) == 0) {
                fmt = true;
                EXPECT_EQ(size, 16u);
                EXPECT_EQ(le16(&d[at + 8]), 1);  // PCM
                const uint16_t channels = le16(&d[at + 10]), bits = le16(&d[at + 22]);
                const uint32_t rate = le32(&d[at + 12]);
                EXPECT_TRUE(channels == 1 || channels == 2);
                EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
                EXPECT_EQ(bits, 16);
                EXPECT_EQ(le32(&d[at + 16]), rate * channels * 2);  // bytes per second
                EXPECT_EQ(le16(&d[at + 20]), channels * 2);         // block align
            } else if (std::memcmp(&d[at], "data", 4) == 0) {
                data = true;
                EXPECT_GT(size, 0u);
                EXPECT_TRUE(fmt) << "data before fmt";
            }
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
    total += done;
    EXPECT_EQ(rc, MPG123_DONE);
    const double seconds = static_cast<double>(total) / (rate * channels * 2);
    EXPECT_GT(seconds, 10.0);
    mpg123_close(h);
    mpg123_delete(h);
}
