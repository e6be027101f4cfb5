#include "fuzz/Readers.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/GLApplication.h"
#include "app/Script.h"
#include "audio/CWaveSound.h"
#include "audio/Mp3Decoder.h"
#include "game/AssetCatalogue.h"
#include "game/CCGameWorld.h"
#include "graphics/CCImageManager.h"
#include "graphics/PngFile.h"
#include "objects/Random.h"
#include "platform/AudioFormat.h"
#include "platform/AudioMixer.h"
#include "platform/DataDir.h"
#include "platform/MessageBox.h"
#include "game/towers/CCActiveTowerList.h"
#include "game/towers/CCActiveTower_2_List.h"
#include "game/towers/TargetPriority.h"
#include "save/Campaigns.h"
#include "save/HintFile.h"
#include "save/PriorityFile.h"
#include "save/Progress.h"
#include "save/SaveFiles.h"
#include "save/Settings.h"

namespace fuzzing {

namespace {

// The scratch folder, removed with the program.
class Scratch {
public:
    Scratch() {
        // Every input is written once: a folder in memory keeps that cheap where there is one.
        char inMemory[] = "/dev/shm/bh-fuzz-XXXXXX";
        char onDisk[] = "/tmp/bh-fuzz-XXXXXX";
        const char* made = ::mkdtemp(inMemory);
        if (!made) made = ::mkdtemp(onDisk);
        if (!made) throw std::runtime_error("cannot make a scratch folder in /dev/shm or /tmp");
        dir_ = made;
        // Art named by an input is looked for here, where there is none: nothing an input
        // names can reach the graphics driver.
        platform::setDataDir(dir_ + "/no-art");
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

// Writes the input to `name` in the scratch folder and returns its path.
std::string writeInput(const char* name, const uint8_t* data, std::size_t size) {
    const std::string path = scratchDir() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path;
}

// Runs the save readers with the scratch folder as the working directory, as the game runs
// in its own.
class InScratch {
public:
    InScratch() : home_(std::filesystem::current_path()) { std::filesystem::current_path(scratchDir()); }
    ~InScratch() {
        std::error_code ec;
        std::filesystem::current_path(home_, ec);
    }

private:
    std::filesystem::path home_;
};

// One world for every save input, built as the game builds it but without art.
CCGameWorld& saveWorld() {
    static std::unique_ptr<CCGameWorld> world = [] {
        scratchDir();
        platform::MessageBoxCapture quiet;
        catalogue::setMissingFrameHandler([](const std::string&) {});
        rng::reset();
        auto w = std::make_unique<CCGameWorld>();
        w->buildContent();
        catalogue::setMissingFrameHandler({});
        return w;
    }();
    return *world;
}

void feedAtlas(const uint8_t* data, std::size_t size) {
    const std::string path = writeInput("atlas.xml", data, size);
    platform::MessageBoxCapture quiet;
    CCImageManager& registry = CCImageManager::instance();
    registry.loadAtlas(path);
    registry.clear();
}

void feedPng(const uint8_t* data, std::size_t size) {
    const std::string path = writeInput("picture.png", data, size);
    png_file::Pixels pixels;
    std::string error;
    if (png_file::read(path, pixels, error) &&
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4)
        std::abort();  // a picture read must hold every pixel it claims
}

void feedWav(const uint8_t* data, std::size_t size) {
    static platform::AudioMixer mixer(platform::AudioMixer::Output::Manual);
    const std::string path = writeInput("sound.wav", data, size);
    platform::MessageBoxCapture quiet;
    CWaveSound sound(mixer);
    if (sound.load(path.c_str()) && sound.createBuffer()) {
        int16_t out[2 * 256];
        sound.play(1);
        mixer.mix(out, 256);
        sound.setPlayPosition(sound.dataSize() / 2);
        mixer.mix(out, 256);
        (void)sound.playPosition();
    }
}

void feedMp3(const uint8_t* data, std::size_t size) {
    const std::string path = writeInput("tune.mp3", data, size);
    std::vector<uint8_t> pcm;
    platform::PcmFormat format;
    std::string error;
    std::vector<int16_t> mixed;
    // The head of the decoded tune goes through the mixer's conversion as the game's would; the
    // conversion itself, at every rate and shape, is the wave reader's to fuzz, and the whole
    // of a long tune would only slow this target down.
    if (decodeMp3(path, pcm, format, error))
        platform::convertToMixerFormat(pcm.data(), std::min<std::size_t>(pcm.size(), 4 * 4096), format, mixed);
}

void feedScreen(const uint8_t* data, std::size_t size) {
    const std::string path = writeInput("screen.txt", data, size);
    (void)GLApplication::readScreenSetting(path.c_str());
}

void feedScript(const uint8_t* data, std::size_t size) {
    Script script;
    std::string error;
    const std::string text = size ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
    if (!Script::parse(text, "fuzz.txt", script, error) && error.empty()) std::abort();  // refused unexplained
}

void feedSave(const uint8_t* data, std::size_t size) {
    CCGameWorld& world = saveWorld();
    writeInput(savefiles::kGameFile, data, size);
    InScratch here;
    if (hasSavedGame()) (void)loadGame(world);
}

void feedUnlock(const uint8_t* data, std::size_t size) {
    writeInput(savefiles::kCompletedFile, data, size);
    InScratch here;
    if (readCompleted() < 0) std::abort();  // never below the first mission
}

// The progress file: whatever it holds, every result kept is a win within range, nothing
// opens that its wins do not lead to, and what is written of it reads back the same.
void feedProgress(const uint8_t* data, std::size_t size) {
    writeInput(savefiles::kProgressFile, data, size);
    InScratch here;
    Progress p;
    if (!p.load()) return;
    for (int slot = 0; slot < Progress::kMissions; ++slot)
        for (int d = 0; d < Progress::kDifficulties; ++d) {
            const MissionResult& r = p.best(Progress::missionOfSlot(slot), d);
            if (r.won() && (r.lives > Progress::kMaxLives || !(r.seconds > 0.0f) || r.seconds > Progress::kMaxSeconds))
                std::abort();
        }
    for (int32_t m = 6; m <= 19; ++m)
        if (campaigns::open(m, 5, p) && !p.won(m - 1)) std::abort();  // opened without the win before it
    if (!p.save()) return;
    Progress back;
    if (!back.load() || !(back == p)) {
        // a second round trip must be exact (the first may round the seconds)
        Progress again;
        if (!back.save() || !again.load() || !(again == back)) std::abort();
    }
}

// Every file of the scratch folder with its size and time: a reader must leave it as it was.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> scratchListing() {
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(scratchDir(), ec))
        if (e.is_regular_file(ec)) out[e.path().filename().string()] = {e.file_size(ec), e.last_write_time(ec)};
    return out;
}

// The settings file: every value read is within its range, what is written of it reads back
// the same, and reading it changes no file.
void feedSettings(const uint8_t* data, std::size_t size) {
    writeInput(savefiles::kSettingsFile, data, size);
    InScratch here;
    const auto before = scratchListing();
    const Settings s = Settings::read(savefiles::kSettingsFile);
    if (scratchListing() != before) std::abort();
    auto percent = [](int32_t v) { return v >= 0 && v <= 100; };
    if (!percent(s.musicVolume) || !percent(s.effectsVolume) ||
        (s.fastSpeed != 2 && s.fastSpeed != 4 && s.fastSpeed != 8))
        std::abort();
    if (s.write(savefiles::kSettingsFile) && !(Settings::read(savefiles::kSettingsFile) == s)) std::abort();
}

// The hints file: reading it changes no file, and what is written of it reads back the same.
void feedHints(const uint8_t* data, std::size_t size) {
    writeInput(savefiles::kHintFile, data, size);
    InScratch here;
    const auto before = scratchListing();
    const hintfile::Done d = hintfile::read();
    if (scratchListing() != before) std::abort();
    if (!hintfile::write(d)) return;
    const hintfile::Done back = hintfile::read();
    for (int h = 0; h < hintfile::kCount; ++h)
        if (back.done[h] != d.done[h]) std::abort();
}

// Every site of the current mission as (number, built, class and level, priority), in list order.
std::vector<std::array<int32_t, 4>> sitesOf(const WorldState& w) {
    std::vector<std::array<int32_t, 4>> out;
    const int32_t m = w.currentMission;
    for (const auto* s : w.towerListOf(m)->sites()) out.push_back({s->siteId, s->built, s->kind * 10 + s->builtLevel(), s->targetPriority});
    for (const auto* s : w.tower2ListOf(m)->sites()) out.push_back({s->siteId, s->built, s->kind * 10 + s->builtLevel(), s->targetPriority});
    return out;
}

// The priorities file, read over mission 50 with a tower on the first site of each family: it
// changes nothing but the priorities of built towers, every one of them a known priority, and
// what is written of them reads back the same.
void feedPriorities(const uint8_t* data, std::size_t size) {
    constexpr int32_t kMission = 50;
    CCGameWorld& world = saveWorld();
    if (!world.towerListOf(kMission) || world.towerListOf(kMission)->sites().front()->built != 1) {
        // the level start without art, as the world was built
        platform::MessageBoxCapture quiet;
        catalogue::setMissingFrameHandler([](const std::string&) {});
        world.currentMission = kMission;
        world.resumeSavedGame = 0;
        world.resetLevel();
        catalogue::setMissingFrameHandler({});
        world.towerListOf(kMission)->restoreSite(world.towerListOf(kMission)->sites().front()->siteId, 3, 2);
        world.tower2ListOf(kMission)->restoreSite(world.tower2ListOf(kMission)->sites().front()->siteId, 6, 0);
    }
    writeInput(savefiles::kPriorityFile, data, size);
    InScratch here;
    const auto files = scratchListing();
    const auto before = sitesOf(world);
    const int32_t money = world.money, lives = world.lives;
    loadPriorities(world);
    const auto read = sitesOf(world);
    if (scratchListing() != files || read.size() != before.size() || world.money != money || world.lives != lives)
        std::abort();
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto& was = before[i];
        const auto& is = read[i];
        if (is[0] != was[0] || is[1] != was[1] || is[2] != was[2]) std::abort();  // only priorities change
        if (is[3] < 0 || is[3] >= priority::kCount || (is[1] != 1 && is[3] != priority::kClassRule)) std::abort();
    }
    if (!savePriorities(world)) return;
    loadPriorities(world);
    if (sitesOf(world) != read) std::abort();
}

// The command line: the input split at its zero bytes into the words after the program name.
void feedArgs(const uint8_t* data, std::size_t size) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (size > 0) words.push_back(word);
    std::vector<const char*> argv{"brinkhold"};
    for (const std::string& w : words) argv.push_back(w.c_str());
    const CommandLine line = CommandLine::parse(static_cast<int>(argv.size()), argv.data());
    // A line that is run never names a mission without content or a difficulty past Hard.
    if (line.action == CommandLine::Action::Run &&
        ((line.mission != -1 && !CommandLine::missionHasContent(line.mission)) || line.difficulty < 0 ||
         line.difficulty > 2))
        std::abort();
    if (line.action == CommandLine::Action::Error && line.error.empty()) std::abort();  // refused unexplained
}

}  // namespace

const std::string& scratchDir() {
    static Scratch scratch;
    return scratch.dir();
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"atlas", feedAtlas}, {"png", feedPng},       {"wav", feedWav},   {"mp3", feedMp3},
        {"screen", feedScreen}, {"script", feedScript}, {"save", feedSave}, {"unlock", feedUnlock},
        {"progress", feedProgress}, {"args", feedArgs},     {"settings", feedSettings},
        {"priorities", feedPriorities}, {"hints", feedHints},
    };
    return all;
}

const Reader* findReader(const std::string& name) {
    for (const Reader& r : readers())
        if (name == r.name) return &r;
    return nullptr;
}

}  // namespace fuzzing
