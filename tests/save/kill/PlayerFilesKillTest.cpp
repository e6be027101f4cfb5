// The player's small files survive a kill during their write. The hints file: the real game
// plays the first mission headless with its hints on, builds a tower (which marks the build
// hint done and writes the file) and is killed around that write. The settings file: a child
// stores the settings over and over, switching between two sets, and is killed at random
// moments. After each kill the file is its old content or its new one, whole, and reads back
// without a message.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <thread>

#include "KillSupport.h"
#include "save/HintFile.h"
#include "save/Settings.h"

namespace {

using namespace savekill;
using Event = FolderWatch::Event;

constexpr int kHintKills = kSanitized ? 10 : 48;
constexpr int kSettingsKills = kSanitized ? 40 : 200;

const std::string kHints = savefiles::kHintFile;
const std::string kHintsTemp = kHints + ".tmp";
// The first mission's kind of stone is met already, so the build hint is the one write.
const std::string kMetFirstStones =
    "family2 0\nboard 0\nboss 0\nstone-a 1\nstone-b 0\nstone-c 0\nstone-d 0\nstone-e 0\nstone-f 0\nstone-g 0\nstone-h 0\n";
const std::string kOldHints = "build 0\nstone 0\nfocus 0\n" + kMetFirstStones;
const std::string kNewHints = "build 1\nstone 0\nfocus 0\n" + kMetFirstStones;

// The first mission, hints on; a Gun on site 23 (24, -97) once the level plays.
const std::string kBuildScript = "at 80 click 24 -97\nat 84 click -21 -67\nat 88 key f\n";

// Reads `folder`'s file with `read` and returns what standard error was told.
template <class Read>
std::string toldWhileReading(const fs::path& folder, Read read) {
    const fs::path home = fs::current_path();
    fs::current_path(folder);
    ::testing::internal::CaptureStderr();
    read();
    const std::string told = ::testing::internal::GetCapturedStderr();
    fs::current_path(home);
    return told;
}

TEST(SaveKill, TheHintsFileIsTheOldOrTheNewContentAfterAKillAroundItsWrite) {
    if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
    const uint32_t seed = killSeed();
    std::printf("kill seed %u (BRINKHOLD_KILL_SEED=%u repeats the moments)\n", seed, seed);
    const Clock::time_point begun = Clock::now();
    const fs::path base = fs::temp_directory_path() / ("bh_hintkill_" + std::to_string(::getpid()));
    const fs::path play = base / "play";
    fs::remove_all(base);
    fs::create_directories(play);
    writeFile(base / "build.txt", kBuildScript);
    std::mt19937 rng(seed);
    auto unit = [&rng] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); };

    double writeAt = 0.0;  // seconds from the start to the write, learnt from the runs
    int before = 0, during = 0, after = 0;
    for (int i = 0; i < kHintKills && !HasFailure(); ++i) {
        writeFile(play / kHints, kOldHints);
        FolderWatch watch(play);
        GameRun game(play, base / "game.log", {"--mission", "0", "--hints", "--script", (base / "build.txt").string()});
        const Clock::time_point deadline = game.started + kPatience;
        const double pick = unit(), shift = unit();
        if (i == 0) {
            ASSERT_TRUE(watch.waitFor(Event::RenamedInto, kHints, 1, deadline, game))
                << "the build hint was never stored: " << readFile(base / "game.log").bytes;
        } else if (pick < 0.5) {
            std::this_thread::sleep_for(std::chrono::duration<double>(writeAt * (0.9 + 0.2 * shift)));
        } else {
            ASSERT_TRUE(watch.waitFor(Event::Created, kHintsTemp, 1, deadline, game)) << "no write began";
            spin(static_cast<int>(shift * 300));
        }
        const std::string ended = game.kill();
        ASSERT_EQ(ended, "") << "kill " << i << ": the game did not live to the kill";
        watch.poll();
        const auto& made = watch.times(Event::Created, kHintsTemp);
        if (!made.empty()) writeAt = 0.5 * writeAt + 0.5 * std::chrono::duration<double>(made[0] - game.started).count();

        const FileState now = readFile(play / kHints);
        ASSERT_TRUE(now.exists && (now.bytes == kOldHints || now.bytes == kNewHints))
            << "kill " << i << ": the hints file is " << show(now);
        const std::string told = toldWhileReading(play, [] { hintfile::read(); });
        EXPECT_EQ(told, "") << "kill " << i << ": the hints file read with a message";
        if (now.bytes == kNewHints)
            ++after;
        else
            (!made.empty() && fs::exists(play / kHintsTemp) ? during : before)++;
    }
    std::printf("%d kills in %.1f s: %d before the hints file was written, %d while it was written, %d after\n",
                before + during + after, secondsSince(begun), before, during, after);
    EXPECT_GT(after, 0) << "no kill came after the write";
    if (!HasFailure()) fs::remove_all(base);
}

TEST(SaveKill, TheSettingsFileIsTheOldOrTheNewSetAfterAKillDuringItsWrite) {
    const uint32_t seed = killSeed();
    const fs::path dir = fs::temp_directory_path() / ("bh_settingskill_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Settings a, b;
    a.musicVolume = 30;
    a.fastSpeed = 8;
    b.effectsVolume = 0;
    b.showHints = false;
    const std::string file = (dir / savefiles::kSettingsFile).string();
    std::mt19937 rng(seed);
    int onA = 0, onB = 0, tempLeft = 0;
    for (int i = 0; i < kSettingsKills && !HasFailure(); ++i) {
        // the writer says when its first set is whole, so that every kill finds a file
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            a.write(file.c_str());
            const char one = 1;
            (void)!::write(ready[1], &one, 1);
            for (unsigned n = 1;; ++n) (n % 2 ? b : a).write(file.c_str());
        }
        ::close(ready[1]);
        pollfd p{ready[0], POLLIN, 0};
        const bool started = ::poll(&p, 1, 20000) == 1;
        ::close(ready[0]);
        if (!started) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            FAIL() << "kill " << i << ": the writer wrote nothing in 20 s";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 3000)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        tempLeft += fs::exists(file + ".tmp");
        std::string problems;
        const Settings now = Settings::read(file.c_str(), &problems);
        ASSERT_TRUE(now == a || now == b) << "kill " << i << ": " << show(readFile(file));
        ASSERT_EQ(problems, "") << "kill " << i;
        (now == a ? onA : onB)++;
    }
    std::printf("%d kills of a settings writer: %d on the first set, %d on the second, %d left a write unfinished\n",
                kSettingsKills, onA, onB, tempLeft);
    // which set a kill finds depends on the machine's timing; every kill found a whole one
    EXPECT_EQ(onA + onB, kSettingsKills);
    fs::remove_all(dir);
}

}  // namespace
