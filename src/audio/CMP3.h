#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class AudioMixer;
}

// The MP3 tune of the Normal and Hard missions: "backmusic0.mp3" decoded into a voice of
// the mixer and played once from its start.
class CMP3 {
public:
    // The player of the game's mixer.
    CMP3() = default;
    // A player of another mixer (tests drive one by hand).
    explicit CMP3(platform::AudioMixer& mixer) : mixer_(&mixer) {}
    ~CMP3() { release(); }
    CMP3(const CMP3&) = delete;
    CMP3& operator=(const CMP3&) = delete;

    // Prepares the file (a plain name comes from the data directory) to play from its start,
    // stopping and replacing any stream prepared before. A file that is missing or holds no
    // MP3 audio is reported on standard error and leaves no stream: false.
    bool open(const char* fileName);
    // Opens "backmusic0.mp3" and starts it once. When there is no tune the music is skipped;
    // when the tune cannot be started the error report is shown. While muted the tune is
    // made ready and starts when the sound comes back.
    void play();
    // Whether play() only cues the tune to begin together with the next music voice started
    // (the looping tune the mission starts a frame later): the two layers then begin on the
    // same sample. Off, play() starts it at once.
    void startWithMusic(bool together) { together_ = together; }
    // Stops the tune where it is.
    void stop();
    // The sound switch: muting holds a playing tune where it is, unmuting lets it go on from
    // there. A tune that has ended or was stopped stays silent.
    void setMuted(bool muted);
    // Gives back the stream and its samples; harmless when repeated.
    void release();

    // Set by a play that started the tune (or readied it while muted), cleared by stop and
    // release.
    bool playing() const { return playing_; }
    bool hasStream() const { return voice_ >= 0; }
    // The play position of the stream in bytes of 16-bit stereo at the file's rate; 0 with no
    // stream and once the tune has ended.
    uint32_t playPosition() const;

private:
    int32_t run();

    platform::AudioMixer* mixer_ = nullptr;  // the game's mixer when not given
    bool playing_ = false;
    bool muted_ = false;
    bool together_ = false;
    bool held_ = false;             // silenced by the mute while it had more to play
    int voice_ = -1;                // -1: no stream
    std::string decodedPath_;       // the file whose samples are kept
    std::vector<int16_t> samples_;  // the whole tune in the mixer's format
    uint32_t sourceRate_ = 0;
    uint32_t sourceFrames_ = 0;
};
