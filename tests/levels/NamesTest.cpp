// The name table: every tower class, enemy kind, boss and stone has a name of its own that the
// game's fonts can write, and no file of code but the table spells one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "levels/Names.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> allNames() {
    std::vector<std::string> out;
    for (int c = 0; c < 12; ++c) out.push_back(names::tower(c));
    for (int kind : names::enemyKinds()) out.push_back(names::enemy(kind));
    for (int kind = 250; kind < 258; ++kind) out.push_back(names::stone(kind));
    return out;
}

bool writable(char c) {
    return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

TEST(Names, EveryNameIsItsOwnAndWritable) {
    std::map<std::string, int> seen;
    for (const std::string& n : allNames()) {
        EXPECT_FALSE(n.empty());
        EXPECT_LE(n.size(), 16u) << n << ": longer than the cards and pages leave room for";
        for (char c : n) EXPECT_TRUE(writable(c)) << n;
        EXPECT_EQ(++seen[n], 1) << n << " names two things";
    }
    EXPECT_STREQ(names::tower(12), "");
    EXPECT_STREQ(names::enemy(30), "");
    EXPECT_STREQ(names::enemy(123), "");
    EXPECT_STREQ(names::stone(258), "");
}

// A name spelt anywhere else would drift from the table: the code, the tools and the tests
// read it from there.
TEST(Names, NoFileOfCodeButTheTableSpellsAName) {
    const fs::path root(BH_SOURCE_DIR);
    const std::vector<std::string> names = allNames();
    for (const char* top : {"src", "tools", "tests", "bench", "fuzz"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& p = entry.path();
            const std::string ext = p.extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".sh")) continue;
            if (p.parent_path() == root / "src" / "levels" && p.stem() == "Names") continue;
            std::ifstream f(p);
            std::stringstream text;
            text << f.rdbuf();
            const std::string body = text.str();
            for (const std::string& n : names)
                EXPECT_EQ(body.find(n), std::string::npos) << fs::relative(p, root).string() << " spells \"" << n << "\"";
        }
    }
}

}  // namespace
