/*
 * Runs the asset generator twice at once, into two fresh subfolders of one temporary folder, and
 * checks that both runs write the same files byte for byte. It also checks that the output holds
 * both the normal set and the sharp set kept under "2x". A guard object removes the temporary
 * folder however the test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Two runs of the generator into two fresh folders write the same files, byte for byte.
TEST(AssetgenDeterminism, TwoRunsWriteIdenticalFiles) {
    char pattern[] = "/tmp/bh-assetgen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    // The destructor runs even when an ASSERT returns early, and the error_code overload keeps the
    // removal from throwing.
    struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{root};
    const fs::path a = root / "a", b = root / "b";
    int rcA = -1, rcB = -1;
    auto run = [](const fs::path& out, int& rc) {
        const std::string cmd = std::string("\"") + ASSETGEN_BIN + "\" --out \"" + out.string() + "\" > /dev/null";
        rc = std::system(cmd.c_str());
    };
    // One run goes on a second thread while the other runs here, so the two overlap; each writes
    // only its own exit code.
    std::thread first(run, a, std::ref(rcA));
    run(b, rcB);
    first.join();
    ASSERT_EQ(rcA, 0);
    ASSERT_EQ(rcB, 0);
    // Both sets: the normal one and the sharp one in its folder.
    auto countFiles = [](const fs::path& dir) {
        size_t n = 0;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) n += entry.is_regular_file();
        return n;
    };
    size_t files = 0, sharp = 0;
    for (const auto& entry : fs::recursive_directory_iterator(a)) {
        if (!entry.is_regular_file()) continue;
        const fs::path name = fs::relative(entry.path(), a), other = b / name;
        ASSERT_TRUE(fs::exists(other)) << name;
        EXPECT_TRUE(readAll(entry.path()) == readAll(other)) << name << " differs";
        ++files;
        // A file counts as sharp when the first part of its relative path is "2x".
        sharp += name.begin()->string() == "2x";
    }
    // Every file of a was found in b, so equal counts mean b holds no extra regular files.
    EXPECT_EQ(files, countFiles(b));
    EXPECT_GT(files - sharp, 70u);
    EXPECT_GT(sharp, 30u);
}
