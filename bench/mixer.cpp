// The mixer's cost per device block (1024 stereo frames, 23 ms of sound at 44.1 kHz): the
// voices summed, the effects ducked under the music, and the limiter, with a few quiet
// voices (the limiter idle), with a thick loud moment (the limiter at work on every frame),
// and the limiter's own share.
// Items per second = frames mixed per second; real time needs 44100.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/AudioMixer.h"
#include "platform/Limiter.h"

namespace {

using platform::AudioMixer;

constexpr uint32_t kBlock = 1024;
constexpr uint32_t kClipFrames = 44100;

std::vector<int16_t> tone(double hz, double amplitude) {
    std::vector<int16_t> s(2 * kClipFrames);
    for (uint32_t i = 0; i < kClipFrames; ++i)
        s[2 * i] = s[2 * i + 1] = static_cast<int16_t>(amplitude * 32767.0 * std::sin(6.283185307 * hz * i / 44100.0));
    return s;
}

// voices looping tones of amplitude each, one of them music.
void mixBlocks(benchmark::State& state, int voices, double amplitude) {
    AudioMixer mixer(AudioMixer::Output::Manual);
    std::vector<std::vector<int16_t>> clips;
    for (int v = 0; v < voices; ++v) clips.push_back(tone(110.0 * (v + 1), amplitude));
    for (int v = 0; v < voices; ++v) {
        const int id = mixer.acquireVoice();
        mixer.attach(id, clips[v].data(), kClipFrames, AudioMixer::Source{44100, 4, kClipFrames});
        if (v == 0) mixer.setGroup(id, AudioMixer::Group::Music);
        mixer.play(id, true);
    }
    std::vector<int16_t> out(2 * kBlock);
    for (auto _ : state) {
        mixer.mix(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}

void BM_MixQuiet(benchmark::State& state) { mixBlocks(state, static_cast<int>(state.range(0)), 0.05); }
void BM_MixLoud(benchmark::State& state) { mixBlocks(state, static_cast<int>(state.range(0)), 0.4); }

void BM_LimiterAtWork(benchmark::State& state) {
    platform::Limiter limiter;
    std::vector<float> in(2 * (platform::Limiter::kMaxBlock + platform::Limiter::kPeek));
    for (size_t i = 0; i < in.size(); ++i) in[i] = 40000.0f * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
    std::vector<int16_t> out(2 * platform::Limiter::kMaxBlock);
    for (auto _ : state) {
        limiter.process(in.data(), platform::Limiter::kMaxBlock, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * platform::Limiter::kMaxBlock);
}

}  // namespace

BENCHMARK(BM_MixQuiet)->Arg(4)->Arg(16);
BENCHMARK(BM_MixLoud)->Arg(4)->Arg(16);
BENCHMARK(BM_LimiterAtWork);
BENCHMARK_MAIN();
