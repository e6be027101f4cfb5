// The wave save and the priorities beside it survive a kill at any moment: the real game plays headless, saving at every
// new wave, and is killed with SIGKILL at random moments. After each kill the save is absent
// (nothing saved yet, or the game was won, which removes it), the last whole save seen, or a newer one that the game's loader takes;
// never empty or cut. Each run goes on in the same folder: it continues the surviving save
// through the main menu, temporary files of a killed write included, or starts a new game
// over it.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <thread>

#include "KillSupport.h"
#include "save/PriorityFile.h"
#include "save/SaveFiles.h"

namespace {

using namespace savekill;
using Event = FolderWatch::Event;

// Towers stand on every third site of the first mission, on Easy: its waves are fixed, so a
// new game without towers still lives into its fifth wave and saves on the way. The
// continued game goes back to its first wave once it has passed kLastWave (the later waves
// are long, and a run should see a few saves).
constexpr int32_t kMission = 0;
constexpr int32_t kDifficulty = 0;
constexpr int kEveryNthSite = 3;
constexpr long kLastWave = 6;
constexpr int kKillsPerLoop = kSanitized ? 8 : 100;
// A run waits for at most this many saves before its kill.
constexpr int kMostSaves = kSanitized ? 1 : 2;
constexpr int kLoops = 2;

const std::string kSave = savefiles::kGameFile;
const std::string kTemp = kSave + ".tmp";
// The towers' priorities go beside the save at every wave: a new game's without towers names
// only its mission; the strong game's names its first tower, aimed at the strongest.
const std::string kPriorities = savefiles::kPriorityFile;
const std::string kNoPriorities = "mission 0\n";

// The priorities file of the strong game: its first tower (the save's eighth line) on strongest.
std::string strongPriorities(const std::string& save) {
    std::istringstream lines(save);
    std::string line;
    for (int i = 0; i < 8; ++i) std::getline(lines, line);
    return kNoPriorities + line + " strongest\n";
}

// The game at double speed once the level plays; Continue clicked on the main menu first.
const std::string kNewGameScript = "at 80 key f\n";
const std::string kContinueScript = "at 3 click 0 -30\nat 80 key f\n";

struct Tally {
    int kills = 0, absent = 0, unchanged = 0, newer = 0, duringWrite = 0;
    int newGames = 0, continued = 0, reseeded = 0;
    int metLeftover = 0, savedPastLeftover = 0;
    std::string fault;

    void add(const Tally& t) {
        kills += t.kills, absent += t.absent, unchanged += t.unchanged, newer += t.newer;
        duringWrite += t.duringWrite, newGames += t.newGames, continued += t.continued;
        reseeded += t.reseeded, metLeftover += t.metLeftover, savedPastLeftover += t.savedPastLeftover;
    }
};

class KillLoop {
public:
    KillLoop(SaveReader& reader, const std::string& seed, const fs::path& base, uint32_t seedValue)
        : reader_(reader), seed_(seed), seedTowers_(shapeOf(seed).header[5]), priorities_(strongPriorities(seed)),
          dir_(base), play_(base / "play"), rng_(seedValue) {
        fs::create_directories(play_);
        writeFile(dir_ / "new.txt", kNewGameScript);
        writeFile(dir_ / "continue.txt", kContinueScript);
    }

    Tally run(int kills) {
        for (int i = 0; i < kills && t_.fault.empty(); ++i) {
            try {
                t_.fault = killOnce();
            } catch (const std::exception& e) {
                t_.fault = e.what();
            }
            if (!t_.fault.empty()) t_.fault = "kill " + std::to_string(i) + ": " + t_.fault;
        }
        return t_;
    }

private:
    enum class Mode { Blind, AfterSave, AtWrite };

    std::string killOnce() {
        // What this run does, and when it dies.
        const double pick = unit(), modePick = unit(), late = unit(), fine = unit();
        const int nth = 1 + static_cast<int>(unit() * kMostSaves);
        FileState before = readFile(play_ / kSave);
        const bool leftover = fs::exists(play_ / kTemp);
        const bool newGame = !before.exists || pick < 0.15;
        if (!newGame) {
            const SaveShape s = shapeOf(before.bytes);
            // a new game's save has no towers to hold the later waves: it goes back to the
            // strong game's first wave, and so does a strong game past kLastWave
            if (s.header[5] != seedTowers_ || s.header[1] > kLastWave) {
                writeFile(play_ / kSave, seed_);
                writeFile(play_ / kPriorities, priorities_);
                before = readFile(play_ / kSave);
                lastSeen_ = before;
                ++t_.reseeded;
            }
        }
        const Mode mode = modePick < 0.3 ? Mode::Blind : modePick < 0.7 ? Mode::AfterSave : Mode::AtWrite;
        const int saves = newGame ? 1 : nth;  // a new game without towers is lost in its second wave
        const int wave = newGame ? 1 : static_cast<int>(shapeOf(before.bytes).header[1]);
        (newGame ? t_.newGames : t_.continued)++;
        t_.metLeftover += leftover;

        FolderWatch watch(play_);
        const std::vector<std::string> args =
            newGame ? std::vector<std::string>{"--mission", std::to_string(kMission), "--difficulty",
                                               std::to_string(kDifficulty), "--script", (dir_ / "new.txt").string()}
                    : std::vector<std::string>{"--script", (dir_ / "continue.txt").string()};
        GameRun game(play_, dir_ / "game.log", args);
        const Clock::time_point deadline = game.started + kPatience;
        double& firstSave = newGame ? firstSaveNew_ : firstSaveContinue_;
        switch (mode) {
            case Mode::Blind:
                std::this_thread::sleep_for(std::chrono::duration<double>(late * 1.5 * firstSave));
                break;
            case Mode::AfterSave:
                if (!watch.waitFor(Event::RenamedInto, kSave, saves, deadline, game))
                    return "no save came in " + what(newGame, wave) + log();
                std::this_thread::sleep_for(std::chrono::duration<double>(late * gap_));
                break;
            case Mode::AtWrite:
                if (!watch.waitFor(Event::Created, kTemp, saves, deadline, game))
                    return "no save began in " + what(newGame, wave) + log();
                spin(static_cast<int>(fine * 300));
                break;
        }
        const std::string ended = game.kill();
        if (!ended.empty()) return "the game did not live to the kill: " + ended + " in " + what(newGame, wave) + log();
        watch.poll();
        learn(watch, game.started, firstSave);

        ++t_.kills;
        const FileState after = readFile(play_ / kSave);
        // the priorities beside it: absent before the first save, else one of the two, whole
        const FileState priorities = readFile(play_ / kPriorities);
        if (priorities.exists && priorities.bytes != kNoPriorities && priorities.bytes != priorities_)
            return "the priorities file is " + show(priorities) + " in " + what(newGame, wave);
        // a temporary file of this run's own write, not one an earlier kill left
        const bool tempLeft = watch.count(Event::Created, kTemp) > 0 && fs::exists(play_ / kTemp);
        t_.duringWrite += tempLeft;
        if (!after.exists) {
            // a won game removes its save: the only way a save may go
            const bool won = watch.count(Event::Deleted, kSave) > 0;
            if (lastSeen_.exists && !won) return "the save is gone; it was " + show(lastSeen_);
            ++t_.absent;
            lastSeen_ = after;
            return "";
        }
        if (after == lastSeen_) {
            ++t_.unchanged;
            return "";
        }
        const std::string bad = checkNewSave(after, newGame, wave);
        if (!bad.empty())
            return bad + " in " + what(newGame, wave) + "; the save before was " + show(lastSeen_) + ", now " +
                   show(after);
        // the strong game's tower keeps its priority through the load and the next save
        if (!newGame && priorities.bytes != priorities_)
            return "the tower's priority was lost: the priorities file is " + show(priorities) + " in " +
                   what(newGame, wave);
        ++t_.newer;
        t_.savedPastLeftover += leftover;
        lastSeen_ = after;
        return "";
    }

    // A save this run wrote: whole, and what the game's loader takes for a later wave of the
    // same game.
    std::string checkNewSave(const FileState& f, bool newGame, int wave) {
        const SaveShape s = shapeOf(f.bytes);
        if (!s.whole) return "a cut save";
        const SaveReader::Loaded g = reader_.load(play_);
        if (!g.accepted) return "a save the game's loader refuses";
        std::ostringstream why;
        if (g.mission != kMission || g.difficulty != kDifficulty) why << "another game";
        if (g.wave <= wave || g.wave > reader_.waveCount(kMission)) why << "wave " << g.wave << " after wave " << wave;
        if (g.towers != (newGame ? 0 : seedTowers_)) why << g.towers << " towers";
        if (g.lives < 1 || g.money < 0) why << "lives " << g.lives << ", money " << g.money;
        return why.str().empty() ? "" : "an unexpected save (" + why.str() + ")";
    }

    // The run's first save and the time between two saves, for the next moments.
    void learn(const FolderWatch& watch, Clock::time_point start, double& firstSave) {
        const auto& t = watch.times(Event::RenamedInto, kSave);
        if (!t.empty()) firstSave = 0.5 * firstSave + 0.5 * std::chrono::duration<double>(t[0] - start).count();
        if (t.size() > 1) gap_ = 0.5 * gap_ + 0.5 * std::chrono::duration<double>(t[1] - t[0]).count();
    }

    std::string what(bool newGame, int wave) const {
        return newGame ? "a new game" : "a game continued at wave " + std::to_string(wave);
    }
    std::string log() const {
        const std::string text = readFile(dir_ / "game.log").bytes;
        return "; the game said: " + (text.size() > 600 ? text.substr(text.size() - 600) : text);
    }
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

    SaveReader& reader_;
    const std::string seed_;
    const long seedTowers_;
    const std::string priorities_;
    const fs::path dir_, play_;
    std::mt19937 rng_;
    Tally t_;
    FileState lastSeen_;
    double firstSaveNew_ = kSanitized ? 3.0 : 0.4;  // seconds, learnt as the runs go
    double firstSaveContinue_ = kSanitized ? 3.0 : 0.4;
    double gap_ = kSanitized ? 1.0 : 0.15;
};

TEST(SaveKill, TheWaveSaveIsAlwaysAWholeSaveAfterAKill) {
    if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
    const uint32_t seed = killSeed();
    std::printf("kill seed %u (BRINKHOLD_KILL_SEED=%u repeats the moments)\n", seed, seed);
    const Clock::time_point begun = Clock::now();

    SaveReader reader;
    const std::string strong = reader.strongSave(kMission, kDifficulty, 1, kEveryNthSite);
    const fs::path base = fs::temp_directory_path() / ("bh_savekill_" + std::to_string(::getpid()));
    fs::remove_all(base);

    std::vector<std::unique_ptr<KillLoop>> loops;
    std::vector<Tally> tallies(kLoops);
    for (int i = 0; i < kLoops; ++i)
        loops.push_back(std::make_unique<KillLoop>(reader, strong, base / ("loop" + std::to_string(i)), seed + i));
    std::vector<std::thread> threads;
    for (int i = 0; i < kLoops; ++i) threads.emplace_back([&, i] { tallies[i] = loops[i]->run(kKillsPerLoop); });
    for (std::thread& t : threads) t.join();

    Tally all;
    for (int i = 0; i < kLoops; ++i) {
        EXPECT_EQ(tallies[i].fault, "") << "loop " << i << " (seed " << seed + i << "), its folder kept in " << base;
        all.add(tallies[i]);
    }
    std::printf("%d kills in %.1f s: %d before any save, %d on the last save seen, %d on a newer save; "
                "%d left a write unfinished; %d new games, %d continued (%d from the strong seed); "
                "%d runs met a leftover temporary file, %d of them saved anyway\n",
                all.kills, secondsSince(begun), all.absent, all.unchanged, all.newer, all.duringWrite, all.newGames,
                all.continued, all.reseeded, all.metLeftover, all.savedPastLeftover);
    EXPECT_GT(all.newer, 0) << "no kill came after a save";
    if (!HasFailure()) fs::remove_all(base);
}

}  // namespace
