/*
 * Tests choosing and entering the save folder. installedSaveDir picks it from an XDG data
 * directory or a home directory, and enterSaveDir creates the folder, checks it and makes it the
 * working directory, reporting why when it cannot. The fixture gives each test a fresh temporary
 * folder and restores the starting working directory afterwards, because entering a save folder
 * changes it for the whole process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SaveDir.h"

namespace {

namespace fs = std::filesystem;

TEST(SaveDir, InstalledGamesKeepThePlayersFilesInTheXdgDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    };
    // An absolute XDG value wins, with trailing slashes trimmed. A missing, empty or relative one
    // falls back to .local/share under home. With no absolute home, the result is empty.
    const Case cases[] = {
        {"/data/u", "/home/u", "/data/u/brinkhold"},
        {"/data/u//", "/home/u", "/data/u/brinkhold"},
        {nullptr, "/home/u", "/home/u/.local/share/brinkhold"},
        {"", "/home/u/", "/home/u/.local/share/brinkhold"},
        {"relative/data", "/home/u", "/home/u/.local/share/brinkhold"},  // not absolute: ignored
        {nullptr, "/", "/.local/share/brinkhold"},
        {nullptr, "", ""},
        {nullptr, nullptr, ""},
        {"", "home/u", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::installedSaveDir(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

struct SaveFolder : ::testing::Test {
    fs::path start = fs::current_path();
    // The process id keeps concurrent runs from sharing one folder.
    fs::path dir = fs::temp_directory_path() / ("bh_savedir_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The working directory is moved back before the folder is removed, so the process never
        // sits in a deleted directory and later tests resolve relative names where they began.
        fs::current_path(start);
        fs::remove_all(dir);
    }
};

TEST_F(SaveFolder, IsMadeWhenMissingAndBecomesTheWorkingDirectory) {
    const fs::path saves = dir / "a" / "b" / "saves";
    // This is taken before any save folder is entered, so it shows relative names resolving
    // against the starting directory.
    const std::string named = platform::absolutePath("named.txt");
    EXPECT_EQ(named, (start / "named.txt").string()) << "taken where the program started";

    std::string error;
    // The trailing slash is kept in saveDir, and the missing parents a and b are created on the
    // way.
    ASSERT_TRUE(platform::enterSaveDir(saves.string() + "/", error)) << error;
    EXPECT_EQ(platform::saveDir(), saves.string() + "/");
    std::ofstream("savetowerdata") << "0\n";
    EXPECT_TRUE(fs::exists(saves / "savetowerdata")) << "a file named without a folder lands in it";
    EXPECT_EQ(std::distance(fs::directory_iterator(saves), fs::directory_iterator()), 1)
        << "nothing but the player's file is left in it";
    // The parent made on the way and the save folder itself must both get mode 0700.
    for (const fs::path& made : {dir / "a", saves}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made << " is the player's alone";
    }
    EXPECT_EQ(platform::absolutePath("/abs/x"), "/abs/x");
    EXPECT_EQ(platform::absolutePath(""), "");

    // an existing folder is entered as it is
    ASSERT_TRUE(platform::enterSaveDir(dir.string(), error)) << error;
    EXPECT_EQ(platform::saveDir(), dir.string() + "/");
}

TEST_F(SaveFolder, OneThatCannotBeUsedIsRefusedByName) {
    std::ofstream(dir / "file") << "x";
    struct Case {
        std::string folder;
        std::string says;
    };
    // The cases are a regular file, a path below a file, a folder that cannot be written and an
    // empty name; each gets its own message.
    const Case cases[] = {
        {(dir / "file").string(), "'" + (dir / "file").string() + "' is not a folder"},
        {(dir / "file" / "saves").string(), "cannot create the save folder '" + (dir / "file" / "saves").string() + "'"},
        {"/proc", "cannot write in the save folder '/proc'"},
        {"", "the save folder has no name"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(platform::enterSaveDir(c.folder, error)) << c.folder;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(fs::current_path(), start) << "a refused folder is not entered";
    }
}

}  // namespace
