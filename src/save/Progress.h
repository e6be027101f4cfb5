#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The player's best results, kept in "progress.txt" beside the saves: for every mission and
// difficulty won, the most lives left at the win and, among wins with as many lives, the
// shortest game time. Medals and the opening of the missions beyond the first five are read
// from it.
//
// The file is text, one result a line, fields separated by spaces:
//
//   # Brinkhold progress: best MISSION DIFFICULTY LIVES SECONDS, seen KIND
//   best 12 1 19 11179.3
//   seen 0
//
// A "seen" line names an enemy kind (0..29) or boss (100..122) the player has met in play:
// the book shows it in full. Files written before those lines load as meeting none.
// Lines starting with '#' and empty lines are skipped. It is replaced whole like the saves
// (temporary file, flush, rename). Reading takes each line field by field: a line with a
// field that is missing, not a number or out of range (a mission without content, a
// difficulty outside 0..2, lives outside 1..kMaxLives, seconds not above 0 or past
// kMaxSeconds, a kind without a name) is ignored with a message on standard error naming the file, the line and the
// field; the other lines still count.
namespace savefiles {
inline constexpr const char* kProgressFile = "progress.txt";
}

enum class Medal : int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

// The medal of a win with `livesLeft` of `startLives`: gold with no life lost, silver with
// at least half of them, bronze for any other win; none without a win (no life left).
Medal medalFor(int32_t livesLeft, int32_t startLives);

struct MissionResult {
    int32_t lives = 0;     // lives left at the win; 0: not won
    float seconds = 0.0f;  // game time of the win at normal speed
    bool won() const { return lives > 0; }
    bool operator==(const MissionResult&) const = default;
};

class Progress {
public:
    static constexpr int kMissions = 30;  // 0..19, then 50..59
    static constexpr int kDifficulties = 3;
    static constexpr int32_t kMaxLives = 1000;
    static constexpr float kMaxSeconds = 1.0e7f;
    // The largest file read; the lines past it are ignored (a full file is under 2 kB).
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // The slot of a mission with content (0..29), or -1.
    static int slotOf(int32_t mission);
    static int32_t missionOfSlot(int slot);

    void clear();
    // The best result of a mission on a difficulty (not won for an unknown one).
    const MissionResult& best(int32_t mission, int32_t difficulty) const;
    // Won on any difficulty.
    bool won(int32_t mission) const;
    // Keeps a win when it beats the stored one: more lives left, or as many in less time.
    // False for a result that is no win or names no mission or difficulty, or is no better.
    bool record(int32_t mission, int32_t difficulty, int32_t lives, float seconds);
    // The medals won: every mission and difficulty with a win (of kMissions * 3).
    int medalsWon() const;

    // Enemy kinds met in play: 0..29 and the bosses 100..122.
    static constexpr int kSeenKinds = 53;
    bool seen(int32_t kind) const;
    // Marks a kind met; true when it was not before (a kind of no slot is never marked).
    bool markSeen(int32_t kind);

    // Reads the progress file into this object (cleared first). A missing file is no
    // progress; a damaged one keeps its sound lines (each bad one reported, once: the same
    // file read again by this object says nothing more). False only when something stands in
    // its place that could not be read.
    bool load();
    // Replaces the progress file; false when it could not be written (the old one is kept).
    // Takes nothing from the heap (a win is recorded during play).
    bool save() const;

    // The lines of `text` into this object (cleared first); every bad line reported on
    // standard error with `fileName` (a null name reports nothing). Returns the number of
    // lines ignored.
    int parse(const std::string& text, const char* fileName);

    // The results and the kinds met.
    bool operator==(const Progress& other) const;

private:
    MissionResult best_[kMissions][kDifficulties] = {};
    bool seen_[kSeenKinds] = {};
    // The file content whose faults were last reported (its hash), so a file read again
    // is not reported again.
    std::size_t reportedHash_ = 0;
    bool reported_ = false;
};
