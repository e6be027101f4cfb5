// The unlock file and the progress file survive a kill around a won mission. A game saved at the start of the last
// wave, with strong towers, is continued through the main menu and won in a few seconds of
// play; the win box is clicked, which unlocks the next mission. Kills fall around the moment
// of those writes: before them, while a temporary file is being written, and after them. Each
// file is always its old content or the new one, whole; a temporary file left by a
// killed write never keeps the next run from writing.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "KillSupport.h"
#include "save/Progress.h"
#include "save/SaveFiles.h"

namespace {

using namespace savekill;
using Event = FolderWatch::Event;

// The shortest last wave of all: mission 0 on Easy.
constexpr int32_t kMission = 0;
constexpr int32_t kDifficulty = 0;
constexpr int kKillsPerLoop = kSanitized ? 5 : 40;
constexpr int kLoops = 2;

const std::string kUnlock = savefiles::kCompletedFile;
const std::string kTemp = kUnlock + ".tmp";
const std::string kOld = std::to_string(kMission) + "\n";
const std::string kNew = std::to_string(kMission + 1) + "\n";

// The progress file before the win: mission 0 on Easy won with one life left, slowly; the
// win betters it, so it is written too.
const std::string kProgress = savefiles::kProgressFile;
const std::string kProgressTemp = kProgress + ".tmp";
const std::string kOldProgress = "# Brinkhold progress: best MISSION DIFFICULTY LIVES SECONDS\nbest 0 0 1 9000.0\n";

// The lives of the mission's best result in a whole progress file (every line read, the last
// one ended, the one win): 1 for the old result, more for this win's; -1 for anything else.
// The kinds met in play are written to it too (`seen` lines), before the win as after it.
int bestLives(const std::string& text) {
    Progress p;
    ::testing::internal::CaptureStderr();
    const int bad = p.parse(text, kProgress.c_str());
    ::testing::internal::GetCapturedStderr();
    if (bad != 0 || text.empty() || text.back() != '\n' || p.medalsWon() != 1) return -1;
    return p.best(0, 0).lives;
}

// Continue on the main menu, double speed once the level plays.
const std::string kContinueScript = "at 3 click 0 -30\nat 80 key f\n";

struct Tally {
    int kills = 0, before = 0, during = 0, after = 0, metLeftover = 0, wrotePastLeftover = 0;
    int progressBefore = 0, progressDuring = 0, progressAfter = 0;
    std::string fault;
};

class UnlockLoop {
public:
    UnlockLoop(const std::string& save, const std::string& script, const fs::path& base, uint32_t seedValue)
        : save_(save), dir_(base), play_(base / "play"), rng_(seedValue) {
        fs::create_directories(play_);
        writeFile(dir_ / "win.txt", script);
        writeFile(play_ / savefiles::kGameFile, save_);
        writeFile(play_ / kUnlock, kOld);
        writeFile(play_ / kProgress, kOldProgress);
    }

    Tally run(int kills) {
        for (int i = 0; i < kills && t_.fault.empty(); ++i) {
            try {
                t_.fault = killOnce(i);
            } catch (const std::exception& e) {
                t_.fault = e.what();
            }
            if (!t_.fault.empty()) t_.fault = "kill " + std::to_string(i) + ": " + t_.fault;
        }
        return t_;
    }

private:
    std::string killOnce(int index) {
        const double modePick = unit(), shift = unit(), fine = unit();
        if (readFile(play_ / kUnlock).bytes != kOld) writeFile(play_ / kUnlock, kOld);
        if (readFile(play_ / kProgress).bytes != kOldProgress) writeFile(play_ / kProgress, kOldProgress);
        // the win removes the saved game: every run continues the same one
        if (readFile(play_ / savefiles::kGameFile).bytes != save_) writeFile(play_ / savefiles::kGameFile, save_);
        const bool leftover = fs::exists(play_ / kTemp);
        t_.metLeftover += leftover;

        FolderWatch watch(play_);
        GameRun game(play_, dir_ / "game.log", {"--script", (dir_ / "win.txt").string()});
        const Clock::time_point deadline = game.started + kPatience;
        if (index == 0) {
            // the first run lives to the write and tells when it comes
            if (!watch.waitFor(Event::RenamedInto, kUnlock, 1, deadline, game)) return "no unlock came" + log();
        } else if (modePick < 0.55) {
            // about the moment the write came in the runs so far
            std::this_thread::sleep_for(std::chrono::duration<double>(writeAt_ * (0.8 + 0.4 * shift)));
        } else {
            // into the write of one file or the other
            const std::string& temp = modePick < 0.8 ? kTemp : kProgressTemp;
            if (!watch.waitFor(Event::Created, temp, 1, deadline, game)) return "no write of " + temp + " began" + log();
            spin(static_cast<int>(fine * 300));
        }
        const std::string ended = game.kill();
        if (!ended.empty()) return "the game did not live to the kill: " + ended + log();
        watch.poll();
        const auto& made = watch.times(Event::Created, kTemp);
        if (!made.empty())
            writeAt_ = 0.5 * writeAt_ + 0.5 * std::chrono::duration<double>(made[0] - game.started).count();

        ++t_.kills;
        const FileState after = readFile(play_ / kUnlock);
        // a temporary file of this run's own write, not one an earlier kill left
        const bool tempLeft = !made.empty() && fs::exists(play_ / kTemp);
        if (!after.exists || (after.bytes != kOld && after.bytes != kNew))
            return "the unlock file is " + show(after) + " (was " + show({true, kOld}) + ")";
        if (after.bytes == kNew) {
            ++t_.after;
            t_.wrotePastLeftover += leftover;
        } else {
            (tempLeft ? t_.during : t_.before)++;
        }
        const FileState progress = readFile(play_ / kProgress);
        const int lives = progress.exists ? bestLives(progress.bytes) : -1;
        if (lives < 1)
            return "the progress file is " + show(progress) + " (was " + show({true, kOldProgress}) + ")";
        if (lives > 1)
            ++t_.progressAfter;
        else
            (!watch.times(Event::Created, kProgressTemp).empty() && fs::exists(play_ / kProgressTemp)
                 ? t_.progressDuring
                 : t_.progressBefore)++;
        const FileState saved = readFile(play_ / savefiles::kGameFile);
        // the saved game is as it was, or gone with the win
        if (saved.exists && saved.bytes != save_) return "the game save changed: " + show(saved);
        return "";
    }

    std::string log() const {
        const std::string text = readFile(dir_ / "game.log").bytes;
        return "; the game said: " + (text.size() > 600 ? text.substr(text.size() - 600) : text);
    }
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

    const std::string save_;
    const fs::path dir_, play_;
    std::mt19937 rng_;
    Tally t_;
    double writeAt_ = 0.0;  // seconds from the start to the write, learnt from the runs
};

// The frame in which the continued game is won, from a run that ends there.
long winningFrame(const std::string& save, const fs::path& folder, std::string& fault) {
    fs::create_directories(folder);
    writeFile(folder / savefiles::kGameFile, save);
    writeFile(folder / "continue.txt", kContinueScript);
    GameRun game(folder, folder / "game.log",
                 {"--script", (folder / "continue.txt").string(), "--until-end", "--dump-at-exit",
                  (folder / "end.json").string()});
    fault = game.waitExit(game.started + kPatience);
    const nlohmann::json end = nlohmann::json::parse(readFile(folder / "end.json").bytes, nullptr, false);
    if (fault.empty() && (end.is_discarded() || end["flags"]["levelWon"] != 1))
        fault = "the continued game was not won: " + readFile(folder / "game.log").bytes;
    return fault.empty() ? end["frame"].get<long>() : -1;
}

TEST(SaveKill, TheUnlockFileIsTheOldOrTheNewValueAfterAKillAroundAWin) {
    if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
    const uint32_t seed = killSeed();
    std::printf("kill seed %u (BRINKHOLD_KILL_SEED=%u repeats the moments)\n", seed, seed);
    const Clock::time_point begun = Clock::now();

    SaveReader reader;
    const std::string lastWave = reader.strongSave(kMission, kDifficulty, reader.waveCount(kMission), 1);
    const fs::path base = fs::temp_directory_path() / ("bh_unlockkill_" + std::to_string(::getpid()));
    fs::remove_all(base);
    std::string fault;
    const long won = winningFrame(lastWave, base / "first", fault);
    ASSERT_EQ(fault, "");
    // the win box's OK, a few frames after it came up
    const std::string script = kContinueScript + "at " + std::to_string(won + 3) + " click 0 -50\n";

    std::vector<std::unique_ptr<UnlockLoop>> loops;
    std::vector<Tally> tallies(kLoops);
    for (int i = 0; i < kLoops; ++i)
        loops.push_back(std::make_unique<UnlockLoop>(lastWave, script, base / ("loop" + std::to_string(i)), seed + i));
    std::vector<std::thread> threads;
    for (int i = 0; i < kLoops; ++i) threads.emplace_back([&, i] { tallies[i] = loops[i]->run(kKillsPerLoop); });
    for (std::thread& t : threads) t.join();

    Tally all;
    for (int i = 0; i < kLoops; ++i) {
        EXPECT_EQ(tallies[i].fault, "") << "loop " << i << " (seed " << seed + i << "), its folder kept in " << base;
        all.kills += tallies[i].kills, all.before += tallies[i].before, all.during += tallies[i].during;
        all.after += tallies[i].after, all.metLeftover += tallies[i].metLeftover;
        all.wrotePastLeftover += tallies[i].wrotePastLeftover;
        all.progressBefore += tallies[i].progressBefore, all.progressDuring += tallies[i].progressDuring;
        all.progressAfter += tallies[i].progressAfter;
    }
    std::printf("%d kills in %.1f s (won at frame %ld): %d before the unlock was written, %d while it was "
                "written, %d after; %d runs met a leftover temporary file, %d of them unlocked anyway; "
                "progress: %d before its write, %d during, %d after\n",
                all.kills, secondsSince(begun), won, all.before, all.during, all.after, all.metLeftover,
                all.wrotePastLeftover, all.progressBefore, all.progressDuring, all.progressAfter);
    EXPECT_GT(all.after, 0) << "no kill came after the unlock";
    EXPECT_GT(all.progressAfter, 0) << "no kill came after the progress was written";
    if (!HasFailure()) fs::remove_all(base);
}

}  // namespace
