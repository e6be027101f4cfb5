/*
 * Checks how each reader of outside input treats a named pipe and a folder, and how the platform's
 * file openers sort paths. The readers cover pictures, atlases, sounds, music, the screen setting,
 * scripts and three save files. Each must refuse a pipe without blocking and a folder by name. The
 * openers must sort paths into plain, not plain and missing, for reading and for writing. SetUp
 * makes a fresh folder per process id and enters it, and TearDown leaves and deletes it, so save
 * readers with fixed names find the obstacle placed there. Readers run on their own thread under a
 * ten-second limit, so a blocked open fails the test instead of hanging it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "app/GLApplication.h"
#include "app/Script.h"
#include "audio/CMP3.h"
#include "audio/CWaveSound.h"
#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "graphics/CCImageManager.h"
#include "platform/AudioMixer.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"
#include "platform/PlainFile.h"
#include "save/Progress.h"
#include "save/SaveFiles.h"

namespace {

namespace fs = std::filesystem;

// What a reader made of the file: whether it took it, and what the player or standard error
// was told.
struct Outcome {
    // For most readers this is the load's success. For the screen setting it is whether fullscreen
    // was read, and for the unlock file whether readCompleted returned non-zero.
    bool accepted = false;
    // Depending on the reader, this holds the joined box texts, captured standard error or the
    // script loader's error string. The tests only search it for the file name and "not a".
    std::string message;
};

// A newline follows each captured box's text, so an empty result means no box was shown while the
// capture lived.
std::string boxTexts(const platform::MessageBoxCapture& boxes) {
    std::string all;
    for (const platform::BoxRecord& b : boxes.boxes()) all += b.text + "\n";
    return all;
}

// Every reader of outside input, given a path. The save files have fixed names in the
// working directory, so those readers ignore the path and the test stands in that folder.
struct Reader {
    const char* name;
    // Joined to the test folder to make the obstacle's path. For the save readers it has to be
    // their fixed name, because they ignore the path.
    const char* file;  // the name the obstacle gets
    std::function<Outcome(const std::string&)> read;
};

// Each lambda builds everything it uses and opens its captures before the read, so it can run
// whole on the helper thread that readWithin starts.
const Reader kReaders[] = {
    {"picture", "art.png",
     [](const std::string& p) {
         platform::MessageBoxCapture boxes;
         CCImageManager::instance().clear();  // a picture that failed before is not told again
         const bool ok = CCImageManager::instance().loadTexture(p) != nullptr;
         return Outcome{ok, boxTexts(boxes)};
     }},
    {"atlas", "art.xml",
     [](const std::string& p) {
         platform::MessageBoxCapture boxes;
         const bool ok = CCImageManager::instance().loadAtlas(p);
         return Outcome{ok, boxTexts(boxes)};
     }},
    {"sound", "click.wav",
     [](const std::string& p) {
         platform::MessageBoxCapture boxes;
         // Each load gets its own mixer and sound, built here and destroyed when the lambda
         // returns.
         platform::AudioMixer mixer(platform::AudioMixer::Output::Manual);
         CWaveSound sound(mixer);
         const bool ok = sound.load(p.c_str());
         return Outcome{ok, boxTexts(boxes)};
     }},
    {"music", "tune.mp3",
     [](const std::string& p) {
         platform::AudioMixer mixer(platform::AudioMixer::Output::Manual);
         CMP3 music(mixer);
         // For music only standard error is captured, and no box capture is open.
         testing::internal::CaptureStderr();
         const bool ok = music.open(p.c_str());
         return Outcome{ok, testing::internal::GetCapturedStderr()};
     }},
    {"screen setting", "screen.txt",
     [](const std::string& p) {
         testing::internal::CaptureStderr();
         const bool full = GLApplication::readScreenSetting(p.c_str());
         return Outcome{full, testing::internal::GetCapturedStderr()};
     }},
    {"script", "run.txt",
     [](const std::string& p) {
         Script script;
         std::string error;
         const bool ok = Script::load(p, script, error);
         return Outcome{ok, error};
     }},
    {"game save", savefiles::kGameFile,
     [](const std::string&) {
         // A world without art (never reached: the file is refused first).
         platform::setDataDir("/nonexistent-brinkhold-plain-files");
         platform::MessageBoxCapture quiet;
         // Missing frames are swallowed while the empty-art world is built. The handler is cleared
         // again before the load, so only loadGame's own refusal reaches the outcome.
         catalogue::setMissingFrameHandler([](const std::string&) {});
         CCGameWorld world;
         catalogue::setMissingFrameHandler({});
         testing::internal::CaptureStderr();
         const bool ok = loadGame(world);
         return Outcome{ok, testing::internal::GetCapturedStderr()};
     }},
    {"unlock file", savefiles::kCompletedFile,
     [](const std::string&) {
         testing::internal::CaptureStderr();
         // A zero from readCompleted counts as refused, so a pipe or folder in place of the unlock
         // file must yield zero.
         const bool ok = readCompleted() != 0;
         return Outcome{ok, testing::internal::GetCapturedStderr()};
     }},
    {"progress file", savefiles::kProgressFile,
     [](const std::string&) {
         testing::internal::CaptureStderr();
         Progress progress;
         const bool ok = progress.load();
         return Outcome{ok, testing::internal::GetCapturedStderr()};
     }},
};

class PlainFiles : public testing::Test {
protected:
    // The folder is removed first in case an earlier run of the same process id left it behind.
    void SetUp() override {
        home_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("bh_plain_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(home_);
        fs::remove_all(dir_);
    }

    // Runs the reader, and if it is still waiting after a few seconds, opens the pipe's
    // other end so that it comes back and the test fails instead of hanging.
    Outcome readWithin(const Reader& r, const std::string& path, bool& blocked) {
        // launch::async forces a separate thread, so wait_for can time out on a reader stuck in a
        // blocking open.
        std::future<Outcome> result = std::async(std::launch::async, r.read, path);
        blocked = result.wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
        if (blocked) {
            // Opening the write end and closing it at once lets a reader waiting to open the pipe
            // for reading return and see end of file. A failed open here is ignored.
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        // get() waits for the reader either way, so a blocked reader still yields an outcome for
        // the checks that follow.
        return result.get();
    }

    fs::path dir_;

private:
    fs::path home_;
};

TEST_F(PlainFiles, EveryReaderRefusesANamedPipeAtOnceAndAFolderByName) {
    for (const Reader& r : kReaders) {
        for (const bool pipe : {true, false}) {
            SCOPED_TRACE(std::string(r.name) + (pipe ? " facing a named pipe" : " facing a folder"));
            // Both the pipe and the folder use the reader's own name and are removed after each
            // case, so the two never exist together.
            const std::string path = (dir_ / r.file).string();
            if (pipe)
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            else
                fs::create_directory(path);
            bool blocked = false;
            const Outcome out = readWithin(r, path, blocked);
            EXPECT_FALSE(blocked);
            EXPECT_FALSE(out.accepted);
            // The message must name the file and also contain "not a", the wording expected for
            // something that is not a plain file.
            EXPECT_NE(out.message.find(r.file), std::string::npos) << out.message;
            EXPECT_NE(out.message.find("not a"), std::string::npos) << out.message;
            fs::remove(path);
        }
    }
}

// A symlink is followed to its target, and /dev/null, a device, counts as not plain. A path below
// a plain file and the empty path both count as missing.
TEST_F(PlainFiles, TheOpenerTellsMissingRefusedAndPlainFilesApart) {
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    fs::create_directory("folder");
    { std::ofstream("plain") << "1\n"; }
    ::symlink("plain", "link");
    const struct {
        const char* path;
        platform::PlainFileStatus status;
    } cases[] = {
        {"plain", platform::PlainFileStatus::Ok},
        {"link", platform::PlainFileStatus::Ok},  // a link to a plain file reads as that file
        {"pipe", platform::PlainFileStatus::NotPlain},
        {"folder", platform::PlainFileStatus::NotPlain},
        {"/dev/null", platform::PlainFileStatus::NotPlain},
        {"absent", platform::PlainFileStatus::Missing},
        {"plain/below", platform::PlainFileStatus::Missing},
        {"", platform::PlainFileStatus::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // fd starts at -2, so the check below sees whether the opener wrote it: only an Ok result
        // may leave it non-negative.
        int fd = -2;
        std::string why;
        EXPECT_EQ(platform::openPlainFile(c.path, fd, why), c.status);
        EXPECT_EQ(fd >= 0, c.status == platform::PlainFileStatus::Ok);
        EXPECT_EQ(why.empty(), c.status == platform::PlainFileStatus::Ok) << why;
        if (fd >= 0) {
            char text[4] = {};
            // The sample holds "1\n", so a four-byte read returns 2. The descriptor must come back
            // without O_NONBLOCK even though the opener has to avoid blocking on pipes.
            EXPECT_EQ(::read(fd, text, sizeof text), 2);  // an ordinary blocking read
            EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
            ::close(fd);
        }
    }
}

// A pipe that has a reader takes the stream, while a pipe with none must fail at once instead of
// waiting. Folders, paths under a missing folder and the empty path fail with a reason.
TEST_F(PlainFiles, TheWriterNeverWaitsForAPipeNobodyReads) {
    ASSERT_EQ(::mkfifo("lonely", 0600), 0);
    ASSERT_EQ(::mkfifo("heard", 0600), 0);
    // Opened non-blocking so this call returns with no writer yet, and kept open so "heard" has a
    // reader during the writer cases.
    const int reader = ::open("heard", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fs::create_directory("folder");
    const struct {
        const char* path;
        bool opens;
    } cases[] = {
        {"new.txt", true},  {"heard", true},    {"/dev/null", true},
        {"lonely", false},  {"folder", false},  {"absent/below", false},  {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        std::FILE* f = platform::openWriteStream(c.path, why);
        EXPECT_EQ(f != nullptr, c.opens) << why;
        EXPECT_EQ(why.empty(), c.opens) << why;
        if (f) {
            EXPECT_GE(std::fputs("ok", f), 0);
            EXPECT_EQ(std::fclose(f), 0);
        }
    }
    char text[4] = {};
    EXPECT_EQ(::read(reader, text, sizeof text), 2);  // what went into the heard pipe arrived
    ::close(reader);
    // The writer created new.txt, and its first line is exactly what fputs put there.
    std::ifstream written("new.txt");
    std::string line;
    std::getline(written, line);
    EXPECT_EQ(line, "ok");
}

}  // namespace
