// Every file the game reads from outside, damaged one at a time in every way a disk or a
// player can damage it, under the real program: it never hangs, never crashes, and either
// plays on or stops with a message that names the file. What it can do without (sounds, the
// music, the screen setting, the saves) it must play on without.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ChildRuns.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

#ifdef BH_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A run normally ends within a second; a run still going after this is taken as hung.
constexpr std::chrono::milliseconds kDeadline{kSanitized ? 180000 : 60000};
constexpr int kSideBySide = 3;
constexpr const char* kReportFile = "错误报告 Error report.txt";

enum class Damage { Removed, Emptied, Truncated, Folder, Pipe };

const char* damageName(Damage d) {
    switch (d) {
        case Damage::Removed: return "removed";
        case Damage::Emptied: return "emptied";
        case Damage::Truncated: return "truncated to half its size";
        case Damage::Folder: return "replaced by a folder";
        case Damage::Pipe: return "replaced by a named pipe";
    }
    return "?";
}
void PrintTo(Damage d, std::ostream* os) { *os << damageName(d); }

// Puts the damaged form of `original` at `at` (nothing there yet).
void damage(const fs::path& original, const fs::path& at, Damage d) {
    switch (d) {
        case Damage::Removed: break;
        case Damage::Emptied: std::ofstream(at, std::ios::binary); break;
        case Damage::Truncated: {
            std::ifstream in(original, std::ios::binary);
            std::ostringstream all;
            all << in.rdbuf();
            const std::string bytes = all.str();
            std::ofstream(at, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
            break;
        }
        case Damage::Folder: fs::create_directory(at); break;
        case Damage::Pipe: ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0) << at; break;
    }
}

// The files of the working directory, healthy: full screen asked for, missions up to 3 open,
// and a game of mission 2 saved at wave 3 on Normal with two towers and a stone.
constexpr const char* kScreenFile = "screen.txt";
constexpr const char* kGameFile = "savetowerdata";
constexpr const char* kUnlockFile = "savecompletedleveldatapack_1";
const std::vector<std::pair<const char*, const char*>> kWorkFiles = {
    {kScreenFile, "1\n"},
    {kGameFile, "2\n3\n1\n640\n17\n2\n1\n0\n0\n1\n0\n6\n0\n250\n100\n10.5\n-20\n"},
    {kUnlockFile, "3\n"},
    {"progress.txt", "best 0 0 20 812.5\nbest 1 2 4 990.0\n"},
    {"settings", "music 80\neffects 60\nfullscreen 1\nfast-speed 4\nhints 0\n"},
    {"savetowerpriorities", "mission 2\n0 strongest\n"},
    {"brinkholdhints", "build 1\nstone 1\nfocus 0\n"},
};

// New Game (the unlock file is read), back to the main menu, then Continue (the save is
// read: a whole save leads into the intro of its mission, anything else does not).
constexpr const char* kSaveScript =
    "at 4 click 0 100\n"
    "at 8 dump select.json\n"
    "at 10 key escape\n"
    "at 14 click 0 -30\n"
    "at 20 dump continue.json\n";

constexpr int kMainMenu = 4, kMissionIntro = 2, kMissionSelect = 6, kPlaying = 9;

// One file the game reads and how a run reaches the place that reads it.
struct Target {
    std::string name;
    bool inData = true;       // the data directory, else the working directory
    bool needed = true;       // the game may stop over it, naming it
    bool windowed = false;    // run in a window (the only run that reads the music)
    bool scripted = false;    // the run plays kSaveScript and its dumps show what the saves gave
    bool rewritten = false;   // the run lasts until the next wave's save, which replaces the file
    const char* role = "";    // told after the name when a file has two targets
    std::vector<std::string> args;
    int endScreen = kMainMenu;  // where a run that plays on ends
};

std::vector<Target> dataTargets() {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(BH_TEST_DATA_DIR)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".xml" || ext == ".png" || ext == ".wav" || ext == ".mp3"))
            names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::vector<Target> targets;
    const std::regex map("bk([0-9]+)_image\\.(xml|png)");
    for (const std::string& n : names) {
        Target t;
        t.name = n;
        const std::string ext = fs::path(n).extension().string();
        t.needed = ext == ".xml" || ext == ".png";
        std::smatch m;
        if (std::regex_search(n, m, map)) {
            // a mission's map is read as its intro starts
            t.args = {"--mission", m[1].str(), "--frames", "90"};
            t.endScreen = kPlaying;
        } else if (ext == ".mp3") {
            // the tune starts with a Normal mission, as its intro comes up
            t.args = {"--mission", "0", "--difficulty", "1", "--frames", "8"};
            t.endScreen = kMissionIntro;
            t.windowed = true;
        } else {
            t.args = {"--frames", "8"};
        }
        targets.push_back(t);
    }
    return targets;
}

// In a window, where pictures are decoded whole, the mission thumbnails only when mission
// select first draws them and sounds are mixed: the start-up art, a thumbnail sheet, the map
// of the saved mission and the click of the menus, under the saves' script.
std::vector<Target> windowTargets() {
    std::vector<Target> targets;
    for (const char* name : {"z4.png", "smallmap_1.png", "bk2_image.png", "sound_click_1.wav"}) {
        Target t;
        t.name = name;
        t.role = " (in a window)";
        t.needed = fs::path(name).extension() == ".png";
        t.windowed = true;
        t.scripted = true;
        t.args = {"--script", "../script.txt", "--frames", "24"};
        targets.push_back(t);
    }
    return targets;
}

std::vector<Target> workTargets() {
    std::vector<Target> targets;
    for (const auto& [name, text] : kWorkFiles) {
        Target t;
        t.name = name;
        t.inData = false;
        t.needed = false;
        t.scripted = true;
        t.args = {"--script", "../script.txt", "--frames", "24"};
        targets.push_back(t);
    }
    // Mission 0 with no tower: wave 1 has run through by frame 3000 and wave 2 is saved.
    Target written;
    written.name = kGameFile;
    written.role = " (written at wave 2)";
    written.inData = false;
    written.needed = false;
    written.rewritten = true;
    written.args = {"--mission", "0", "--frames", "3000"};
    written.endScreen = kPlaying;
    targets.push_back(written);
    return targets;
}

// In the sanitizer build: one file of each kind (the start-up art, a mission's map, a sound,
// the music) and the files of the working directory, headless but for the music.
bool inSanitizerSubset(const Target& t) {
    if (t.inData && t.scripted) return false;
    static const char* const kSubset[] = {"z4.xml",        "z4.png",          "568_bk1_image.xml", "bk1_image.png",
                                          "sound_click_1.wav", "backmusic0.mp3"};
    return !t.inData || std::find(std::begin(kSubset), std::end(kSubset), t.name) != std::end(kSubset);
}

bool haveDisplay() { return std::getenv("DISPLAY") != nullptr; }

json readJson(const fs::path& p) {
    std::ifstream f(p);
    if (!f) return json();
    return json::parse(f, nullptr, false);
}

std::string readText(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string tail(const std::string& s) { return s.size() > 1500 ? "..." + s.substr(s.size() - 1500) : s; }

// What the script's dumps show for the saves: the damaged one (if any) is as if absent, the
// other is read as written.
void checkSaves(const fs::path& work, const std::string& damaged, const Damage* how, const std::string& label) {
    const json select = readJson(work / "select.json");
    const json resumed = readJson(work / "continue.json");
    ASSERT_TRUE(select.is_object() && resumed.is_object()) << label << ": the script's dumps are missing";
    EXPECT_EQ(select["screenState"], kMissionSelect) << label << ": New Game did not open mission select";
    // the unlock file's one value survives being cut in half: only its line end goes
    const bool unlockLost = damaged == kUnlockFile && *how != Damage::Truncated;
    EXPECT_EQ(select["unlockedMission"], unlockLost ? 0 : 3) << label << ": the unlocked missions";
    if (damaged == kGameFile) {
        EXPECT_EQ(resumed["flags"]["resumeSavedGame"], 0) << label << ": a damaged save was resumed";
        EXPECT_TRUE(resumed["screenState"] == kMainMenu || resumed["screenState"] == kMissionSelect)
            << label << ": Continue led to screen " << resumed["screenState"];
    } else {
        EXPECT_EQ(resumed["flags"]["resumeSavedGame"], 1) << label << ": the save was not resumed";
        EXPECT_EQ(resumed["screenState"], kMissionIntro) << label;
        EXPECT_EQ(resumed["mission"], 2) << label;
        EXPECT_EQ(resumed["wave"], 3) << label;
        EXPECT_EQ(resumed["money"], 640) << label;
    }
}

// After the wave's save: whatever stood in the save's place is now a whole save of mission 0
// at wave 2, except a folder, which cannot be replaced: it stays and the player is told.
void checkRewritten(const fs::path& work, const Damage* how, const std::string& output, const std::string& label) {
    const fs::path save = work / kGameFile;
    if (how && *how == Damage::Folder) {
        EXPECT_TRUE(fs::is_directory(save)) << label;
        EXPECT_NE(output.find(std::string("'") + kGameFile + "'"), std::string::npos)
            << label << ": the failed save does not name the file\n" << tail(output);
        return;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save))) << label << ": no save after wave 1";
    EXPECT_EQ(readText(save).substr(0, 4), "0\n2\n") << label << ": the wave's save is not in the file";
}

class Sweep : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(BH_TEST_DATA_DIR) / "z4.xml")) GTEST_SKIP() << "the generated art is not there";
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        root = fs::temp_directory_path() / ("bh_sweep_" + std::to_string(::getpid()) + "_" + test);
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        if (!root.empty()) fs::remove_all(root);
    }

    // A case folder: d/ the data directory (links to every file), w/ the working directory
    // with the healthy files of kWorkFiles; then the target damaged (`how` null: left whole).
    sweep::ChildRun prepare(const Target& t, std::size_t index, const Damage* how) {
        const fs::path dir = root / (std::to_string(index) + "_" + t.name);
        const fs::path data = dir / "d", work = dir / "w";
        fs::create_directories(data);
        fs::create_directories(work);
        for (const fs::directory_entry& e : fs::directory_iterator(BH_TEST_DATA_DIR))
            fs::create_symlink(e.path(), data / e.path().filename());
        for (const auto& [name, text] : kWorkFiles) std::ofstream(work / name, std::ios::binary) << text;
        std::ofstream(dir / "script.txt") << kSaveScript;
        if (how) {
            const fs::path at = (t.inData ? data : work) / t.name;
            const fs::path healthy = t.inData ? fs::path(BH_TEST_DATA_DIR) / t.name : dir / "healthy";
            if (!t.inData) fs::copy_file(at, healthy);
            fs::remove(at);
            damage(healthy, at, *how);
        }
        sweep::ChildRun run;
        run.workDir = work;
        run.display = t.windowed && haveDisplay();
        run.args = {"--data", data.string(), run.display ? "--windowed" : "--headless"};
        if (run.display) run.args.push_back("--fixed-step");
        run.args.insert(run.args.end(), t.args.begin(), t.args.end());
        run.args.insert(run.args.end(), {"--dump-at-exit", "end.json"});
        return run;
    }

    // Runs every target, damaged by `how` (null: whole), side by side, and judges each run.
    void sweepTargets(const std::vector<Target>& targets, const Damage* how) {
        std::vector<sweep::ChildRun> runs;
        for (std::size_t i = 0; i < targets.size(); ++i) runs.push_back(prepare(targets[i], i, how));
        const auto began = std::chrono::steady_clock::now();
        const std::vector<sweep::ChildEnd> ends = sweep::runSideBySide(BH_GAME_EXE, runs, kSideBySide, kDeadline);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        double longest = 0.0;
        for (const sweep::ChildEnd& e : ends) longest = std::max(longest, e.seconds);
        std::printf("%zu runs (%s) in %.1f s, the longest %.2f s\n", runs.size(), how ? damageName(*how) : "whole",
                    wall, longest);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const std::string label = targets[i].name + targets[i].role + " " + (how ? damageName(*how) : "whole");
            judge(targets[i], runs[i], ends[i], how, label);
        }
    }

    fs::path root;

private:
    static void judge(const Target& t, const sweep::ChildRun& run, const sweep::ChildEnd& end, const Damage* how,
                      const std::string& label) {
        ASSERT_TRUE(end.started) << label << ": the program could not be started";
        ASSERT_FALSE(end.hung) << label << ": the game hung (killed after " << kDeadline.count() / 1000 << " s)\n"
                               << tail(end.output);
        ASSERT_EQ(end.signal, 0) << label << ": the game died of signal " << end.signal << "\n" << tail(end.output);
        for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
            ASSERT_EQ(end.output.find(report), std::string::npos) << label << ": sanitizer report\n" << tail(end.output);
        if (end.status != 0) {
            EXPECT_TRUE(t.needed && how) << label << ": the game stopped (exit " << end.status
                                         << ") though it can do without the file\n"
                                         << tail(end.output);
            // the file is named by its path in the data directory
            const std::string path = run.args[1] + "/" + t.name;
            const std::string told = end.output + readText(run.workDir / kReportFile);
            EXPECT_NE(told.find(path), std::string::npos)
                << label << ": the game stopped (exit " << end.status << ") without naming " << path << "\n"
                << tail(end.output);
            return;
        }
        const json last = readJson(run.workDir / "end.json");
        ASSERT_TRUE(last.is_object()) << label << ": no dump at exit\n" << tail(end.output);
        if (t.scripted)
            checkSaves(run.workDir, how ? t.name : std::string(), how, label);
        else
            EXPECT_EQ(last["screenState"], t.endScreen) << label << ": the game played on elsewhere\n"
                                                         << tail(end.output);
        if (t.rewritten) checkRewritten(run.workDir, how, end.output, label);
    }
};

// The harness itself: with every file whole, each kind of run ends where the damaged runs
// are compared against (main menu, a mission in play, the saves read as written, the wave's
// save written).
TEST_F(Sweep, WholeFilesReachTheirScreens) {
    std::vector<Target> targets;
    for (const Target& t : dataTargets())
        if (t.name == "z4.xml" || t.name == "bk1_image.png" || t.windowed) targets.push_back(t);
    targets.push_back(workTargets().front());
    targets.push_back(workTargets().back());
    ASSERT_EQ(targets.size(), 5u) << "the data directory lacks z4.xml, bk1_image.png or the music";
    if (haveDisplay()) targets.push_back(windowTargets().front());
    sweepTargets(targets, nullptr);
}

class DamagedFiles : public Sweep, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, NeverHangOrCrashAndAreNamedWhenNeeded) {
    std::vector<Target> targets = dataTargets();
    const std::vector<Target> work = workTargets();
    targets.insert(targets.end(), work.begin(), work.end());
    if (haveDisplay()) {
        const std::vector<Target> window = windowTargets();
        targets.insert(targets.end(), window.begin(), window.end());
    }
    if (kSanitized) std::erase_if(targets, [](const Target& t) { return !inSanitizerSubset(t); });
    if (!haveDisplay())
        std::printf("no display: no run in a window, and the music is damaged under a headless run, which never reads it\n");
    const Damage how = GetParam();
    sweepTargets(targets, &how);
}

std::string damageTestName(const ::testing::TestParamInfo<Damage>& info) {
    static const char* const kNames[] = {"Removed", "Emptied", "Truncated", "Folder", "Pipe"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedFiles,
                         ::testing::Values(Damage::Removed, Damage::Emptied, Damage::Truncated, Damage::Folder,
                                           Damage::Pipe),
                         damageTestName);

}  // namespace
