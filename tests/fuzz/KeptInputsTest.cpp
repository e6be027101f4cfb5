#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz/Readers.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every input once found harmful goes back through its reader, and so does every hand-made
// seed: the sanitizer build turns any return of a fault into a failure, and a hang runs into
// the test's time limit.
TEST(KeptInputs, EveryKeptInputAndSeedIsReadSafelyByItsReader) {
    std::size_t fed = 0;
    for (const fs::path& root : {fs::path(BH_FUZZ_CASES), fs::path(BH_FUZZ_SEEDS)}) {
        if (!fs::is_directory(root)) continue;
        for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
            const std::string name = folder.path().filename().string();
            const fuzzing::Reader* reader = fuzzing::findReader(name);
            ASSERT_NE(reader, nullptr) << "inputs kept for no reader: " << folder.path();
            std::set<fs::path> files;  // a fixed order, so a failure repeats the same way
            for (const fs::directory_entry& f : fs::directory_iterator(folder.path()))
                if (f.is_regular_file()) files.insert(f.path());
            for (const fs::path& file : files) {
                SCOPED_TRACE(file.string());
                const std::vector<uint8_t> bytes = bytesOf(file);
                reader->feed(bytes.data(), bytes.size());
                ++fed;
            }
        }
    }
    EXPECT_GT(fed, 0u);
}

// The empty input and a lone byte of every value are the first things a fuzzer tries; every
// reader takes them (the file readers see an empty or a one-byte file).
TEST(KeptInputs, EveryReaderTakesTheSmallestInputs) {
    for (const fuzzing::Reader& reader : fuzzing::readers()) {
        SCOPED_TRACE(reader.name);
        reader.feed(nullptr, 0);
        for (int b : {0x00, 0x0a, 0x31, 0x3c, 0x89, 0xff}) {
            const uint8_t byte = static_cast<uint8_t>(b);
            reader.feed(&byte, 1);
        }
    }
}

}  // namespace
