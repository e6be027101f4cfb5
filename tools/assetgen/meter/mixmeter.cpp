// mixmeter: loudness, true peak and the balance of effects against music, of the generated
// sounds or of a game's captured output.
//
//   mixmeter [--volume H] [--speakers] FILE...      one line a file
//   mixmeter --stems EFFECTS MUSIC                  effects against music, 3 s windows
//
// FILE is a 16-bit PCM WAV file or raw 16-bit stereo at 44.1 kHz (what SDL's disk audio
// driver writes). --volume plays it H hundredths of a decibel down, as a sound slot does;
// --speakers measures it through a 200 Hz high-pass, as small laptop speakers play it.
// A mono file is measured as the game plays it, on both sides.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "sound/Loudness.h"

namespace {

// One loaded file: samples as floats on two channels, the rate from the WAV header (44100 for raw
// input), and whether the source had one channel.
struct Audio {
    synth::Stereo samples;
    int rate = 44100;
    bool mono = false;
};

// The top byte is cast to uint32_t before shifting, so a byte of 0x80 or more is not shifted into
// an int's sign bit.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Reads the whole file into memory. Without a RIFF/WAVE header the bytes are taken as raw 16-bit
// stereo at the default 44100. With one, the chunks are walked for fmt and data. Any failure
// prints a message and returns false.
bool load(const std::string& path, Audio& a) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "mixmeter: cannot read %s\n", path.c_str());
        return false;
    }
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const uint8_t* pcm = d.data();
    size_t bytes = d.size();
    int channels = 2;
    if (d.size() >= 12 && std::memcmp(d.data(), "RIFF", 4) == 0 && std::memcmp(&d[8], "WAVE", 4) == 0) {
        pcm = nullptr;
        // Each chunk is an 8-byte header, an id and a little-endian size, followed by its body;
        // the walk stops when no full header remains.
        for (size_t at = 12; at + 8 <= d.size();) {
            const uint32_t size = le32(&d[at + 4]);
            // The fmt fields read are the format tag at 8 (1 is PCM), channels at 10, rate at 12
            // and bits per sample at 22, so the buffer must reach offset 24.
            if (std::memcmp(&d[at], "fmt ", 4) == 0 && at + 24 <= d.size()) {
                channels = le16(&d[at + 10]);
                a.rate = static_cast<int>(le32(&d[at + 12]));
                if (le16(&d[at + 8]) != 1 || le16(&d[at + 22]) != 16 || channels < 1 || channels > 2) {
                    std::fprintf(stderr, "mixmeter: %s is not 16-bit PCM mono or stereo\n", path.c_str());
                    return false;
                }
            } else if (std::memcmp(&d[at], "data", 4) == 0) {
                pcm = &d[at + 8];
                // A data size larger than the rest of the file is cut to the bytes actually
                // present.
                bytes = std::min<size_t>(size, d.size() - at - 8);
            }
            // Chunk bodies are padded to an even length, so a 13-byte chunk advances 8 + 13 + 1 =
            // 22.
            at += 8 + size + (size & 1);
        }
        if (!pcm) {
            std::fprintf(stderr, "mixmeter: %s has no data chunk\n", path.c_str());
            return false;
        }
    }
    // A trailing partial frame is dropped: 10 bytes of stereo give 2 frames.
    const size_t frames = bytes / (2 * channels);
    a.mono = channels == 1;
    a.samples = synth::Stereo(frames);
    for (size_t i = 0; i < frames; ++i) {
        // Samples are read as signed 16 bits and divided by 32768, so -32768 maps to -1.0 and
        // 32767 to just under 1.
        const float l = static_cast<int16_t>(le16(pcm + 2 * channels * i)) / 32768.0f;
        a.samples.left[i] = l;
        // A mono source is copied to the right channel as well.
        a.samples.right[i] = channels == 2 ? static_cast<int16_t>(le16(pcm + 2 * channels * i + 2)) / 32768.0f : l;
    }
    return true;
}

// Returns the loudest window of w = 3 * rate entries of p, in LUFS. The running sum adds the
// newest value and, once w values are in, drops the one w back. best is taken only after a full
// window has been summed.
double shortTermMax(const std::vector<double>& p, int rate) {
    const size_t w = static_cast<size_t>(3 * rate);
    if (p.size() < w) return loudness::meanOver(p, 0, w);  // followed by silence
    double sum = 0.0, best = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        sum += p[i];
        if (i >= w) sum -= p[i - w];
        if (i + 1 >= w) best = std::max(best, sum);
    }
    // best is a sum, so it is divided by w to give the mean power before conversion.
    return loudness::toLufs(best / static_cast<double>(w));
}

// Options apply to every file after them. In --volume 300 a.wav b.wav both files are scaled, while
// files named before the option are measured at 0.
int measure(int argc, char** argv) {
    double volume = 0.0;
    bool speakers = false;
    std::printf("%-28s %9s %9s %9s %9s %7s\n", "file", "I LUFS", "M max", "S max", "dBTP", "sec");
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--volume" && i + 1 < argc) {
            // 300 becomes 3.0 dB.
            volume = std::atof(argv[++i]) / 100.0;
            continue;
        }
        if (arg == "--speakers") {
            speakers = true;
            continue;
        }
        Audio a;
        // The first file that cannot be loaded ends the run with status 1; lines already printed
        // remain.
        if (!load(arg, a)) return 1;
        const double g = synth::dbToGain(volume);
        synth::scale(a.samples, g);
        // The high-pass runs after the volume gain and before every measurement, so all columns
        // describe the filtered signal.
        if (speakers) {
            a.samples.left = loudness::throughSmallSpeakers(a.samples.left, a.rate);
            a.samples.right = loudness::throughSmallSpeakers(a.samples.right, a.rate);
        }
        // A mono source is weighted from one channel only, since both channels hold the same
        // samples.
        const std::vector<double> p =
            a.mono ? loudness::weightedPower(a.samples.left, a.rate) : loudness::weightedPower(a.samples, a.rate);
        const float tp = std::max(loudness::truePeak(a.samples.left), loudness::truePeak(a.samples.right));
        // Only the part after the last slash is shown. With no slash, npos + 1 wraps to 0 and the
        // whole argument is kept.
        std::string name = arg.substr(arg.find_last_of('/') + 1);
        std::printf("%-28s %9.1f %9.1f %9.1f %9.2f %7.2f\n", name.c_str(), loudness::integrated(p, a.rate),
                    loudness::momentaryMax(p, a.rate), shortTermMax(p, a.rate), synth::gainToDb(tp),
                    static_cast<double>(a.samples.size()) / a.rate);
    }
    return 0;
}

// Compares effects and music over 3-second windows and skips windows where the music level or the
// effects-minus-music difference is below -60.
int stems(const char* effectsPath, const char* musicPath) {
    Audio e, m;
    if (!load(effectsPath, e) || !load(musicPath, m)) return 1;
    const std::vector<double> pe = loudness::weightedPower(e.samples, e.rate);
    const std::vector<double> pm = loudness::weightedPower(m.samples, m.rate);
    // Only the overlap of the two recordings is compared, with window and hop taken from the
    // effects file's rate. At 44100 that gives w 132300 and hop 4410.
    const size_t n = std::min(pe.size(), pm.size()), w = static_cast<size_t>(3 * e.rate), hop = e.rate / 10;
    double worst = -200.0, sum = 0.0;
    int windows = 0, over = 0;
    // Windows overlap heavily: each spans 30 hops, so every stretch of sound falls in about 30
    // windows.
    for (size_t at = 0; at + w <= n; at += hop) {
        const double music = loudness::meanOver(pm, at, at + w);
        if (music < -60.0) continue;  // no music in this window
        const double diff = loudness::meanOver(pe, at, at + w) - music;
        if (diff < -60.0) continue;  // no effects either
        worst = std::max(worst, diff);
        sum += diff;
        ++windows;
        // Counts windows with effects more than 2 LU above the music; the bool adds as 0 or 1.
        over += diff > 2.0;
    }
    // With no qualifying window, the mean prints as 0 and the max as the starting -200.
    std::printf("3 s windows with music and effects: %d; effects - music: mean %.1f LU, max %.1f LU, "
                "%d windows over +2 LU\n",
                windows, windows ? sum / windows : 0.0, worst, over);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // --stems is recognised only as the first argument with exactly two files after it; any other
    // use goes to measure.
    if (argc == 4 && std::strcmp(argv[1], "--stems") == 0) return stems(argv[2], argv[3]);
    // No arguments gives usage and status 2, apart from the 1 that measure returns when a file
    // fails to load.
    if (argc < 2) {
        std::fprintf(stderr, "usage: mixmeter [--volume H] [--speakers] FILE... | --stems EFFECTS MUSIC\n");
        return 2;
    }
    return measure(argc, argv);
}
