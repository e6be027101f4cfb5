#pragma once
#include <array>
#include <cstdint>

#include "platform/EffectsDucker.h"
#include "platform/Limiter.h"

// The software mixer behind every sound of the game: a fixed set of voices summed into one
// SDL audio device. Each voice plays samples already in the mixer's format (AudioFormat.h),
// once or looped, at its own volume, and keeps its play position in bytes of the format the
// sound was loaded in.
//
// The game thread starts, stops and moves voices; the device's callback thread mixes them.
// They share only the voice table, guarded by the device's lock, which the game thread holds
// just long enough to change a few fields. Nothing is allocated after construction.
//
// A device mixes ahead in blocks of a few milliseconds; between two blocks the reported play
// position of a playing voice moves on with the clock, so a sound just started is already
// past position 0, as a hardware play cursor would be.
//
// Without an audio device (none present, or it cannot be opened) the mixer runs on the clock
// instead: play positions advance with real time and one-shot voices still end, so the game
// behaves the same, only silently.
namespace platform {

class AudioMixer {
public:
    static constexpr int kVoices = 128;
    static constexpr int32_t kMinVolume = -10000;  // hundredths of a decibel: silence

    enum class Output {
        Device,  // an SDL audio device; the clock if none can be opened
        Clock,   // no device: voices advance with real time
        Manual,  // no device: voices advance only through mix() (tests)
    };

    // The game's mixer, created with its device on first use.
    static AudioMixer& instance();

    explicit AudioMixer(Output output);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // What the mixer plays into: Device only when a device is open.
    Output output() const { return output_; }

    // Takes a free voice (stopped, silent, full volume, no samples); -1 when all are taken.
    int acquireVoice();
    // Stops the voice, lets go of its samples and returns it to the free set.
    void releaseVoice(int voice);

    // The format a sound was loaded in, for play positions in its own bytes.
    struct Source {
        uint32_t rate = 0;
        uint32_t blockAlign = 0;
        uint32_t frames = 0;
    };

    // Gives the voice its samples: frames stereo frames in the mixer's format, which must stay
    // valid until the voice is released or given other samples. The voice is stopped and
    // rewound.
    void attach(int voice, const int16_t* samples, uint32_t frames, const Source& source);

    // Starts the voice from its current position. On a voice that is already playing only the
    // looping flag changes.
    void play(int voice, bool looping);
    // Readies the voice to start, once, together with the next voice of the music group that
    // play() starts: both begin on the same sample of the same block, so two layers of one
    // tune started a frame apart stay in time. A cue nobody joins within a quarter of a
    // second starts on its own.
    void cue(int voice);
    // Stops the voice where it is (a cued voice stays silent).
    void stop(int voice);
    // Playing, or cued to start.
    bool isPlaying(int voice);
    // Volume in hundredths of a decibel: 0 is full, -1000 ten decibels down; clamped to
    // kMinVolume..0.
    void setVolume(int voice, int32_t hundredthsOfDb);
    // Play position in bytes of the source format; 0 once a one-shot play has ended.
    uint32_t playPosition(int voice);
    // Moves the play position (0 rewinds). An offset past the end of the sound is ignored.
    void setPlayPosition(int voice, uint32_t bytes);

    // Two groups of voices, each with a level the player sets (the volume settings): an
    // amplitude factor 0..1 over every voice of the group, on top of the voice's own volume,
    // heard from the next block mixed. A voice starts in the effects group.
    enum class Group { Effects = 0, Music = 1 };
    void setGroup(int voice, Group group);
    void setGroupLevel(Group group, float level);
    float groupLevel(Group group);

    // Mixes frames stereo frames of every playing voice into out (16-bit interleaved),
    // advancing them. out may be null to advance without output. The effects are ducked under
    // thick fire (EffectsDucker.h) and the sum goes through the limiter (Limiter.h): it never
    // passes -1 dB true peak, and a sum that stays below stays exactly as summed.
    void mix(int16_t* out, uint32_t frames);

    // The amplitude factor of a volume in hundredths of a decibel: 10^(v / 2000).
    static float gainFor(int32_t hundredthsOfDb);

private:
    struct Voice {
        const int16_t* samples = nullptr;
        uint32_t frames = 0;
        uint32_t position = 0;  // in mixer frames, as far as mixed
        uint64_t startedNs = 0; // when it was last started or moved while playing
        Source source;
        float gain = 1.0f;
        Group group = Group::Effects;
        bool inUse = false;
        bool playing = false;
        bool looping = false;
        bool cued = false;
    };
    class Guard;

    bool valid(int voice) const { return voice >= 0 && voice < kVoices && voices_[voice].inUse; }
    void openDevice();
    void catchUpWithClock();
    uint32_t cursor(const Voice& v) const;
    static void advance(Voice& v, uint32_t frames);
    static void accumulate(const Voice& v, float* acc, uint32_t frames, float gain);
    void startCued();
    void waitCues(uint32_t frames);
    static void deviceCallback(void* self, uint8_t* stream, int bytes);

    std::array<Voice, kVoices> voices_{};
    float groupLevels_[2] = {1.0f, 1.0f};
    uint32_t cueWaited_ = 0;  // frames the cued voices have waited
    Limiter limiter_;
    EffectsDucker ducker_;
    // The two groups summed, then the whole mix: a block and the limiter's peek past it.
    float effects_[(Limiter::kMaxBlock + Limiter::kPeek) * 2];
    float music_[(Limiter::kMaxBlock + Limiter::kPeek) * 2];
    float sum_[(Limiter::kMaxBlock + Limiter::kPeek) * 2];
    Output output_;
    uint32_t device_ = 0;
    uint32_t deviceBlock_ = 0;  // frames the device asks for at a time
    uint64_t lastMixNs_ = 0;    // when the device last asked for a block
    uint64_t clockStartNs_ = 0;
    uint64_t clockFramesDone_ = 0;
};

}  // namespace platform
