#include "sound/Sounds.h"

#include <algorithm>
#include <functional>
#include <thread>

#include "sound/Effects.h"
#include "sound/Loudness.h"
#include "sound/Mp3Encoder.h"
#include "sound/Music.h"
#include "sound/WavWriter.h"

namespace {

using synth::Mono;
using synth::Stereo;

// No file peaks hotter than this, between its samples too (dB true peak).
constexpr double kMaxTruePeakDb = -1.0;

struct Effect {
    const char* file;
    std::function<Mono()> make;
    // The attenuation the game plays the file at, in hundredths of a decibel (0 = full).
    int gameVolume;
    // How loud it sounds in the game: the loudest 400 ms (momentary loudness, K-weighted, in
    // LUFS) after that attenuation, played on both sides as the game plays it.
    double lufs;
};

// How loud each family sounds, against the looping tune's -21 LUFS (integrated; about -20
// with the MP3 layer over it):
//
//   family   LUFS   members
//   shots   -28.5   the twelve tower shots: heard all the time, under the music
//   clicks    -29   the interface's ticks and clicks
//   money     -22   a reward collected, a tower sold
//   build     -20   a tower built or upgraded
//   alerts    -20   a wave sets out (the horns), an enemy gets through
//   events    -14   the mission won or lost, the logo, the super attack
constexpr double kShot = -28.5, kClick = -29.0, kMoney = -22.0, kBuild = -20.0, kAlert = -20.0, kEvent = -14.0;
// The looping tune's integrated loudness.
constexpr double kMusicLufs = -21.0;

std::vector<Effect> effects() {
    using sfx::towerShot;
    return {
        {"sound_action0.wav", [] { return towerShot(0); }, -1000, kShot},
        {"sound_action1.wav", [] { return towerShot(1); }, 0, kShot},
        {"sound_action2.wav", [] { return towerShot(2); }, -1000, kShot},
        {"sound_action3.wav", [] { return towerShot(3); }, -1000, kShot},
        {"sound_action4.wav", [] { return towerShot(4); }, -1000, kShot},
        {"sound_action5.wav", [] { return towerShot(5); }, -1000, kShot},
        {"sound_action6.wav", [] { return towerShot(6); }, -1800, kShot},
        {"sound_action7.wav", [] { return towerShot(7); }, 0, kShot},
        {"sound_action8.wav", [] { return towerShot(8); }, 0, kShot},
        {"sound_action9.wav", [] { return towerShot(9); }, -500, kShot},
        {"sound_action10.wav", [] { return towerShot(10); }, -1000, kShot},
        {"sound_action11.wav", [] { return towerShot(11); }, -1000, kShot},
        {"sound_bi_3.wav", sfx::coinPickup, 0, kMoney},
        {"sound_bi_4.wav", sfx::towerSold, 0, kMoney},
        {"sound_click_1.wav", [] { return sfx::click(1); }, -1000, kClick},
        {"sound_click_2.wav", [] { return sfx::click(2); }, -1000, kClick},
        {"sound_click_3.wav", [] { return sfx::click(3); }, 0, kClick},
        {"sound_click_4.wav", [] { return sfx::click(4); }, -1000, kClick},
        {"sound_completedlevel.wav", sfx::levelWon, 0, kEvent},
        {"sound_failed.wav", sfx::levelFailed, 0, kEvent},
        {"sound_createtower.wav", sfx::towerBuilt, 0, kBuild},
        {"sound_enemyfinish.wav", sfx::enemyEscaped, 0, kAlert},
        {"sound_enemyout1.wav", sfx::waveHorn, 0, kAlert},
        {"sound_enemyout3.wav", sfx::bigWaveHorn, 0, kAlert},
        {"sound_logo.wav", sfx::logo, 0, kEvent},
        {"sound_superaction.wav", sfx::superAction, 0, kEvent},
        {"sound_upgradetower.wav", sfx::towerUpgraded, 0, kBuild},
    };
}

// Brings a sound to its loudness in the game, unless that would push its true peak past the
// ceiling.
void setLevel(Mono& m, const Effect& e) {
    const double lufs = loudness::momentaryMax(loudness::weightedPower(m, sfx::kRate), sfx::kRate);
    const double peakDb = synth::gainToDb(loudness::truePeak(m));
    const double wanted = e.lufs - e.gameVolume / 100.0 - lufs;
    synth::scale(m, synth::dbToGain(std::min(wanted, kMaxTruePeakDb - peakDb)));
}

// The loop is brought to the music's loudness; the layer gets the same gain so the two stay
// in balance, less if the two together would come near full scale.
constexpr double kTogetherPeak = 0.85;

void levelMusic(Stereo& loop, Stereo& layer) {
    const std::size_t n = loop.size();
    float together = 0.0f;
    for (std::size_t i = 0; i < layer.size(); ++i) {
        together = std::max({together, std::fabs(loop.left[i % n] + layer.left[i]),
                             std::fabs(loop.right[i % n] + layer.right[i])});
    }
    const double lufs = loudness::integrated(loudness::weightedPower(loop, music::kRate), music::kRate);
    const double gain = std::min(synth::dbToGain(kMusicLufs - lufs), kTogetherPeak / together);
    synth::scale(loop, gain);
    synth::scale(layer, gain);
}

std::string join(const std::string& dir, const char* name) {
    if (dir.empty() || dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

}  // namespace

bool writeSounds(const std::string& outDir, std::string& error) {
    // The counter tune renders on a second core while the effects and the loop render here.
    // Each job owns its own state, so the result is the same as rendering one after the other.
    Stereo layer;
    std::jthread layerJob([&layer] { layer = music::renderLayer(); });  // joins on every way out

    for (const Effect& e : effects()) {
        Mono m = e.make();
        setLevel(m, e);
        if (!wav::writeFile(join(outDir, e.file), wav::encode(wav::toPcm16(m), 1, sfx::kRate), error)) return false;
    }
    Stereo loop = music::renderLoop();
    layerJob.join();
    levelMusic(loop, layer);
    if (!wav::writeFile(join(outDir, "backmusic0.wav"), wav::encode(wav::toPcm16(loop), 2, music::kRate), error)) {
        return false;
    }
    std::vector<uint8_t> mp3;
    if (!mp3::encode(wav::toPcm16(layer), 2, music::kRate, 128, mp3, error)) {
        error = "backmusic0.mp3: " + error;
        return false;
    }
    return wav::writeFile(join(outDir, "backmusic0.mp3"), mp3, error);
}
