/*
 * Keeps the best result for each mission slot and difficulty, plus the enemy kinds met, and moves
 * them to and from the progress text file. slotOf and missionOfSlot map missions 0..19 and 50..59
 * onto 30 slots; seenSlot maps kinds 0..29 and 100..122 onto 53 slots. load reads the file under a
 * size cap and hands the text to parse, which splits each line into fields, checks them and feeds
 * them to record or markSeen. save writes back only won results and seen kinds, in slot order.
 */
#include "save/Progress.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "save/SafeFile.h"

namespace {

constexpr int kLandscapes = 20;     // missions 0..19
constexpr int32_t kFirstBoard = 50;  // missions 50..59
constexpr int kBoards = 10;

// The fields of one line, split at spaces and tabs (at most kMaxFields are kept).
constexpr int kMaxFields = 8;
struct Fields {
    std::string_view field[kMaxFields];
    int count = 0;
    bool more = false;  // more fields than kept
};

Fields split(std::string_view line) {
    Fields f;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        // A ninth field is not stored; more is set so the caller can refuse the line as having a
        // field too many.
        if (f.count == kMaxFields) {
            f.more = true;
            break;
        }
        f.field[f.count++] = line.substr(i, end - i);
        i = end;
    }
    return f;
}

// A whole field as a whole number within [low, high].
bool wholeNumber(std::string_view s, long low, long high, long& out) {
    // A field over 12 characters is refused before conversion. errno catches a value past the
    // range of long, and end catches trailing text such as "3x".
    if (s.empty() || s.size() > 12) return false;
    const std::string text(s);
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || v < low || v > high) return false;
    out = v;
    return true;
}

bool seconds(std::string_view s, float& out) {
    if (s.empty() || s.size() > 24) return false;
    const std::string text(s);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The finite test refuses "inf" and "nan", which strtod accepts. Zero and negative times are
    // refused because a written time is never 0.
    if (end != text.c_str() + text.size() || !std::isfinite(v) || v <= 0.0 || v > Progress::kMaxSeconds) return false;
    out = static_cast<float>(v);
    return true;
}

void ignored(const char* file, int line, const char* what, std::string_view field) {
    if (!file) return;
    std::fprintf(stderr, "brinkhold: '%s' line %d: %s '%s'; the line is ignored\n", file, line, what,
                 savefiles::printable(field).c_str());
}

const MissionResult kNoResult{};

// The slot of a kind the player can meet: 0..29, then the bosses 100..122; -1 for any other.
int seenSlot(long kind) {
    if (kind >= 0 && kind < 30) return static_cast<int>(kind);
    // Bosses take the slots after the 30 plain kinds: kind 105 gives 105 - 100 + 30 = slot 35, and
    // kinds past 122 give -1.
    if (kind >= 100 && kind < 100 + Progress::kSeenKinds - 30) return static_cast<int>(kind - 100 + 30);
    return -1;
}

}  // namespace

Medal medalFor(int32_t livesLeft, int32_t startLives) {
    if (livesLeft < 1) return Medal::None;
    if (livesLeft >= startLives) return Medal::Gold;
    // The doubling is widened to 64 bits so a large lives count cannot overflow. With 20 starting
    // lives, 20 left is gold, 10 is silver (2 * 10 >= 20) and 9 is bronze.
    if (2 * static_cast<int64_t>(livesLeft) >= startLives) return Medal::Silver;
    return Medal::Bronze;
}

int Progress::slotOf(int32_t mission) {
    if (mission >= 0 && mission < kLandscapes) return mission;
    // Boards follow the 20 landscapes: mission 53 takes slot 20 + 3 = 23, which missionOfSlot
    // turns back into 53.
    if (mission >= kFirstBoard && mission < kFirstBoard + kBoards) return kLandscapes + (mission - kFirstBoard);
    return -1;
}

// Expects a slot from 0 to 29, as slotOf returns; any slot from 20 up is read as a board.
int32_t Progress::missionOfSlot(int slot) { return slot < kLandscapes ? slot : kFirstBoard + (slot - kLandscapes); }

void Progress::clear() {
    for (auto& row : best_)
        for (MissionResult& r : row) r = {};
    for (bool& s : seen_) s = false;
}

bool Progress::seen(int32_t kind) const {
    const int slot = seenSlot(kind);
    return slot >= 0 && seen_[slot];
}

bool Progress::markSeen(int32_t kind) {
    const int slot = seenSlot(kind);
    if (slot < 0 || seen_[slot]) return false;
    seen_[slot] = true;
    return true;
}

const MissionResult& Progress::best(int32_t mission, int32_t difficulty) const {
    const int slot = slotOf(mission);
    // An unknown mission or difficulty returns the shared empty result, whose 0 lives reads as not
    // won.
    if (slot < 0 || difficulty < 0 || difficulty >= kDifficulties) return kNoResult;
    return best_[slot][difficulty];
}

bool Progress::won(int32_t mission) const {
    for (int d = 0; d < kDifficulties; ++d)
        if (best(mission, d).won()) return true;
    return false;
}

bool Progress::record(int32_t mission, int32_t difficulty, int32_t lives, float secs) {
    const int slot = slotOf(mission);
    if (slot < 0 || difficulty < 0 || difficulty >= kDifficulties || lives < 1) return false;
    if (lives > kMaxLives) lives = kMaxLives;
    // The negated test also catches NaN. Raising short times to 0.1 keeps save's one-decimal
    // output above 0, which the seconds check in parse demands.
    if (!(secs >= 0.1f)) secs = 0.1f;  // as written, a time is never 0
    if (secs > kMaxSeconds) secs = kMaxSeconds;
    MissionResult& r = best_[slot][difficulty];
    // An empty slot has 0 lives, so any win beats it. With 19 lives in 120 s stored, 19 lives in
    // 110 s replaces it and 18 lives in 50 s does not.
    const bool better = lives > r.lives || (lives == r.lives && secs < r.seconds);
    if (!better) return false;
    r.lives = lives;
    r.seconds = secs;
    return true;
}

int Progress::medalsWon() const {
    int n = 0;
    for (const auto& row : best_)
        for (const MissionResult& r : row) n += r.won() ? 1 : 0;
    return n;
}

int Progress::parse(const std::string& text, const char* fileName) {
    clear();
    int bad = 0;
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const Fields f = split(line);
        // Fields are never empty, so front() is defined for the first one; a first field starting
        // with '#' makes the line a comment.
        if (f.count == 0 || f.field[0].front() == '#') continue;
        if (f.field[0] == "seen") {
            long kind = -1;
            if (f.count < 2) {
                ignored(fileName, number, "the kind is missing after", f.field[0]);
            } else if (f.count > 2 || f.more) {
                ignored(fileName, number, "a field too many:", f.field[2]);
            } else if (!wholeNumber(f.field[1], 0, 999, kind) || seenSlot(kind) < 0) {
                ignored(fileName, number, "no enemy kind of the game:", f.field[1]);
            } else {
                markSeen(static_cast<int32_t>(kind));
                continue;
            }
            ++bad;
            continue;
        }
        if (f.field[0] != "best") {
            ignored(fileName, number, "an unknown entry", f.field[0]);
            ++bad;
            continue;
        }
        if (f.count < 5) {
            ignored(fileName, number, "the result is cut short after", f.field[f.count - 1]);
            ++bad;
            continue;
        }
        if (f.count > 5 || f.more) {
            ignored(fileName, number, "a field too many:", f.field[5]);
            ++bad;
            continue;
        }
        long mission = -1, difficulty = -1, lives = 0;
        float secs = 0.0f;
        // The range 0..59 only bounds the number; slotOf then refuses 20..49, which have no slot.
        if (!wholeNumber(f.field[1], 0, 59, mission) || slotOf(static_cast<int32_t>(mission)) < 0) {
            ignored(fileName, number, "no mission of the game:", f.field[1]);
        } else if (!wholeNumber(f.field[2], 0, kDifficulties - 1, difficulty)) {
            ignored(fileName, number, "the difficulty is not 0, 1 or 2:", f.field[2]);
        } else if (!wholeNumber(f.field[3], 1, kMaxLives, lives)) {
            ignored(fileName, number, "the lives are not a number from 1 to 1000:", f.field[3]);
        } else if (!seconds(f.field[4], secs)) {
            ignored(fileName, number, "the seconds are not a time above 0:", f.field[4]);
        } else {
            // Going through record means two lines for the same mission and difficulty keep the
            // better result.
            record(static_cast<int32_t>(mission), static_cast<int32_t>(difficulty), static_cast<int32_t>(lives), secs);
            continue;
        }
        ++bad;
    }
    return bad;
}

bool Progress::load() {
    std::string text;
    bool cut = false;
    const savefiles::ReadStatus status =
        savefiles::readRegularFile(savefiles::kProgressFile, text, kMaxBytes, &cut);
    // Clearing before the status checks leaves no progress after a missing or unreadable file.
    clear();
    if (status == savefiles::ReadStatus::Missing) return true;
    if (status != savefiles::ReadStatus::Ok) return false;
    // the faults of a file are told once: the menus read it again at every new game
    const std::size_t hash = std::hash<std::string>{}(text) ^ (cut ? 1u : 0u);
    const bool report = !reported_ || hash != reportedHash_;
    reported_ = true;
    reportedHash_ = hash;
    if (cut) {
        // the line the limit cut through is not read
        if (report)
            std::fprintf(stderr, "brinkhold: '%s' is larger than %zu bytes; the rest is ignored\n",
                         savefiles::kProgressFile, kMaxBytes);
        savefiles::dropCutLine(text);
    }
    // parse always runs, so the results load every time; only the messages depend on report.
    parse(text, report ? savefiles::kProgressFile : nullptr);
    return true;
}

bool Progress::operator==(const Progress& other) const {
    // Only the results and the seen kinds are compared; the report hash and flag are left out.
    for (int slot = 0; slot < kMissions; ++slot)
        for (int d = 0; d < kDifficulties; ++d)
            if (!(best_[slot][d] == other.best_[slot][d])) return false;
    for (int k = 0; k < kSeenKinds; ++k)
        if (seen_[k] != other.seen_[k]) return false;
    return true;
}

bool Progress::save() const {
    savefiles::FileReplacement file(savefiles::kProgressFile);
    if (!file.ok()) return false;
    file.print("# Brinkhold progress: best MISSION DIFFICULTY LIVES SECONDS\n");
    for (int slot = 0; slot < kMissions; ++slot)
        for (int d = 0; d < kDifficulties; ++d) {
            const MissionResult& r = best_[slot][d];
            // Only won results are written; empty slots stay absent and read back as not won.
            if (r.won())
                file.print("best %d %d %d %.1f\n", static_cast<int>(missionOfSlot(slot)), d, static_cast<int>(r.lives),
                           static_cast<double>(r.seconds));
        }
    for (int k = 0; k < kSeenKinds; ++k)
        if (seen_[k]) file.print("seen %d\n", k < 30 ? k : 100 + (k - 30));
    return file.commit();
}
