#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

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
    std::thread first(run, a, std::ref(rcA));
    run(b, rcB);
    first.join();
    ASSERT_EQ(rcA, 0);
    ASSERT_EQ(rcB, 0);
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(a)) {
        const fs::path other = b / entry.path().filename();
        ASSERT_TRUE(fs::exists(other)) << entry.path().filename();
        EXPECT_TRUE(readAll(entry.path()) == readAll(other)) << entry.path().filename() << " differs";
        ++files;
    }
    EXPECT_EQ(files, static_cast<size_t>(std::distance(fs::directory_iterator(b), fs::directory_iterator())));
    EXPECT_GT(files, 70u);
}
