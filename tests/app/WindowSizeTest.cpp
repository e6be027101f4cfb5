#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRun.h"

// The window's size is the player's business: the game keeps its own picture and its own
// pointer space, so a script plays the same at every window size, and its screenshots are
// the game's picture unless it asks for the window's.
namespace {

namespace fs = std::filesystem;

struct PngSize {
    uint32_t width = 0, height = 0;
    bool operator==(const PngSize&) const = default;
};

PngSize pngSize(const fs::path& p) {
    const std::string b = readWholeFile(p);
    PngSize s;
    if (b.size() < 24) return s;
    auto be = [&](size_t at) {
        return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
               (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
    };
    s.width = be(16);
    s.height = be(20);
    return s;
}

struct WindowSize : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
        dir = fs::temp_directory_path() / ("bh_winsize_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "s.txt") << "at 4 move 100 -50\n"
                                        "at 6 screenshot game.png\n"
                                        "at 7 screenshot-window window.png\n"
                                        "at 8 click 11 100\n"      // New Game
                                        "at 12 screenshot select.png\n"
                                        "at 12 dump select.json\n";
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }
    // Plays the script in a window of `size`; the files it wrote are renamed with `tag`.
    void play(const std::string& size, const std::string& tag, const std::string& more = "") {
        const ProgramRun run = runCommand("cd '" + dir.string() + "' && '" BH_GAME_EXE
                                          "' --script s.txt --fixed-step --windowed --frames 14 --window-size " +
                                          size + " " + more + " 2>&1");
        ASSERT_EQ(run.status, 0) << run.output;
        for (const char* f : {"game.png", "window.png", "select.png", "select.json"})
            fs::rename(dir / f, dir / (tag + "_" + f));
    }
};

TEST_F(WindowSize, ScriptsPlayAndPictureTheSameAtEveryWindowSize) {
    play("1024x768", "one");
    play("1920x1440", "big");
    play("800x600", "small");
    const std::string dump = readWholeFile(dir / "one_select.json");
    EXPECT_NE(dump.find("\"screenState\":6,"), std::string::npos) << "the click opened mission select";
    for (const char* tag : {"big", "small"}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(readWholeFile(dir / (std::string(tag) + "_select.json")), dump) << "dumps do not see the window";
        EXPECT_EQ(pngSize(dir / (std::string(tag) + "_game.png")), (PngSize{1024, 768}));
    }
    // a window that holds the whole picture draws the game's own picture for its screenshot
    EXPECT_TRUE(readWholeFile(dir / "big_game.png") == readWholeFile(dir / "one_game.png"));
    EXPECT_TRUE(readWholeFile(dir / "big_select.png") == readWholeFile(dir / "one_select.png"));
    EXPECT_EQ(pngSize(dir / "one_window.png"), (PngSize{1024, 768}));
    EXPECT_EQ(pngSize(dir / "big_window.png"), (PngSize{1920, 1440}));
    EXPECT_EQ(pngSize(dir / "small_window.png"), (PngSize{800, 600}));
}

// A wider picture asked for shows more at the sides; the game's own space stays: the same
// click opens mission select to the same dump.
TEST_F(WindowSize, AWiderPictureKeepsTheGamesSpace) {
    play("1024x768", "one");
    play("1366x768", "wide", "--picture-width 1366");
    EXPECT_EQ(readWholeFile(dir / "wide_select.json"), readWholeFile(dir / "one_select.json"));
    EXPECT_EQ(pngSize(dir / "wide_game.png"), (PngSize{1366, 768}));
    EXPECT_EQ(pngSize(dir / "wide_window.png"), (PngSize{1366, 768}));
}

}  // namespace
