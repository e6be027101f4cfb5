/*
 * Saves and restores the towers' target priorities for the current mission. savePriorities writes
 * a mission line, then one line for each built site of either tower list whose priority differs
 * from priority::kClassRule. loadPriorities first resets every site of both lists to kClassRule,
 * then reads the file. It rejects the whole file unless its first non-empty line names the current
 * mission, and applies each later line to the built site it names, skipping bad lines with a
 * message.
 */
#include "save/PriorityFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/state/WorldState.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/TargetPriority.h"
#include "save/SafeFile.h"

namespace {

using savefiles::kPriorityFile;

// Two lines a site, at most; anything far larger is not a file of ours.
constexpr std::size_t kMaxBytes = 64 * 1024;

// Both tower lists must exist for the mission, since saving and loading walk them both; a mission
// with either list missing is left alone.
bool hasSites(const WorldState& w, int32_t m) {
    return m >= 0 && m < WorldState::kMissionRows && w.towerListOf(m) && w.tower2ListOf(m);
}

template <class List>
void writeSites(const List& list, savefiles::FileReplacement& file) {
    // Only built sites are written. A site on its class's rule is left out, because loading resets
    // every site to that rule anyway.
    for (const auto* s : list.sites())
        if (s->built == 1 && s->targetPriority != priority::kClassRule)
            file.print("%d %s\n", s->siteId, priority::fileName(s->targetPriority));
}

// The built site numbered `id` of either list, or null.
BuildSite* builtSite(WorldState& w, int32_t m, long id) {
    for (auto* s : w.towerListOf(m)->sites())
        if (s->siteId == id && s->built == 1) return s;
    for (auto* s : w.tower2ListOf(m)->sites())
        if (s->siteId == id && s->built == 1) return s;
    return nullptr;
}

// A whole decimal number.
bool number(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol stops at the first character that is not part of the number, so "12x" leaves end
    // short of the text's end and is refused.
    out = std::strtol(text.c_str(), &end, 10);
    // the whole text: a zero byte inside it does not end the number
    return end == text.c_str() + text.size();
}

void skip(int line, const std::string& text, const char* why) {
    std::fprintf(stderr, "brinkhold: '%s' line %d ('%s'): %s; ignored\n", kPriorityFile, line,
                 savefiles::printable(text).c_str(), why);
}

}  // namespace

bool removePriorities() { return savefiles::removePlainFile(kPriorityFile); }

bool savePriorities(const WorldState& w) {
    const int32_t m = w.currentMission;
    if (!hasSites(w, m)) return false;
    savefiles::FileReplacement file(kPriorityFile);
    if (!file.ok()) return false;
    file.print("mission %d\n", m);
    writeSites(*w.towerListOf(m), file);
    writeSites(*w.tower2ListOf(m), file);
    return file.commit();
}

int loadPriorities(WorldState& w) {
    const int32_t m = w.currentMission;
    if (!hasSites(w, m)) return 0;
    // The reset comes before the read, so a missing, unreadable or foreign file still leaves every
    // tower on its class's rule, as does any early return below.
    for (auto* s : w.towerListOf(m)->sites()) s->targetPriority = priority::kClassRule;
    for (auto* s : w.tower2ListOf(m)->sites()) s->targetPriority = priority::kClassRule;

    std::string text;
    bool cut = false;
    if (savefiles::readRegularFile(kPriorityFile, text, kMaxBytes, &cut) != savefiles::ReadStatus::Ok) return 0;
    if (cut) {
        std::fprintf(stderr, "brinkhold: '%s' is too large; only its start is read\n", kPriorityFile);
        savefiles::dropCutLine(text);
    }

    int applied = 0, lineNo = 0;
    bool missionSeen = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::size_t gap = line.find(' ');
        const std::string first = line.substr(0, gap);
        const std::string second = gap == std::string::npos ? std::string() : line.substr(gap + 1);
        long value = 0;
        if (!missionSeen) {
            // Only the first non-empty line may be the mission line; anything else there ends the
            // load with nothing applied.
            if (first != "mission" || !number(second, value)) {
                skip(lineNo, line, "the file must begin with its mission");
                return 0;
            }
            if (value != m) {
                std::fprintf(stderr, "brinkhold: '%s' belongs to mission %ld, not %d; ignored\n", kPriorityFile, value, m);
                return 0;
            }
            missionSeen = true;
            continue;
        }
        if (!number(first, value)) {
            skip(lineNo, line, "not a site number");
            continue;
        }
        // A zero byte would end the name seen through c_str early, so a name holding one is
        // refused here instead of being matched on its start.
        const int32_t p = second.find('\0') == std::string::npos ? priority::fromFileName(second.c_str()) : -1;
        if (p < 0) {
            skip(lineNo, line, "not a priority (class, first, last, strongest, closest)");
            continue;
        }
        BuildSite* site = builtSite(w, m, value);
        if (!site) {
            skip(lineNo, line, "no tower stands on that site");
            continue;
        }
        site->targetPriority = p;
        ++applied;
    }
    return applied;
}
