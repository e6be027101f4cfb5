#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class AudioMixer;
class Window;
}

// One sound effect (or the looping tune): a WAV file read into memory, then given a voice of
// the mixer that can be started, stopped, rewound and attenuated on its own.
class CWaveSound {
public:
    // The wave format record as it stands at the start of the "fmt " chunk.
    struct WaveFormat {
        uint16_t formatTag = 0;
        uint16_t channels = 0;
        uint32_t samplesPerSec = 0;
        uint32_t avgBytesPerSec = 0;
        uint16_t blockAlign = 0;
        uint16_t bitsPerSample = 0;
        uint16_t extraSize = 0;
    };

    // A sound of the game's mixer.
    CWaveSound() = default;
    // A sound of another mixer (tests drive one by hand).
    explicit CWaveSound(platform::AudioMixer& mixer) : mixer_(&mixer) {}
    ~CWaveSound() { release(); }
    CWaveSound(const CWaveSound&) = delete;
    CWaveSound& operator=(const CWaveSound&) = delete;

    // Reads a RIFF WAVE file (a plain name comes from the data directory). On any problem the
    // player is told in a box captioned "提示" naming the file, and false is returned.
    bool load(const char* path);

    // Starts reading these files and converting them for the mixer on a worker thread, so that
    // load() finds them ready (one load per name listed; a file read ahead with a problem is
    // read again by load(), which tells the player). Only the first call of the program counts.
    static void prefetch(const std::vector<std::string>& paths);
    // Waits for the worker and lets go of what no load took.
    static void finishPrefetch();
    // Gives the loaded samples a voice of the mixer, at full volume. False when the sound is
    // not loaded or no voice can take it. The window is accepted for the caller's convenience;
    // the mixer does not need it.
    bool createBuffer(const platform::Window* window = nullptr);
    // Starts from the current position, once (0) or looped (1). On a sound that is already
    // playing only the looping flag changes.
    void play(int32_t looping);
    // Stops, keeping the position.
    void stop();
    // Attenuation in hundredths of a decibel: 0 full volume, -1000 ten decibels down.
    void setVolume(int32_t hundredthsOfDb);
    // The sound follows the music volume instead of the effects volume.
    void setMusic(bool on);
    // The play position in bytes of the file's format; 0 when there is no buffer, and 0 again
    // once a one-shot play has ended.
    uint32_t playPosition() const;
    // Moves the play position (0 rewinds).
    void setPlayPosition(uint32_t bytes);
    // Gives back the voice and the samples; harmless when repeated.
    void release();

    bool loaded() const { return loaded_; }
    uint32_t dataSize() const { return dataSize_; }
    const WaveFormat& format() const { return format_; }
    bool hasBuffer() const { return voice_ >= 0; }

private:
    bool fail(const char* message, const char* path, const char* detail = nullptr);

    bool loaded_ = false;
    uint32_t dataSize_ = 0;
    std::vector<uint8_t> samples_;  // the "data" chunk as read, until converted for the mixer
    WaveFormat format_{};
    platform::AudioMixer* mixer_ = nullptr;  // the game's mixer when not given
    int voice_ = -1;               // the mixer voice, -1 when there is no buffer
    std::vector<int16_t> mixed_;   // the samples in the mixer's format, played by the voice
};
