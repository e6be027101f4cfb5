#pragma once
// Killing the real program while it plays: the game started headless in a folder of its own,
// a watch on that folder's file events, the random moments, and a world built without art to
// read the saves back with the game's own loader.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

class CCGameWorld;

namespace savekill {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The sanitizer build runs the program several times slower; its loops kill fewer times and
// wait longer for the game.
#ifdef BH_KILL_SANITIZED
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
inline constexpr std::chrono::seconds kPatience{kSanitized ? 120 : 40};

// The seed of the kill moments: BRINKHOLD_KILL_SEED when set, else a fixed one.
uint32_t killSeed();

// Seconds since `t`, for the reports.
double secondsSince(Clock::time_point t);

// The whole file, or no value when it does not exist.
struct FileState {
    bool exists = false;
    std::string bytes;
    bool operator==(const FileState&) const = default;
};
FileState readFile(const fs::path& path);
void writeFile(const fs::path& path, const std::string& bytes);
// "absent" or the bytes with the line breaks shown, for failure messages.
std::string show(const FileState& f);

// The program of this build, started headless in `folder` with `args` after the data option;
// its messages go to `log`. Never left running: the destructor kills it.
class GameRun {
public:
    GameRun(const fs::path& folder, const fs::path& log, const std::vector<std::string>& args);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // True while the program has not ended by itself.
    bool running();
    // SIGKILL, then waits for it: "" when it was still running and died of the kill, else how
    // it ended on its own (a crash, an exit).
    std::string kill();
    // Waits for the program to end by itself until `deadline`; "" when it exited with 0.
    std::string waitExit(Clock::time_point deadline);

    const Clock::time_point started;

private:
    std::string describe(int status) const;

    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
};

// The files made and renamed into place inside one folder, counted as they happen.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    enum class Event { Created, RenamedInto, Deleted };
    // Waits until `name` has seen `event` `count` times, until `deadline` or until `run` ends;
    // true when it has.
    bool waitFor(Event event, const std::string& name, int count, Clock::time_point deadline, GameRun& run);
    // Reads what happened so far without waiting.
    void poll() { read(0); }
    int count(Event event, const std::string& name) const;
    // The moments of every such event, in order.
    const std::vector<Clock::time_point>& times(Event event, const std::string& name) const;

private:
    void read(int timeoutMs);

    int fd_ = -1;
    std::map<std::pair<Event, std::string>, std::vector<Clock::time_point>> seen_;
};

// Busy-waits `micros` microseconds: the finest delay after an event, without a sleep's
// coarse wake-up.
void spin(int micros);

// A world as the game builds it, without art, shared by the loops of a test: the seeds are
// written with the game's own writer and every surviving save is read back with its loader.
class SaveReader {
public:
    SaveReader();
    ~SaveReader();

    // A game of `mission` on `difficulty` at the start of `wave`, a level-4 tower on every
    // `nth` site (the families' types in turn) and the mission's stones where the level start
    // puts them: the text the game's writer makes of it.
    std::string strongSave(int32_t mission, int32_t difficulty, int32_t wave, int nth);
    int32_t waveCount(int32_t mission) const;

    // What the game's loader made of the save in `folder`.
    struct Loaded {
        bool accepted = false;
        int32_t mission = -1, wave = -1, difficulty = -1, towers = -1, money = -1, lives = -1;
    };
    Loaded load(const fs::path& folder);

private:
    std::mutex mutex_;  // one load at a time: the loader reads the working folder
    std::unique_ptr<CCGameWorld> world_;
};

// The numbers of a save's text that decide its shape: the seven header lines, the number of
// lines and whether the text ends with a line break. `whole` tells whether the lines are as
// many as the header announces and the last one is ended.
struct SaveShape {
    std::vector<long> header;  // mission, wave, difficulty, money, lives, towers, stones
    std::size_t lines = 0;
    bool whole = false;
};
SaveShape shapeOf(const std::string& text);

}  // namespace savekill
