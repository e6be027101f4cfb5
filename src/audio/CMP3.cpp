/*
 * Plays one MP3 tune through a voice of the audio mixer. open decodes the file into mixer-format
 * samples, keeps them for later opens of the same path, and attaches them to a new voice; run
 * starts or cues that voice. play ties these to the mute state: held_ remembers a tune silenced by
 * the mute so that unmuting resumes it. release frees the voice before the samples it reads.
 */
#include "audio/CMP3.h"

#include <cstdio>

#include "audio/Mp3Decoder.h"
#include "diag/CError.h"
#include "diag/Debugger.h"
#include "diag/ResultCodes.h"
#include "platform/AudioFormat.h"
#include "platform/AudioMixer.h"
#include "platform/DataDir.h"
#include "platform/Headless.h"

bool CMP3::open(const char* fileName) {
    if (!mixer_) mixer_ = &platform::AudioMixer::instance();
    // Only one copy of the tune ever plays: the earlier stream goes first.
    if (voice_ >= 0) {
        mixer_->releaseVoice(voice_);
        voice_ = -1;
    }
    playing_ = false;
    held_ = false;

    const std::string path = platform::dataPath(fileName ? fileName : "");
    // A decode happens only for another path or after release emptied the samples; a failed decode
    // leaves no path kept, so the next open tries again.
    if (path != decodedPath_ || samples_.empty()) {
        // Decoded once and kept: a later open of the same file only rewinds.
        decodedPath_.clear();
        std::vector<int16_t>().swap(samples_);
        std::vector<uint8_t> pcm;
        platform::PcmFormat format;
        std::string error;
        if (!decodeMp3(path, pcm, format, error)) {
            std::fprintf(stderr, "Music \"%s\" skipped: %s\n", path.c_str(), error.c_str());
            return false;
        }
        // A decode that succeeds with a message is only warned about.
        if (!error.empty()) std::fprintf(stderr, "Music \"%s\": %s\n", path.c_str(), error.c_str());
        if (!platform::convertToMixerFormat(pcm.data(), pcm.size(), format, samples_)) {
            std::fprintf(stderr, "Music \"%s\" skipped: unsupported sample format\n", path.c_str());
            return false;
        }
        decodedPath_ = path;
        sourceRate_ = format.sampleRate;
        // With 16-bit stereo, blockAlign is 4, so 400000 bytes give 100000 frames.
        sourceFrames_ = static_cast<uint32_t>(pcm.size() / format.blockAlign);
    }

    voice_ = mixer_->acquireVoice();
    if (voice_ < 0) return false;
    mixer_->setGroup(voice_, platform::AudioMixer::Group::Music);
    platform::AudioMixer::Source source;
    source.rate = sourceRate_;
    // The source is described as 16-bit stereo, so play positions are counted in those bytes at
    // the file's rate.
    source.blockAlign = 4;
    source.frames = sourceFrames_;
    mixer_->attach(voice_, samples_.data(), static_cast<uint32_t>(samples_.size() / platform::kMixerChannels),
                   source);
    return true;
}

int32_t CMP3::run() {
    // S_FALSE is not negative, so play reports nothing and leaves playing_ false.
    if (samples_.empty()) return diag::hr::S_FALSE;  // no tune: nothing to run
    if (voice_ < 0) return diag::hr::E_OUTOFMEMORY;  // every voice of the mixer is taken
    if (together_)
        mixer_->cue(voice_);
    else
        mixer_->play(voice_, false);
    return diag::hr::S_OK;
}

void CMP3::play() {
    // A headless run has nothing to hear the tune on: it is never decoded.
    if (platform::headless()) return;
    open("backmusic0.mp3");
    if (muted_ && voice_ >= 0) {
        // ready from its start; the unmute lets it play
        held_ = true;
        playing_ = true;
        return;
    }
    const int32_t result = run();
    // A negative result is reported, and the debugger is entered when reportError returns false.
    if (result < 0 && !CError::reportError(result, __FILE__, __LINE__, "播放（运行）失败。"))
        diag::breakIntoDebugger();
    playing_ = result == diag::hr::S_OK;
}

void CMP3::stop() {
    if (voice_ >= 0) mixer_->stop(voice_);
    playing_ = false;
    held_ = false;
}

void CMP3::setMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    if (voice_ < 0) return;
    if (muted) {
        // held_ is set only when the voice was still playing, so a tune that ended stays silent on
        // unmute.
        held_ = mixer_->isPlaying(voice_);
        if (held_) mixer_->stop(voice_);
    } else if (held_) {
        held_ = false;
        mixer_->play(voice_, false);
    }
}

void CMP3::release() {
    if (voice_ >= 0) {
        mixer_->releaseVoice(voice_);
        voice_ = -1;
    }
    playing_ = false;
    held_ = false;
    decodedPath_.clear();
    std::vector<int16_t>().swap(samples_);
    sourceRate_ = 0;
    sourceFrames_ = 0;
}

uint32_t CMP3::playPosition() const { return voice_ >= 0 ? mixer_->playPosition(voice_) : 0; }
