/*
 * Runs a fixed table of voices either from an SDL audio callback or from the steady clock, and
 * lets the game thread change them through Guard. The voice methods each take a Guard, which holds
 * the device lock or, on the clock, first advances every playing voice to the present, so a change
 * takes effect from now. mix() sums playing voices into effects and music buffers over a block
 * plus the limiter's peek, ducks the effects, applies the group levels and hands the sum to the
 * limiter; advance() then moves each voice by the block alone. Cued voices wait in waitCues until
 * a music voice starts or a quarter second passes.
 */
#include "platform/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/AudioFormat.h"
#include "platform/Headless.h"

namespace platform {

namespace {

// Steady clock time in nanoseconds; it never goes back, so differences such as elapsed and since
// below stay non-negative.
uint64_t nowNs() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

}  // namespace

// Holds the device lock (or, on the clock, first brings the voices up to the present) for one
// short change made by the game thread.
class AudioMixer::Guard {
public:
    // On the clock device_ is 0, so no lock is taken. Catching up before the change matters: a
    // voice started by play() after the catch-up is not advanced over time that passed before it
    // started.
    explicit Guard(AudioMixer& m) : m_(m) {
        if (m_.device_ != 0) SDL_LockAudioDevice(m_.device_);
        if (m_.output_ == Output::Clock) m_.catchUpWithClock();
    }
    ~Guard() {
        if (m_.device_ != 0) SDL_UnlockAudioDevice(m_.device_);
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    AudioMixer& m_;
};

AudioMixer& AudioMixer::instance() {
    // Never destroyed: sounds released during static destruction still find their mixer.
    // A headless run opens no device: voices run on the clock, silently.
    static AudioMixer* mixer = new AudioMixer(headless() ? Output::Clock : Output::Device);
    return *mixer;
}

AudioMixer::AudioMixer(Output output) : ducker_(kMixerRate), output_(output) {
    // openDevice can fall back to Clock, so the clock start below is checked after it rather than
    // in an else.
    if (output_ == Output::Device) openDevice();
    if (output_ == Output::Clock) clockStartNs_ = nowNs();
}

// Only an opened device holds the audio subsystem; a failed open has already quit it.
AudioMixer::~AudioMixer() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioMixer::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Sound output unavailable (%s); playing silently.\n", SDL_GetError());
        output_ = Output::Clock;
        return;
    }
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(kMixerRate);
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(kMixerChannels);
    want.samples = 1024;
    // A captureless lambda converts to the C function pointer SDL wants; userdata carries this
    // back to the static deviceCallback.
    want.callback = [](void* self, Uint8* stream, int bytes) { deviceCallback(self, stream, bytes); };
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts to whatever the hardware wants; the callback always sees our format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "Sound output unavailable (%s); playing silently.\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        output_ = Output::Clock;
        return;
    }
    // The block size SDL granted, which may differ from the 1024 asked for; cursor() lets a
    // position run at most this far ahead of the last mix.
    deviceBlock_ = have.samples;
    // Unpausing starts the callbacks, only after device_ and deviceBlock_ are set.
    SDL_PauseAudioDevice(device_, 0);
}

void AudioMixer::deviceCallback(void* self, uint8_t* stream, int bytes) {
    // SDL holds the device lock while it calls us.
    auto* m = static_cast<AudioMixer*>(self);
    // Bytes to frames: with two channels of 16-bit samples, 4096 bytes are 1024 frames.
    m->mix(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(bytes) / (kMixerChannels * sizeof(int16_t)));
    // Stamped after the block is mixed; cursor() measures from here.
    m->lastMixNs_ = nowNs();
}

void AudioMixer::catchUpWithClock() {
    const uint64_t elapsed = nowNs() - clockStartNs_;
    // Whole seconds and the remainder are scaled apart so elapsed times the rate never overflows;
    // 2.5 s gives 2 × rate plus 0.5e9 × rate / 1e9, i.e. 2.5 × rate.
    const uint64_t due = elapsed / 1000000000u * kMixerRate + elapsed % 1000000000u * kMixerRate / 1000000000u;
    // due counts from the start, so the fraction lost to truncation is made up on the next call
    // and positions do not drift.
    uint64_t frames = due - clockFramesDone_;
    clockFramesDone_ = due;
    while (frames > 0) {
        // Steps of at most UINT32_MAX because advance() takes 32-bit frames.
        const uint32_t step = static_cast<uint32_t>(std::min<uint64_t>(frames, UINT32_MAX));
        for (Voice& v : voices_)
            if (v.playing) advance(v, step);
        // Cues time out on the clock too, not only in mix().
        waitCues(step);
        frames -= step;
    }
}

// Takes the lowest free slot; Voice{} resets it to gain 1, the effects group and no samples.
int AudioMixer::acquireVoice() {
    Guard g(*this);
    for (int i = 0; i < kVoices; ++i) {
        if (!voices_[i].inUse) {
            voices_[i] = Voice{};
            voices_[i].inUse = true;
            return i;
        }
    }
    return -1;
}

void AudioMixer::releaseVoice(int voice) {
    Guard g(*this);
    // Voice{} clears inUse, so valid() rejects this index until it is acquired again.
    if (valid(voice)) voices_[voice] = Voice{};
}

void AudioMixer::attach(int voice, const int16_t* samples, uint32_t frames, const Source& source) {
    Guard g(*this);
    if (!valid(voice)) return;
    Voice& v = voices_[voice];
    // An unusable attach leaves the voice with no samples, which play, cue and the position
    // methods treat as nothing to do; it also keeps source.rate and blockAlign nonzero for the
    // divisions in setPlayPosition and playPosition.
    const bool usable = samples != nullptr && frames > 0 && source.rate > 0 && source.blockAlign > 0 &&
                        source.frames > 0;
    v.samples = usable ? samples : nullptr;
    v.frames = usable ? frames : 0;
    v.source = usable ? source : Source{};
    v.position = 0;
    v.playing = false;
    v.looping = false;
    v.cued = false;
}

void AudioMixer::play(int voice, bool looping) {
    Guard g(*this);
    if (!valid(voice) || voices_[voice].samples == nullptr) return;
    Voice& v = voices_[voice];
    v.looping = looping;
    // On a voice already playing, startedNs is left alone so its reported position does not jump.
    if (!v.playing) {
        v.cued = false;
        v.playing = true;
        v.startedNs = nowNs();
        // Starting a music voice releases every cued voice in the same locked change, so all of
        // them enter the next mixed block together.
        if (v.group == Group::Music) startCued();
    }
}

void AudioMixer::cue(int voice) {
    Guard g(*this);
    if (!valid(voice) || voices_[voice].samples == nullptr || voices_[voice].playing) return;
    voices_[voice].cued = true;
    voices_[voice].looping = false;
    // Each new cue restarts the quarter-second wait shared by all cued voices.
    cueWaited_ = 0;
}

void AudioMixer::startCued() {
    const uint64_t now = nowNs();
    for (Voice& v : voices_) {
        if (!v.cued) continue;
        v.cued = false;
        v.playing = true;
        v.startedNs = now;
    }
}

void AudioMixer::waitCues(uint32_t frames) {
    constexpr uint32_t kCueWait = kMixerRate / 4;
    bool any = false;
    for (const Voice& v : voices_) any = any || v.cued;
    if (!any) return;
    // Saturates at kCueWait so the counter cannot overflow while cues wait.
    cueWaited_ = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{cueWaited_} + frames, kCueWait));
    if (cueWaited_ >= kCueWait) startCued();
}

void AudioMixer::stop(int voice) {
    Guard g(*this);
    // Cleared even on a voice that is not playing, so a stopped cue never starts.
    if (valid(voice)) voices_[voice].cued = false;
    if (!valid(voice) || !voices_[voice].playing) return;
    // Stops where the reported position is, so the position read before and after agree.
    Voice& v = voices_[voice];
    // Keeps the position as reported, not the further mixed position.
    v.position = cursor(v);
    v.playing = false;
}

uint32_t AudioMixer::cursor(const Voice& v) const {
    // With no device the stored position is current: on the clock Guard has already caught it up.
    if (!v.playing || device_ == 0) return v.position;
    // Time since the later of the last mix and the voice's start, capped at one second; 5 ms
    // becomes 0.005 × rate frames, at most one device block.
    const uint64_t since = std::min<uint64_t>(nowNs() - std::max(lastMixNs_, v.startedNs), 1000000000u);
    const uint64_t ahead = std::min<uint64_t>(since * kMixerRate / 1000000000u, deviceBlock_);
    const uint64_t at = v.position + ahead;
    if (at < v.frames) return static_cast<uint32_t>(at);
    // Past the end a loop wraps, while a one-shot holds its last frame until mix() ends it.
    return v.looping ? static_cast<uint32_t>(at % v.frames) : v.frames - 1;  // ends when mixed out
}

bool AudioMixer::isPlaying(int voice) {
    Guard g(*this);
    return valid(voice) && (voices_[voice].playing || voices_[voice].cued);
}

float AudioMixer::gainFor(int32_t v) {
    // 0 gives 1, -1000 gives 10^-0.5, about 0.316, and kMinVolume gives 10^-5.
    v = std::clamp(v, kMinVolume, 0);
    return static_cast<float>(std::pow(10.0, v / 2000.0));
}

void AudioMixer::setVolume(int voice, int32_t hundredthsOfDb) {
    // Computed before the Guard so pow() runs outside the locked span.
    const float gain = gainFor(hundredthsOfDb);
    Guard g(*this);
    if (valid(voice)) voices_[voice].gain = gain;
}

void AudioMixer::setGroup(int voice, Group group) {
    Guard g(*this);
    if (valid(voice)) voices_[voice].group = group;
}

void AudioMixer::setGroupLevel(Group group, float level) {
    Guard g(*this);
    groupLevels_[static_cast<int>(group)] = std::clamp(level, 0.0f, 1.0f);
}

float AudioMixer::groupLevel(Group group) {
    Guard g(*this);
    return groupLevels_[static_cast<int>(group)];
}

uint32_t AudioMixer::playPosition(int voice) {
    Guard g(*this);
    if (!valid(voice) || voices_[voice].samples == nullptr) return 0;
    const Voice& v = voices_[voice];
    // Mixer frames to source bytes; with a source at half the mixer rate and blockAlign 4, cursor
    // 1000 gives 500 frames, 2000 bytes, clamped to the last frame.
    uint64_t sourceFrame = static_cast<uint64_t>(cursor(v)) * v.source.rate / kMixerRate;
    if (sourceFrame >= v.source.frames) sourceFrame = v.source.frames - 1;
    return static_cast<uint32_t>(sourceFrame * v.source.blockAlign);
}

void AudioMixer::setPlayPosition(int voice, uint32_t bytes) {
    Guard g(*this);
    if (!valid(voice) || voices_[voice].samples == nullptr) return;
    Voice& v = voices_[voice];
    const uint64_t sourceFrame = bytes / v.source.blockAlign;
    if (sourceFrame >= v.source.frames) return;  // past the end of the sound
    // Rounded up so that reading the position back gives the frame that was set.
    const uint64_t frame = (sourceFrame * kMixerRate + v.source.rate - 1) / v.source.rate;
    v.position = static_cast<uint32_t>(std::min<uint64_t>(frame, v.frames - 1));
    // Resets the look-ahead in cursor() so it counts from the move.
    v.startedNs = nowNs();
}

void AudioMixer::advance(Voice& v, uint32_t frames) {
    const uint64_t to = static_cast<uint64_t>(v.position) + frames;
    if (to < v.frames) {
        v.position = static_cast<uint32_t>(to);
    } else if (v.looping) {
        v.position = static_cast<uint32_t>(to % v.frames);
    } else {
        // A finished one-shot rewinds to 0, which is why playPosition reports 0 once it has ended.
        v.position = 0;
        v.playing = false;
    }
}

void AudioMixer::accumulate(const Voice& v, float* acc, uint32_t frames, float gain) {
    // Reads ahead from the voice's position as advance() would move it, without moving it.
    uint32_t at = v.position, done = 0;
    while (done < frames) {
        // Copies up to the end of the samples; a loop continues from 0, while a one-shot leaves
        // the rest of acc untouched.
        const uint32_t take = std::min(frames - done, v.frames - at);
        const int16_t* src = v.samples + static_cast<size_t>(at) * kMixerChannels;
        float* dst = acc + static_cast<size_t>(done) * kMixerChannels;
        for (uint32_t i = 0; i < take * kMixerChannels; ++i) dst[i] += src[i] * gain;
        done += take;
        at += take;
        if (at < v.frames) continue;
        if (!v.looping) break;
        at = 0;
    }
}

void AudioMixer::mix(int16_t* out, uint32_t frames) {
    // With no output the voices and cues still advance by the full count.
    if (out == nullptr) {
        for (Voice& v : voices_)
            if (v.playing) advance(v, frames);
        waitCues(frames);
        return;
    }
    while (frames > 0) {
        // Blocks of at most kMaxBlock because the buffers hold a block plus the peek.
        const uint32_t n = std::min(frames, Limiter::kMaxBlock);
        const uint32_t span = n + Limiter::kPeek;  // the block and what the limiter looks ahead at
        std::fill(effects_, effects_ + span * kMixerChannels, 0.0f);
        std::fill(music_, music_ + span * kMixerChannels, 0.0f);
        for (Voice& v : voices_) {
            if (!v.playing) continue;
            // The peek frames are summed but only n are advanced, so they are mixed again at the
            // start of the next block.
            accumulate(v, v.group == Group::Music ? music_ : effects_, span, v.gain);
            advance(v, n);
        }
        const float effectsLevel = groupLevels_[static_cast<int>(Group::Effects)];
        const float musicLevel = groupLevels_[static_cast<int>(Group::Music)];
        for (uint32_t f = 0; f < span; ++f) {
            const size_t i = static_cast<size_t>(f) * kMixerChannels;
            // past the block the ducking stays where the block left it
            const float duck = f < n ? ducker_.next(effects_[i], effects_[i + 1], music_[i], music_[i + 1])
                                     : ducker_.gain();
            const float e = duck * effectsLevel;
            sum_[i] = effects_[i] * e + music_[i] * musicLevel;
            sum_[i + 1] = effects_[i + 1] * e + music_[i + 1] * musicLevel;
        }
        // The limiter reads n frames and the peek beyond them, and writes n frames.
        limiter_.process(sum_, n, out);
        // Checked after the block, so a cue that times out here starts in the next block.
        waitCues(n);
        out += n * kMixerChannels;
        frames -= n;
    }
}

}  // namespace platform
