/*
 * Helpers for the kill test. GameRun forks the game headless in a folder, sends its output to a
 * log, and can kill and reap it. FolderWatch uses inotify to record creations, renames-in and
 * deletions per file name with the time each batch was read. SaveReader keeps one in-process game
 * world behind a mutex, using it to build a seed save and to load a folder's save. shapeOf checks
 * whether a save text is whole by its line count. A FolderWatch made before a GameRun sees every
 * event of that run; events from before the watch existed are not seen.
 */
#include "KillSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "game/enemies/CCEnemy_0_List.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/MissionSites.h"
#include "objects/Random.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"
#include "save/SaveFiles.h"
#include "support/ChildStacks.h"

extern char** environ;

namespace savekill {

uint32_t killSeed() {
    const char* s = std::getenv("BRINKHOLD_KILL_SEED");
    // A set, non-empty variable is parsed in base 10 and fixes the random moments of a run;
    // otherwise a fixed default is used.
    return s && *s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : 20261213u;
}

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// exists stays false only when the file cannot be opened, which tells an absent file apart from an
// empty one.
FileState readFile(const fs::path& path) {
    FileState f;
    std::ifstream in(path, std::ios::binary);
    if (!in) return f;
    std::ostringstream s;
    s << in.rdbuf();
    f.exists = true;
    f.bytes = s.str();
    return f;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // A failed flush throws, so a seed or script that was not written stops the loop instead of
    // misleading it.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Newlines are shown as \n, and the quoted text is cut to 240 characters, while the count gives
// the full byte size.
std::string show(const FileState& f) {
    if (!f.exists) return "absent";
    std::string s = "\"";
    for (char c : f.bytes) s += c == '\n' ? std::string("\\n") : std::string(1, c);
    if (s.size() > 240) s = s.substr(0, 240) + "...";
    return s + "\" (" + std::to_string(f.bytes.size()) + " bytes)";
}

GameRun::GameRun(const fs::path& folder, const fs::path& log, const std::vector<std::string>& args)
    : started(Clock::now()) {
    // Everything the child needs is made before the fork: it only changes folder, opens its
    // log and starts the program.
    std::vector<std::string> words = {BH_GAME_EXE, "--data", BH_TEST_DATA_DIR, "--headless"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers point into words, which stays alive until execve in the child.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // The parent's environment pointers are reused, skipping only DISPLAY.
    std::vector<char*> envp;  // a headless run needs no display
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0) envp.push_back(*e);
    envp.push_back(nullptr);
    const std::string where = folder.string();
    const std::string logPath = log.string();

    pid_ = ::fork();
    // In the child, stdout and stderr both go to the log and stdin reads /dev/null. Exit 126 marks
    // a failed folder change or open, and 127 marks an execve that returned.
    if (pid_ == 0) {
        if (::chdir(where.c_str()) != 0) ::_exit(126);
        const int out = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = ::open("/dev/null", O_RDONLY);
        if (out < 0 || in < 0) ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (pid_ < 0) throw std::runtime_error("fork failed");
}

// A child not yet reaped is killed here, so no game outlives its GameRun.
GameRun::~GameRun() {
    if (!reaped_) kill();
}

bool GameRun::running() {
    if (reaped_) return false;
    // This is a non-blocking check. Once the child is reaped, status_ keeps its end and the pid is
    // never waited on again.
    if (::waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
    return !reaped_;
}

std::string GameRun::kill() {
    // A child that already ended yields its description, so a non-empty result means the game died
    // before the kill.
    if (!running()) return describe(status_);
    ::kill(pid_, SIGKILL);
    // The blocking wait is retried when a signal interrupts it.
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    // The result is empty only when the child died of SIGKILL.
    return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL ? "" : describe(status_);
}

std::string GameRun::waitExit(Clock::time_point deadline) {
    while (running()) {
        if (Clock::now() >= deadline) {
            // The stacks are taken before the kill, because they cannot be read once the process
            // is gone.
            const std::string stacks = childstacks::stacksOfProcess(pid_);
            kill();
            return "it did not end in time; every thread of it then:\n" + stacks;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The result is empty only on a normal exit with status 0.
    return WIFEXITED(status_) && WEXITSTATUS(status_) == 0 ? "" : describe(status_);
}

std::string GameRun::describe(int status) const {
    if (WIFEXITED(status)) return "it exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("it died of ") + strsignal(WTERMSIG(status));
    return "it ended strangely";
}

FolderWatch::FolderWatch(const fs::path& folder) {
    // The descriptor is non-blocking, so read can drain the queue without hanging once it is
    // empty.
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0 || ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_DELETE) < 0)
        throw std::runtime_error("cannot watch " + folder.string());
}

FolderWatch::~FolderWatch() {
    if (fd_ >= 0) ::close(fd_);
}

void FolderWatch::read(int timeoutMs) {
    pollfd p{fd_, POLLIN, 0};
    // poll waits up to timeoutMs; the loop below then reads batches until read returns nothing.
    if (::poll(&p, 1, timeoutMs) <= 0) return;
    alignas(inotify_event) char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n <= 0) return;
        const Clock::time_point now = Clock::now();
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            // A moved-to event counts as a rename, a deletion as Deleted, and any other event as
            // Created.
            const Event kind = (e->mask & IN_MOVED_TO) ? Event::RenamedInto
                             : (e->mask & IN_DELETE) ? Event::Deleted : Event::Created;
            // Events without a name are skipped; all events in one batch share the moment of the
            // read.
            if (e->len > 0) seen_[{kind, std::string(e->name)}].push_back(now);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

bool FolderWatch::waitFor(Event event, const std::string& name, int count, Clock::time_point deadline, GameRun& run) {
    for (;;) {
        read(0);
        if (this->count(event, name) >= count) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        // If the game has ended, one last drain lets events from its final moments count.
        if (!run.running()) {
            read(0);
            return this->count(event, name) >= count;
        }
        // The wait for the next check is at most 20 ms.
        read(static_cast<int>(std::min<long long>(left, 20)));
    }
}

int FolderWatch::count(Event event, const std::string& name) const {
    return static_cast<int>(times(event, name).size());
}

const std::vector<Clock::time_point>& FolderWatch::times(Event event, const std::string& name) const {
    // A static empty vector keeps the returned reference valid for names never seen.
    static const std::vector<Clock::time_point> none;
    const auto it = seen_.find({event, name});
    return it == seen_.end() ? none : it->second;
}

// This busy-waits instead of sleeping, so a delay of a few hundred microseconds is not stretched
// by the scheduler.
void spin(int micros) {
    const Clock::time_point until = Clock::now() + std::chrono::microseconds(micros);
    while (Clock::now() < until) {
    }
}

SaveReader::SaveReader() {
    // Content is built with an unusable data folder, message boxes captured and missing frames
    // ignored. The handler is cleared afterwards.
    platform::setDataDir("/nonexistent-brinkhold-savekill");
    platform::MessageBoxCapture quiet;
    catalogue::setMissingFrameHandler([](const std::string&) {});
    rng::reset();
    world_ = std::make_unique<CCGameWorld>();
    world_->buildContent();
    catalogue::setMissingFrameHandler({});
}

SaveReader::~SaveReader() = default;

int32_t SaveReader::waveCount(int32_t mission) const { return world_->wavesPerMission[mission]; }

std::string SaveReader::strongSave(int32_t mission, int32_t difficulty, int32_t wave, int nth) {
    // The loops share one reader across threads; the lock guards the world and the process-wide
    // current directory.
    std::lock_guard<std::mutex> lock(mutex_);
    CCGameWorld& w = *world_;
    // the level start of the mission without its map: its stones and empty sites
    w.currentMission = mission;
    w.enemyList->clear();
    w.enemyList->update(1.0f);
    w.placeObstacles(mission);
    placeMissionSites(w, mission);
    w.towerListOf(mission)->resetForLevel();
    w.tower2ListOf(mission)->resetForLevel();
    w.money = w.startMoney[mission];
    w.lives = w.startLives[mission];
    w.difficulty = difficulty;
    w.currentWave = wave;
    // i runs on across both site lists, so every nth site overall gets a tower. The first list
    // uses kinds 0 to 5 and the second 6 to 11, taken in turn.
    int i = 0, built = 0;
    for (auto* s : w.towerListOf(mission)->sites())
        if (i++ % nth == 0) w.towerListOf(mission)->restoreSite(s->siteId, built++ % 6, 4);
    for (auto* s : w.tower2ListOf(mission)->sites())
        if (i++ % nth == 0) w.tower2ListOf(mission)->restoreSite(s->siteId, 6 + built++ % 6, 4);

    const fs::path home = fs::current_path();
    const fs::path scratch = fs::temp_directory_path() / ("bh_savekill_seed_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    // saveGame writes into the current directory, so the scratch folder is entered and left around
    // it; the change affects every thread.
    fs::current_path(scratch);
    const bool saved = saveGame(w);
    fs::current_path(home);
    const FileState text = readFile(scratch / savefiles::kGameFile);
    fs::remove_all(scratch);
    if (!saved || !text.exists) throw std::runtime_error("the seed game could not be saved");
    return text.bytes;
}

SaveReader::Loaded SaveReader::load(const fs::path& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    CCGameWorld& w = *world_;
    const fs::path home = fs::current_path();
    fs::current_path(folder);
    w.enemyList->clear();
    w.enemyList->update(1.0f);
    Loaded r;
    r.accepted = loadGame(w);
    fs::current_path(home);
    if (!r.accepted) return r;
    r.mission = w.currentMission;
    r.wave = w.currentWave;
    r.difficulty = w.difficulty;
    r.money = w.money;
    r.lives = w.lives;
    r.towers = 0;
    // The tower count is the sum of the built field over both site lists of the loaded mission.
    for (auto* s : w.towerListOf(r.mission)->sites()) r.towers += s->built;
    for (auto* s : w.tower2ListOf(r.mission)->sites()) r.towers += s->built;
    return r;
}

SaveShape shapeOf(const std::string& text) {
    SaveShape s;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        // The first seven lines are read as numbers and kept as the header.
        if (s.header.size() < 7) s.header.push_back(std::strtol(line.c_str(), nullptr, 10));
        ++s.lines;
        if (end == std::string::npos) break;
        from = end + 1;
    }
    // A trailing newline adds no line. With header[5] = 2 and header[6] = 1, a whole save has 7 +
    // 6 + 4 = 17 lines and ends with a newline.
    s.whole = !text.empty() && text.back() == '\n' && s.header.size() == 7 &&
              s.lines == static_cast<std::size_t>(7 + 3 * s.header[5] + 4 * s.header[6]);
    return s;
}

}  // namespace savekill
