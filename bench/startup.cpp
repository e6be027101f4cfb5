// Start-up: the whole program from exec to the first frame of the main menu and out again
// (`--frames 2`: frame 0 shows the loading picture, frame 1 loads everything and draws the
// menu), headless and in a window; and in a window on to the first frame of mission select,
// which decodes the mission thumbnails (New Game clicked on frame 3, out after frame 5); and
// with the picture scaled, into a window of 1920 x 1440 and into the whole display (there also
// drawn at the display's size from the sharp art set). The
// windowed runs need a display (run under Xvfb); without one they are skipped. Each iteration
// starts the real program in a scratch directory.
//
// Beside them: the floor of a windowed start (a bare SDL window and GL context showing one
// cleared frame, bench_window_floor), and a minute of play on the first mission (`--mission 0
// --frames 3600`, headless). Every run reports the peak resident memory of the program
// (`peak_rss_mb`, from the kernel's accounting of the child): at the menu for the start-up
// runs, in play for the play run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs `args` (the program first) in `dir`; the exit status, or -1. `peakKb` takes the
// child's peak resident memory.
int runProgram(const fs::path& dir, std::vector<std::string> args, long& peakKb) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    fs::current_path(previous);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) return -1;
    peakKb = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the game with the extra arguments in `dir` (two frames unless told otherwise).
int runGame(const fs::path& dir, const std::vector<std::string>& extra, long& peakKb) {
    std::vector<std::string> args = {BH_GAME_EXE, "--data", BH_DATA_DIR};
    if (std::find(extra.begin(), extra.end(), "--frames") == extra.end()) args.insert(args.end(), {"--frames", "2"});
    args.insert(args.end(), extra.begin(), extra.end());
    return runProgram(dir, std::move(args), peakKb);
}

// `scaling`, when given, is the game's BRINKHOLD_PICTURE_SCALING for the runs.
void startToMenu(benchmark::State& state, std::vector<std::string> extra, bool needsDisplay, bool floor = false,
                 const char* scaling = nullptr) {
    if (needsDisplay && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    if (scaling)
        setenv("BRINKHOLD_PICTURE_SCALING", scaling, 1);
    else
        unsetenv("BRINKHOLD_PICTURE_SCALING");
    setenv("BRINKHOLD_NO_DIALOGS", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path dir = fs::temp_directory_path() / ("bh_bench_startup_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "new_game.txt") << "at 3 click 0 100\n";
    long peakKb = 0;
    for (auto _ : state) {
        const int status = floor ? runProgram(dir, {BH_FLOOR_EXE}, peakKb) : runGame(dir, extra, peakKb);
        if (status != 0) {
            state.SkipWithError("the program did not exit cleanly");
            break;
        }
    }
    state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024.0;
    fs::remove_all(dir);
}

void BM_StartupHeadless(benchmark::State& state) { startToMenu(state, {"--headless"}, false); }
void BM_StartupWindowed(benchmark::State& state) {
    startToMenu(state, {"--fixed-step", "--windowed"}, true);
}
// The picture scaled: into a window 1.875 times its size, and into the whole display.
void BM_StartupWindowedScaled(benchmark::State& state) {
    startToMenu(state, {"--fixed-step", "--windowed", "--window-size", "1920x1440"}, true);
}
void BM_StartupFullScreen(benchmark::State& state) { startToMenu(state, {"--fixed-step", "--fullscreen"}, true); }
// Full screen drawn at the window's size, so a large display loads the sharp art set even on a
// software renderer (which otherwise draws the picture at its own size from the normal set).
void BM_StartupFullScreenSharp(benchmark::State& state) {
    startToMenu(state, {"--fixed-step", "--fullscreen"}, true, false, "window");
}
void BM_BareWindowFloor(benchmark::State& state) { startToMenu(state, {}, true, true); }
void BM_PlayMinuteHeadless(benchmark::State& state) {
    startToMenu(state, {"--headless", "--mission", "0", "--frames", "3600"}, false);
}
void BM_StartupToMissionSelectWindowed(benchmark::State& state) {
    startToMenu(state, {"--fixed-step", "--windowed", "--script", "new_game.txt", "--frames", "6"}, true);
}

}  // namespace

BENCHMARK(BM_BareWindowFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_StartupHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_StartupWindowed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_StartupWindowedScaled)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_StartupFullScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_StartupFullScreenSharp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_StartupToMissionSelectWindowed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

BENCHMARK(BM_PlayMinuteHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
