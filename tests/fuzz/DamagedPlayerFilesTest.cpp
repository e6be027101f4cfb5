// The small files of the player (settings, hints, progress, tower priorities), each sample
// changed at every byte to every odd value and cut at every length, read by the game's own
// readers: the fuzz targets' checks hold for every one (values in range, a write reads back
// the same, no other file changes), and a byte no file of ours holds is told on standard
// error by the file's name, escaped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/Readers.h"
#include "save/HintFile.h"
#include "save/PriorityFile.h"
#include "save/Progress.h"
#include "save/Settings.h"

namespace {

namespace fs = std::filesystem;

// The readers, run in the current folder on their file's fixed name: what each took.
std::string readSettings() {
    const Settings s = Settings::read(savefiles::kSettingsFile);
    return std::to_string(s.musicVolume) + " " + std::to_string(s.effectsVolume) + " " + std::to_string(s.fullscreen) +
           " " + std::to_string(s.fastSpeed) + " " + std::to_string(s.showHints);
}
std::string readHints() {
    const hintfile::Done d = hintfile::read();
    std::string values;
    for (bool done : d.done) values += done ? '1' : '0';
    return values;
}
std::string readProgress() {
    Progress p;
    p.load();
    std::string values;
    for (int slot = 0; slot < Progress::kMissions; ++slot)
        for (int d = 0; d < Progress::kDifficulties; ++d) {
            const MissionResult& m = p.best(Progress::missionOfSlot(slot), d);
            if (m.won())
                values += std::to_string(slot) + "/" + std::to_string(d) + ":" + std::to_string(m.lives) + "@" +
                          std::to_string(m.seconds) + " ";
        }
    return values;
}

struct Sample {
    const char* file;
    const char* fuzzReader;     // the fuzz target's checks, fed the same bytes
    std::string (*read)();      // null: the fuzz target's checks only
    std::string text;           // as the game writes it
};

// The byte values a change puts in: a line end, a blank, a sign, digits, a letter, a CR, a tab,
// and bytes no file of ours holds (a zero, a byte above ASCII, an escape).
const unsigned char kChanges[] = {'\n', ' ', '-', '9', 'x', '\r', '\t', '1', '0', 0x00, 0xff, 0x1b};
bool garbage(unsigned char c) { return c == 0x00 || c == 0xff || c == 0x1b; }

// The line of `text` that holds byte `at`.
std::string lineAt(const std::string& text, std::size_t at) {
    const std::size_t from = text.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t begin = from == std::string::npos || at == 0 ? 0 : from + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

TEST(DamagedPlayerFiles, EveryByteChangedAndEveryCutIsReadSafelyAndToldByName) {
    const fs::path home = fs::current_path();
    // in memory where there is such a folder: every case writes files
    const fs::path dir = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                         ("bh_damaged_player_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    const Sample samples[] = {
        {savefiles::kSettingsFile, "settings", readSettings, "music 80\neffects 35\nfullscreen 1\nfast-speed 4\nhints 0\n"},
        {savefiles::kHintFile, "hints", readHints, "build 1\nstone 0\nfocus 1\n"},
        {savefiles::kProgressFile, "progress", readProgress,
         "# Brinkhold progress: best MISSION DIFFICULTY LIVES SECONDS\nbest 0 0 20 812.5\nbest 51 2 3 90.0\n"},
        {savefiles::kPriorityFile, "priorities", nullptr, "mission 50\n0 strongest\n1 closest\n2 first\n"},
    };
    int cases = 0;
    for (const Sample& s : samples) {
        const fuzzing::Reader* fuzz = fuzzing::findReader(s.fuzzReader);
        ASSERT_NE(fuzz, nullptr) << s.fuzzReader;
        struct Damaged {
            std::string text;
            bool mustTell;  // a byte no file of ours holds, put into a line that is not a comment
        };
        std::vector<Damaged> damaged;
        for (std::size_t at = 0; at < s.text.size(); ++at)
            for (unsigned char c : kChanges)
                if (s.text[at] != static_cast<char>(c)) {
                    std::string t = s.text;
                    t[at] = static_cast<char>(c);
                    damaged.push_back({t, garbage(c) && lineAt(t, at)[0] != '#'});
                }
        for (std::size_t n = 0; n < s.text.size(); ++n) damaged.push_back({s.text.substr(0, n), false});
        for (const auto& [text, mustTell] : damaged) {
            SCOPED_TRACE(std::string(s.file) + " damaged to \"" + text + "\"");
            ++cases;
            fuzz->feed(reinterpret_cast<const uint8_t*>(text.data()), text.size());  // aborts on a broken check
            if (!s.read) continue;
            std::ofstream(s.file, std::ios::binary | std::ios::trunc) << text;
            ::testing::internal::CaptureStderr();
            const std::string values = s.read();
            const std::string told = ::testing::internal::GetCapturedStderr();
            if (mustTell) {
                EXPECT_NE(told.find(s.file), std::string::npos) << "read as " << values << ", nothing told";
            }
            for (char ch : told) ASSERT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << "a raw byte told: " << told;
        }
    }
    std::printf("%d damaged files read\n", cases);
    fs::current_path(home);
    fs::remove_all(dir);
}

}  // namespace
