/*
 * Checks that a save never leaves a half-written or mixed file. One test saves in a forked child
 * whose file size is capped; the others cover a stale temporary file, folders and named pipes in
 * place of the save files, and the game file and completed file being changed one without the
 * other. Each test relies on SaveTest for the shared world and a fresh folder, and compares file
 * contents byte for byte.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "SaveTestSupport.h"
#include "save/SaveFiles.h"

namespace {

using namespace savetest;

// A complete earlier save (mission 0, wave 5, difficulty 1, 999 money, 7 lives, no towers, no
// stones) whose survival the tests check.
const std::string kOldSave = "0\n5\n1\n999\n7\n0\n0\n";

// The current game saved in a child process that may write at most `limit` bytes to any
// file; true when the child's save reported success.
bool saveWithFileSizeLimit(CCGameWorld& w, rlim_t limit) {
    // Flushes stdio buffers so the parent's pending output is not written a second time by the
    // child.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child, so saveGame's own failure path runs.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
        ::_exit(saveGame(w) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal counts as a failed save.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SaveTest, ASaveThatCannotBeWrittenWholeKeepsTheOldOne) {
    start(0);  // mission 0's stones make a save of some length
    writeText(savefiles::kGameFile, kOldSave);
    // Forty bytes is too little for mission 0 with its stones.
    EXPECT_FALSE(saveWithFileSizeLimit(*w, 40)) << "the disk fills up half-way";
    EXPECT_EQ(readText(savefiles::kGameFile), kOldSave);
    EXPECT_FALSE(fs::exists(std::string(savefiles::kGameFile) + ".tmp"));

    EXPECT_TRUE(saveWithFileSizeLimit(*w, 1 << 20));
    EXPECT_EQ(lines(readText(savefiles::kGameFile)).at(1), "1");
}

TEST_F(SaveTest, ALeftoverTemporaryFileIsReplacedNotRead) {
    // This partial file would be rejected if read, so the load succeeding with wave 5 shows it was
    // ignored.
    writeText(std::string(savefiles::kGameFile) + ".tmp", "50\n3\n");  // a crash in mid-save
    writeText(std::string(savefiles::kCompletedFile) + ".tmp", "");
    writeText(savefiles::kGameFile, kOldSave);
    start(0, false);
    ASSERT_TRUE(loadGame(*w));
    EXPECT_EQ(w->currentWave, 5) << "the whole old save is what counts";
    w->currentWave = 6;
    ASSERT_TRUE(saveGame(*w));
    EXPECT_EQ(lines(readText(savefiles::kGameFile)).at(1), "6");
    ASSERT_TRUE(writeCompleted(4));
    EXPECT_EQ(readCompleted(), 4);
    EXPECT_FALSE(fs::exists(std::string(savefiles::kGameFile) + ".tmp"));
    EXPECT_FALSE(fs::exists(std::string(savefiles::kCompletedFile) + ".tmp"));
}

// A named pipe opened for reading blocks until a writer appears, so this test finishing at all
// shows that both kinds are refused before any blocking read.
TEST_F(SaveTest, FoldersAndPipesInPlaceOfTheFilesAreRefusedWithoutWaiting) {
    start(0, false);
    const Snapshot before = snapshot(*w);
    for (bool pipe : {false, true}) {
        for (const char* name : {savefiles::kGameFile, savefiles::kCompletedFile}) {
            fs::remove_all(name);
            if (pipe)
                ASSERT_EQ(::mkfifo(name, 0600), 0);
            else
                fs::create_directory(name);
        }
        EXPECT_FALSE(hasSavedGame()) << pipe;
        EXPECT_FALSE(loadGame(*w)) << pipe;
        EXPECT_EQ(readCompleted(), 0) << pipe;
        EXPECT_EQ(snapshot(*w), before);
    }
    // a folder in the way of a save: the save fails and the folder stays
    fs::remove_all(savefiles::kGameFile);
    fs::create_directories(std::string(savefiles::kGameFile) + "/inside");
    EXPECT_FALSE(saveGame(*w));
    EXPECT_TRUE(fs::is_directory(std::string(savefiles::kGameFile) + "/inside"));
    // a folder in place of the temporary file: the old save stays whole
    fs::remove_all(savefiles::kGameFile);
    writeText(savefiles::kGameFile, kOldSave);
    // With a folder where the temporary file would go, the save fails before it touches the real
    // file.
    fs::create_directories(std::string(savefiles::kGameFile) + ".tmp/inside");
    EXPECT_FALSE(saveGame(*w));
    EXPECT_EQ(readText(savefiles::kGameFile), kOldSave);
}

TEST_F(SaveTest, EachFileLeavesTheOtherAlone) {
    start(0, false);
    ASSERT_TRUE(saveGame(*w));
    const std::string game = readText(savefiles::kGameFile);
    // Garbage in the completed file reads as 0.
    writeText(savefiles::kCompletedFile, "garbage\n");
    EXPECT_EQ(readCompleted(), 0);
    ASSERT_TRUE(writeCompleted(3));
    EXPECT_EQ(readText(savefiles::kGameFile), game);
    writeText(savefiles::kGameFile, "");
    // An empty game file still counts as a saved game but does not load.
    EXPECT_TRUE(hasSavedGame());
    EXPECT_FALSE(loadGame(*w));
    EXPECT_EQ(readText(savefiles::kCompletedFile), "3\n");
}

}  // namespace
