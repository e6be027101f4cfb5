#pragma once
#include <vector>

#include "sound/Synth.h"

// Room and echo for the music. Both are fed a mono send and return a stereo wet signal.
// For a loop they run over the send twice and keep the second pass, so the tails of the end
// of the loop already ring into its start and the loop point is seamless.
namespace space {

// A Schroeder-Moorer reverb: eight damped combs and four all-passes per side, the right
// side's delays slightly longer for width. Delays are tuned for 44100 Hz. What it is fed is
// first darkened (a real room swallows the air above a few kHz), so its tail never hisses.
class Reverb {
public:
    Reverb(double roomSize, double damping);
    void tick(double in, double& left, double& right);

private:
    struct Comb {
        std::vector<double> buf;
        std::size_t pos = 0;
        double store = 0.0;
    };
    struct AllPass {
        std::vector<double> buf;
        std::size_t pos = 0;
    };
    static double comb(Comb& c, double in, double feedback, double damp);
    static double allPass(AllPass& a, double in);
    std::vector<Comb> combsL_, combsR_;
    std::vector<AllPass> allL_, allR_;
    double feedback_, damp_;
    synth::OnePole tone1_, tone2_;
};

// A ping-pong echo: the first repeat on the left, the next on the right, each one darker.
class Echo {
public:
    Echo(std::size_t delaySamples, double feedback, double toneHz, int rate);
    void tick(double in, double& left, double& right);

private:
    std::vector<double> lineL_, lineR_;
    std::size_t pos_ = 0;
    double feedback_;
    synth::OnePole toneL_, toneR_;
};

// Runs an effect over the send; with `loop` the result is the steady state of the send
// played round and round.
template <class Effect>
synth::Stereo wet(Effect& fx, const synth::Mono& send, bool loop) {
    synth::Stereo out(send.size());
    double l = 0.0, r = 0.0;
    if (loop) {
        for (float v : send) fx.tick(v, l, r);
    }
    for (std::size_t i = 0; i < send.size(); ++i) {
        fx.tick(send[i], l, r);
        out.left[i] = static_cast<float>(l);
        out.right[i] = static_cast<float>(r);
    }
    return out;
}

}  // namespace space
