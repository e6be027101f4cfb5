#include "save/SavedGame.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "game/enemies/CCEnemy_0_List.h"
#include "game/state/WorldState.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"

namespace {

// The file's lines, without their CR LF or LF.
class Lines {
public:
    explicit Lines(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines_.push_back(line);
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
    }
    std::size_t count() const { return lines_.size(); }
    // A line past the end reads as empty.
    std::string_view operator[](std::size_t i) const { return i < lines_.size() ? lines_[i] : std::string_view(); }

private:
    std::vector<std::string_view> lines_;
};

// The leading integer of a line as atol reads it (0 without one), held to 32 bits.
int32_t leadingInt(std::string_view line) {
    const std::string s(line);
    errno = 0;
    const long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The leading number of a line as strtod reads it (0 without one).
double leadingReal(std::string_view line) {
    const std::string s(line);
    return std::strtod(s.c_str(), nullptr);
}

bool fail(std::string& why, std::string text) {
    why = std::move(text);
    return false;
}

}  // namespace

bool parseSavedGame(std::string_view text, const WorldState& world, SavedGame& out, std::string& why) {
    const Lines lines(text);
    if (lines[0].empty()) return fail(why, "");  // no game saved: not worth a word
    SavedGame g;
    g.mission = leadingInt(lines[0]);
    g.wave = leadingInt(lines[1]);
    g.difficulty = leadingInt(lines[2]);
    g.money = leadingInt(lines[3]);
    g.lives = leadingInt(lines[4]);
    const int32_t towers = leadingInt(lines[5]);
    const int32_t obstacles = leadingInt(lines[6]);

    const int32_t m = g.mission;
    if (m < 0 || m >= WorldState::kMissionRows || world.siteTable[m].empty())
        return fail(why, "mission " + std::to_string(m) + " has no build sites");
    if (g.wave < 1 || g.wave > world.wavesPerMission[m])
        return fail(why, "wave " + std::to_string(g.wave) + " is not a wave of mission " + std::to_string(m));
    if (g.difficulty < 0 || g.difficulty > 2) return fail(why, "difficulty " + std::to_string(g.difficulty));
    // a game saved with no life left was already lost; money beyond the cap was never earned
    if (g.lives < 1) return fail(why, "lives " + std::to_string(g.lives));
    if (g.money < 0 || g.money > WorldState::kMaxMoney) return fail(why, "money " + std::to_string(g.money));
    const auto sites = static_cast<int64_t>(world.siteTable[m].size());
    if (towers < 0 || towers > sites)
        return fail(why, std::to_string(towers) + " towers on " + std::to_string(sites) + " sites");
    if (obstacles < 0 || obstacles > CCEnemy_0_List::kCapacity)
        return fail(why, std::to_string(obstacles) + " stones");
    const std::size_t needed = 7 + 3 * static_cast<std::size_t>(towers) + 4 * static_cast<std::size_t>(obstacles);
    if (lines.count() < needed) return fail(why, "the file ends before its last record");

    std::size_t at = 7;
    g.towers.reserve(static_cast<std::size_t>(towers));
    for (int32_t i = 0; i < towers; ++i, at += 3) {
        const SavedTower t{leadingInt(lines[at]), leadingInt(lines[at + 1]), leadingInt(lines[at + 2])};
        if (t.type < 0 || t.type >= WorldState::kTowerTypes || t.level < 0 || t.level >= WorldState::kLevels)
            return fail(why, "tower record " + std::to_string(i + 1) + " has type " + std::to_string(t.type) +
                                 " level " + std::to_string(t.level));
        g.towers.push_back(t);
    }
    g.obstacles.reserve(static_cast<std::size_t>(obstacles));
    for (int32_t i = 0; i < obstacles; ++i, at += 4) {
        const double x = leadingReal(lines[at + 2]);
        const double y = leadingReal(lines[at + 3]);
        SavedObstacle o{leadingInt(lines[at]), leadingInt(lines[at + 1]), static_cast<float>(x),
                        static_cast<float>(y)};
        // Health is read back whole, but a stone saved with a fraction of a hit point left
        // keeps one: a whole 0 would put it back at full health.
        if (o.health == 0 && leadingReal(lines[at + 1]) > 0.0) o.health = 1;
        if (o.kind < 250 || o.kind > 257 || o.health < 0 || !std::isfinite(o.x) || !std::isfinite(o.y))
            return fail(why, "stone record " + std::to_string(i + 1) + " is not a stone on the board");
        g.obstacles.push_back(o);
    }
    out = std::move(g);
    return true;
}
